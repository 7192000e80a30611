/*
 * Draws a hero or an item on one reusable card by swapping and hiding the parts its layout
 * brought. onCCBLoaded finds those parts by tag, sets their drawing order and remembers their
 * laid-out places, so it must run before anything is drawn. The addHero and addItem overloads
 * narrow down to a sprite and a rim number, then set or hide the other parts. Rim, type icon and
 * level plate carry their number in their tag, which lets a repeated request reuse the sprite. The
 * picture places are shared by all cards.
 */
#include "Units/CCBUnitCard.h"

#include "Conf/HeroConfig.h"
#include "Conf/ObjectConfig.h"
#include "Units/UnitLayout.h"
#include "Units/UnitPicture.h"
#include "Units/UnitRecord.h"
#include "engine/Log.h"
#include "frame/Display.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/PNCCBUtil.h"

namespace {
// The layout's own type icon and level plate are number 1 of their kind: kTypeTag + 1 and
// kLevelPlateTag + 1.
constexpr int kFirstTypeTag = 51;
constexpr int kFirstLevelPlateTag = 201;
constexpr int kStyleMod = 10;
// Values of a hero record's skill field, not the phase numbers addPhaseRim takes.
constexpr int kFirstPhase = 2;
constexpr int kSecondPhase = 3;
/// A star above this is the record's own and outranks its configuration's, for the rim...
constexpr int kOwnRimStar = 3;
/// ...and above this for the level plate.
constexpr int kOwnLevelStar = 4;
/// The rim of a hero whose configuration is unknown.
constexpr int kUnknownRim = 1;

// The pattern is known only at run time, so fmt's compile-time check has to be bypassed. With
// kRimPicture, 4 gives "p01_common/card_rim_4.png".
std::string styled(const char* pattern, int n) { return fmt::format(fmt::runtime(pattern), n); }

/// The hero's type icon and name plate, each shown or hidden as asked.
void showTypeAndName(CCBUnitCard& card, const HeroConfig& config, bool withType, bool withName) {
    // Both outcomes act on the card, because it may still show the previous hero's icon or name.
    if (withType) {
        card.addType(config.getJobClass());
    } else {
        card.hideType();
    }
    if (withName) {
        card.addName(config.getName());
    } else {
        card.hideName();
    }
}

}  // namespace

CCBUnitCard::Places& CCBUnitCard::places() {
    static Places shared;
    return shared;
}

CCBUnitCard* CCBUnitCard::loadFromCCB() { return UnitLayout::read<CCBUnitCard>(kFile, kReaderName); }

CCBUnitCard* CCBUnitCard::loadHeroFromCCB(int confId, bool withName, bool withType) {
    CCBUnitCard* card = loadFromCCB();
    if (card) card->addHero(confId, withName, withType);
    return card;
}

CCBUnitCard* CCBUnitCard::loadItemFromCCB(int tag, bool withName) {
    CCBUnitCard* card = loadFromCCB();
    if (card) card->addItem(tag, withName);
    return card;
}

bool CCBUnitCard::init() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// A layout may lack a part, and a weak pointer may have emptied; either way the call does nothing.
void CCBUnitCard::setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// --- layout -----------------------------------------------------------------------------------

