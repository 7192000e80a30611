/*
 * Raises a hero by feeding it others, in two requests. The picks of the feed page go out for a
 * preview, whose reply fills the cost, the gains and the slots; confirm then sends the previewed
 * heroes, and that reply updates the stores and starts the furnace ceremony, which counts from the
 * old figures to the new. m_picks is the latest choice, m_shownPicks the choice the preview on
 * screen stands for, and m_sentPicks the choice the running request uses up. The view stays locked
 * from confirm until finishStep or a failed reply gives it back, and leaving the page forces that
 * step.
 */
#include "Pages/Cards/CCBCardUpgradePage.h"

#include <algorithm>

#include "Conf/HeroConfig.h"
#include "Conf/ObjectConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/CCBPageCardsFeed.h"
#include "Tutorial/TutorialManager.h"
#include "engine/Actions.h"
#include "engine/ActionsEase.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsLook.h"
#include "engine/ActionsMotion.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "frame/CCActionUtil.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Display.h"
#include "frame/Event.h"
#include "frame/MessageBox.h"
#include "frame/PNCCBLoader.h"
#include "frame/QxAudioManager.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr engine::Color3B kLabelColour{252, 62, 4};
constexpr engine::Color3B kGainColour{192, 254, 32};
constexpr engine::Color3B kLevelGainColour{255, 0, 0};
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr float kGainSize = 20.f;
constexpr float kLevelGainSize = 18.f;
constexpr float kLevelGainRight = 30.f;
constexpr float kLevelGainAbove = 33.f;
constexpr float kCeremonyScale = 0.7f;
constexpr float kDoubleExpAfter = 0.4f;
constexpr float kDoubleExpRise = 80.f;
constexpr float kDoubleExpTime = 1.f;
constexpr float kSoundAfter = 0.3f;
constexpr int kDoubleExpZ = 100;
constexpr int kFullPercent = 100;
constexpr int kLevelStep = 50;
constexpr const char* kFont = "Arial";
constexpr const char* kValueTitles[] = {"text_life", "text_attack", "text_defence", "text_fight"};
const std::vector<float> kFlyTimes{0.2f, 0.15f};

// The order life, attack, defence, fight power is that of kValueTitles and of the row tags, so one
// index serves all three. The hero must not be null.
std::array<int, 4> figuresOf(const PNHeroDescInfo* hero) {
    return {hero->hp, hero->attack, hero->defense, hero->fightPower};
}

/// A copy of a hero as it stands now, for the ceremony's picture of the hero before.
engine::RefPtr<PNHeroDescInfo> snapshot(const PNHeroDescInfo* hero) {
    // The fields are set one by one after create, so the copy carries the live figures whatever
    // create takes from the value.
    engine::RefPtr<PNHeroDescInfo> copy(PNHeroDescInfo::create(hero->getValue()));
    copy->hId = hero->hId;
    copy->confId = hero->confId;
    copy->level = hero->level;
    copy->exp = hero->exp;
    copy->maxExp = hero->maxExp;
    copy->hp = hero->hp;
    copy->attack = hero->attack;
    copy->defense = hero->defense;
    copy->fightPower = hero->fightPower;
    copy->star = hero->star;
    copy->skill = hero->skill;
    return copy;
}

std::string valueTitle(int i) { return Lang::getString("CCBUnitHeroValue", kValueTitles[i]); }

}  // namespace

CCBCardUpgradePage::CCBCardUpgradePage() : PageBase(kPageId) {}

CCBCardUpgradePage::~CCBCardUpgradePage() {
    // The ceremony's nodes hang on FurnaceShow's layer and its callbacks point at this page, so
    // they must not outlast it.
    if (m_show) m_show->clear();
}

// Looked up afresh on each call, because a reply can take the hero out of the store; callers that
// run after a reply test for null.
PNHeroDescInfo* CCBCardUpgradePage::getHero() const { return PNAllHeroData::getInstance()->getHeroInfobyID(m_hId); }

