#include "frame/PopupBase.h"

#include "Tutorial/TutorialManager.h"
#include "engine/Label.h"
#include "frame/CCNode_Enabled.h"
#include "frame/CCNode_Selector.h"
#include "frame/CCNode_Touch.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"

PopupBase::PopupBase(int pageTag) : PageBase(pageTag) { setPageTouchPriority(kPopupTouchPriority); }

void PopupBase::closePopup() { PopupManager::getInstance()->close(); }

void PopupBase::closeBtnSelector(engine::Node*) { closePopup(); }

namespace {
bool isButton(engine::Node* node) {
    return dynamic_cast<CCNode_Selector*>(node) && dynamic_cast<CCNode_Touch*>(node) &&
           dynamic_cast<CCNode_Enabled*>(node);
}
}  // namespace

void PopupBase::configCloseBtn(engine::Node* button) {
    if (!isButton(button)) return;
    dynamic_cast<CCNode_Touch*>(button)->setTouchPriority(kPopupTouchPriority);
    dynamic_cast<CCNode_Selector*>(button)->setSelector(this, &PopupBase::closeBtnSelector);
}

void PopupBase::configPopupNode(engine::Node* node, const std::string& title) {
    if (auto* label = node->getChildByTag<engine::Label>(kTitleTag)) {
        m_titleLabel = label;
        label->setString(title);
    }
    if (engine::Node* button = node->getChildByTag(kCloseTag); button && isButton(button)) {
        m_closeBtn = button;
        configCloseBtn(button);
    }
}

void PopupBase::configPopupPage(PopupBase* popup) { configPopupNode(popup, Lang::getPageName(popup->getPageTag())); }

bool PopupBase::closeButtonUsable() const {
    engine::Node* button = m_closeBtn.get();
    auto* enabled = dynamic_cast<CCNode_Enabled*>(button);
    if (!enabled || !enabled->getEnabled() || !button->isShownOnScreen()) return false;
    if (QxTopLayer::getInstance()->getIsWating()) return false;
    auto* tutorial = TutorialManager::getInstance();
    return tutorial->isComplete(TutorialManager::kPlayerGuide);
}

bool PopupBase::keyBackClicked() {
    if (closeButtonUsable()) closeBtnSelector(m_closeBtn.get());
    return true;
}