void CCBUnitCard::onCCBLoaded() {
    auto take = [this](engine::WeakPtr<engine::Node>& slot, int tag, int z) {
        slot = getChildByTag(tag);
        if (engine::Node* node = slot.get()) reorderChild(node, z);
    };
    take(m_shadow, kShadowTag, kShadowZ);
    take(m_back, kBackTag, kBackZ);
    take(m_rim1, kRim1Tag, kRim1Z);
    take(m_rim2, kRim2Tag, kRim2Z);
    take(m_rim1Alt, kRim1AltTag, kRim1AltZ);
    take(m_rim2Alt, kRim2AltTag, kRim2AltZ);
    take(m_stars, kStarsTag, kStarsZ);
    take(m_namePlate, kNamePlateTag, kNamePlateZ);
    // Looked up before any picture is added: kImageTag is also 100, so afterwards the tag alone
    // would not tell rim from picture. Later code goes through m_rim.
    m_rim = getChildByTag<engine::Sprite>(kRimTag);
    if (engine::Sprite* rim = m_rim.get()) {
        reorderChild(rim, kRimZ);
        // The card is as large as the rim it was laid out with; later rims do not change this.
        setContentSize(rim->getContentSize());
    }
    m_typeIcon = getChildByTag<engine::Sprite>(kFirstTypeTag);
    if (engine::Sprite* type = m_typeIcon.get()) reorderChild(type, kTypeZ);
    m_levelPlate = getChildByTag<engine::Sprite>(kFirstLevelPlateTag);
    if (engine::Sprite* plate = m_levelPlate.get()) reorderChild(plate, kLevelPlateZ);
    m_levelLabel = getChildByTag<engine::Label>(kLevelLabelTag);
    if (engine::Label* level = m_levelLabel.get()) {
        reorderChild(level, kLevelLabelZ);
        // The shift over the alternative rim is measured from this place, so it must be taken
        // before the label is first moved.
        m_levelLabelPlace = level->getPosition();
    }
    m_nameLabel = getChildByTag<engine::Label>(kNameLabelTag);
    if (engine::Label* name = m_nameLabel.get()) {
        reorderChild(name, kNameLabelZ);
        m_nameLabelPlace = name->getPosition();
        m_nameLabelScale = name->getScale();
    }
    if (engine::Node* plate = m_namePlate.get()) {
        m_namePlatePlace = plate->getPosition();
        m_namePlateScale = plate->getScale();
    }
    takePlaces();
}

// The first card read fixes the places for every later one, whose own placeholders are not
// measured. A placeholder missing from that first card leaves its place at the default, since
// known is set regardless.
void CCBUnitCard::takePlaces() {
    Places& shared = places();
    engine::Node* itemPlace = getChildByTag(kItemPlaceTag);
    if (!shared.known) {
        if (engine::Node* hero = getChildByTag(kHeroPlaceTag)) shared.hero = hero->getPosition();
        if (itemPlace) shared.item = PNCCBUtil::getRect(itemPlace);
        shared.known = true;
    }
    // Done for each card, also when the places are already known, so that the item placeholder is
    // not drawn.
    if (itemPlace && itemPlace->getParent()) itemPlace->removeFromParent();
}

// --- heroes and items -------------------------------------------------------------------------

void CCBUnitCard::addImage(engine::Node* node, engine::Vec2 at) {
    // A card holds one picture at a time; null just clears it.
    if (auto* old = m_image.get()) old->removeFromParent();
    m_image = node;
    if (!node) return;
    node->setPosition(at);
    addChild(node, kImageZ);
}

void CCBUnitCard::addHero(engine::Sprite* sprite, int rim, bool alt) {
    addRim(rim, alt);
    if (!sprite) return;
    // Anchored at the middle of its lower edge, the picture stands on the hero place and grows
    // upwards whatever its height.
    sprite->setAnchorPoint({0.5f, 0.f});
    sprite->setTag(kImageTag);
    addImage(sprite, places().hero);
}

void CCBUnitCard::addHero(const std::string& file, int rim, bool alt) {
    addHero(engine::Sprite::create(UnitPicture::orFallback(file, FileUtil::kFallbackImg)), rim, alt);
}

void CCBUnitCard::addHero(int confId, bool withName, bool withType) {
    // A bare id carries no phase, so a phase rim left by an earlier hero goes first.
    hidePhaseRim();
    const HeroConfig* config = HeroConfig::getByTag(confId);
    if (!config) {
        // An id no hero table knows: its item picture in the plainest rim, and nothing else.
        addHero(FileUtil::itemImg(confId), kUnknownRim, false);
        hideType();
        hideName();
        return;
    }
    // The table's star is the rim number, except for the two soul ids: a purple one listed with
    // star 3 still gets rim 4.
    int rim = config->star;
    if (confId == ObjectConfig::getPurpleSpirite()) rim = kPurpleSoulRim;
    if (confId == ObjectConfig::getGoldSpirite()) rim = kGoldSoulRim;
    addHero(FileUtil::heroImg(confId, false), rim, false);
    showTypeAndName(*this, *config, withType, withName);
}

