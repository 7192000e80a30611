/*
 * Shows one hero's card, with a power panel and a skill panel that replace each other. Loading the
 * layout wires the buttons and hides the lock controls; showInfo must follow to choose the hero
 * and fill the card. The card remembers the hero by id if the record belongs to the player's store
 * and by reference otherwise, and later actions find it again through getDescInfo. A lock change
 * goes to the server first, and its answer updates the record, the buttons and the opener's
 * selector.
 */
#include "Popup/CCBPagePopupHero.h"

#include "Conf/HeroConfig.h"
#include "Data/PNAllHeroData.h"
#include "Popup/CCBPagePopupYuan.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

// Accepts null, so callers can pass bound members and looked-up children that a layout may lack.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

/// A row shown again, since the ranges hide some of them.
void setRow(CCBUnitHeroValue* row, const char* titleKey, int value) {
    show(row, true);
    CCBUnitHeroValue::fill(row, titleKey, value);
}

}  // namespace

void CCBPagePopupHero::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    // Layouts name this node in one of two ways; the first name wins if it is present.
    if (bind.find("heroInfo")) {
        bind("heroInfo", m_heroInfo);
    } else {
        bind("UnitHeroInfo", m_heroInfo);
    }
    bind("fightPower", m_fightPower);
    bind("hp", m_hp);
    bind("attack", m_attack);
    bind("defense", m_defense);
    bind("leader", m_leader);
    bind("price", m_price);
    bind("experience", m_experience);
    bind("skill", m_skill);
    bind("scrollLabel", m_scrollLabel);
    m_skills.bind(bind);
    bind("tipLabel", m_tipLabel);
    bind("skillDetailBtn", m_skillDetailBtn);
    bind("backToPowInfo", m_backToPowInfo);
    bind("heroLock", m_heroLock);
    bind("lock", m_lock);
    bind("unlock", m_unlock);
    bind("powInfo", m_powInfo);
    bind("skilInfo", m_skilInfo);
}

void CCBPagePopupHero::onCCBLoaded() {
    configPopupNode(this, getLang("name"));
    for (auto* button : {m_skillDetailBtn.get(), m_backToPowInfo.get()}) {
        if (!button) continue;
        button->setTouchPriority(kPopupTouchPriority);
        button->setZoomTouch(false);
    }
    if (auto* b = m_skillDetailBtn.get())
        b->config(CCNode_Selector::Selector(this, &CCBPagePopupHero::skillDetailBtnSelector));
    if (auto* b = m_backToPowInfo.get())
        b->config(CCNode_Selector::Selector(this, &CCBPagePopupHero::ccb_backToPowInfoBtnSelector));
    showPanel(m_powerPanel);
    if (auto* tip = m_tipLabel.get()) tip->setString(getLang("alert_back"));
    for (auto* button : {m_lock.get(), m_unlock.get()}) {
        if (!button) continue;
        button->setTouchPriority(kPopupTouchPriority);
        button->config(CCNode_Selector::Selector(this, &CCBPagePopupHero::lockBtnSelector));
        // Neither lock button shows before showInfo has supplied a hero whose state decides
        // between them.
        button->setVisible(false);
    }
    show(m_heroLock.get(), false);
}

// Finds the hero afresh for each use. A record from outside the store takes precedence; otherwise
// the id is looked up, so the result can be null once the store no longer has that hero or before
// one was shown.
PNHeroDescInfo* CCBPagePopupHero::getDescInfo() const {
    if (m_foreign) return m_foreign.get();
    return m_hId > 0 ? PNAllHeroData::getInstance()->getHeroInfobyID(m_hId) : nullptr;
}

CCBUnitHeroValue* CCBPagePopupHero::getValue(const char* member) const {
    const std::string name(member);
    if (name == "fightPower") return m_fightPower.get();
    if (name == "hp") return m_hp.get();
    if (name == "attack") return m_attack.get();
    if (name == "defense") return m_defense.get();
    if (name == "leader") return m_leader.get();
    if (name == "price") return m_price.get();
    if (name == "experience") return m_experience.get();
    if (name == "skill") return m_skill.get();
    return nullptr;
}

