/*
 * Builds an icon button in steps that depend on each other: the placeholder gives the hit area and
 * content size, the icon is placed by that height and may widen both, and the caption is set and
 * outlined last.
 */
#include "Units/CCBUnitListIconButton.h"

#include "Units/UnitLayout.h"

namespace {
// Negative, so the icon is drawn behind children at z 0 and above.
constexpr int kIconZ = -1;
/// The caption is ink on the parchment row, ringed in parchment so that it also reads where it
/// crosses the picture.
constexpr engine::Color3B kOutline{246, 234, 208};
}  // namespace

CCBUnitListIconButton* CCBUnitListIconButton::loadFromCCB() {
    return UnitLayout::read<CCBUnitListIconButton>(kFile, kReaderName);
}

void CCBUnitListIconButton::config(const std::string& iconFile, const std::string& label, Selector selector) {
    setSelector(std::move(selector));
    takePlaceholder();
    addIcon(iconFile);
    setLabelString(label);
}

void CCBUnitListIconButton::takePlaceholder() {
    engine::Node* placeholder = getChildByTag(kPlaceholderTag);
    // Without a placeholder the size and hit area stay as they were.
    if (!placeholder) return;
    const engine::Rect rect = takePlaceholderRect(placeholder);
    configTouchTest(this, rect);
    setContentSize(rect.size);
}

void CCBUnitListIconButton::addIcon(const std::string& iconFile) {
    engine::Sprite* icon = engine::Sprite::create(iconFile);
    icon->setAnchorPoint({0.5f, 1.0f});
    icon->setPosition(0, getContentSize().height * 0.5f);
    addChild(icon, kIconZ);
    const float iconWidth = icon->getContentSize().width;
    if (iconWidth <= getContentSize().width) return;
    setContentSize({iconWidth, getContentSize().height});
    engine::Rect rect = getHitRect();
    // An icon 100 wide on a button 80 wide gives x from -50 to 50; the height is kept.
    rect.origin.x = -iconWidth / 2;
    rect.size.width = iconWidth;
    setHitRect(rect);
}

std::string CCBUnitListIconButton::getLabelString() const {
    engine::Label* label = getLabel();
    return label ? label->getString() : std::string();
}

void CCBUnitListIconButton::setLabelString(const std::string& text) {
    CCBUnitButton::config(text);
    outlineLabel();
}

void CCBUnitListIconButton::outlineLabel() {
    if (engine::Label* label = getLabel()) label->enableStroke(kOutline, kStrokeWidth);
}