void CCBUnitCard::addHero(PNHeroDescInfo* hero, bool withName, bool withType, bool withLevel, bool withStars) {
    if (!hero) return;
    const HeroConfig* config = HeroConfig::getByTag(hero->confId);
    if (!config) {
        engine::logMissing(fmt::format("card: no hero configuration {}", hero->confId));
        // With no configuration to fall back on, only a star above 3 is used: star 5 gives rim 5,
        // star 3 gives rim 1. The level plate below takes the same number.
        const int rim = hero->star > kOwnRimStar ? hero->star : kUnknownRim;
        addHero(engine::Sprite::create(FileUtil::kFallbackImg), rim, false);
        hidePhaseRim();
        hideType();
        hideName();
        hideStars();
        if (withLevel) {
            addLevel(hero->level, rim, false);
        } else {
            hideLevel();
        }
        return;
    }
    // Only the second phase has its own picture; the first phase differs by its rim alone.
    const std::string picture = FileUtil::heroImg(hero->confId, hero->skill == kSecondPhase);
    addHero(picture, hero->star > kOwnRimStar ? hero->star : config->star, false);
    // Each branch settles both phase rims, so none stays from the hero shown before.
    if (hero->skill == kFirstPhase) {
        addRim1(false);
        hideRim2();
    } else if (hero->skill == kSecondPhase) {
        hideRim1();
        addRim2(false);
    } else {
        hidePhaseRim();
    }
    showTypeAndName(*this, *config, withType, withName);
    if (withLevel) {
        // The plate's threshold is one higher than the rim's. A record with star 4 and a
        // configured star of 3 gets rim 4 but level plate 3; with star 5 both are 5.
        addLevel(hero->level, hero->star > kOwnLevelStar ? hero->star : config->star, false);
    } else {
        hideLevel();
    }
    if (withStars) {
        addStars(config->star);
    } else {
        hideStars();
    }
}

void CCBUnitCard::addItem(engine::Sprite* sprite, int rim) {
    addRim(rim, false);
    if (!sprite) return;
    // The picture fills its place, larger or smaller than it is drawn: a small icon alone in the
    // card would leave an empty card round it.
    const engine::Rect& place = places().item;
    // Any scale the caller left is dropped first, so the fit starts from the picture's natural
    // size.
    sprite->setScale(1.f);
    Display::restrainFit(sprite, place.size.width, place.size.height);
    addImage(sprite, place.origin);
}

void CCBUnitCard::addItem(const std::string& file, int rim) {
    addItem(engine::Sprite::create(UnitPicture::orFallback(file, FileUtil::kFallbackImg)), rim);
}

void CCBUnitCard::addItem(int tag, bool withName) {
    // An item has no type and no phase; what a hero showed before goes.
    hideType();
    hidePhaseRim();
    const ObjectConfig* record = UnitRecord::of(tag);
    // An item without a record still shows a picture, in rim 0 and without a name.
    addItem(FileUtil::itemImg(tag), record ? record->star : 0);
    if (record && withName) {
        addName(record->getName());
    } else {
        hideName();
    }
}

// --- parts ------------------------------------------------------------------------------------

engine::Sprite* CCBUnitCard::replaceSprite(engine::Sprite* old, const std::string& file, int z, int tag) {
    auto* sprite = engine::Sprite::create(file);
    if (old) {
        sprite->setScale(old->getScaleX(), old->getScaleY());
        sprite->setAnchorPoint(old->getAnchorPoint());
        sprite->setPosition(old->getPosition());
        old->removeFromParent();
    }
    addChild(sprite, z, tag);
    return sprite;
}

