/*
 * Draws a head as layers that are kept or replaced each time it is reused. The addIcon overloads
 * set the picture, remember the hero and its nirvana level, and end in addRim, which draws the
 * quality rim and then the nirvana rim from the stored level. Name, level, VIP digits, count badge
 * and team mark are separate, each with its own add and hide methods. The resets only hide
 * children, and later add calls show or replace what they need. Selection is one more rim, drawn
 * by renderSelectedState.
 */
#include "Units/CCBUnitHead.h"

#include <algorithm>

#include "Conf/HeroConfig.h"
#include "Units/UnitLayout.h"
#include "Units/UnitPicture.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/Display.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"

namespace {
/// The rim when a hero's configuration is unknown: the plainest quality.
constexpr int kUnknownHeroRim = 1;
// This limit is tested with > and the third stage with >=, so skill must be at least 2 for the one
// and at least 3 for the other.
constexpr int kSecondStage = 1;
constexpr int kThirdStage = 3;
}  // namespace

CCBUnitHead* CCBUnitHead::loadFromCCB() { return UnitLayout::read<CCBUnitHead>(kFile, kReaderName); }

bool CCBUnitHead::init() {
    if (!CCBUnitRadioButton::init()) return false;
    // A head is a picture until its owner makes it a choice.
    setEnabled(false);
    setZoomTouch(false);
    return true;
}

int CCBUnitHead::nirvanaLevelOf(const PNHeroDescInfo* hero) {
    if (!hero) return 0;
    // Skill 3 gives level 2 when skill3 is above 0 and otherwise falls through to 1; skill 2 gives
    // 1 and skill 1 gives 0.
    if (hero->skill >= kThirdStage && hero->skill3 > 0) return 2;
    return hero->skill > kSecondStage ? 1 : 0;
}

void CCBUnitHead::setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// The pointer is taken by reference so that the caller's member is cleared together with the node.
void CCBUnitHead::removeStroke(engine::WeakPtr<engine::RenderTexture>& stroke) {
    if (auto* old = stroke.get()) old->removeFromParent();
    stroke = nullptr;
}

// --- pictures ---------------------------------------------------------------------------------

std::string CCBUnitHead::rimFile(int rim, bool alt) {
    std::string file = fmt::format(fmt::runtime(alt ? kAltRimPicture : kRimPicture), rim);
    // A rim number the package has no picture for is drawn as the empty head's.
    return UnitPicture::orFallback(file, fmt::format(fmt::runtime(alt ? kAltRimPicture : kRimPicture), 0));
}

void CCBUnitHead::addRim(int rim, bool alt) {
    // A rim from outside (a quality the server sends) beyond every known one is the empty head's.
    if (rim < 0 || rim >= kAltRimOffset) rim = 0;
    // The tag records what the sprite shows: rim 3 has tag 3 in the plain style and 13 in the
    // other. Rims stay below 10 here, so the two ranges cannot overlap.
    const int wanted = alt ? rim + kAltRimOffset : rim;
    engine::Sprite* current = m_rim.get();
    if (current && current->getTag() == wanted) {
        // A reset may have hidden the rim that is being kept.
        current->setVisible(true);
    } else {
        if (current) current->removeFromParent();
        auto* sprite = engine::Sprite::create(rimFile(rim, alt));
        addChild(sprite, kRimZ, wanted);
        m_rim = sprite;
    }
    // The nirvana rims follow the head's present state, whether or not the rim was kept.
    removeNirvanaRims();
    if (!alt && m_nirvanaLevel > 0) addNirvanaRim(m_nirvanaLevel);
}

// It loops because addNirvanaRim for a hero can leave two rims under the same tag.
void CCBUnitHead::removeNirvanaRims() {
    while (engine::Node* rim = getChildByTag(kNirvanaTag)) rim->removeFromParent();
}

