/*
 * Connects the rank and point labels to their layout names.
 */
#include "Units/CCBUnitInfoBarPVP.h"

#include "engine/MemberBinder.h"

void CCBUnitInfoBarPVP::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("rankLabel", m_rankLabel);
    bind("pointLabel", m_pointLabel);
}
