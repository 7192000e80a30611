/*
 * Fills one block with either a hero or an equipment piece. Binding hands over the layout's nodes,
 * onCCBLoaded then builds the bar from the bound sprite, and the change methods draw after that. A
 * fully shown hero goes through showFull, renderLevel and renderExp; a piece shares the card,
 * stars and bar but writes its level into the plain label. Both ways reach setExpText, which
 * renews the text and its stroke together.
 */
#include "Units/CCBUnitHeroInfo.h"

#include <algorithm>

#include "Conf/EquipConfig.h"
#include "Conf/HeroConfig.h"
#include "Data/PNAllHeroData.h"
#include "Units/UnitPercent.h"
#include "engine/LabelAtlas.h"
#include "engine/MemberBinder.h"
#include "frame/CCLabelAtlasUtil.h"
#include "frame/Display.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/PNCCBUtil.h"

namespace {
/// Height of the level digits as shown, whatever the scale a page gives the block: readable, as every
/// text is.
constexpr float kLevelDigitsHeight = 26.f;
/// Room between the "Lv" mark and the digits that follow it.
constexpr float kLevelDigitsGap = 4.f;
// A hero's own star count is shown only above this value; up to it the configured count is used.
constexpr int kOwnStar = 3;
}  // namespace

CCBUnitHeroInfo* CCBUnitHeroInfo::loadFromCCB() {
    engine::Node* root = PNCCBLoader::loadUnit(kFile, kReaderName, CCBUnitHeroInfoLoader::loader(), true);
    // Null when the load gives nothing or a root of another class.
    return dynamic_cast<CCBUnitHeroInfo*>(root);
}

void CCBUnitHeroInfo::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("heroCard", m_heroCard);
    bind("heroStar", m_heroStar);
    bind("heroLv", m_heroLv);
    bind("heroExp", m_heroExp);
    bind("expBar", m_expBar);
    bind("expBg", m_expBg);
    bind("lv_icon", m_lvIcon);
}

void CCBUnitHeroInfo::onCCBLoaded() {
    if (engine::Sprite* bar = m_expBar.get()) {
        // The timer carries the percentage from here on; it stays hidden until showFull(true) or
        // renderExp shows it.
        m_bar = PNCCBUtil::createbar(bar);
        if (engine::ProgressTimer* timer = m_bar.get()) timer->setVisible(false);
    }
    if (engine::Label* exp = m_heroExp.get()) reorderChild(exp, kExpTextZ);
    if (engine::Label* level = m_heroLv.get()) level->setVisible(false);
}

void CCBUnitHeroInfo::showFull(bool shown) {
    for (engine::Node* node : std::initializer_list<engine::Node*>{m_heroStar.get(), m_lvIcon.get(), m_expBg.get(),
                                                                   m_heroExp.get(), m_bar.get()}) {
        if (node) node->setVisible(shown);
    }
}

void CCBUnitHeroInfo::changeHeroInfo(PNHeroDescInfo* hero, bool full) {
    m_hero = hero;
    if (!hero) return;
    m_equip = nullptr;
    if (CCBUnitCard* card = m_heroCard.get()) card->addHero(hero, true, true, true, true);
    if (engine::Label* level = m_heroLv.get()) level->setVisible(false);
    // Digits of an earlier full hero must go here too, since without `full` the method returns
    // before renderLevel.
    removeChildByTag(kLevelDigitsTag);
    showFull(full);
    if (!full) return;
    const HeroConfig* config = HeroConfig::getByTag(hero->confId);
    const int configStar = config ? config->star : 0;
    // Star 4 shows four stars; star 3 with a configured 2 shows two.
    if (CCBUnitHeroStars* stars = m_heroStar.get()) stars->setValue(hero->star > kOwnStar ? hero->star : configStar);
    // A level above the cap raises the cap passed on: level 45 against 40 becomes 45 of 45.
    renderLevel(hero->level, std::max(hero->level, ObjectConfig::heroMaxLv(configStar)));
    renderExp(hero->exp, hero->maxExp);
}

void CCBUnitHeroInfo::initWithTypeAndHero(int hId) {
    // An id that gives null changes nothing on screen but clears the stored hero.
    changeHeroInfo(PNAllHeroData::getInstance()->getHeroInfobyID(hId), true);
}

void CCBUnitHeroInfo::changeEquipInfo(PNEquipInfo* equip) {
    m_equip = equip;
    if (!equip) return;
    m_hero = nullptr;
    // The piece's level is the plain label; the hero's digits go.
    removeChildByTag(kLevelDigitsTag);
    showFull(true);
    if (CCBUnitCard* card = m_heroCard.get()) card->addItem(equip->confId, true);
    const EquipConfig* config = EquipConfig::getByTag(equip->confId);
    if (CCBUnitHeroStars* stars = m_heroStar.get()) stars->setValue(config ? config->star : 0);
    if (engine::Label* level = m_heroLv.get()) {
        level->setVisible(true);
        level->setString(Lang::format("%d", equip->level));
    }
    setExpText(Lang::format("%d/%d", equip->exp, equip->maxExp));
    if (engine::ProgressTimer* bar = m_bar.get()) bar->setPercentage(UnitPercent::of(equip->exp, equip->maxExp));
}

void CCBUnitHeroInfo::initWithEquip(PNEquipInfo* equip) {
    changeEquipInfo(equip);
    // Replaces the plain 3/10 text from changeEquipInfo with EXP 3/10.
    if (equip) renderExp(equip->exp, equip->maxExp);
}

void CCBUnitHeroInfo::renderLevel(int level, int maxLevel) {
    removeChildByTag(kLevelDigitsTag);
    // The node's own scale is divided out: at 0.5 the atlas is asked for 52, which shows as 26. A
    // zero or negative scale counts as 1.
    const float scale = getScale() > 0 ? getScale() : 1.f;
    engine::LabelAtlas* digits = CCLabelAtlasUtil::progressAtlas(level, maxLevel, kLevelDigitsHeight / scale);
    if (!digits) return;
    if (const engine::Label* place = m_heroLv.get()) digits->setPosition(place->getPosition());
    // The digits follow the "Lv" mark, shrunk when a long level would run past the block's edge.
    if (const engine::Sprite* mark = m_lvIcon.get()) {
        const float left = mark->getBoundingBox().maxX() + kLevelDigitsGap;
        const float room = getContentSize().width - left;
        const float width = digits->getBoundingBox().size.width;
        // With 100 of room, digits 125 wide at scale 0.8 go to 0.64. Where no room is left they
        // keep their size.
        if (room > 0 && width > room) digits->setScale(digits->getScale() * room / width);
        digits->setAnchorPoint({0, 0.5f});
        digits->setPosition(left, mark->getPositionY());
    }
    addChild(digits, kExpTextZ, kLevelDigitsTag);
}

void CCBUnitHeroInfo::renderExp(int exp, int maxExp) {
    if (engine::ProgressTimer* bar = m_bar.get()) {
        bar->setPercentage(UnitPercent::of(exp, maxExp));
        bar->setVisible(true);
    }
    setExpText(Lang::format("EXP %d/%d", exp, maxExp));
}

void CCBUnitHeroInfo::setExpText(const std::string& text) {
    engine::Label* label = m_heroExp.get();
    if (!label) return;
    label->setVisible(true);
    label->setString(text);
    // The old stroke is removed first, or each new text would add another one beside it.
    if (auto* old = m_expStroke.get()) old->removeFromParent();
    m_expStroke = Display::createStroke(label);
}