void CCBUnitHead::addNirvanaRim(int level) {
    removeNirvanaRims();
    if (level < 1) return;
    // Just one rim is drawn, the highest: level 5 shows picture 2. Level 0 has already returned
    // with the old rims cleared.
    const int shown = std::min(level, kMaxNirvana);
    addChild(engine::Sprite::create(fmt::format(fmt::runtime(kNirvanaPicture), shown)), kNirvanaZ, kNirvanaTag);
}

void CCBUnitHead::addNirvanaRim(PNHeroDescInfo* hero) {
    if (!hero) return;
    removeNirvanaRims();
    // The level is stored so that a later addRim can draw the nirvana rim again. Here level 2 gets
    // pictures 1 and 2 together, while the overload taking a number draws one.
    m_nirvanaLevel = nirvanaLevelOf(hero);
    if (hero->skill > kSecondStage) {
        addChild(engine::Sprite::create(fmt::format(fmt::runtime(kNirvanaPicture), 1)), kNirvanaZ, kNirvanaTag);
    }
    if (m_nirvanaLevel == kMaxNirvana) {
        addChild(engine::Sprite::create(fmt::format(fmt::runtime(kNirvanaPicture), 2)), kNirvanaZ, kNirvanaTag);
    }
}

void CCBUnitHead::showIconSprite(engine::Sprite* sprite, int size) {
    // A kept sprite still carries the scale of its last drawing, which must not affect the new
    // fit.
    sprite->setScale(1.f);
    if (size == kIconSize) {
        Display::restrain(sprite, static_cast<float>(kIconSize));
    } else {
        Display::restrainFit(sprite, static_cast<float>(size), static_cast<float>(size));
    }
    sprite->setVisible(true);
}

void CCBUnitHead::addIcon(const std::string& file, int rim, bool alt, int size, PNHeroDescInfo* hero) {
    removeNirvanaRims();
    setShown(m_emptyLabel.get(), false);
    // A head drawn again has only the new hero's nirvana level, or none.
    m_info = hero;
    // This has to be set before addRim, which reads it to choose the nirvana rim.
    m_nirvanaLevel = nirvanaLevelOf(hero);
    // For the same file the sprite is kept, and just its size, visibility and rims are redone.
    if (engine::Sprite* icon = m_icon.get(); icon && file == m_iconFile) {
        showIconSprite(icon, size);
        addRim(rim, alt);
        return;
    }
    // The requested name is remembered even when the fallback is drawn, so asking again for the
    // same file keeps the sprite.
    m_iconFile = file;
    if (auto* old = m_icon.get()) old->removeFromParent();
    auto* sprite = engine::Sprite::create(UnitPicture::orFallback(file, FileUtil::kFallbackIcon));
    showIconSprite(sprite, size);
    addChild(sprite, kIconZ);
    m_icon = sprite;
    addRim(rim, alt);
}

void CCBUnitHead::addIcon(int id, int rim, bool alt) { addIcon(FileUtil::itemIcon(id), rim, alt, kIconSize, nullptr); }

void CCBUnitHead::addIcon(engine::Sprite* sprite, int rim, bool alt) {
    if (!sprite) return;
    removeNirvanaRims();
    setShown(m_emptyLabel.get(), false);
    m_info = nullptr;
    m_nirvanaLevel = 0;
    if (auto* old = m_icon.get()) old->removeFromParent();
    // The given sprite has no known file. With the old name left in place, a later request for
    // that file would wrongly keep this sprite.
    m_iconFile.clear();
    showIconSprite(sprite, kIconSize);
    addChild(sprite, kIconZ);
    m_icon = sprite;
    addRim(rim, alt);
}

void CCBUnitHead::addIconUser(int id, int level) {
    addIcon(FileUtil::itemIcon(id), kUserRim);
    // Level 0 is shown. The overload without a level passes -1, which hides a plate left by an
    // earlier drawing.
    if (level >= 0) {
        addLevel(level);
    } else {
        hideLevel();
    }
}

