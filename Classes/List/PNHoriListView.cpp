/*
 * Lays equally wide nodes out from left to right for the shared list base, which calls
 * contentSizeFor, placeItem and startOffset whenever the items are set.
 */
#include "List/PNHoriListView.h"

#include <algorithm>

#include "engine/Log.h"
#include "frame/PNCCBUtil.h"

PNHoriListView* PNHoriListView::createWithCcb(engine::Node* placeholder, int itemWidth, int priority,
                                              const Items& items) {
    if (!placeholder) {
        engine::logMissing("[list] a horizontal list has no placeholder");
        return nullptr;
    }
    // Parent, z order and tag are read while the placeholder still stands in its parent; the strip
    // needs them later.
    engine::Node* parent = placeholder->getParent();
    const int z = placeholder->getLocalZOrder();
    const int tag = placeholder->getTag();
    const engine::Rect area = PNCCBUtil::getRect(placeholder);
    PNHoriListView* view = createWith(itemWidth, priority, area.size, items);
    if (!view) return nullptr;
    view->setPosition(area.origin);
    if (parent) parent->addChild(view, z, tag);
    return view;
}

bool PNHoriListView::init(int itemWidth, int priority, engine::Size viewSize, const Items& items) {
    return initList(static_cast<float>(itemWidth), priority, viewSize, engine::ScrollDirection::Horizontal, items);
}

engine::Size PNHoriListView::contentSizeFor(std::size_t count) const {
    const float width = static_cast<float>(count) * getPitch();
    // Never narrower than the view: at pitch 100 in a 480 wide view, three items give 480 and six
    // give 600.
    return {std::max(getViewSize().width, width), getViewSize().height};
}

void PNHoriListView::placeItem(engine::Node* item, std::size_t index, engine::Size) {
    // At pitch 100, index 2 stands at x 207, y 7.
    item->setPosition(static_cast<float>(index) * getPitch() + kMargin, kMargin);
}
