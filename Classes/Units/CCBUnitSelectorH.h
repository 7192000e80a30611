#pragma once
/// A horizontal strip of choices in its own scroll view (a hero, a page of goods, a stage):
/// one is selected at a time and the owner hears each change.

#include <vector>

#include "List/PNContainLayer.h"
#include "List/PNScrollView.h"
#include "Units/CCBUnitRadioButton.h"
#include "engine/LayoutOwner.h"
#include "engine/Node.h"
#include "frame/CCBNode_RadioGroup.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"

/// Holds the strip's content layer from before the radio group, which finds the items in it.
struct CCBUnitSelectorLayer {
    engine::RefPtr<PNContainLayer> layer;
};

class CCBUnitSelectorH : public engine::Node,
                         private CCBUnitSelectorLayer,
                         public CCNode_Selector,
                         public CCNode_CCBNode,
                         public CCBNode_RadioGroup,
                         public engine::LayoutOwner {
public:
    static constexpr const char* kReaderName = "UnitSelectorH";
    static constexpr float kScrollBackTime = 0.3f;

    CCBUnitSelectorH();
    static CCBUnitSelectorH* create() { return engine::make<CCBUnitSelectorH>(); }
    bool init() override { return true; }

    /// Lays the items side by side in a new scroll view and selects the one at `selectedIndex`.
    void config(const std::vector<CCBUnitRadioButton*>& items, int touchPriority, int selectedIndex);
    void config(const std::vector<CCBUnitRadioButton*>& items, int touchPriority) { config(items, touchPriority, 0); }
    void removeItemByTag(int tag);
    void removeSelected();

    [[nodiscard]] virtual engine::Size getItemSize() const { return m_itemRect.size; }
    [[nodiscard]] virtual float getItemWidth() const { return m_itemRect.size.width; }
    [[nodiscard]] virtual float getItemHeight() const { return m_itemRect.size.height; }
    [[nodiscard]] virtual float getItemGap() const { return m_gap; }
    [[nodiscard]] virtual float getItemDistance() const { return m_itemRect.size.width + m_gap; }
    [[nodiscard]] const engine::Rect& getRect() const { return m_rect; }
    [[nodiscard]] PNScrollView* getScrollView() const { return m_scrollView.get(); }
    [[nodiscard]] PNContainLayer* getContainLayer() const { return layer.get(); }
    [[nodiscard]] const std::vector<engine::RefPtr<CCBUnitRadioButton>>& getItems() const { return m_items; }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void changeSelector(engine::Node* item);
    [[nodiscard]] engine::Vec2 placeOf(std::size_t index, const CCBUnitRadioButton* item) const;
    [[nodiscard]] float contentWidth(std::size_t count) const;

    engine::WeakPtr<engine::Node> m_rectNode;
    engine::WeakPtr<engine::Node> m_itemNode;
    engine::WeakPtr<engine::Node> m_gapNode;
    engine::Rect m_rect;
    engine::Rect m_itemRect;
    float m_gap = 0;
    engine::WeakPtr<PNScrollView> m_scrollView;
    std::vector<engine::RefPtr<CCBUnitRadioButton>> m_items;
};

using CCBUnitSelectorHLoader = PNNodeLoader<CCBUnitSelectorH>;