// Fills the card for a hero and can be called again for another one. withPower chooses single
// values or minimum-to-maximum ranges, and withLock decides whether the lock controls appear. A
// null hero leaves the card as it was.
void CCBPagePopupHero::showInfo(PNHeroDescInfo* hero, bool withLock, bool withPower) {
    if (!hero) return;
    m_hId = hero->hId;
    // The store's own record is looked up again each time; any other stays the opener's copy.
    m_foreign = PNAllHeroData::getInstance()->getHeroInfobyID(hero->hId) == hero ? nullptr : hero;
    m_withLock = withLock;
    const HeroConfig* config = HeroConfig::getByTag(hero->confId);
    // A hero without configuration is logged and still shown, with no fate button and an empty
    // story.
    if (!config) engine::logMissing(fmt::format("hero card: no hero configuration {}", hero->confId));
    if (auto* fates = m_heroLock.get()) {
        const bool hasFates = config && !config->yuan.empty();
        fates->setVisible(hasFates);
        if (hasFates) {
            fates->config(getLang("fate"), this, &CCBPagePopupHero::fateBtnSelector);
            fates->setTouchPriority(kPopupTouchPriority);
        }
    }
    withPower ? showValues(*hero) : showRanges(*hero);
    if (auto* row = m_experience.get()) row->setTitle(getLang("skill"));
    if (auto* row = m_skill.get()) row->setTitle(getLang("experience"));
    if (auto* info = m_heroInfo.get()) info->changeHeroInfo(hero, true);
    if (auto* story = m_scrollLabel.get()) {
        const std::string text = config ? Lang::insertEnter(config->getDesc(), kStoryLineUnits) : std::string();
        // The label moves into its scroll view the first time; later heroes only change its text.
        m_storyConfigured ? story->setString(text) : story->config(text, kPopupTouchPriority);
        m_storyConfigured = true;
    }
    // Must come after the hero is remembered, because it reads the lock state through getDescInfo.
    // It must also follow the fate button's setup: without withLock it hides that button even for
    // a hero with fates.
    refreshHeroLockState(withLock);
    showSkill(*hero);
}

void CCBPagePopupHero::showValues(const PNHeroDescInfo& hero) {
    setRow(m_fightPower.get(), "text_fight", hero.getFightPow());
    setRow(m_hp.get(), "text_life", hero.hp);
    setRow(m_attack.get(), "text_attack", hero.attack);
    setRow(m_defense.get(), "text_defence", hero.defense);
    setRow(m_leader.get(), "text_leader", hero.leader);
    setRow(m_price.get(), "text_sellCash", hero.sellCash);
    if (engine::Node* panel = m_powInfo.get()) {
        // Hides the separators and maxima that showRanges may have made visible for an earlier
        // hero.
        for (int tag = kFirstRangeTag; tag <= kLastRangeTag; ++tag) show(panel->getChildByTag(tag), false);
    }
}

// Uses the value rows for the minima and the tagged children of the power panel for the maxima.
// Fight power, leadership and price have no range here, so their rows are hidden; setRow shows
// them again when a hero with single values follows.
void CCBPagePopupHero::showRanges(const PNHeroDescInfo& hero) {
    show(m_fightPower.get(), false);
    show(m_leader.get(), false);
    show(m_price.get(), false);
    setRow(m_hp.get(), "text_life", hero.minHp);
    setRow(m_attack.get(), "text_attack", hero.minAttack);
    setRow(m_defense.get(), "text_defence", hero.minDefense);
    engine::Node* panel = m_powInfo.get();
    if (!panel) return;
    // Ordered by the layout's tags, not by the rows above: kFirstMaxTag is life, the next tag
    // defence and the one after it attack. The tags from kFirstMaxTag to kLastRangeTag must not
    // outnumber these three entries.
    const int maxima[] = {hero.maxHp, hero.maxDefense, hero.maxAttack};
    for (int tag = kFirstRangeTag; tag <= kLastRangeTag; ++tag) {
        engine::Node* child = panel->getChildByTag(tag);
        if (!child) {
            engine::logMissing(fmt::format("hero card: no range child {}", tag));
            continue;
        }
        child->setVisible(true);
        auto* label = dynamic_cast<engine::Label*>(child);
        if (!label) continue;
        // Tags below kFirstMaxTag are the separators between minimum and maximum; from there on,
        // the distance to kFirstMaxTag picks the number.
        label->setString(tag < kFirstMaxTag ? getLang("line") : Lang::formatInt(maxima[tag - kFirstMaxTag]));
    }
}

