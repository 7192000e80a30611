/*
 * Drives the recruit page from server replies and a one-second tick. Loading the layout sets the
 * texts and asks for the detail; applyDetail stores the reply, draws it and starts the tick, which
 * counts the waits down and switches each kind between free and paid. A draw button checks papers
 * and hero room before it asks for a draw, and the reply fills m_rewards and starts the card show,
 * which ends in lastCardTapped. Claiming a luck bag runs through the same show with a flag set.
 * The handlers share m_kind, m_luck and the bag states, so the order of steps inside them matters.
 */
#include "Pages/Market/CCBPageMarketHero.h"

#include <algorithm>
#include <cmath>

#include "Conf/ObjectConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNBagInfo.h"
#include "Data/PNUserData.h"
#include "Data/VipPackModel.h"
#include "Panels/CCBMenuPanel.h"
#include "Popup/PopupBuyManager.h"
#include "Tutorial/TutorialManager.h"
#include "Units/CCBUnitRadioButton.h"
#include "engine/Actions.h"
#include "engine/LabelAtlas.h"
#include "engine/MemberBinder.h"
#include "engine/ParticleSystem.h"
#include "frame/CCLabelAtlasUtil.h"
#include "frame/CalculateTime.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/PopupManager.h"
#include "frame/QxAudioManager.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr const char* kModule = "Market_Lottery";
constexpr const char* kReloadEvent = "netReload";
constexpr const char* kMarketEvent = "tutorialMarketComplete";
constexpr const char* kMeterPicture = "p01_common/probar.png";
// Filled with the bag's index, 0 to 2, not with its number from 1.
constexpr const char* kOpenBagPicture = "p50_market/open_Bag_%d.png";
constexpr const char* kPackOpenedPicture = "p01_common/packopened.png";
constexpr const char* kLevelUpParticle = "particle/levelup.plist";
constexpr const char* kLuckWordPicture = "p50_market/getluckword.png";
constexpr const char* kCongratulationSound = "sound/congratulation.mp3";
constexpr int kBagZ = 500;
constexpr int kMeterZ = 200;
constexpr int kOpenedBagZ = 1000;
constexpr int kBackgroundZ = -2;
constexpr float kBagRise = 5;
constexpr float kThresholdRise = 20;
constexpr float kWordDrop = 30;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.5f;
constexpr int kDoubleKind = 2;
constexpr int kLuckWordZ = 100;
constexpr float kLuckWordRise = 80;
constexpr float kLuckWordSeconds = 1;
constexpr int kPackZ = 20;
constexpr float kPackStartScale = 0.3f;
constexpr float kPackSeconds = 0.5f;
// A share of the opened pack's own height, so the drop follows the picture's size.
constexpr float kPackDropShare = 0.6f;
constexpr float kPackLeft = 10;

// Takes null, so callers can pass a tag lookup or a weak pointer without testing it first.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

CCBPageMarketHero::CCBPageMarketHero()
    : PageBase(kPageId), CCBNode_RadioGroup(this, {}), m_show(RecruitCardShow::create()) {
    // The show reports the tap after its last card here; lastCardTapped then decides how the show
    // ends.
    m_show->setLastTap({this, &CCBPageMarketHero::lastCardTapped});
    Event::add(this, &CCBPageMarketHero::netReload, kReloadEvent);
}

// Undoes the constructor's Event::add; without it the event would still name a page that is gone.
CCBPageMarketHero::~CCBPageMarketHero() { Event::remove(this, kReloadEvent); }

int CCBPageMarketHero::paper(int kind) { return ObjectConfig::getHeroPaper(kind); }

// Returns null for an index outside 0 to 2, and also when the layout bound no such bag.
engine::Sprite* CCBPageMarketHero::getBag(int bag) const {
    return bag >= 0 && bag < kBags ? m_bags[bag].get() : nullptr;
}

engine::Label* CCBPageMarketHero::labelAt(int tag) const { return getChildByTag<engine::Label>(tag); }

void CCBPageMarketHero::showNode(int tag, bool visible) { show(getChildByTag(tag), visible); }

