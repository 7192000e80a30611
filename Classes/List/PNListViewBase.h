#pragma once
/// What the two simple list views share: a window of a given size onto a line of nodes, at the
/// owner's touch priority, in which nodes scrolled out of the window take no tap. Kinds say how
/// big the content is, where each node stands and where a fresh list starts.

#include <vector>

#include "engine/LayerColor.h"
#include "engine/ScrollView.h"

class PNContainLayer;
class PNScrollView;

class PNListViewBase : public engine::LayerColor {
public:
    using Items = std::vector<engine::RefPtr<engine::Node>>;

    /// Shows these nodes in place of the earlier ones, from the start of the list. A node in
    /// both lists keeps running; one that leaves is cleaned up. Null and repeated nodes are
    /// skipped, and a node that stands elsewhere is taken from there.
    void resetarr(const Items& items);

    [[nodiscard]] const Items& getItems() const { return m_items; }
    [[nodiscard]] PNScrollView* getScrollView() const { return m_scrollView; }
    [[nodiscard]] PNContainLayer* getContainLayer() const { return m_containLayer; }
    [[nodiscard]] engine::Size getViewSize() const { return m_viewSize; }
    /// The distance from one node to the next: item width or row height.
    [[nodiscard]] float getPitch() const { return m_pitch; }

protected:
    /// A transparent layer of the view size holding the scroll view, which holds the content
    /// layer; both listen at `priority`.
    bool initList(float pitch, int priority, engine::Size viewSize, engine::ScrollDirection direction,
                  const Items& items);

    [[nodiscard]] virtual engine::Size contentSizeFor(std::size_t count) const = 0;
    /// Puts node `index` (from 0) in its place on content of the given size.
    virtual void placeItem(engine::Node* item, std::size_t index, engine::Size content) = 0;
    [[nodiscard]] virtual engine::Vec2 startOffset() const = 0;

private:
    void detachItemsNotIn(const Items& next);
    void showItems();

    Items m_items;
    PNScrollView* m_scrollView = nullptr;      // a permanent child
    PNContainLayer* m_containLayer = nullptr;  // the scroll view's permanent content
    engine::Size m_viewSize;
    float m_pitch = 0;
};
