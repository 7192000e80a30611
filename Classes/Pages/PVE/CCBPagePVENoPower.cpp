#include "Pages/PVE/CCBPagePVENoPower.h"

#include "engine/Log.h"
#include "engine/MemberBinder.h"

void CCBPagePVENoPower::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("buyBtn", m_buyBtn);
    bind("pvpBtn", m_pvpBtn);
    bind("titleLabel", m_titleLabel);
    bind("contentLabel", m_contentLabel);
}

void CCBPagePVENoPower::onCCBLoaded() {
    if (CCBUnitButton* buy = m_buyBtn.get()) {
        buy->config(getLang("buy_power"), this, &CCBPagePVENoPower::buyBtnSelector);
        buy->setTouchPriority(getPageTouchPriority());
    }
    if (CCBUnitButton* fight = m_pvpBtn.get()) {
        fight->config(getLang("fight"), this, &CCBPagePVENoPower::pveBtnSelector);
        fight->setTouchPriority(getPageTouchPriority());
    }
    if (engine::Label* content = m_contentLabel.get()) content->setString(getLang("content"));
    configPopupNode(this, getLang("help"));
}

void CCBPagePVENoPower::buyBtnSelector(engine::Node*) { engine::logInfo("CCBPagePVENoPower::buyBtnSelector"); }

void CCBPagePVENoPower::pveBtnSelector(engine::Node*) { engine::logInfo("CCBPagePVENoPower::challengeBtnSelector"); }