// Words and bags are bound in the same order, green, red, yellow. That index, 0 to 2, also picks
// the threshold and the state of a bag, so the orders must stay alike.
void CCBPageMarketHero::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("luckyLabel", m_luckyLabel);
    bind("greenword", m_words[0]);
    bind("redword", m_words[1]);
    bind("yellowword", m_words[2]);
    bind("getAward", m_getAwardBtn);
    bind("greenBag", m_bags[0]);
    bind("redBag", m_bags[1]);
    bind("yellowBag", m_bags[2]);
    bind("probar", m_meter);
    bind("blueAward", m_blueAward);
    bind("yellowAward", m_yellowAward);
}

void CCBPageMarketHero::onCCBLoaded() {
    m_pageActionBtn = getChildByTag(kDrawTag + 1);
    // Each control's tag is a base plus the kind, so the draw buttons are 81 to 83.
    // actionBtnSelector subtracts the base again to learn which one was pressed.
    for (int kind = 1; kind <= kKinds; ++kind) {
        if (auto* button = getChildByTag<CCBUnitButton>(kDrawTag + kind))
            button->config(Lang::getString("510", "name"), this, &CCBPageMarketHero::actionBtnSelector);
        if (engine::Node* bg = getChildByTag(kBgTag + kind)) reorderChild(bg, kBackgroundZ);
        if (engine::Label* title = labelAt(kTitleTag + kind))
            title->setString(getLangWithKeyFormat("kind_text_%d", kind));
        // Hidden until there is something to show: applyDetail reveals the first three, readLuck
        // the thresholds.
        for (int tag : {kStatusTag, kIconTag, kCountTag, kThresholdTag}) showNode(tag + kind, false);
    }
    if (auto* help = getChildByTag<CCBUnitButton>(kHelpTag))
        help->config("", this, &CCBPageMarketHero::backBtnSelector);
    if (auto* award = m_getAwardBtn.get())
        award->config(getLang("btn_get"), this, &CCBPageMarketHero::getAwardSelector);
    if (engine::Label* desc = labelAt(kDescTag)) desc->setString(getLang("desc"));
    for (int tag : {kLuckTimeTag, kOneOnlyCountTag, kOneOnlyTextTag}) showNode(tag, false);
    show(m_luckyLabel.get(), false);
    static constexpr const char* kWordKeys[kBags] = {"green", "red", "yellow"};
    for (int bag = 0; bag < kBags; ++bag) {
        if (engine::Label* word = m_words[bag].get()) {
            word->setString(getLang(kWordKeys[bag]));
            word->setVisible(false);
        }
        // The bags have no place along the meter until the thresholds arrive, so they stay hidden
        // until placeBags sets them.
        if (engine::Sprite* sprite = m_bags[bag].get()) {
            sprite->setVisible(false);
            if (sprite->getParent()) sprite->getParent()->reorderChild(sprite, kBagZ);
        }
    }
    show(m_blueAward.get(), false);
    show(m_yellowAward.get(), false);
    if (auto* one = getChildByTag<CCBUnitRadioButton>(kOneItem)) one->config(getLang("one"));
    if (auto* ten = getChildByTag<CCBUnitRadioButton>(kTenItem)) ten->config(getLang("ten"));
    if (engine::Label* only = labelAt(kOneOnlyTextTag)) only->setString(getLang("one_only"));
    // The bar has to exist before a detail reply is applied, because showLuck scales it and
    // placeBags takes the words' height from it.
    initProgressBar();
    showTenControls(true);
    requestDetail();
}

void CCBPageMarketHero::initProgressBar() {
    engine::Node* frame = getChildByTag(kMeterFrameTag);
    if (!frame) return;
    engine::Sprite* progress = engine::Sprite::create(kMeterPicture);
    // Anchored at its left edge and placed at the frame's left edge, the bar grows to the right as
    // showLuck raises its x scale from 0.
    progress->setAnchorPoint({0, 0.5f});
    progress->setPosition({frame->getPositionX() - frame->getContentSize().width / 2, frame->getPositionY()});
    progress->setScaleX(0);
    addChild(progress, kMeterZ);
    m_progress = progress;
}

