/*
 * Stacks rows downwards from the top of the content for the shared list base. The animation type
 * decides whether placeItem sets a row down directly or lets it slide there; since the slide is
 * the default, rows given at creation slide in.
 */
#include "List/PNListView.h"

#include <algorithm>

#include "List/PNScrollView.h"
#include "engine/ActionsMotion.h"

bool PNListView::init(float rowHeight, int priority, engine::Size viewSize, const Items& items) {
    return initList(rowHeight, priority, viewSize, engine::ScrollDirection::Vertical, items);
}

void PNListView::setAcType(int type) {
    m_acType = type;
    // Choosing the slide moves nothing now; it shows the next time rows are placed.
    if (type == kAcSlide) return;
    const engine::Size content = getScrollView()->getContentSize();
    for (std::size_t i = 0; i < getItems().size(); ++i) placeItem(getItems()[i].get(), i, content);
}

engine::Size PNListView::contentSizeFor(std::size_t count) const {
    const float height = static_cast<float>(count) * getPitch();
    return {getViewSize().width, std::max(getViewSize().height, height)};
}

void PNListView::placeItem(engine::Node* item, std::size_t index, engine::Size content) {
    // The y axis points up: with content 300 high and pitch 100, rows stand at 200, 100 and 0.
    const float y = content.height - static_cast<float>(index + 1) * getPitch();
    // A slide still running would go on moving the row after it is placed.
    item->stopActionByTag(kSlideActionTag);
    if (m_acType != kAcSlide) {
        item->setPosition(0, y);
        return;
    }
    item->setPosition(getViewSize().width - kSlideStartInset, y);
    engine::Action* slide = engine::MoveTo::create(kSlideSeconds, {0, y});
    slide->setTag(kSlideActionTag);
    item->runAction(slide);
}

engine::Vec2 PNListView::startOffset() const { return getScrollView()->minContainerOffset(); }
