/*
 * Shows a title and places the value to its right. onCCBLoaded blanks both texts and remembers the
 * value's place in the layout, and setValue measures each move from that place, so moves do not
 * add up. Set the title before the value, because setTitle alone does not shift the value.
 */
#include "Units/CCBUnitHeroValue.h"

#include "Units/UnitLayout.h"
#include "engine/Label.h"
#include "engine/MemberBinder.h"
#include "frame/CCActionUtil.h"
#include "frame/Display.h"
#include "frame/Lang.h"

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
    // A title 50 wide at scale 0.8 moves the value 40 to the right; without a title it stays at
    // its layout place.
    const float titleWidth = title ? title->getContentSize().width * title->getScaleX() : 0.f;
    value->setPosition(m_valuePlace.x + titleWidth, m_valuePlace.y);
    if (shrink) checkTextLength();
}

void CCBUnitHeroValue::fill(CCBUnitHeroValue* row, const char* titleKey, int value) {
    if (!row) return;
    row->setTitle(Lang::getString(kBundle, titleKey));
    row->setValue(Lang::formatInt(value));
}

void CCBUnitHeroValue::setValueColor(engine::Color3B colour) {
    if (engine::Label* value = m_valueLabel.get()) value->setColor(colour);
}

void CCBUnitHeroValue::checkTextLength() {
    engine::Label* value = m_valueLabel.get();
    if (!value) return;
    // Back to full width first, so that a short text after a long one is not left squeezed. A
    // width of 80 then gives 60 / 80 = 0.75.
    value->setScaleX(1.f);
    const float width = value->getContentSize().width;
    if (width > kMaxValueWidth) value->setScaleX(kMaxValueWidth / width);
}

engine::Label* CCBUnitHeroValue::addGainBeside(engine::Node* overlay, int gain, float fontSize,
                                               engine::Color3B colour) const {
    constexpr float kGap = 10.f;
    if (!overlay) return nullptr;
    engine::Label* label = engine::Label::create(Lang::format("+%d", gain), "Arial", fontSize);
    label->setColor(colour);
    label->setAnchorPoint({0, 0.5f});
    const engine::Label* value = getValueLabel();
    // Without a value label the gain is placed from the row's own position.
    const engine::Vec2 end =
        value ? value->getPosition() + engine::Vec2(value->getContentSize().width, 0) : engine::Vec2();
    // Built from the row's position, so `overlay` must use the coordinates of the row's parent.
    label->setPosition(getPosition() + end + engine::Vec2(kGap, 0));
    overlay->addChild(label);
    Display::createStroke(label);
    CCActionUtil::blink(label);
    return label;
}