// Switches the third kind between two sets of controls. With tenRule set, VIP 7 and above get the
// one-or-ten choice, while VIP 6 gets the single-draw text and count. With tenRule false both sets
// are hidden.
void CCBPageMarketHero::showTenControls(bool tenRule) {
    const bool ten = tenRule && PNUserData::getInstance()->getVipLevel() >= kTenVipLevel;
    // The default choice is made just once. This method runs on each tick while the third kind
    // counts down, so without the test the player's choice of ten would jump back to one within a
    // second.
    if (ten && !getSelectedItem()) {
        configRadioItem(kOneItem, true);
        configRadioItem(kTenItem, false);
    }
    for (int tag : {kIconTag + kKinds, kCountTag + kKinds, kOneItem, kTenItem, kTenTextTag}) showNode(tag, ten);
    for (int tag : {kOneOnlyCountTag, kOneOnlyTextTag}) showNode(tag, tenRule && !ten);
}

// The flag is raised before the request goes out, so that tickLuck does not ask again while the
// answer is on its way.
void CCBPageMarketHero::requestDetail() {
    m_detailPending = true;
    Server::request(kModule, "getDetail", {}, this, &CCBPageMarketHero::Market_Lottery_getDetailHandler);
}

void CCBPageMarketHero::netReload(engine::Ref*) { requestDetail(); }

void CCBPageMarketHero::Market_Lottery_getDetailHandler(int code, JsonView reply) {
    // Cleared before the result is checked; otherwise one failed request would keep tickLuck from
    // asking again.
    m_detailPending = false;
    if (!Server::succeeded(code)) return View::error(code);
    applyDetail(reply);
}

// Stores the reply first and draws afterwards: showCounts needs the new numbers, and
// showTheOpenBag needs the luck and the bag states that readLuck sets.
void CCBPageMarketHero::applyDetail(JsonView reply) {
    VipPackModel::getInstance()->setVipOpen(reply["vipIsOpen"].asInt());
    showBadges(reply);
    JsonView lottery = reply["lotteryInfo"];
    JsonView first = lottery["1"];
    // A field absent from the reply leaves the earlier value; before the first reply the limit is
    // 5.
    if (first["nowNumber"].exists()) m_nowNumber = first["nowNumber"].asInt();
    if (first["maxNumber"].exists()) m_maxNumber = first["maxNumber"].asInt();
    for (int kind = 1; kind <= kKinds; ++kind) {
        JsonView info = lottery[std::to_string(kind)];
        Kind& k = m_kinds[kind - 1];
        k.number = info["number"].asInt();
        k.maxTime = info["maxTime"].asInt();
        // The first kind has a limited number of free draws. With nowNumber 5 of maxNumber 5 the
        // reply's leftTime is ignored and the stored countdown stays as it was.
        if (kind != 1 || m_nowNumber < m_maxNumber) k.countdown = info["leftTime"].asInt();
        for (int tag : {kStatusTag, kIconTag, kCountTag}) showNode(tag + kind, true);
    }
    showCounts();
    readLuck(reply["luckyInfo"]);
    // The tick that the reply starts draws at once but does not ask again: a luck countdown the
    // server left at 0 is asked about by the next tick at the earliest.
    const bool pending = m_detailPending;
    m_detailPending = true;
    // The argument is not used, so this call takes one off each countdown above 0 like any other
    // tick: a leftTime of 10 is drawn as 9.
    updateTime(0);
    m_detailPending = pending;
    // Later replies come through here too; the flag keeps them from scheduling the tick again.
    if (!m_ticking) {
        m_ticking = true;
        schedule(&CCBPageMarketHero::updateTime, kTickSeconds);
    }
    showTheOpenBag(m_luck);
}

// Both the detail and the draw reply pass through here. A missing field leaves its badge as it is,
// and a value other than 1 hides it.
void CCBPageMarketHero::showBadges(JsonView reply) {
    if (reply["firstStoneLotteryAward"].exists()) show(m_blueAward.get(), reply["firstStoneLotteryAward"].asInt() == 1);
    if (reply["firstMcashLotteryAward"].exists())
        show(m_yellowAward.get(), reply["firstMcashLotteryAward"].asInt() == 1);
}

