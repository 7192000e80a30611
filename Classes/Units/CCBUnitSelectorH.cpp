/*
 * Lays out a scrolling row of radio items from three layout nodes: the strip's area, a sample item
 * and a gap. Their rectangles are read in onCCBLoaded, which must run before config, since the
 * sizes and places all come from them. config fills the shared layer and registers the items with
 * the radio group, whose changes come back through changeSelector to the owner. Removing an item
 * closes the row and shrinks the content.
 */
#include "Units/CCBUnitSelectorH.h"

#include <algorithm>

#include "engine/MemberBinder.h"
#include "frame/PNCCBUtil.h"

// Bases are built in the order of the class's base list, so layer is already set when the group is
// given its pointer.
CCBUnitSelectorH::CCBUnitSelectorH()
    : CCBUnitSelectorLayer{PNContainLayer::create(CCNode_Touch::kDefaultPriority)},
      CCBNode_RadioGroup(layer.get(), CCNode_Selector::Selector(this, &CCBUnitSelectorH::changeSelector)) {}

void CCBUnitSelectorH::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("rect", m_rectNode);
    bind("item", m_itemNode);
    bind("gap", m_gapNode);
}

void CCBUnitSelectorH::onCCBLoaded() {
    if (engine::Node* area = m_rectNode.get()) m_rect = PNCCBUtil::getRect(area);
    if (engine::Node* item = m_itemNode.get()) m_itemRect = PNCCBUtil::getRect(item);
    if (engine::Node* gap = m_gapNode.get()) m_gap = PNCCBUtil::getRect(gap).size.width;
}

void CCBUnitSelectorH::changeSelector(engine::Node* item) { invokeSelector(item); }

float CCBUnitSelectorH::contentWidth(std::size_t count) const {
    // The sample item's inset from the strip's left edge serves as the margin at both ends. With
    // the strip at x 10, the item at 30, width 100 and gap 20, the margin is 20 and three items
    // need 40 + 300 + 40 = 380.
    const float margin = m_itemRect.origin.x - m_rect.origin.x;
    // Without this case, n - 1 would be -1 and take one gap off the width.
    if (count == 0) return 2 * margin;
    const auto n = static_cast<float>(count);
    return 2 * margin + n * getItemWidth() + (n - 1) * m_gap;
}

engine::Vec2 CCBUnitSelectorH::placeOf(std::size_t index, const CCBUnitRadioButton* item) const {
    const float margin = m_itemRect.origin.x - m_rect.origin.x;
    const float bottom = m_itemRect.origin.y - m_rect.origin.y;
    engine::Vec2 at(margin + static_cast<float>(index) * getItemDistance(), bottom);
    const engine::Size size = item->getContentSize();
    const engine::Vec2 anchor = item->getAnchorPoint();
    // A position refers to the anchor point, so the anchor's share of the item's own size is
    // added. With margin 20 and distance 120, index 2 starts at 260; an item 100 wide with anchor
    // 0.5 is placed at 310.
    if (size.width > 0 && size.height > 0 && (anchor.x != 0 || anchor.y != 0)) {
        at.x += size.width * anchor.x;
        at.y += size.height * anchor.y;
    }
    return at;
}

void CCBUnitSelectorH::config(const std::vector<CCBUnitRadioButton*>& items, int touchPriority, int selectedIndex) {
    // A new list replaces what an earlier one showed.
    if (PNScrollView* old = m_scrollView.get()) {
        // The layer is used again in the new view, so it leaves the old one before that is
        // removed.
        layer->removeFromParent(false);
        old->removeFromParent();
    }
    layer->removeAllChildren();
    m_items.assign(items.begin(), items.end());
    PNScrollView* view = PNScrollView::create(touchPriority, m_rect.size, layer.get());
    if (!view) return;
    view->setDirection(engine::ScrollDirection::Horizontal);
    view->setPosition(m_rect.origin);
    addChild(view);
    m_scrollView = view;
    layer->setTouchPriority(touchPriority);
    const engine::Size content(contentWidth(m_items.size()), m_rect.size.height);
    view->setContentSize(content);
    layer->setContentSize(content);
    view->setContentOffset({0, 0});
    for (std::size_t k = 0; k < m_items.size(); ++k) {
        CCBUnitRadioButton* item = m_items[k].get();
        item->setPosition(placeOf(k, item));
        layer->addChild(item);
        item->setTouchPriority(touchPriority + 1);
        item->setEndTouchWhenScroll(true);
        // The group finds items in the layer by tag, so this has to follow addChild. A
        // selectedIndex outside the list marks no item as selected here.
        configRadioItem(item->getTag(), static_cast<int>(k) == selectedIndex);
    }
}

// When the selected item goes, the first of the others takes over: of A, B and C, losing A selects
// B, and losing B or C selects A. Losing the last item leaves no selection. An unknown tag changes
// nothing.
void CCBUnitSelectorH::removeItemByTag(int tag) {
    const auto found =
        std::find_if(m_items.begin(), m_items.end(), [tag](const auto& item) { return item->getTag() == tag; });
    if (found == m_items.end()) return;
    const auto index = static_cast<std::size_t>(found - m_items.begin());
    // Only the loss of the selected item moves the selection; another item's leaves it be.
    if (tag == getSelectedTag())
        setSelectedTag(m_items.size() == 1 ? kNoSelection : m_items[index == 0 ? 1 : 0]->getTag());
    // The list's reference goes with the erase, so this one keeps the item alive until it has left
    // its parent.
    engine::RefPtr<CCBUnitRadioButton> removed = *found;
    m_items.erase(found);
    removed->removeFromParent();
    // After the erase, index is the place of the first item that stood to the right of the gap.
    for (std::size_t k = index; k < m_items.size(); ++k) {
        CCBUnitRadioButton* item = m_items[k].get();
        item->setPosition(item->getPosition() - engine::Vec2(getItemDistance(), 0));
    }
    PNScrollView* view = m_scrollView.get();
    if (!view) return;
    engine::Size content = view->getContentSize();
    // One item and one gap go: 380 - 120 = 260, which is what contentWidth gives for two items.
    content.width = std::max(0.f, content.width - getItemDistance());
    view->setContentSize(content);
    layer->setContentSize(content);
    view->setContentOffset({0, 0}, true);
}

void CCBUnitSelectorH::removeSelected() {
    // A negative tag is taken to mean that nothing is selected.
    if (getSelectedTag() >= 0) removeItemByTag(getSelectedTag());
}
