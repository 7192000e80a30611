#include "Units/CCBUnitHeroValue.h"

#include "Units/UnitLayout.h"
#include "engine/MemberBinder.h"

CCBUnitHeroValue* CCBUnitHeroValue::loadFromCCB(const std::string& file) {
    return UnitLayout::read<CCBUnitHeroValue>(file, kReaderName);
}

void CCBUnitHeroValue::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("bg", m_bg);
    bind("titleLabel", m_titleLabel);
    bind("valueLabel", m_valueLabel);
}

void CCBUnitHeroValue::onCCBLoaded() {
    if (engine::Label* title = m_titleLabel.get()) title->setString("");
    if (engine::Label* value = m_valueLabel.get()) {
        value->setString("");
        m_valuePlace = value->getPosition();
    }
}

void CCBUnitHeroValue::setTitle(const std::string& text) {
    if (engine::Label* title = m_titleLabel.get()) title->setString(text);
}

void CCBUnitHeroValue::setValue(const std::string& text, bool shrink) {
    engine::Label* value = m_valueLabel.get();
    if (!value) return;
    value->setString(text);
    const engine::Label* title = m_titleLabel.get();
    const float titleWidth = title ? title->getContentSize().width * title->getScaleX() : 0.f;
    value->setPosition(m_valuePlace.x + titleWidth, m_valuePlace.y);
    if (shrink) checkTextLength();
}

void CCBUnitHeroValue::setValueColor(engine::Color3B colour) {
    if (engine::Label* value = m_valueLabel.get()) value->setColor(colour);
}

void CCBUnitHeroValue::checkTextLength() {
    engine::Label* value = m_valueLabel.get();
    if (!value) return;
    value->setScaleX(1.f);
    const float width = value->getContentSize().width;
    if (width > kMaxValueWidth) value->setScaleX(kMaxValueWidth / width);
}
