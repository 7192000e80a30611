#include "Pages/PVP/CCBPagePVPNoVigour.h"

#include "engine/Log.h"
#include "engine/MemberBinder.h"

void CCBPagePVPNoVigour::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("buyBtn", m_buyBtn);
    bind("pveBtn", m_pveBtn);
    bind("titleLabel", m_titleLabel);
    bind("contentLabel", m_contentLabel);
}

void CCBPagePVPNoVigour::onCCBLoaded() {
    if (CCBUnitButton* buy = m_buyBtn.get()) {
        buy->config(getLang("btn_vigour"), this, &CCBPagePVPNoVigour::buyBtnSelector);
        buy->setTouchPriority(getPageTouchPriority());
    }
    if (CCBUnitButton* pve = m_pveBtn.get()) {
        pve->config(getLang("btn_pve"), this, &CCBPagePVPNoVigour::pveBtnSelector);
        pve->setTouchPriority(getPageTouchPriority());
    }
    if (engine::Label* content = m_contentLabel.get()) content->setString(getLang("content"));
    configPopupNode(this, getLang("help"));
}

void CCBPagePVPNoVigour::buyBtnSelector(engine::Node*) { engine::logInfo("CCBPagePVENoPower::buyBtnSelector"); }

void CCBPagePVPNoVigour::pveBtnSelector(engine::Node*) { engine::logInfo("CCBPagePVENoPower::challengeBtnSelector"); }