// Writes papers held over papers asked, such as "3/1", with 0 for a paper that is not in the bag.
// The third kind's text goes to two labels, since the single-draw controls have a count of their
// own.
void CCBPageMarketHero::showCounts() {
    for (int kind = 1; kind <= kKinds; ++kind) {
        const PNBagInfo* held = PNBagData::getInstance()->getBagInfoByID(paper(kind));
        const std::string text = Lang::format("%d/%d", held ? held->number : 0, m_kinds[kind - 1].number);
        if (engine::Label* count = labelAt(kCountTag + kind)) count->setString(text);
        if (kind == kKinds)
            if (engine::Label* count = labelAt(kOneOnlyCountTag)) count->setString(text);
    }
}

// Without luck data the meter, bags and countdown keep their last state. The thresholds must be
// read before placeBags and showLuck, because both divide by the last one.
void CCBPageMarketHero::readLuck(JsonView luck) {
    if (!luck.exists()) return;
    m_luckCountdown = luck["leftTime"].asInt();
    m_luckTopTime = luck["topTime"].asInt();
    readBagStates(luck["awardList"]);
    for (int bag = 0; bag < kBags; ++bag) {
        // The reply numbers its thresholds from "1", while the arrays here start at 0.
        m_thresholds[bag] = luck["config"][std::to_string(bag + 1)].asInt();
        if (engine::Label* label = labelAt(kThresholdTag + bag + 1)) {
            label->setString(std::to_string(m_thresholds[bag]));
            label->setVisible(true);
        }
    }
    placeBags();
    showLuck(luck["value"].asInt());
    pulseAward();
}

// A list shorter than three changes just the bags it covers; the rest keep their state. State 1
// marks a bag that can be claimed.
void CCBPageMarketHero::readBagStates(JsonView list) {
    const auto& states = list.elements();
    for (int bag = 0; bag < kBags; ++bag)
        if (bag < static_cast<int>(states.size())) m_bagStates[bag] = states[bag].asInt();
}

// Spreads the bags along the meter by threshold. With thresholds 150, 300 and 500 on a meter 400
// wide whose left edge is at 100, they stand at 220, 340 and 500.
void CCBPageMarketHero::placeBags() {
    engine::Sprite* meter = m_meter.get();
    const int top = m_thresholds[kBags - 1];
    // The last threshold is the divisor below, so nothing is placed while it is still 0.
    if (!meter || top <= 0) return;
    const float width = meter->getContentSize().width * meter->getScaleX();
    // Half the scaled width is taken off the meter's x, which relies on the meter being anchored
    // at its centre.
    const float left = meter->getPositionX() - std::floor(width / 2);
    for (int bag = 0; bag < kBags; ++bag) {
        const float x = left + width * static_cast<float>(m_thresholds[bag]) / static_cast<float>(top);
        if (engine::Sprite* sprite = m_bags[bag].get()) {
            sprite->setPosition({x, meter->getPositionY() + kBagRise});
            sprite->setVisible(true);
        }
        // The threshold stands beside its bag, where the bag does not cover it.
        const float beside = m_bags[bag] ? m_bags[bag]->getContentSize().width / 2 : 0;
        if (engine::Label* label = labelAt(kThresholdTag + bag + 1))
            label->setPosition({x + beside, meter->getPositionY() + kThresholdRise});
        if (engine::Label* word = m_words[bag].get()) {
            // The words hang 30 below the bar itself; the meter's height stands in when no bar was
            // made.
            const float y = m_progress ? m_progress->getPositionY() : meter->getPositionY();
            word->setPosition({x, y - kWordDrop});
            word->setVisible(true);
        }
    }
}

// Keeps the luck in m_luck, which the handlers pass to showTheOpenBag, and then draws the label
// and the bar. The label is updated even when there is no bar or no threshold.
void CCBPageMarketHero::showLuck(int value) {
    m_luck = value;
    if (engine::Label* label = m_luckyLabel.get()) {
        label->setString(getLangWithFormat("lucky", value));
        label->setVisible(true);
    }
    engine::Sprite* progress = m_progress.get();
    engine::Sprite* meter = m_meter.get();
    const int top = m_thresholds[kBags - 1];
    if (!progress || top <= 0) return;
    // The bar is drawn to the meter's width, filled by the share of the last threshold reached.
    const float meterWidth = meter ? meter->getContentSize().width * meter->getScaleX() : 0;
    const float pictureWidth = progress->getContentSize().width;
    // Luck past the last threshold fills the bar and no more: 600 of 500 gives 1, not 1.2.
    const float fill = std::clamp(static_cast<float>(value) / static_cast<float>(top), 0.f, 1.f);
    // The picture and the meter may differ in width. At half fill, a 200 wide picture on a 400
    // wide meter needs a scale of 0.5 * 400 / 200 = 1. If either width is 0, the bare share is
    // used.
    progress->setScaleX(pictureWidth > 0 && meterWidth > 0 ? fill * meterWidth / pictureWidth : fill);
}

