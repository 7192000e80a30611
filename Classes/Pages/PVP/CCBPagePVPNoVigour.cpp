/*
 * Ties the layout's named nodes to the box's members, with "pveBtn" filling m_otherBtn.
 */
#include "Pages/PVP/CCBPagePVPNoVigour.h"

#include "engine/MemberBinder.h"

void CCBPagePVPNoVigour::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("buyBtn", m_buyBtn);
    bind("pveBtn", m_otherBtn);
    bind("titleLabel", m_titleLabel);
    bind("contentLabel", m_contentLabel);
}