void CCBCardUpgradePage::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("group", m_group);
    bind("costLabel", m_costLabel);
    bind("expLabel", m_expLabel);
    bind("pickCardBtn", m_pickCardBtn);
    bind("confirmBtn", m_confirmBtn);
}

void CCBCardUpgradePage::onCCBLoaded() {
    // On a tall screen the panel rises under the title bar and grows down to the value rows, which
    // keep to the menu bar with the buttons.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    if (CCBUnitUpgradeGroup* group = m_group.get()) {
        if (CCBUnitHeroInfo* info = group->getInfo()) {
            if (engine::Label* level = info->getLevelLabel()) level->setColor(kBlack);
        }
    }
    if (CCBUnitButton* pick = m_pickCardBtn.get())
        pick->config(getLang("btn_pcik"), this, &CCBCardUpgradePage::pickBtnSelector);
    if (CCBUnitButton* confirm = m_confirmBtn.get())
        confirm->config(getLang("btn_confirm"), this, &CCBCardUpgradePage::confirmBtnSelector);
    // The rows are found by consecutive tags, and a missing one stays null and is skipped later.
    // initWithHero fills them, so it has to come after the layout has loaded.
    for (int i = 0; i < kValueRows; ++i) m_rows[i] = getChildByTag<CCBUnitHeroValue>(kFirstValueRow + i);
    m_pageActionBtn = m_confirmBtn.get();
}

void CCBCardUpgradePage::initWithHero(PNHeroDescInfo* hero) {
    // The id is set first because resetLabels finds the hero through it.
    m_hId = hero ? hero->hId : 0;
    if (CCBUnitUpgradeGroup* group = m_group.get()) group->initWithHeroInfo(hero);
    resetLabels();
    if (CCBUnitUpgradeGroup* slots = m_group.get())
        slots->addSlotButtons(CCNode_Selector::Selector(this, &CCBCardUpgradePage::pickBtnSelector));
    if (hero) takeOldFigures(hero);
}

// Puts the page back to showing the hero with no preview: cost and experience 0, and no gain
// figures, level gain or second bar. It leaves the picks and m_cost alone; feedHandler and
// finishStep clear those themselves.
void CCBCardUpgradePage::resetLabels() {
    PNHeroDescInfo* hero = getHero();
    if (CCBUnitUpgradeGroup* group = m_group.get()) {
        group->resetUpgrade();
        group->removeChildByTag(kLevelGainTag);
        if (CCBUnitHeroInfo* info = group->getInfo()) info->removeChildByTag(kPreviewBarTag);
    }
    for (int i = 0; i < kValueRows; ++i) {
        CCBUnitHeroValue* row = m_rows[i].get();
        if (!row) continue;
        row->setTitle(valueTitle(i));
        row->setValue(hero ? std::to_string(figuresOf(hero)[i]) : std::string());
    }
    for (auto* label : {m_costLabel.get(), m_expLabel.get()}) {
        if (label) label->setColor(kLabelColour);
    }
    if (engine::Label* cost = m_costLabel.get()) cost->setString(getLangWithFormat("text_cost", 0));
    if (engine::Label* exp = m_expLabel.get()) exp->setString(getLangWithFormat("text_exp", 0));
    // The gain figures of the value rows all hang on this one node, so removing it removes them
    // together.
    removeChildByTag(kPreviewTag);
}

// Fixes the starting point of the count-up. The old limit is kept as well, because the first level
// is counted up to it.
void CCBCardUpgradePage::takeOldFigures(const PNHeroDescInfo* hero) {
    m_old.values = figuresOf(hero);
    m_old.level = hero->level;
    m_old.exp = hero->exp;
    m_old.maxExp = hero->maxExp;
}

// --- picking -------------------------------------------------------------------------------------

