/*
 * Fills the box once its layout is loaded: the two buttons take the captions named by the
 * constructor's keys and the page's own touch priority, and a button or text absent from the
 * layout is skipped.
 */
#include "Popup/ExhaustedPopup.h"

#include "engine/Log.h"

void ExhaustedPopup::onCCBLoaded() {
    if (CCBUnitButton* buy = m_buyBtn.get()) {
        buy->config(getLang(m_buyKey), this, &ExhaustedPopup::buyBtnSelector);
        buy->setTouchPriority(getPageTouchPriority());
    }
    if (CCBUnitButton* other = m_otherBtn.get()) {
        other->config(getLang(m_otherKey), this, &ExhaustedPopup::pveBtnSelector);
        other->setTouchPriority(getPageTouchPriority());
    }
    if (engine::Label* content = m_contentLabel.get()) content->setString(getLang("content"));
    configPopupNode(this, getLang("help"));
}

void ExhaustedPopup::buyBtnSelector(engine::Node*) { engine::logInfo("CCBPagePVENoPower::buyBtnSelector"); }

void ExhaustedPopup::pveBtnSelector(engine::Node*) { engine::logInfo("CCBPagePVENoPower::challengeBtnSelector"); }