void CCBPagePopupHero::refreshHeroLockState(bool withLock) {
    const PNHeroDescInfo* hero = getDescInfo();
    if (!withLock || !hero) {
        show(m_heroLock.get(), false);
        show(m_lock.get(), false);
        show(m_unlock.get(), false);
        return;
    }
    // With a hero and withLock set, one of the two buttons shows: m_lock while the hero is locked,
    // m_unlock while it is not. Both call the same selector.
    show(m_lock.get(), hero->lock);
    show(m_unlock.get(), !hero->lock);
}

void CCBPagePopupHero::showSkill(const PNHeroDescInfo& hero) { m_skills.showHero(hero, getLang("nirvana")); }

void CCBPagePopupHero::showPanel(bool power) {
    m_powerPanel = power;
    show(m_powInfo.get(), power);
    show(m_skilInfo.get(), !power);
}

void CCBPagePopupHero::skillDetailBtnSelector(engine::Node*) { showPanel(false); }
void CCBPagePopupHero::ccb_backToPowInfoBtnSelector(engine::Node*) { showPanel(true); }

void CCBPagePopupHero::fateBtnSelector(engine::Node*) {
    // Holds a counted reference while the other popup opens, so the record stays alive until it
    // has been handed over.
    engine::RefPtr<PNHeroDescInfo> hero(getDescInfo());
    if (!hero) return;
    auto* fates = dynamic_cast<CCBPagePopupYuan*>(PopupManager::getInstance()->open(kFatesPopup));
    if (fates) fates->showHeroMsg(hero.get());
}

void CCBPagePopupHero::lockBtnSelector(engine::Node*) {
    const PNHeroDescInfo* hero = getDescInfo();
    // One request at a time: a second press before the answer would send the same target state,
    // yet each successful answer flips the local flag.
    if (!hero || m_lockPending) return;
    m_lockPending = true;
    Server::request("Hero", "changeLock",
                    {{"hId", Lang::formatInt(hero->hId)}, {"lock", hero->lock ? std::string("0") : std::string("1")}},
                    this, &CCBPagePopupHero::Hero_changeLock);
}

void CCBPagePopupHero::Hero_changeLock(int code, JsonView) {
    // Cleared before the error check, since a failed request would otherwise leave the lock button
    // dead for as long as the card lives.
    m_lockPending = false;
    if (!Server::succeeded(code)) return View::error(code);
    // Looked up again instead of kept from the press, because the store may have changed while the
    // request was under way.
    PNHeroDescInfo* hero = getDescInfo();
    if (!hero) return;
    hero->lock = !hero->lock;
    refreshHeroLockState(true);
    // Tells the opener after the record has changed, so a list that redraws itself now reads the
    // new lock state.
    invokeSelector(this);
}

// Opens the card with lock controls and single values. The result is null if the page could not be
// opened as this class; a null hero still gives an open card, but an unfilled one.
CCBPagePopupHero* CCBPagePopupHero::openFor(PNHeroDescInfo* hero, Selector onLockChanged) {
    auto* card = dynamic_cast<CCBPagePopupHero*>(PopupManager::getInstance()->open(kPageId));
    if (!card) return nullptr;
    card->showInfo(hero, true, true);
    if (onLockChanged) card->setSelector(std::move(onLockChanged));
    return card;
}

PageBase* CCBPagePopupHero::gallerySample() {
    HeroList heroes = PNAllHeroData::getInstance()->getHerosByCondition(PNAllHeroData::kListBattle, 7, 1, 0);
    // Checked before opening, so an empty store does not leave an unfilled card on screen.
    if (heroes.empty()) return nullptr;
    auto* card = dynamic_cast<CCBPagePopupHero*>(PopupManager::getInstance()->open(kPageId));
    if (card) card->showInfo(heroes.front().get(), true, true);
    return card;
}
