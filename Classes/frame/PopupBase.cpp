/*
 * Gives a popup its title and close button and routes every way of closing to the popup manager.
 * Configuring looks up both children by tag and remembers them weakly; a press on the button and
 * the back key then meet in closeBtnSelector(), so an override there serves both.
 */
#include "frame/PopupBase.h"

#include "Tutorial/TutorialManager.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"

PopupBase::PopupBase(int pageTag) : PageBase(pageTag) { setPageTouchPriority(kPopupTouchPriority); }

void PopupBase::closePopup() { PopupManager::getInstance()->close(); }

void PopupBase::closeBtnSelector(engine::Node*) { closePopup(); }

CCBUnitButton* PopupBase::getPopupCloseBtn() const { return m_popupCloseBtn.get(); }

void PopupBase::configCloseBtn(CCBUnitButton* button) {
    if (!button) return;
    button->setTouchPriority(kPopupTouchPriority);
    button->setSelector(this, &PopupBase::closeBtnSelector);
}

// A missing child is skipped. The children found are remembered on the object the call is made on,
// even when node is another popup.
void PopupBase::configPopupNode(engine::Node* node, const std::string& title) {
    if (auto* label = node->getChildByTag<engine::Label>(kTitleTag)) {
        m_popupTitleLabel = label;
        label->setString(title);
    }
    if (auto* button = node->getChildByTag<CCBUnitButton>(kCloseTag)) {
        m_popupCloseBtn = button;
        configCloseBtn(button);
    }
}

void PopupBase::configPopupPage(PopupBase* popup) { configPopupNode(popup, Lang::getPageName(popup->getPageTag())); }

bool PopupBase::closeButtonUsable() const {
    CCBUnitButton* button = m_popupCloseBtn.get();
    if (!button || !button->getEnabled() || !button->isShownOnScreen()) return false;
    if (QxTopLayer::getInstance()->getIsWating()) return false;
    auto* tutorial = TutorialManager::getInstance();
    return tutorial->isComplete(TutorialManager::kPlayerGuide);
}

// The key counts as handled even when the button cannot be used.
bool PopupBase::onKeyBack() {
    if (closeButtonUsable()) closeBtnSelector(m_popupCloseBtn.get());
    return true;
}
