/*
 * Binds four layout nodes to inherited members; "pvpBtn" fills the base's second button.
 */
#include "Pages/PVE/CCBPagePVENoPower.h"

#include "engine/MemberBinder.h"

void CCBPagePVENoPower::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("buyBtn", m_buyBtn);
    bind("pvpBtn", m_otherBtn);
    bind("titleLabel", m_titleLabel);
    bind("contentLabel", m_contentLabel);
}