void CCBCardUpgradePage::pickBtnSelector(engine::Node*) {
    PNHeroDescInfo* hero = getHero();
    if (!hero) return;
    const HeroList reserve = PNAllHeroData::getInstance()->getHerosByCondition(
        PNAllHeroData::kListReserve, PNAllHeroData::kSortByStar, PNAllHeroData::kDescending, 0);
    // With nobody in reserve the feed page would have nothing to offer, so the player is shown two
    // pages to go to instead.
    if (reserve.empty()) {
        MessageBox::open("no_heroCard_title", "no_heroCard_text",
                         {MessageBox::toPage("no_heroCard_pve", kCampaignMap),
                          MessageBox::toPage("no_heroCard_Market", kRecruitPage)});
        return;
    }
    auto* feed = dynamic_cast<CCBPageCardsFeed*>(View::toPage(kFeedPage));
    if (!feed) return;
    // The choice comes back through feedHandler, which replaces m_picks as a whole and does not
    // add to it.
    feed->setSelector(this, &CCBCardUpgradePage::feedHandler);
    feed->initHeroInfo(hero, m_picks);
}

void CCBCardUpgradePage::feedHandler(engine::Node* sender) {
    auto* feed = dynamic_cast<CCBPageCardsFeed*>(sender);
    if (!feed) return;
    if (!getHero()) {
        View::back();  // the hero has gone: nothing to feed
        return;
    }
    m_picks = feed->getPickedHeros();
    // Picking nobody needs no request: the preview is taken down here, and the empty m_shownPicks
    // makes confirm refuse.
    if (m_picks.empty()) {
        m_shownPicks.clear();
        m_cost = 0;
        m_levelGain = 0;
        if (CCBUnitUpgradeGroup* group = m_group.get()) group->removeAllArray();
        resetLabels();
    } else {
        // The slots and m_shownPicks keep the former choice until the reply arrives.
        sendPreview();
    }
    // Going back comes last, since the picks are read from the feed page that is being left.
    View::back();
}

// Ids whose hero has left the store are dropped, so the result can be shorter than m_picks.
std::vector<PNHeroDescInfo*> CCBCardUpgradePage::pickedHeroes() const {
    std::vector<PNHeroDescInfo*> heroes;
    for (int hId : m_picks) {
        if (PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(hId)) heroes.push_back(hero);
    }
    return heroes;
}

std::string CCBCardUpgradePage::joinedPicks() const {
    std::string joined;
    // The comma is put before each id but the first: 12, 7 and 30 give "12,7,30".
    for (int hId : m_picks) joined += (joined.empty() ? "" : ",") + std::to_string(hId);
    return joined;
}

void CCBCardUpgradePage::sendPreview() {
    Server::request("Hero", "inheritBefore", {{"fromHids", joinedPicks()}, {"toHid", std::to_string(m_hId)}}, this,
                    &CCBCardUpgradePage::Hero_inheritBeforeHandler);
}

// --- the preview ---------------------------------------------------------------------------------

void CCBCardUpgradePage::Hero_inheritBeforeHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) {
        // Confirm must eat the cards the player sees: the picks go back to those shown.
        m_picks = m_shownPicks;
        return View::error(code);
    }
    PNHeroDescInfo* hero = getHero();
    if (!hero) return;
    // The reply is parsed into a hero of its own outside the store, so the real one keeps its
    // figures until the feeding is confirmed.
    engine::RefPtr<PNHeroDescInfo> preview(PNHeroDescInfo::create());
    PNAllHeroData::parseHeroData(preview.get(), reply["heroInfo"], true);
    m_cost = reply["cash"].asInt();
    showPreview(preview.get(), reply["inheritExp"].asInt());
    // Only now, with cost and gains on screen, does this choice become the one confirm will send.
    m_shownPicks = m_picks;
    showPicksInGroup();
}