void CCBUnitHead::addIconUser(const std::string& pic, int level) {
    // The name is checked before it is used to find a file, and the log takes at most its first 32
    // characters.
    if (!UnitPicture::isPlainId(pic)) {
        engine::logMissing("head: a player picture that is no id: " + pic.substr(0, 32));
        addIcon(FileUtil::kFallbackIcon, kUserRim);
    } else {
        addIcon(FileUtil::itemIcon(pic), kUserRim);
    }
    if (level >= 0) {
        addLevel(level);
    } else {
        hideLevel();
    }
}

void CCBUnitHead::addIconHero(PNHeroDescInfo* hero, bool withLevel) {
    if (!hero) return addIconNone();
    const HeroConfig* config = HeroConfig::getByTag(hero->confId);
    if (!config) {
        engine::logMissing(fmt::format("head: no hero configuration {}", hero->confId));
        // The hero is still passed on, so the head keeps its info and nirvana level although
        // picture and rim are fallbacks.
        addIcon(FileUtil::kFallbackIcon, kUnknownHeroRim, false, kIconSize, hero);
    } else {
        addIcon(FileUtil::heroIcon(hero->confId, hero->skill > 2), config->star, false, kIconSize, hero);
    }
    if (withLevel) {
        addLevel(hero->level);
    } else {
        hideLevel();
    }
}

void CCBUnitHead::addIconNone() { addIcon(kNonePicture, 0); }

// --- labels and marks -------------------------------------------------------------------------

void CCBUnitHead::addName(const std::string& text) {
    engine::Label* label = m_nameLabel.get();
    if (!label) return;
    label->setVisible(true);
    label->setString(text);
    // The stroke is a separate texture made from the label, so the old one goes and a new one is
    // made once the text is set.
    removeStroke(m_nameStroke);
    m_nameStroke = Display::createStroke(label);
}

void CCBUnitHead::hideName() {
    setShown(m_nameLabel.get(), false);
    removeStroke(m_nameStroke);
}

void CCBUnitHead::addLevel(int level) {
    setShown(m_levelIcon.get(), true);
    engine::Label* label = m_levelLabel.get();
    if (!label) return;
    label->setVisible(true);
    label->setString(Lang::formatInt(level));
    removeStroke(m_levelStroke);
    m_levelStroke = Display::createStroke(label);
}

void CCBUnitHead::hideLevel() {
    setShown(m_levelIcon.get(), false);
    setShown(m_levelLabel.get(), false);
    removeStroke(m_levelStroke);
}

void CCBUnitHead::addVIPLevel(int level) {
    engine::Sprite* place = m_vipLevel.get();
    if (!place) return;
    place->setVisible(true);
    // The digits are a child of the head, not of the place sprite, so the previous ones are found
    // and removed by tag.
    removeChildByTag(kVipTag);
    engine::logInfo("VIP level {}", level);
    // The whole level is one picture: level 12 asks for font_12.png, and a negative level is drawn
    // as 0.
    auto* digits = engine::Sprite::create(fmt::format(fmt::runtime(kVipDigitPicture), std::max(level, 0)));
    digits->setScale(kVipScale);
    digits->setPosition(place->getPositionX() + kVipOffsetX, place->getPositionY());
    addChild(digits, kVipZ, kVipTag);
}

void CCBUnitHead::hideVIPLevel() {
    setShown(m_vipLevel.get(), false);
    removeChildByTag(kVipTag);
}

void CCBUnitHead::addCountIcon(int n) {
    if (CCBUnitCountIcon* badge = m_countBadge.get()) {
        badge->setVisible(true);
        badge->setCount(n);
        return;
    }
    CCBUnitCountIcon* badge = CCBUnitCountIcon::createNoCCB(n);
    // The layout's countIcon sprite only marks where the badge goes; without it the badge keeps
    // its default position.
    if (const engine::Sprite* place = m_countPlace.get()) badge->setPosition(place->getPosition());
    addChild(badge, kCountZ);
    m_countBadge = badge;
}

