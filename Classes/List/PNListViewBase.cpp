/*
 * Builds a scroll view around a content layer and fills it with the caller's nodes. Every change
 * of items goes through resetarr, which drops repeats, detaches the old nodes and then shows the
 * new list, asking the derived class for content size, positions and starting offset. m_items
 * holds a reference to each node, so one can leave its parent and be added again without being
 * freed.
 */
#include "List/PNListViewBase.h"

#include <algorithm>

#include "List/PNContainLayer.h"
#include "List/PNScrollView.h"

namespace {

bool holds(const PNListViewBase::Items& items, const engine::Node* node) {
    return std::any_of(items.begin(), items.end(), [node](const auto& item) { return item.get() == node; });
}

PNListViewBase::Items withoutRepeats(const PNListViewBase::Items& items) {
    PNListViewBase::Items kept;
    for (const auto& item : items)
        if (item && !holds(kept, item.get())) kept.push_back(item);
    return kept;
}

}  // namespace

bool PNListViewBase::initList(float pitch, int priority, engine::Size viewSize, engine::ScrollDirection direction,
                              const Items& items) {
    if (!LayerColor::init({0, 0, 0, 0}, viewSize.width, viewSize.height)) return false;
    m_containLayer = PNContainLayer::create(priority);
    if (!m_containLayer) return false;
    m_scrollView = PNScrollView::create(priority, viewSize, m_containLayer);
    if (!m_scrollView) return false;
    m_scrollView->setDirection(direction);
    addChild(m_scrollView);
    // The layer itself hears no touch; it keeps the priority its owner gave.
    setTouchPriority(priority);
    // Size and pitch must be set before resetarr, whose size and placing hooks read them.
    m_viewSize = viewSize;
    m_pitch = pitch;
    resetarr(items);
    return true;
}

void PNListViewBase::resetarr(const Items& items) {
    // A separate copy that also holds the nodes, so passing getItems() itself works.
    Items next = withoutRepeats(items);
    detachItemsNotIn(next);
    m_items = std::move(next);
    showItems();
}

void PNListViewBase::detachItemsNotIn(const Items& next) {
    // Nodes that stay are removed without cleanup, which keeps their actions running; a node since
    // moved to another parent is left there.
    for (const auto& old : m_items)
        if (old->getParent() == m_containLayer) old->removeFromParent(!holds(next, old.get()));
}

void PNListViewBase::showItems() {
    const engine::Size content = contentSizeFor(m_items.size());
    m_scrollView->setContentSize(content);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        engine::Node* item = m_items[i].get();
        if (item->getParent()) item->removeFromParent(false);
        item->setAnchorPoint({0, 0});
        m_containLayer->addChild(item);
        placeItem(item, i, content);
    }
    // Set last, since the start can depend on the content size.
    m_scrollView->setContentOffset(startOffset());
}