// The hero must still be in the store, which the caller has tested. The old overlay is replaced,
// so a second preview does not write over the first.
void CCBCardUpgradePage::showPreview(PNHeroDescInfo* preview, int exp) {
    PNHeroDescInfo* hero = getHero();
    removeChildByTag(kPreviewTag);
    engine::Node* overlay = engine::Node::create();
    addChild(overlay, 1, kPreviewTag);
    if (engine::Label* cost = m_costLabel.get()) cost->setString(getLangWithFormat("text_cost", m_cost));
    if (engine::Label* label = m_expLabel.get()) label->setString(getLangWithFormat("text_exp", exp));
    const std::array<int, 4> now = figuresOf(hero);
    const std::array<int, 4> then = figuresOf(preview);
    for (int i : {2, 1, 0, 3}) {
        CCBUnitHeroValue* row = m_rows[i].get();
        // A figure that does not grow gets no gain beside it; life going from 500 to 620 hands
        // over 120.
        if (!row || then[i] <= now[i]) continue;
        row->addGainBeside(overlay, then[i] - now[i], kGainSize, kGainColour);
    }
    // Level 12 becoming 15 shows +3. Without a gain the player is told when the preview stands at
    // the highest level the hero's stars allow.
    const int gain = preview->level - hero->level;
    if (gain > 0) {
        showLevelGain(gain);
    } else if (preview->level == ObjectConfig::heroMaxLv(hero->star)) {
        View::prompt(getLang("alert_maxLv"));
    }
    showPreviewBar(preview, gain);
    m_levelGain = std::max(gain, 0);
}

void CCBCardUpgradePage::showLevelGain(int gain) {
    CCBUnitUpgradeGroup* group = m_group.get();
    CCBUnitHeroInfo* info = group ? group->getInfo() : nullptr;
    if (!info) return;
    group->removeChildByTag(kLevelGainTag);
    engine::Label* label = engine::Label::create(Lang::format("+%d", gain), kFont, kLevelGainSize);
    label->setColor(kLevelGainColour);
    label->setAnchorPoint({0, 0.5f});
    const engine::Label* level = info->getLevelLabel();
    const engine::Node* bar = info->getExpBar();
    // The place is measured inside the info panel, but the label is added to the group, so the
    // panel's own position is added below. A level label at x 100 and 40 wide gives 120, and
    // kLevelGainRight makes it 150 before that sum.
    const float x = level ? level->getPosition().x + level->getContentSize().width / 2 : 0;
    const float y = bar ? bar->getPosition().y : 0;
    label->setPosition(info->getPosition() + engine::Vec2(x + kLevelGainRight, y + kLevelGainAbove));
    group->addChild(label, CCBUnitUpgradeGroup::kAnimationZ, kLevelGainTag);
    CCActionUtil::blink(label);
}

void CCBCardUpgradePage::showPreviewBar(PNHeroDescInfo* preview, int gain) {
    CCBUnitUpgradeGroup* group = m_group.get();
    CCBUnitHeroInfo* info = group ? group->getInfo() : nullptr;
    engine::ProgressTimer* real = info ? info->getExpBar() : nullptr;
    if (!real) return;
    info->removeChildByTag(kPreviewBarTag);
    engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::create(kPreviewBar));
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(real->getPosition());
    bar->setScale(real->getScaleX(), real->getScaleY());
    // A gained level fills the bar whole, and so does a limit of 0, which also keeps the division
    // from running. Otherwise 45 of 180 gives 4500 / 180 = 25.
    const int percent = gain > 0 || preview->maxExp <= 0 ? kFullPercent : preview->exp * kFullPercent / preview->maxExp;
    bar->setPercentage(float(percent));
    // The real bar is lifted above the preview bar, so the preview shows only where it reaches
    // further.
    info->reorderChild(real, 2);
    info->addChild(bar, 1, kPreviewBarTag);
}

void CCBCardUpgradePage::showPicksInGroup() {
    CCBUnitUpgradeGroup* group = m_group.get();
    if (!group) return;
    group->addHeroArray(pickedHeroes());
    group->changeCardInformation(getHero());
}

// --- confirm ---------------------------------------------------------------------------------------

bool CCBCardUpgradePage::pickSharesConfig() const {
    const PNHeroDescInfo* hero = getHero();
    // Looks at the shown picks because those are the ones confirm sends; one that has left the
    // store does not count.
    for (int hId : m_shownPicks) {
        const PNHeroDescInfo* pick = PNAllHeroData::getInstance()->getHeroInfobyID(hId);
        if (pick && hero && pick->confId == hero->confId) return true;
    }
    return false;
}

