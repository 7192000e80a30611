/*
 * Sets the highlight as background first, then matches its visibility to the touch state, so it
 * starts correctly.
 */
#include "Pages/Home/ActivityItemButton.h"

bool ActivityItemButton::init() {
    if (!CCBUnitButton::init()) return false;
    setZoomTouch(false);
    changeBG(kHighlight);
    renderTouchState();
    return true;
}

void ActivityItemButton::renderTouchState() {
    if (engine::Sprite* highlight = getBG()) highlight->setVisible(isTouching());
}
