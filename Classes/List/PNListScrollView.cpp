/*
 * Moves a container by whole page widths and keeps the current page index. Touch end, touch
 * cancel, deceleration and relocation all lead to adjust, which picks the next page, tells the
 * delegate if it changed and then scrolls there through setListIndex.
 */
#include "List/PNListScrollView.h"

#include <algorithm>

bool PNListScrollView::init(int startIndex, int pageCount, float pageWidth, int priority, engine::Size viewSize,
                            engine::Node* container) {
    if (!ScrollView::init(viewSize, container)) return false;
    m_pageWidth = pageWidth;
    m_pageCount = pageCount;
    setTouchPriority(priority);
    // Needs m_pageWidth, from which the offset is worked out.
    setListIndex(startIndex, true);
    return true;
}

void PNListScrollView::setListIndex(int index, bool animated) {
    m_index = index;
    // Content moves left as the index grows: page 2 at width 480 is offset -960. The index is not
    // clamped here, so callers pass one in range.
    setContentOffset({-static_cast<float>(index) * m_pageWidth, 0}, animated);
}

int PNListScrollView::pageUnderMiddle() const {
    if (m_pageWidth <= 0) return 0;
    // With width 480 and offset -700, (240 + 700) / 480 is 1.95, cut to page 1.
    const float page = (m_pageWidth * 0.5f - getContentOffset().x) / m_pageWidth;
    return std::max(0, static_cast<int>(page));
}

void PNListScrollView::adjust() {
    const float moved = m_scrollDistance.x;
    int next = m_index;
    PNScrollDelegate* delegate = getScrollDelegate();
    if (moved < -kSwipeDistance) {
        if (m_index + 1 < m_pageCount) next = m_index + 1;
        if (m_index >= m_pageCount && delegate) delegate->scrollToEnd();
    } else if (moved > kSwipeDistance) {
        next = std::max(0, m_index - 1);
    } else {
        next = pageUnderMiddle();
        if (next >= m_pageCount) {
            if (delegate) delegate->scrollToEnd();
            next = std::max(0, m_pageCount - 1);
        }
    }
    // The owner's handler may have dropped it.
    delegate = getScrollDelegate();
    // The delegate hears the new index before m_index changes, so getListIndex still gives the old
    // page during the call.
    if (next != m_index && delegate) delegate->scrollViewIndex(next);
    // Runs for an unchanged page too, bringing a half-dragged one back into line.
    setListIndex(next, true);
}

engine::Vec2 PNListScrollView::getContainLayerPoi() const {
    return getContainer() ? getContainer()->getPosition() : engine::Vec2();
}

void PNListScrollView::setScrollDelegate(PNScrollDelegate* delegate) {
    m_delegate = delegate;
    // A delegate that is not an engine object cannot be watched, so its owner must clear it before
    // dying.
    auto* life = dynamic_cast<engine::Ref*>(delegate);
    m_delegateIsRef = life != nullptr;
    m_delegateLife = life;
}

PNScrollDelegate* PNListScrollView::getScrollDelegate() const {
    if (m_delegateIsRef && m_delegateLife.expired()) return nullptr;
    return m_delegate;
}

bool PNListScrollView::touchHitsView(const engine::Touch* touch) const {
    return kTouchArea.contains(touch->getLocation());
}

void PNListScrollView::ccTouchEnded(engine::Touch* touch) {
    if (!holds(touch)) return;
    // Worked out before forgetTouch drops the touch being counted.
    const bool snap = m_touches.size() == 1 && m_touchMoved;
    forgetTouch(touch);
    if (snap) adjust();
}

void PNListScrollView::ccTouchCancelled(engine::Touch* touch) { ccTouchEnded(touch); }

void PNListScrollView::deaccelerateScrolling(float) {
    stopDeceleration();
    adjust();
}

void PNListScrollView::relocateContainer(bool) { adjust(); }