// Undoes the tag offset: tag 104 is rim 4. A card without a rim answers 0, the same as rim 0.
int CCBUnitCard::getRimNumber() const {
    const engine::Sprite* rim = m_rim.get();
    return rim ? rim->getTag() - kRimTag : 0;
}

void CCBUnitCard::addRim(int rim, bool alt) {
    // A rim from outside (a quality the server sends) beyond the tags a rim can take is the plainest.
    if (rim < 0 || rim >= kRim1Tag - kRimTag) rim = 0;
    engine::Sprite* current = m_rim.get();
    // The same number in the same variant is already there and needs only to be visible.
    if (current && current->getTag() == rim + kRimTag && m_rimAlt == alt) {
        current->setVisible(true);
        return;
    }
    const char* pattern = alt ? kAltRimPicture : kRimPicture;
    // When the picture is missing, rim 0's is drawn but the tag keeps the number asked for: rim 7
    // is then still reported as 7, and asking again reuses the sprite.
    auto* sprite = engine::Sprite::create(UnitPicture::orFallback(styled(pattern, rim), styled(pattern, 0)));
    if (current) {
        sprite->setPosition(current->getPosition());
        current->removeFromParent();
    }
    addChild(sprite, kRimZ, rim + kRimTag);
    m_rim = sprite;
    m_rimAlt = alt;
}

void CCBUnitCard::addType(int type) {
    // A type from outside beyond the tags a type icon can take has no icon: none is shown.
    if (type < 0 || type >= kStarsTag - kTypeTag) return hideType();
    engine::Sprite* current = m_typeIcon.get();
    if (current && current->getTag() == type + kTypeTag) {
        current->setVisible(true);
        return;
    }
    m_typeIcon = replaceSprite(current, styled(kTypePicture, type), kTypeZ, type + kTypeTag);
}

void CCBUnitCard::hideType() { setShown(m_typeIcon.get(), false); }

void CCBUnitCard::addName(const std::string& text) {
    // Back to the laid-out place and size, whatever an earlier call asked for.
    if (engine::Node* plate = m_namePlate.get()) {
        plate->setPosition(m_namePlatePlace);
        plate->setScale(m_namePlateScale);
    }
    if (engine::Label* label = m_nameLabel.get()) {
        label->setPosition(m_nameLabelPlace);
        label->setScale(m_nameLabelScale);
    }
    setShown(m_namePlate.get(), true);
    if (engine::Label* label = m_nameLabel.get()) {
        label->setVisible(true);
        // The text is set before measuring, because the label's width follows from it.
        label->setString(text);
        // A long name narrows to stay on its plate.
        const engine::Node* plate = m_namePlate.get();
        const float room = plate ? plate->getContentSize().width * plate->getScaleX() * kNameRoom : 0;
        const float width = label->getContentSize().width * m_nameLabelScale;
        // Only the width shrinks; the letters keep their height. On a plate 100 wide at scale 1
        // the room is 92, so a name 115 wide at label scale 1 gets a horizontal scale of 0.8.
        if (room > 0 && width > room) label->setScaleX(m_nameLabelScale * room / width);
    }
}

void CCBUnitCard::addName(const std::string& text, engine::Vec2 at, float scale) {
    // Shows and fills both parts first; the place and scale given here then replace the laid-out
    // ones and any narrowing. The next plain addName undoes them.
    addName(text);
    // The cast gives both entries one type, which the braced list needs.
    for (engine::Node* node : {m_namePlate.get(), static_cast<engine::Node*>(m_nameLabel.get())}) {
        if (!node) continue;
        node->setPosition(at);
        node->setScale(scale);
    }
}

