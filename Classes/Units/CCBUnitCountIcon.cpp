/*
 * Draws count badges from one look shared by them all. The first badge read from a layout that has
 * a ground copies its ground, sizes and label style into a static template, and badges read or
 * built afterwards take their ground from there. setCount then writes the number, resizes the
 * ground when the character count changes and decides whether the badge is seen.
 */
#include "Units/CCBUnitCountIcon.h"

#include <algorithm>

#include "Units/UnitLayout.h"
#include "frame/Lang.h"

namespace {

/// The look every badge takes from the first one read from the layout.
struct BadgeTemplate {
    bool known = false;
    engine::Rect insets;
    // These sizes serve until a layout has been read, and stay if it has no ground.
    std::array<engine::Size, CCBUnitCountIcon::kSizes> sizes{engine::Size{28, 28}, engine::Size{36, 28},
                                                             engine::Size{46, 28}, engine::Size{56, 28}};
    std::string font;
    float fontSize = 16;
    engine::Color3B colour = engine::Color3B::white();
    engine::Vec2 labelAnchor{0.5f, 0.5f};
    engine::Vec2 labelPlace;
    engine::Vec2 bgPlace;
};

BadgeTemplate& badgeTemplate() {
    static BadgeTemplate shared;
    return shared;
}

}  // namespace

engine::Size CCBUnitCountIcon::sizeForChars(int chars) {
    // Both 0 and 1 characters give index 0, 3 give index 2, and 7 are held to index 3.
    const int index = std::clamp(chars, 1, kSizes) - 1;
    return badgeTemplate().sizes[static_cast<std::size_t>(index)];
}

CCBUnitCountIcon* CCBUnitCountIcon::createNoCCB(int n) {
    if (!badgeTemplate().known) {
        // Reading one badge fills the template; the badge itself is not used.
        engine::RefPtr<CCBUnitCountIcon> first(UnitLayout::read<CCBUnitCountIcon>(kFile, kReaderName));
    }
    CCBUnitCountIcon* badge = create();
    badge->buildNoCCB(n);
    return badge;
}

void CCBUnitCountIcon::buildNoCCB(int n) {
    const BadgeTemplate& look = badgeTemplate();
    addBackground();
    auto* label = engine::Label::create("0", look.font, look.fontSize);
    label->setColor(look.colour);
    label->setAnchorPoint(look.labelAnchor);
    label->setPosition(look.labelPlace);
    addChild(label, 0, kLabelTag);
    m_label = label;
    setCount(n);
}

void CCBUnitCountIcon::addBackground() {
    const BadgeTemplate& look = badgeTemplate();
    auto* bg = engine::Scale9Sprite::create(kBgPicture, look.insets);
    // A new badge still has m_shownChars at 1; setCount widens the ground afterwards for a longer
    // text.
    bg->setContentSize(sizeForChars(m_shownChars));
    bg->setPosition(look.bgPlace);
    addChild(bg, kBgZ);
    m_bg = bg;
}

void CCBUnitCountIcon::takeTemplate() {
    BadgeTemplate& look = badgeTemplate();
    auto* ground = getChildByTag<engine::Scale9Sprite>(kBgTag);
    // The template stays unknown here, so the next badge read from the layout tries again.
    if (!ground) return;
    look.insets = ground->getCapInsets();
    look.bgPlace = ground->getPosition();
    const engine::Size size = ground->getContentSize();
    for (int i = 1; i <= kSizes; ++i) {
        // Nodes tagged 1 to 4 carry the widths as horizontal scales: on a ground 28 wide, a scale
        // of 2 gives 56. A missing node counts as scale 1.
        engine::Node* width = getChildByTag(i);
        const float scale = width ? width->getScaleX() : 1.f;
        look.sizes[static_cast<std::size_t>(i - 1)] = {size.width * scale, size.height};
    }
    if (auto* label = m_label.get()) {
        look.font = label->getFontName();
        look.fontSize = label->getFontSize();
        look.colour = label->getColor();
        look.labelAnchor = label->getAnchorPoint();
        look.labelPlace = label->getPosition();
    }
    look.known = true;
}

void CCBUnitCountIcon::onCCBLoaded() {
    m_label = getChildByTag<engine::Label>(kLabelTag);
    if (!badgeTemplate().known) takeTemplate();
    // The measuring nodes, tag 1 being the layout's own ground, may go only after the template was
    // taken; addBackground then puts in the new ground.
    for (int i = 1; i <= kSizes; ++i) removeChildByTag(i);
    addBackground();
    // The count starts at -1, so 0 is not taken as unchanged, and the text and visibility get set.
    setCount(0);
}

void CCBUnitCountIcon::setCount(int n) {
    if (n == m_count) return;
    m_count = std::max(n, 0);
    const std::string text = Lang::formatInt(n);
    if (auto* label = m_label.get()) label->setString(text);
    const int chars = static_cast<int>(text.size());
    if (chars != m_shownChars) {
        m_shownChars = chars;
        if (auto* bg = m_bg.get()) bg->setContentSize(sizeForChars(chars));
    }
    renderVisible();
}

void CCBUnitCountIcon::setHideZero(bool on) {
    if (on == m_hideZero) return;
    m_hideZero = on;
    renderVisible();
}

void CCBUnitCountIcon::renderVisible() { setVisible(!m_hideZero || m_count > 0); }