// Works from the stored bag states, so callers run readBagStates first.
void CCBPageMarketHero::pulseAward() {
    CCBUnitButton* button = m_getAwardBtn.get();
    if (!button) return;
    const bool claimable = std::find(m_bagStates.begin(), m_bagStates.end(), 1) != m_bagStates.end();
    if (!claimable) {
        // The pulse can be stopped at any size up to 1.2, so the scale is put back by hand.
        button->stopAllActions();
        button->setScale(1);
        return;
    }
    // Replies come here repeatedly while a bag waits; a second pulse would run on top of the
    // first.
    if (button->getActionByTag(kPulseTag)) return;
    engine::Action* pulse = engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(kPulseSeconds, kPulseScale), engine::ScaleTo::create(kPulseSeconds, 1)}));
    pulse->setTag(kPulseTag);
    button->runAction(pulse);
}

void CCBPageMarketHero::updateTime(float) {
    for (int kind = 1; kind <= kKinds; ++kind) tickKind(kind);
    tickLuck();
}

// Moves one kind on by a second. A countdown of 0 at the start of the tick sets the price to 0,
// which lets actionBtnSelector skip the paper check; otherwise the price is the kind's paper
// number.
void CCBPageMarketHero::tickKind(int kind) {
    Kind& k = m_kinds[kind - 1];
    engine::Label* status = labelAt(kStatusTag + kind);
    const bool limited = kind == 1;
    // Only the first kind can run out of free draws.
    const bool drawsLeft = !limited || m_nowNumber != m_maxNumber;
    if (k.countdown == 0) {
        k.price = 0;
        if (status) status->setString(getLang("charge_way_free"));
        // Either the free text or the paper icon with its count is on view. The first kind shows
        // the paper again once its free draws are used up.
        show(status, drawsLeft);
        showNode(kIconTag + kind, !drawsLeft);
        showNode(kCountTag + kind, !drawsLeft);
        // A free third kind needs neither the choice of ten nor the single-draw count;
        // showTenControls brings back the right set on the first tick with a wait.
        if (kind == kKinds) {
            for (int tag : {kIconTag + kKinds, kCountTag + kKinds, kOneItem, kTenItem, kTenTextTag, kOneOnlyCountTag,
                            kOneOnlyTextTag})
                showNode(tag, false);
        }
        return;
    }
    // A countdown of 1 falls to 0 here but still counts as paid for this tick: the zero time is
    // drawn, and the free text comes one tick later.
    k.countdown = std::max(0, k.countdown - 1);
    if (status) {
        status->setString(getLangWithFormat("charge", calculateTime(k.countdown)));
        if (drawsLeft) status->setVisible(true);
    }
    showNode(kIconTag + kind, true);
    showNode(kCountTag + kind, true);
    k.price = k.number;
    if (kind == kKinds) showTenControls(true);
}

void CCBPageMarketHero::tickLuck() {
    engine::Label* label = labelAt(kLuckTimeTag);
    // The tick that reaches 0 draws the zero and returns; the request for fresh detail waits for
    // the next one.
    if (m_luckCountdown != 0) {
        m_luckCountdown = std::max(0, m_luckCountdown - 1);
        if (label) {
            label->setString(getLangWithFormat("charge_return", calculateTime(m_luckCountdown)));
            label->setVisible(true);
        }
        return;
    }
    // One question at a time: a countdown the server keeps at 0 is asked about once a second at most.
    if (!m_detailPending) requestDetail();
}

