/*
 * Shows a text with either an on or an off icon, chosen by one flag that setIsOn changes and
 * renderState draws.
 */
#include "Units/CCBUnitYuanItem.h"

#include "engine/MemberBinder.h"

void CCBUnitYuanItem::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("iconOff", m_iconOff);
    bind("iconOn", m_iconOn);
    bind("label", m_label);
}

void CCBUnitYuanItem::setIsOn(bool on) {
    // An unchanged state needs no redraw, as onCCBLoaded has already drawn the first one.
    if (on == m_isOn) return;
    m_isOn = on;
    renderState();
}

void CCBUnitYuanItem::render(const std::string& text, bool on) {
    if (engine::Label* label = m_label.get()) label->setString(text);
    setIsOn(on);
}

void CCBUnitYuanItem::renderState() {
    if (engine::Sprite* on = m_iconOn.get()) on->setVisible(m_isOn);
    if (engine::Sprite* off = m_iconOff.get()) off->setVisible(!m_isOn);
}
