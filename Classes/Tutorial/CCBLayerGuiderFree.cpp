/*
 * Adapts the guide overlay so that touches pass through and nothing is darkened, while placeHole
 * and the arrow code still aim the hand.
 */
#include "Tutorial/CCBLayerGuiderFree.h"

#include "Units/CCBUnitButton.h"
#include "frame/CCNode_Touch.h"

void CCBLayerGuiderFree::onCCBLoaded() {
    // Has to come first, since it turns touches on.
    CCBLayerGuilder::onCCBLoaded();
    setTouchPriority(CCNode_Touch::kDefaultPriority);
    setTouchEnabled(false);
    setMaskVisible(false);
    // setMaskVisible(false) leaves the top piece showing.
    if (engine::Node* top = getChildByTag(kTopPiece)) top->setVisible(false);
}

bool CCBLayerGuiderFree::ccTouchBegan(engine::Touch*) { return false; }

void CCBLayerGuiderFree::showText(const std::string& text) {
    if (engine::Label* label = getTextLabel()) label->setString(text);
}

void CCBLayerGuiderFree::showClick(CCBUnitButton* button) {
    placeHole(button);
    showArrow(calculateQuadrant());
}

void CCBLayerGuiderFree::hideClick() {
    hideArrow();
    restNpc();
}