// Turns the pressed button into a request, for example tag 83 into kind 3. The checks come in
// order, paper and then hero room, and the first that fails opens its box and sends nothing.
void CCBPageMarketHero::actionBtnSelector(engine::Node* sender) {
    if (!sender) return;
    const int kind = sender->getTag() - kDrawTag;
    if (!valid(kind)) return;
    // Kept beyond this call: buyPropBtn, the draw reply and lastCardTapped all read it to know
    // which kind was meant.
    m_kind = kind;
    m_heroCount = static_cast<int>(PNAllHeroData::getInstance()->getHerosByCondition(3, 5, 1, 0).size());
    // The price was set by the latest tick; 0 means no paper is looked for.
    if (m_kinds[kind - 1].price != 0) {
        const PNBagInfo* held = PNBagData::getInstance()->getBagInfoByID(paper(kind));
        if (!held || held->number < 1) {
            MessageBox::open("no_heroPaper_title", "no_heroPaper_text",
                             {MessageBox::calling("no_heroPaper_page", this, &CCBPageMarketHero::buyPropBtn)});
            return;
        }
    }
    // Reaching the limit is enough to refuse: with room for 50, a player holding 50 is sent to the
    // hero list.
    if (m_heroCount >= VipPackModel::getInstance()->getMaxBagCardNum()) {
        MessageBox::open("hero_full_title", "hero_full_text", {MessageBox::toPage("hero_full_page", kHeroListPage)});
        return;
    }
    RequestParams params{{"id", kind}};
    if (kind == kKinds) {
        const bool ten = PNUserData::getInstance()->getVipLevel() >= kTenVipLevel;
        // The radio tags 1 and 2 become "0" and "1", and the floor of 0 covers a lower tag. Below
        // VIP 7 the answer is "0" whatever is selected.
        params.set("isTen", ten ? std::to_string(std::max(0, getSelectedTag() - 1)) : "0");
    }
    Server::request(kModule, "getAward", params, this, &CCBPageMarketHero::Market_Lottery_getAwardHandler);
}

// Buys the paper of the kind whose draw was just refused, as m_kind still holds it.
void CCBPageMarketHero::buyPropBtn(engine::Node*) {
    PopupBuyManager::getInstance()->buyProp(paper(m_kind), this, &CCBPageMarketHero::paperBought);
}

// Asks for the whole detail again, which redraws the paper counts along with the rest.
void CCBPageMarketHero::paperBought(engine::Node*) { netReload(); }

void CCBPageMarketHero::backBtnSelector(engine::Node*) { View::popup(kHelpPopup); }

void CCBPageMarketHero::getAwardSelector(engine::Node*) {
    Server::request(kModule, "getLuckyAward", {}, this, &CCBPageMarketHero::Market_Lottery_getLuckyAwardHandler);
}

