#pragma once
/// The column of a scrolling list: lays its rows out from the top, slides the first ones in,
/// builds rows from renderers one a frame and swallows taps on rows scrolled out of the window.
/// Each row's box holds all it draws, so the scroll view skips the rows outside the window.

#include <memory>
#include <vector>

#include "engine/Node.h"
#include "engine/ScrollView.h"
#include "frame/CCNode_Selector.h"
#include "frame/CCNode_Touch.h"
#include "frame/ScrollListItemRenderer.h"

class CCBListContainer : public engine::Node, public CCNode_Touch, public CCNode_Selector {
public:
    /// Only this many first rows slide in.
    static constexpr int kAnimatedRows = 10;
    static constexpr float kSlideSeconds = 0.15f;
    /// Rows stand this far in front of the container's own priority.
    static constexpr int kRowPriorityOffset = 10;

    static CCBListContainer* create() { return engine::make<CCBListContainer>(); }
    bool init() override { return true; }
    /// Binds the view (this container is its content), the window size and the touch priority.
    void initialize(engine::ScrollView* view, engine::Size viewSize, int touchPriority);

    [[nodiscard]] virtual float getItemCount() const { return m_itemCount; }
    virtual void setItemCount(float count);
    [[nodiscard]] virtual bool getAnimateItems() const { return m_animate; }
    virtual void setAnimateItems(bool on) { m_animate = on; }
    [[nodiscard]] virtual float getItemHeight() const { return m_itemHeight; }
    virtual void setItemHeight(float height) { m_itemHeight = height; }
    [[nodiscard]] virtual float getItemGap() const { return m_itemGap; }
    virtual void setItemGap(float gap) { m_itemGap = gap; }
    /// The rows added so far, in order.
    [[nodiscard]] virtual const std::vector<engine::RefPtr<engine::Node>>& getItems() const { return m_items; }
    /// The renderers being walked (held until the walk ends or the container is reset).
    [[nodiscard]] virtual const ListRenderers& getItemRenderers() const { return m_renderers; }
    [[nodiscard]] engine::Rect getViewRect() const { return m_viewRect; }
    /// Also moves the rows, built and to be built, by as much.
    void setTouchPriority(int priority) override;
    /// The priority rows built from renderers get; the container's + 10 unless set.
    [[nodiscard]] int getRowTouchPriority() const { return m_rowPriority; }
    void setRowTouchPriority(int priority) {
        m_rowPriority = priority;
        m_rowPriorityKnown = true;
    }

    /// Places and adds one row below the others.
    void addItem(engine::Node* row);
    void renderItems(const std::vector<engine::RefPtr<engine::Node>>& rows, bool animate = true);
    /// Builds a row a frame from the renderers. `source` is the page's list: when the page
    /// empties or replaces it, the walk stops.
    void renderItemRenderers(const std::shared_ptr<const ListRenderers>& source, bool animate = true);
    /// Builds every row still missing at once.
    void renderLeftRenderers();
    [[nodiscard]] bool isRendering() const { return m_rendering; }

    void reset();
    void reset(float count);
    void reset(bool animate);
    void reset(float count, bool animate);

    /// Called with the container when the last renderer's row has been built.
    void setContainerSelector(Selector selector) { setSelector(std::move(selector)); }

    /// A touch on the content but outside the window: taken and swallowed.
    [[nodiscard]] bool checkTouched(engine::Touch* touch) override;

    void onEnter() override;
    void onExit() override;

private:
    /// What one step of the walk came to: a row, the end of the walk, or a new walk begun by
    /// the row's own renderer.
    enum class Step { Built, Stop, Superseded };

    void renderNextRow(float dt);
    Step buildNextRow();
    void stopRendering();
    [[nodiscard]] bool sourceUnchanged() const;

    engine::WeakPtr<engine::ScrollView> m_scrollView;
    engine::Rect m_viewRect;
    float m_distance = 0;
    float m_topPosition = 0;
    float m_itemCount = 0;
    bool m_animate = false;
    float m_itemHeight = 0;
    float m_itemGap = 0;
    std::vector<engine::RefPtr<engine::Node>> m_items;
    ListRenderers m_renderers;
    std::weak_ptr<const ListRenderers> m_source;
    bool m_rendering = false;
    /// Counts resets, so that a walk step can tell the container was reset under it.
    unsigned m_generation = 0;
    int m_rowPriority = 0;
    bool m_rowPriorityKnown = false;
};