void CCBUnitCard::addLargeName(const std::string& text, float scale) {
    addName(text);
    engine::Label* label = m_nameLabel.get();
    if (!label) return;
    float letters = m_nameLabelScale * scale;
    if (const engine::Node* plate = m_namePlate.get()) {
        const float room = plate->getContentSize().width * plate->getScaleX() * kNameRoom;
        const float width = label->getContentSize().width;
        // Here the whole letter shrinks, not just its width. With a label scale of 0.5 and a
        // factor of 2 the letters want 1.0; a name 115 wide in a room of 92 gets 0.8 instead.
        if (width > 0 && width * letters > room) letters = room / width;
    }
    label->setScale(letters);
}

void CCBUnitCard::hideName() {
    setShown(m_namePlate.get(), false);
    setShown(m_nameLabel.get(), false);
}

// Plate and rim share their numbering: rim 4 takes plate 4, and rim 0 or no rim hides the level.
void CCBUnitCard::addLevel(int level) { addLevel(level, getRimNumber() % kStyleMod, false); }

void CCBUnitCard::addLevel(int level, int style, bool alt) {
    if (style == 0) return hideLevel();
    // A style from outside (a star the server sends) beyond every plate is drawn on the first plate.
    if (style < 0 || style >= kStyleMod) style = 1;
    engine::Sprite* plate = m_levelPlate.get();
    if (plate && plate->getTag() == style + kLevelPlateTag && m_levelAlt == alt) {
        plate->setVisible(true);
    } else {
        const char* pattern = alt ? kAltLevelPicture : kLevelPicture;
        // As with the rim, a missing picture falls back to the first plate while the tag keeps the
        // requested style.
        const std::string file = UnitPicture::orFallback(styled(pattern, style), styled(pattern, 1));
        m_levelPlate = replaceSprite(plate, file, kLevelPlateZ, style + kLevelPlateTag);
        m_levelAlt = alt;
    }
    if (engine::Label* label = m_levelLabel.get()) {
        label->setVisible(true);
        label->setString(Lang::formatInt(level));
    }
}

void CCBUnitCard::hideLevel() {
    setShown(m_levelLabel.get(), false);
    setShown(m_levelPlate.get(), false);
}

// Set from the remembered place, not the current one, so repeated calls do not push the label
// further right.
void CCBUnitCard::placeLevelLabel(bool alt) {
    if (engine::Label* label = m_levelLabel.get()) {
        label->setPosition(m_levelLabelPlace + engine::Vec2(alt ? kAltRim1Shift : 0.f, 0.f));
    }
}

// Shows one of the two variants and hides the other, then moves the level label to suit it.
void CCBUnitCard::addRim1(bool alt) {
    setShown(m_rim1Alt.get(), alt);
    setShown(m_rim1.get(), !alt);
    placeLevelLabel(alt);
}

void CCBUnitCard::addRim2(bool alt) {
    setShown(m_rim2Alt.get(), alt);
    setShown(m_rim2.get(), !alt);
}

void CCBUnitCard::hideRim1() {
    setShown(m_rim1.get(), false);
    setShown(m_rim1Alt.get(), false);
    // With the first phase rim gone the label returns to its laid-out place, also when only the
    // second rim is shown next.
    placeLevelLabel(false);
}

void CCBUnitCard::hideRim2() {
    setShown(m_rim2.get(), false);
    setShown(m_rim2Alt.get(), false);
}

// Phase 0 shows no rim, 1 the first, and any other number the second. The two rims exclude each
// other, so the unused one is hidden each time.
void CCBUnitCard::addPhaseRim(int phase, bool alt) {
    if (phase == 0) return hidePhaseRim();
    if (phase == 1) {
        addRim1(alt);
        hideRim2();
    } else {
        hideRim1();
        addRim2(alt);
    }
}

void CCBUnitCard::hidePhaseRim() {
    hideRim1();
    hideRim2();
}

void CCBUnitCard::addShadow() { setShown(m_shadow.get(), true); }

void CCBUnitCard::hideShadow() { setShown(m_shadow.get(), false); }

void CCBUnitCard::hideStars() { setShown(m_stars.get(), false); }