// Applies a draw in a fixed order: belongings and luck first, then the rewards, then the
// countdowns, and the show near the end, because playMovie and showTheOpenBag read what the
// earlier steps stored.
void CCBPageMarketHero::Market_Lottery_getAwardHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    PNUserData* user = PNUserData::getInstance();
    if (reply["userInfo"]["mcash"].exists()) user->addGold(reply["userInfo"]["mcash"].asDouble());
    if (reply["userInfo"]["cash"].exists()) user->addCash(reply["userInfo"]["cash"].asDouble());
    JsonView change = reply["change"];
    // The bag data has to change before showCounts, which reads the papers held from it.
    if (change.exists()) PNBagData::getInstance()->addBagsByJson(change);
    showCounts();
    JsonView heroes = reply["heroInfo"];
    // The whole show uses one level, that of the first hero in the reply.
    if (!heroes.elements().empty()) m_rewardLevel = heroes.elements()[0]["level"].asInt();
    JsonView luck = reply["luckyInfo"];
    if (luck.exists()) {
        showLuck(luck["value"].asInt());
        // Saved for lastCardTapped, which shows the gain after the cards are gone.
        setLuckValue(luck["changeValue"].asInt());
        readBagStates(luck["awardList"]);
    }
    if (reply["lottery"].exists() && reply["lottery"].asInt() < 1) {
        if (CCBMenuPanel* menu = View::menuPanel())
            if (CCBUnitButton* market = menu->getPageBtn(kMarketPage)) show(market->getChildByTag(10), false);
    }
    JsonView first = reply["lotteryInfo"]["1"];
    if (first["nowNumber"].exists()) m_nowNumber = first["nowNumber"].asInt();
    if (first["maxNumber"].exists()) m_maxNumber = first["maxNumber"].asInt();
    for (int bag = 0; bag < kBags; ++bag) {
        engine::Sprite* sprite = m_bags[bag].get();
        // Each bag that can be claimed after this draw gets a burst, placed at the middle of its
        // picture because the burst is the picture's child.
        if (m_bagStates[bag] != 1 || !sprite) continue;
        if (engine::ParticleSystem* burst = engine::ParticleSystem::create(kLevelUpParticle)) {
            burst->setPosition({sprite->getContentSize().width / 2, sprite->getContentSize().height / 2});
            sprite->addChild(burst);
        }
    }
    pulseAward();
    // Must come before the loop below: addHeroes empties m_rewards, so items added earlier would
    // be lost.
    addHeroes(heroes);
    // The first change is the paper the draw spent; the others were won.
    const auto& things = change.elements();
    for (std::size_t i = 1; i < things.size(); ++i) {
        const int confId = things[i]["confId"].asInt();
        if (ObjectConfig::getByTag(confId)) m_rewards.push_back(confId);
    }
    // Set before playMovie, which chooses the return prompt by it.
    setLuckDouble(reply["isDoubleLuckyValue"].asInt());
    Kind& k = m_kinds[m_kind - 1];
    // A price of 0 means this draw was the free one, so its wait starts again at maxTime. The
    // first kind restarts just while it has free draws left, judged by the numbers read above.
    if (k.price == 0 && (m_kind != 1 || m_nowNumber < m_maxNumber)) k.countdown = k.maxTime;
    // A running luck countdown is left alone; one at 0 starts again at its full time.
    if (m_luckCountdown == 0) m_luckCountdown = m_luckTopTime;
    showBadges(reply);
    if (!m_rewards.empty()) playMovie(false);
    if (!TutorialManager::getInstance()->isComplete(1)) Event::post(kMarketEvent);
    showTheOpenBag(m_luck);
}

// Shows the heroes from claimed luck bags through the same card show. The bag states and the pulse
// are refreshed even when the reply brings nothing to show.
void CCBPageMarketHero::Market_Lottery_getLuckyAwardHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    JsonView heroes = reply["heroInfo"];
    if (!heroes.elements().empty()) m_rewardLevel = heroes.elements()[0]["level"].asInt();
    addHeroes(heroes);
    JsonView luck = reply["luckyInfo"];
    readBagStates(luck["awardList"]);
    pulseAward();
    if (luck["value"].exists()) showLuck(luck["value"].asInt());
    if (!m_rewards.empty()) {
        playMovie(true);
        // Asked for after playMovie, so that the show has been started.
        if (ReceiveMovie* movie = m_show->getMovie()) {
            if (CCBUnitButton* button = movie->getBtn()) button->setVisible(false);
            m_show->takeTaps();
            // The opened pack stands under the card, at the card's place in the show.
            engine::Sprite* pack = engine::Sprite::create(kPackOpenedPicture);
            const engine::Vec2 place = ReceiveMovie::getNodePosition();
            // The pack sits 10 to the left and 60% of its height lower: a pack 200 high goes 120
            // below the card's place.
            pack->setPosition({place.x - kPackLeft, place.y - kPackDropShare * pack->getContentSize().height});
            pack->setScale(kPackStartScale);
            movie->addChild(pack, kPackZ, kPackOpenedTag);
            pack->runAction(
                engine::Ease::create(engine::ScaleTo::create(kPackSeconds, 1), engine::EaseCurve::ElasticOut));
        }
    }
    showTheOpenBag(m_luck);
}

// Starts a new reward list. Each hero joins the player's heroes, but one whose confId has no
// config is left out of the show.
void CCBPageMarketHero::addHeroes(JsonView heroes) {
    m_rewards.clear();
    for (const JsonView& hero : heroes.elements()) {
        PNAllHeroData::getInstance()->addOneHeroByJson(hero);
        const int confId = hero["confId"].asInt();
        if (ObjectConfig::getByTag(confId)) m_rewards.push_back(confId);
    }
}