void CCBCardUpgradePage::confirmBtnSelector(engine::Node*) {
    PNHeroDescInfo* hero = getHero();
    // While the lock is held a feeding is still under way, and a second press must not send
    // another.
    if (!hero || m_holdsLock) return;
    if (m_shownPicks.empty()) return View::prompt(getLang("alert_no_chose"));
    const HeroConfig* config = HeroConfig::getByTag(hero->confId);
    // The question comes up only for a hero above kSameHeroStar stars that would eat one of its
    // own configuration, and only while armed.
    if (m_sameHeroArmed && config && config->star > kSameHeroStar && pickSharesConfig()) {
        MessageBox::open(
            "samehero_title", "samehero_text",
            {MessageBox::calling("heroFeedWithTreasure_btn_2", this, &CCBCardUpgradePage::sameHeroSelector)});
        return;
    }
    if (PNUserData::getInstance()->getcash() < m_cost) return View::prompt(Lang::getString("error", "1003"));
    // The reply handler needs the heroes that were really sent, so they are kept apart from the
    // shown picks.
    m_sentPicks = m_shownPicks;
    std::string joined;
    for (int hId : m_sentPicks) joined += (joined.empty() ? "" : ",") + std::to_string(hId);
    Server::request("Hero", "inherit", {{"fromHids", joined}, {"toHid", std::to_string(m_hId)}}, this,
                    &CCBCardUpgradePage::Hero_inheritHandler);
    View::lock();
    // Notes that this page owns the lock, so that releaseLock gives it back once and no more.
    m_holdsLock = true;
}

// Sends nothing: the next press of confirm passes the question, and a successful feeding arms it
// again.
void CCBCardUpgradePage::sameHeroSelector(engine::Node*) {
    m_sameHeroArmed = false;
    View::closePopup();
}

// Can be called from any path, even twice; without the flag a second call would undo a lock this
// page does not hold.
void CCBCardUpgradePage::releaseLock() {
    if (!m_holdsLock) return;
    m_holdsLock = false;
    View::unlock();
}

void CCBCardUpgradePage::Hero_inheritHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) {
        // The picks and the preview stay as they are, so the player can confirm again.
        releaseLock();
        return View::error(code);
    }
    PNHeroDescInfo* hero = getHero();
    if (!hero) return releaseLock();
    // The copies of the hero and of the eaten ones must be made before the store is changed: the
    // update gives the hero its new figures and the deletion takes the eaten heroes away.
    engine::RefPtr<PNHeroDescInfo> before = snapshot(hero);
    std::vector<engine::RefPtr<PNHeroDescInfo>> eaten;
    for (int hId : m_sentPicks) {
        if (PNHeroDescInfo* pick = PNAllHeroData::getInstance()->getHeroInfobyID(hId)) eaten.push_back(snapshot(pick));
    }
    PNAllHeroData* store = PNAllHeroData::getInstance();
    store->updateHerosByJson(reply["heroInfo"]);
    store->deleteUnBattleHeroArray(reply["delHero"]);
    JsonView treasures = reply["delTreasure"];
    for (int i = 0; i < treasures.size(); ++i) PNTreasureGroupData::getInstance()->removeTreasure(treasures[i].asInt());
    PNUserData* user = PNUserData::getInstance();
    user->addCash(reply["userInfo"]["cash"].asDouble());

    if (CCBUnitUpgradeGroup* group = m_group.get()) group->playUpgrade();
    // Emptying the slots and giving back the lock wait for kFinishDelay, so the upgrade animation
    // can play first. It is scheduled before the test for the hero below, so the lock is released
    // even if the hero has gone.
    scheduleOnce(&CCBCardUpgradePage::finishStep, kFinishDelay);
    // cardReturned reads this later, so it has to be set before the show starts.
    m_doubleExp = reply["isDoubleExp"].asInt() == 1;
    if (m_doubleExp) engine::logInfo("m_doubleExp is true");
    m_sameHeroArmed = true;
    if (!getHero()) return;
    std::vector<PNHeroDescInfo*> eatenRaw;
    eatenRaw.reserve(eaten.size());
    // The raw pointers are good for the length of this call, while eaten still holds the copies.
    for (const auto& e : eaten) eatenRaw.push_back(e.get());
    startShow(before.get(), eatenRaw);
}

