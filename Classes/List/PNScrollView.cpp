/*
 * Gives the engine's scroll view its owner's touch priority and reports the window and the
 * content's position in the view's own terms.
 */
#include "List/PNScrollView.h"

bool PNScrollView::init(int priority, engine::Size viewSize, engine::Node* container) {
    if (!ScrollView::init(viewSize, container)) return false;
    setTouchPriority(priority);
    return true;
}

engine::Rect PNScrollView::getVisableRect() const { return {0, 0, getViewSize().width, getViewSize().height}; }

engine::Vec2 PNScrollView::getContainLayerPoi() const {
    return getContainer() ? getContainer()->getPosition() : engine::Vec2();
}