// Brings the bag pictures in line with the luck. Below 150 all three are closed again; at 320 the
// first two are updated and the third is left as it is.
void CCBPageMarketHero::showTheOpenBag(int value) {
    if (value < kBagLuck[0]) {
        for (int bag = 0; bag < kBags; ++bag) {
            if (engine::Node* opened = getChildByTag(kOpenedBagTag + bag)) opened->removeFromParent(true);
            // The same condition as in placeBags, so a bag without a place is not shown.
            show(m_bags[bag].get(), m_meter.get() != nullptr && m_thresholds[kBags - 1] > 0);
        }
        return;
    }
    for (int bag = 0; bag < kBags; ++bag)
        if (value >= kBagLuck[bag]) updateBag(bag);
}

// A claimable bag shows its closed picture. In any other state an opened picture covers its place
// and the closed one is hidden.
void CCBPageMarketHero::updateBag(int bag) {
    engine::Sprite* sprite = m_bags[bag].get();
    engine::Node* opened = getChildByTag(kOpenedBagTag + bag);
    if (m_bagStates[bag] == 1) {
        if (opened) opened->removeFromParent(true);
        show(sprite, true);
        return;
    }
    // One opened picture per bag is enough; this runs after each reply and would otherwise stack
    // them.
    if (opened || !sprite) return;
    engine::Sprite* picture = engine::Sprite::create(Lang::format(kOpenBagPicture, bag));
    picture->setPosition(sprite->getPosition());
    addChild(picture, kOpenedBagZ, kOpenedBagTag + bag);
    sprite->setVisible(false);
}

// The flag tells a luck bag's show (true) from a draw's (false), and lastCardTapped reads it back.
// The prompt and tap rules are set before start.
void CCBPageMarketHero::playMovie(bool flag) {
    setGetAward(flag);
    // A luck bonus to come takes the place of the return prompt; a luck bag's heroes go at one tap.
    m_show->setReturnPrompt(getLuckDouble() == 0);
    m_show->setOneTapEnds(flag);
    m_show->start(m_rewards, m_rewardLevel);
}

void CCBPageMarketHero::lastCardTapped() {
    // The bonus popup belongs to draws alone; a luck bag's show skips it even if the last draw
    // left a bonus stored.
    if (!getGetAward() && getLuckDouble() > 0) {
        m_show->careAction(false, 1);
        m_show->close();
        QxAudioManager::playEffect(kCongratulationSound);
        // The second kind has a picture of its own. For the others the radio choice decides: tag 1
        // takes img_double, tag 2 img_double2.
        const char* doubled = m_kind == kDoubleKind  ? "p50_market/img_double3.png"
                              : getSelectedTag() < 2 ? "p50_market/img_double.png"
                                                     : "p50_market/img_double2.png";
        PopupManager::getInstance()->openColorPopup(false, Lang::btnConfirm(), "p50_market/img_tangsheng.png", 1,
                                                    "font/font_luckword.png", "", doubled);
        return;
    }
    m_show->careAction(true, 1);
    // The gained luck is shown for the second and third kinds, and not after a luck bag.
    if (!getGetAward() && m_kind >= 2) playLuckWord(getLuckValue());
    m_show->close();
}

void CCBPageMarketHero::playLuckWord(int value) {
    engine::Node* scene = View::scene();
    if (!scene) return;
    engine::Node* word = engine::Node::create();
    engine::Sprite* picture = engine::Sprite::create(kLuckWordPicture);
    // The picture ends and the number begins at the node's origin, so the two meet at the screen's
    // middle however wide each is.
    picture->setAnchorPoint({1, 0.5f});
    word->addChild(picture);
    if (engine::LabelAtlas* number = CCLabelAtlasUtil::unitAtlas(value)) {
        number->setAnchorPoint({0, 0.5f});
        word->addChild(number);
    }
    word->setPosition({View::designWidth() / 2, View::designHeight() / 2});
    // Added to the scene and not to the show, since the show is closed right after this.
    scene->addChild(word, kLuckWordZ);
    // Rises 80 while fading for a second, then the node removes itself, so nobody has to keep a
    // pointer to it.
    word->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::Ease::create(engine::MoveBy::create(kLuckWordSeconds, {0, kLuckWordRise}),
                                                     engine::EaseCurve::ExponentialOut),
                                engine::FadeOut::create(kLuckWordSeconds)}),
         engine::RemoveSelf::create()}));
}