// --- the ceremony ---------------------------------------------------------------------------------

void CCBCardUpgradePage::startShow(PNHeroDescInfo* before, const std::vector<PNHeroDescInfo*>& eaten) {
    // Built for the first ceremony and used again for later ones.
    if (!m_show) m_show = FurnaceShow::create(getPageTouchPriority() - 1);
    if (!m_show) return;
    CCBUnitCard* card = CCBUnitCard::loadFromCCB();
    if (card) card->addHero(before, false, true, true, true);
    std::vector<CCBUnitCard*> materials;
    for (PNHeroDescInfo* pick : eaten) {
        CCBUnitCard* small = CCBUnitCard::loadFromCCB();
        if (!small) continue;
        small->addHero(pick, false, true, true, true);
        materials.push_back(small);
    }
    // The count-up runs from the hero as it was to the hero the reply made.
    takeOldFigures(before);
    // The caller has just tested that the hero is in the store, so it is read here without another
    // test.
    const PNHeroDescInfo* after = getHero();
    m_new.values = figuresOf(after);
    m_new.level = after->level;
    m_new.exp = after->exp;
    m_new.maxExp = after->maxExp;
    // Level 5 to 8 leaves 3 levels to count, and a level that did not rise leaves 0. m_shown
    // starts as the old figures and countUp moves its values towards m_new.
    m_levelsToCount = std::max(0, m_new.level - m_old.level);
    m_countedLevels = 0;
    m_counter = m_old.exp;
    m_shown = m_old;
    m_show->play(card, materials, kFlyTimes, engine::Callback<>(this, &CCBCardUpgradePage::cardBack),
                 engine::Callback<>(this, &CCBCardUpgradePage::cardReturned));
}

void CCBCardUpgradePage::cardReturned() {
    if (!m_doubleExp) return;
    // Cleared at once, so the sign appears one time for each feeding that earned it.
    m_doubleExp = false;
    engine::Sprite* twice = engine::Sprite::create(kDoubleExp);
    twice->setPosition(m_show->cardPlace());
    twice->setVisible(false);
    FurnaceShow::layer()->addChild(twice, kDoubleExpZ, FurnaceShow::kFlashTag);
    // Hidden for 0.4 seconds, the sign then rises by 80 and fades within 1 second, and at the end
    // removes itself from the layer.
    twice->runAction(engine::Sequence::create(
        engine::DelayTime::create(kDoubleExpAfter), engine::Show::create(),
        engine::Ease::in(engine::Spawn::create(engine::MoveBy::create(kDoubleExpTime, {0, kDoubleExpRise}),
                                               engine::FadeOut::create(kDoubleExpTime))),
        engine::RemoveSelf::create()));
}

void CCBCardUpgradePage::cardBack() {
    buildCountUp();
    scheduleOnce(&CCBCardUpgradePage::playSound, kSoundAfter);
}

void CCBCardUpgradePage::playSound(float) { QxAudioManager::playEffect(kSound); }

