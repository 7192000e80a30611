/*
 * Runs a page's title bar: its text, its two side buttons and the back key. A side button's
 * enabled flag tells whether it is hidden, and its caption waits in a saved string until it is
 * shown again.
 */
#include "Units/CCBUnitPageTitle.h"

#include "Tutorial/TutorialManager.h"
#include "engine/MemberBinder.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"

bool CCBUnitPageTitle::init() {
    if (!engine::Layer::init()) return false;
    // Asks for key events, which keyBackClicked needs.
    setKeypadEnabled(true);
    return true;
}

void CCBUnitPageTitle::renderTitle(const std::string& text) {
    if (auto* label = m_titleLabel.get()) label->setString(text);
}

void CCBUnitPageTitle::hide(CCBUnitButton* button, std::string& saved) {
    // A second hide stops here; otherwise the emptied caption would overwrite the saved one.
    if (!button || !button->getEnabled()) return;
    if (engine::Label* label = button->getLabel()) {
        saved = label->getString();
        label->setString("");
    }
    button->setEnabled(false);
}

void CCBUnitPageTitle::show(CCBUnitButton* button, const std::string& saved) {
    // Only a disabled button gets the saved text, so showing twice changes nothing.
    if (!button || button->getEnabled()) return;
    button->config(saved);
    button->setEnabled(true);
}

void CCBUnitPageTitle::removeRightBtn() {
    hideRightBtn();
    if (CCBUnitButton* right = m_rightBtn.get()) right->setVisible(false);
}

bool CCBUnitPageTitle::backButtonUsable() const {
    CCBUnitButton* back = m_leftBtn.get();
    if (!back || !back->getEnabled() || !back->isShownOnScreen()) return false;
    if (QxTopLayer::getInstance()->getIsWating()) return false;
    return TutorialManager::playerGuideComplete();
}

bool CCBUnitPageTitle::keyBackClicked() {
    // While a popup is open the key is the popup's alone: it goes on to the popup.
    if (PopupManager::getInstance()->getHasPopup()) return false;
    if (!backButtonUsable()) return false;
    // backButtonUsable has already ruled out a null button. False above leaves the key to others;
    // true below takes it.
    m_leftBtn->activateTouch();
    return true;
}

void CCBUnitPageTitle::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("titleLabel", m_titleLabel);
    bind("leftBtn", m_leftBtn);
    bind("rightBtn", m_rightBtn);
}

void CCBUnitPageTitle::onCCBLoaded() {
    if (auto* left = m_leftBtn.get()) left->setZoomTouch(false);
    if (auto* right = m_rightBtn.get()) right->setZoomTouch(false);
}
