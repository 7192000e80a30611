/*
 * Keeps the lead and fight numbers next to the labels that show them. The setters skip a number
 * that is already stored and pass others to the numeric overloads, which store first and then
 * write the text. render() reads the current numbers from the hero and user data and draws them
 * without that comparison.
 */
#include "Units/CCBUnitTeamPointInfo.h"

#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"

void CCBUnitTeamPointInfo::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("leadPointLabel", m_leadPointLabel);
    bind("fightPointLabel", m_fightPointLabel);
}

void CCBUnitTeamPointInfo::setLeadTotal(int total) {
    // The stored numbers start at 0, so setting 0 on a new object writes nothing and the label
    // keeps its layout text.
    if (total == m_leadTotal) return;
    renderLead(m_leadValue, total);
}

void CCBUnitTeamPointInfo::setLeadValue(int value) {
    if (value == m_leadValue) return;
    renderLead(value, m_leadTotal);
}

void CCBUnitTeamPointInfo::setFightValue(int value) {
    if (value == m_fightValue) return;
    renderFight(value);
}

void CCBUnitTeamPointInfo::renderLead(const std::string& text) {
    if (engine::Label* label = m_leadPointLabel.get()) label->setString(text);
}

void CCBUnitTeamPointInfo::renderLead(int value, int total) {
    // Stored even when no label is bound, so the getters are right either way.
    m_leadValue = value;
    m_leadTotal = total;
    // A value of 12 and a total of 40 show as "12/40".
    renderLead(Lang::format("%d/%d", value, total));
}

void CCBUnitTeamPointInfo::renderLead() {
    renderLead(PNAllHeroData::getInstance()->getLeaderValue(), PNUserData::getInstance()->getTotalLead());
}

void CCBUnitTeamPointInfo::renderFight(const std::string& text) {
    if (engine::Label* label = m_fightPointLabel.get()) label->setString(text);
}

void CCBUnitTeamPointInfo::renderFight(int value) {
    m_fightValue = value;
    renderFight(Lang::format("%d", value));
}

void CCBUnitTeamPointInfo::renderFight() { renderFight(PNAllHeroData::getInstance()->fightpoint()); }

void CCBUnitTeamPointInfo::render() {
    renderLead();
    renderFight();
}