void CCBCardUpgradePage::buildCountUp() {
    engine::Node* top = FurnaceShow::layer();
    const PNHeroDescInfo* hero = getHero();
    if (!hero) {
        // The hero went while the furnace burned: there is nothing to count up, only the tap.
        if (m_show)
            m_show->awaitTap(Lang::getString("common", "touch_tip"),
                             engine::Callback<>(this, &CCBCardUpgradePage::endShow));
        return;
    }
    if (CCBUnitHeroInfo* info = CCBUnitHeroInfo::loadFromCCB()) {
        // This fills the panel with the hero as it is now, so the old level and experience must be
        // written after it or the count would start at its end.
        info->changeHeroInfo(getHero(), true);
        info->setScale(kCeremonyScale);
        const engine::Size size = info->getContentSize();
        // Half the scaled size is taken off to centre the panel on the card's place: 400 by 200 at
        // scale 0.7 moves it by 140 and 70.
        info->setPosition(m_show->cardPlace() - engine::Vec2(size.width, size.height) * (kCeremonyScale / 2));
        const int cap = ObjectConfig::heroMaxLv(hero->star);
        // The limit shown is never lower than the level beside it.
        info->renderLevel(m_old.level, std::max(cap, m_old.level));
        info->renderExp(m_old.exp, m_old.maxExp);
        top->addChild(info, FurnaceShow::kResultZ, FurnaceShow::kInfoTag);
    }
    for (int i = 0; i < kValueRows; ++i) {
        CCBUnitHeroValue* row = CCBUnitHeroValue::loadFromCCB();
        if (!row) continue;
        row->setTitle(valueTitle(i));
        row->setValue(std::to_string(m_old.values[i]));
        row->setPosition(FurnaceShow::valuePlace(i, row->getContentSize()));
        // countUp finds the rows again by these tags and passes over one that could not be loaded.
        top->addChild(row, FurnaceShow::kResultZ, FurnaceShow::kFirstValueTag + i);
    }
    for (int tag : {FurnaceShow::kCardTag, FurnaceShow::kStoveTag, FurnaceShow::kLidTag}) top->removeChildByTag(tag);
    // Tells onExit that a count is still running.
    m_counting = true;
    schedule(&CCBCardUpgradePage::countUp);
}

// The step shrinks as the gap closes, and the bounds are exclusive: a gap of 1200 first takes 200,
// and the 1000 left goes on in steps of 50. It is meant for a target above the start.
int CCBCardUpgradePage::step(int from, int to) {
    const int d = to - from;
    if (d > 1000) return 200;
    if (d > 100) return 50;
    if (d > 10) return 5;
    return 1;
}

int CCBCardUpgradePage::step2(int from, int to) {
    const int d = to - from;
    // The first bound the gap exceeds wins, so the pairs must run from high to low. A gap of 60
    // takes 20, one of 50 takes 10 and one of 10 takes 2.
    for (const auto& [above, size] :
         {std::pair{1000, 1000}, {500, 500}, {400, 400}, {300, 300}, {200, 200}, {100, 100}, {50, 20}, {10, 10}}) {
        if (d > above) return size;
    }
    return 2;
}

void CCBCardUpgradePage::countUp(float) {
    engine::Node* top = FurnaceShow::layer();
    bool valuesDone = true;
    for (int i = 0; i < kValueRows; ++i) {
        int& value = m_shown.values[i];
        const int target = m_new.values[i];
        // The minimum keeps the last step from passing the target, and a figure that did not grow
        // is set to its target at once.
        value = value < target ? std::min(target, value + step(value, target)) : target;
        valuesDone = valuesDone && value == target;
        if (auto* row = dynamic_cast<CCBUnitHeroValue*>(top->getChildByTag(FurnaceShow::kFirstValueTag + i)))
            row->setValue(std::to_string(value));
    }
    // Called before the test below and not inside it, so the experience moves on while the values
    // are still counting.
    const bool expDone = countExperience();
    if (!valuesDone || !expDone) return;
    // The count stops before the tap is awaited; otherwise the wait would be started again on the
    // next tick.
    unschedule(&CCBCardUpgradePage::countUp);
    m_counting = false;
    m_old.level += m_countedLevels;
    if (m_show)
        m_show->awaitTap(Lang::getString("common", "touch_tip"),
                         engine::Callback<>(this, &CCBCardUpgradePage::endShow));
}

