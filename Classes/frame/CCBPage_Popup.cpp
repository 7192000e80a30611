/*
 * Connects the title and close button found in a popup's layout to this mixin, keeping weak
 * pointers to both. A press runs from the button through `closeBtnSelector` to the virtual
 * `closePopup`, so a subclass can change either step.
 */
#include "frame/CCBPage_Popup.h"

#include "Units/CCBUnitButton.h"
#include "frame/MixinSelector.h"
#include "frame/PopupManager.h"

CCBUnitButton* CCBPage_Popup::getPopupCloseBtn() const { return m_popupCloseBtn.get(); }

void CCBPage_Popup::closePopup() { PopupManager::getInstance()->close(); }

void CCBPage_Popup::closeBtnSelector(engine::Node*) { closePopup(); }

void CCBPage_Popup::configPopupNode(engine::Node* node, const std::string& title) {
    if (!node) return;
    // Title and button are looked for separately, so a layout may have just one of them.
    if (auto* label = node->getChildByTag<engine::Label>(kTitleTag)) {
        m_popupTitleLabel = label;
        label->setString(title);
    }
    if (auto* button = node->getChildByTag<CCBUnitButton>(kCloseTag)) {
        m_popupCloseBtn = button;
        configCloseBtn(button);
    }
}

void CCBPage_Popup::configCloseBtn(CCBUnitButton* button) {
    if (!button) return;
    button->setTouchPriority(kPopupTouchPriority);
    // The handler is a virtual member, so an override of `closeBtnSelector` receives the press.
    button->setSelector(mixinSelector(this, &CCBPage_Popup::closeBtnSelector));
}