void CCBUnitHead::hideCountIcon() { setShown(m_countBadge.get(), false); }

void CCBUnitHead::addIconInTeam() { setShown(m_inTeamIcon.get(), true); }

void CCBUnitHead::hideIconInTeam() { setShown(m_inTeamIcon.get(), false); }

void CCBUnitHead::fitSize(float width) {
    const float own = getContentSize().width;
    // The content size does not include the scale, so repeated calls do not add up: a head 120
    // wide asked for 60 gets 0.5 each time.
    if (own > 0) setScale(width / own);
}

// --- resets -----------------------------------------------------------------------------------

void CCBUnitHead::reset() {
    // Children are hidden, not removed, so the icon and its file name remain and the same icon can
    // be shown again without a new sprite.
    for (engine::Node* child : getChildren()) child->setVisible(false);
}

void CCBUnitHead::resetToIconNone() {
    reset();
    addIconNone();
}

void CCBUnitHead::resetToEmpty(const std::string& text) {
    reset();
    // The empty head has no hero and so no nirvana rim.
    m_info = nullptr;
    m_nirvanaLevel = 0;
    // The level is cleared before this call, which would otherwise draw the last hero's nirvana
    // rim.
    addRim(0);
    if (engine::Label* label = m_emptyLabel.get()) {
        label->setString(text);
        label->setVisible(true);
    }
}

void CCBUnitHead::resetToEmpty(int itemKind) {
    // Kind 3 looks up the key item_type_3.
    resetToEmpty(Lang::getStringWithKeyFormat("common", "item_type_%d", itemKind));
}

// --- layout and selection ---------------------------------------------------------------------

void CCBUnitHead::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    CCBUnitRadioButton::onAssignCCBMemberVariable(bind);
    bind("rim", m_rim);
    bind("headRect", m_headRect);
    bind("countIcon", m_countPlace);
    bind("levelIcon", m_levelIcon);
    bind("inTeamIcon", m_inTeamIcon);
    bind("vipLevel", m_vipLevel);
    bind("levelLabel", m_levelLabel);
    bind("nameLabel", m_nameLabel);
    bind("emptyLabel", m_emptyLabel);
}

void CCBUnitHead::onCCBLoaded() {
    CCBUnitRadioButton::onCCBLoaded();
    if (engine::Label* level = m_levelLabel.get()) level->setFontName(kLevelFont);
    if (engine::Sprite* rim = m_rim.get()) {
        reorderChild(rim, kRimZ);
        // The rim's box in the head's own coordinates becomes both the touch area and the content
        // size, which fitSize later divides by.
        const engine::Rect box = rim->getBoundingBox();
        configTouchTest(this, box);
        setContentSize(box.size);
    }
    // The VIP sprite stays hidden until addVIPLevel is called.
    setShown(m_vipLevel.get(), false);
}

void CCBUnitHead::renderSelectedState() {
    engine::Sprite* shown = m_selectedRim.get();
    // A mark of the other style than the one asked for now goes.
    if (shown && m_selectedRimType != m_selectedIconType) {
        shown->removeFromParent();
        shown = nullptr;
        m_selectedRim = nullptr;
    }
    // A mark of the right style is made once and afterwards just shown or hidden.
    if (shown) {
        shown->setVisible(getSelected());
        return;
    }
    if (!getSelected()) return;
    // The style drawn is kept apart from the style asked for, so that the next call can tell when
    // the mark is outdated.
    m_selectedRimType = m_selectedIconType;
    auto* mark = engine::Sprite::create(m_selectedIconType != 0 ? kSelectedRimPicture2 : kSelectedRimPicture);
    addChild(mark, kSelectedRimZ);
    m_selectedRim = mark;
}