// Moves the experience one step and tells whether it has arrived. From level 5 with 30 of 80 to
// level 7 with 40, the counter climbs to 80 and shows level 6, starts at 0, goes 50 and 100 and
// shows level 7, then climbs from 0 to 40.
bool CCBCardUpgradePage::countExperience() {
    auto* info = dynamic_cast<CCBUnitHeroInfo*>(FurnaceShow::layer()->getChildByTag(FurnaceShow::kInfoTag));
    const int cap = std::max(ObjectConfig::heroMaxLv(m_new.level > 0 && getHero() ? getHero()->star : 0), m_new.level);
    // A counter already at or above its target jumps to it, so experience that fell without a new
    // level does not hold up the end.
    auto advance = [](int from, int to) { return from < to ? std::min(to, from + step2(from, to)) : to; };
    int shownLimit = m_new.maxExp;
    if (m_countedLevels < m_levelsToCount) {
        // The first level fills up to the old limit, each further one 0 to 100 in steps of 50.
        const bool first = m_countedLevels == 0;
        // m_old and m_new know the limits of the first and the last level only, so the levels
        // between are counted as percentages.
        const int limit = first ? m_old.maxExp : kFullPercent;
        m_counter = first ? advance(m_counter, limit) : std::min(limit, m_counter + kLevelStep);
        shownLimit = limit;
        if (m_counter >= limit) {
            ++m_countedLevels;
            m_shown.level = m_old.level + m_countedLevels;
            if (info) info->renderLevel(m_shown.level, cap);
            // The next level, or the remaining experience, is counted from nothing.
            m_counter = 0;
        }
    } else {
        m_counter = advance(m_counter, m_new.exp);
    }
    if (info) info->renderExp(m_counter, shownLimit);
    return m_countedLevels >= m_levelsToCount && m_counter == m_new.exp;
}

// Runs from the timer or straight from onExit, and takes itself off the timer so that it does not
// run again.
void CCBCardUpgradePage::finishStep(float) {
    unschedule(&CCBCardUpgradePage::finishStep);
    PNHeroDescInfo* hero = getHero();
    if (CCBUnitUpgradeGroup* group = m_group.get()) {
        // The eaten heroes leave the slots before the group is filled with the hero's new figures.
        group->removeAllArray();
        group->initWithHeroInfo(hero);
        group->pulseCard();
    }
    m_picks.clear();
    m_shownPicks.clear();
    m_cost = 0;
    m_levelGain = 0;
    resetLabels();
    // Released last, when the picks are gone and the labels are back at 0, so a press of confirm
    // finds nothing left to send.
    releaseLock();
}

// awaitTap wants a callback without arguments, while the selector takes a node.
void CCBCardUpgradePage::endShow() { sceneCoverSelector(nullptr); }

void CCBCardUpgradePage::sceneCoverSelector(engine::Node*) {
    if (m_show) m_show->clear();
    // The figures now reached become the starting point for the next feeding.
    if (PNHeroDescInfo* hero = getHero()) takeOldFigures(hero);
    QxAudioManager::playBGMusic(QxAudioManager::kGameMusic, true);
    if (!TutorialManager::playerGuideComplete()) Event::post("tutorialHeroUpgradeComplete");
}

void CCBCardUpgradePage::onExit() {
    // Leaving during the ceremony takes it all away and gives the touches back.
    if (m_show) m_show->clear();
    // Both steps belong to the ceremony, and countUp would look for its rows on a layer that has
    // just been cleared.
    unschedule(&CCBCardUpgradePage::countUp);
    unschedule(&CCBCardUpgradePage::playSound);
    // A lock still held means that finishStep has not run yet. It is run here at once instead of
    // waiting for the timer, since otherwise the view would stay locked after the page has gone.
    // With only the count running the lock is already back, and nothing more is needed.
    if (m_counting || m_holdsLock) {
        m_counting = false;
        unschedule(&CCBCardUpgradePage::finishStep);
        if (m_holdsLock) finishStep(0);
    }
    PageBase::onExit();
}

// --- the gallery ------------------------------------------------------------------------------------

PageBase* CCBCardUpgradePage::gallerySample() {
    HeroList team = PNAllHeroData::getInstance()->getEmbattleHeros();
    auto* page = dynamic_cast<CCBCardUpgradePage*>(PNCCBLoader::loadPage(kPageId));
    if (!page) return nullptr;
    // The hero is set before the page is shown; with an empty team the page opens without one.
    page->initWithHero(team.empty() ? nullptr : team.front().get());
    View::toPage(page);
    return page;
}
