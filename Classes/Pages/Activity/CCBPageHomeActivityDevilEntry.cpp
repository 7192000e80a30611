/*
 * Runs an event lobby from two server answers: the detail gives the seconds until opening, the
 * last ranking and the lucky hero, while the status tells whether the event is over. A one-second
 * tick counts m_openTime down between replies and asks for the detail again when it reaches zero;
 * m_lastStatus decides what is shown from then on. The detail is also stored in DevilModel, where
 * the enter button later reads the cooldown that picks the next page. The rank button, the card
 * button and the netReload event each start a path of their own.
 */
#include "Pages/Activity/CCBPageHomeActivityDevilEntry.h"

#include "Data/DevilModel.h"
#include "Data/DevilRankModel.h"
#include "Data/PNHeroDescInfo.h"
#include "List/CCBListItem.h"
#include "Popup/CCBPagePopupHero.h"
#include "engine/Actions.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CalculateTime.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr const char* kNetReload = "netReload";
constexpr const char* kPackPicture = "p01_common/icon_package.png";
constexpr const char* kReward2Picture = "p40_pvp/icon_pvp_reward_2.png";
constexpr const char* kReward1Picture = "p40_pvp/icon_pvp_reward_1.png";
constexpr int kRankZ = 2;
constexpr float kPulseTime = 0.2f;
constexpr float kPulseBig = 1.3f;
constexpr float kPulseSmall = 0.8f;
constexpr float kTurnTime = 6.0f;
constexpr float kFullTurn = 360.0f;
}  // namespace

CCBPageHomeActivityDevilEntry::CCBPageHomeActivityDevilEntry() : PageBase(kPageId) {
    Event::add(this, &CCBPageHomeActivityDevilEntry::onNetReload, kNetReload);
}

// Pairs with the Event::add in the constructor, so that the netReload event no longer calls a page
// that is gone.
CCBPageHomeActivityDevilEntry::~CCBPageHomeActivityDevilEntry() { Event::remove(this); }

PageBase* CCBPageHomeActivityDevilEntry::gallerySample() { return View::toPage(kPageId); }

void CCBPageHomeActivityDevilEntry::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("refreshBtn", m_entryBtn);
    bind("rankBtn", m_rankBtn);
    bind("cardBtn", m_cardBtn);
    bind("card_desc", m_cardDesc);
    bind("game_desc", m_gameDesc);
}

engine::Label* CCBPageHomeActivityDevilEntry::getStatusLabel() const {
    return getChildByTag<engine::Label>(kStatusTag);
}

void CCBPageHomeActivityDevilEntry::onCCBLoaded() {
    // On a tall screen the panel reaches from the hall's strip to the menu bar, the event's texts at
    // its top and the enter button at its foot; first, so that the pack's glows take the rank button's place.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    if (auto* title = m_title.get()) configPageTitle(title, kPageId);
    if (engine::Label* status = getStatusLabel()) status->setVisible(false);
    // The award pictures are made hidden and wait for showRankAward. They are stacked at the rank
    // button's place: reward1 at 0, reward2 at 1 and the button, with the pack as its background,
    // at 2. Without a rank button the two rewards get no parent, and showRankAward then returns at
    // once.
    engine::Sprite* pack = engine::Sprite::create(kPackPicture);
    engine::Sprite* reward2 = engine::Sprite::create(kReward2Picture);
    engine::Sprite* reward1 = engine::Sprite::create(kReward1Picture);
    for (engine::Sprite* s : {pack, reward2, reward1}) s->setVisible(false);
    m_pack = pack;
    m_reward2 = reward2;
    m_reward1 = reward1;
    if (CCBUnitButton* rank = m_rankBtn.get()) {
        reward2->setPosition(rank->getPosition());
        reward1->setPosition(rank->getPosition());
        addChild(reward2, 1);
        addChild(reward1, 0);
        rank->changeBG(pack);
        reorderChild(rank, kRankZ);
        rank->setVisible(false);
    }
    if (auto* label = m_cardDesc.get()) label->setString(getLang("desc_card"));
    if (auto* label = m_gameDesc.get()) label->setString(getLang("desc_game"));
    if (CCBUnitButton* entry = m_entryBtn.get()) {
        // Stays hidden until a detail reply finds the event open and calls showEntry.
        entry->setVisible(false);
        entry->config(getLang("btn_entry"), this, &CCBPageHomeActivityDevilEntry::entryBtnSelector);
    }
    requestDetail();
    if (CCBUnitButton* card = m_cardBtn.get()) card->setSelector(this, &CCBPageHomeActivityDevilEntry::cardBtnSelector);
    // m_openTime is in seconds and falls by one per call, so kTick has to stay at one second for
    // the countdown to keep time.
    schedule(&CCBPageHomeActivityDevilEntry::tick, kTick);
}

void CCBPageHomeActivityDevilEntry::requestDetail() {
    Server::request("Activity_Devil", "getDetail", {}, this,
                    &CCBPageHomeActivityDevilEntry::Activity_Devil_getDetailHandler);
}

void CCBPageHomeActivityDevilEntry::onNetReload(engine::Ref*) { requestDetail(); }

// Asks for the status alone; the new m_lastStatus takes effect on the texts with the next tick or
// detail reply.
void CCBPageHomeActivityDevilEntry::reactivate() {
    Server::request("Activity_Devil", "getStatus", {}, this,
                    &CCBPageHomeActivityDevilEntry::Activity_Devil_getStatusHandler);
}

void CCBPageHomeActivityDevilEntry::showStatus(const std::string& text) {
    if (engine::Label* status = getStatusLabel()) {
        status->setString(text);
        status->setVisible(true);
    }
}

void CCBPageHomeActivityDevilEntry::showEntry() {
    if (CCBUnitButton* entry = m_entryBtn.get()) {
        entry->setVisible(true);
        entry->config(getLang("btn_entry"), this, &CCBPageHomeActivityDevilEntry::entryBtnSelector);
    }
}

// A failed reply leaves the countdown and the texts as they were. Otherwise a positive time comes
// first, whatever the last status was: 90 shows a countdown from 90, and only 0 or less lets kOver
// choose between the closing text and the opened lobby with its enter button.
void CCBPageHomeActivityDevilEntry::Activity_Devil_getDetailHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    DevilModel::getInstance()->setData(reply.value());
    m_openTime = reply["devilInfo"]["leftOpenTime"].asInt();
    if (m_openTime >= 1) {
        showStatus(calculateTime(m_openTime));
    } else if (m_lastStatus == kOver) {
        showStatus(getLang("desc_game_over"));
        if (CCBUnitButton* entry = m_entryBtn.get()) entry->setVisible(false);
    } else {
        showStatus(getLang("desc_game_begin"));
        showEntry();
    }
    JsonView last = reply["devilInfo"]["lastRankList"];
    DevilRankModel::getInstance()->parseLastRank(last);
    // The ranking is parsed even when the list is empty, but the award button needs at least one
    // entry.
    if (last.isArray() && last.size() > 0) showRankAward();
    showLuckyHero(reply["luckyHero"]);
}

void CCBPageHomeActivityDevilEntry::showRankAward() {
    CCBUnitButton* rank = m_rankBtn.get();
    engine::Sprite* reward2 = m_reward2.get();
    engine::Sprite* reward1 = m_reward1.get();
    if (!rank || !reward2 || !reward1) return;
    // A repeated reply keeps the one pulse and the one turn that are running.
    const bool running = reward2->isVisible();
    rank->setVisible(true);
    if (engine::Sprite* pack = m_pack.get()) pack->setVisible(true);
    reward2->setVisible(true);
    reward1->setVisible(true);
    rank->setSelector(this, &CCBPageHomeActivityDevilEntry::rankBtnSelector);
    if (running) return;
    reward2->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseTime, kPulseBig), engine::ScaleTo::create(kPulseTime, kPulseSmall))));
    reward1->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnTime, kFullTurn)));
}

void CCBPageHomeActivityDevilEntry::showLuckyHero(JsonView hero) {
    if (!hero.isObject()) return;
    engine::RefPtr<PNHeroDescInfo> info = PNHeroDescInfo::create(hero.value());
    if (!info) return;
    // Kept before any card is built, so that the card button can ask for this hero even if the
    // picture cannot be made.
    m_luckyId = info->confId;
    if (CCBUnitCard* old = m_card.get()) old->removeFromParent(true);
    CCBUnitCard* card = CCBUnitCard::loadFromCCB();
    engine::Node* place = getChildByTag(kCardPlaceTag);
    if (!card || !place) return;
    card->addHero(info.get(), true, true, true, true);
    card->setPosition(place->getPosition());
    const float height = card->getContentSize().height;
    // Scales the card to the height of its place node; a height of zero is left unscaled to avoid
    // the division.
    if (height > 0) card->setScale(place->getContentSize().height / height);
    addChild(card);
    m_card = card;
}

// With 2 seconds left the ticks show 1 and 0, and at 0 one request goes out. Later ticks take the
// other branches, so it is not repeated each second. The opening text here does not bring the
// enter button; that comes with the reply, through showEntry.
void CCBPageHomeActivityDevilEntry::tick(float) {
    if (m_openTime >= 1) {
        --m_openTime;
        showStatus(calculateTime(m_openTime));
        if (m_openTime == 0) requestDetail();
    } else if (m_lastStatus == kOver) {
        showStatus(getLang("desc_game_over"));
        if (CCBUnitButton* entry = m_entryBtn.get()) entry->setVisible(false);
    } else {
        showStatus(getLang("desc_game_begin"));
    }
}

void CCBPageHomeActivityDevilEntry::entryBtnSelector(engine::Node*) {
    requestDetail();
    // The choice does not wait for the request just sent but uses the detail stored by an earlier
    // reply: a cooldown of 30 leads to the cooldown page, 0 to the fight.
    const Json::Value stored = DevilModel::getInstance()->getData();
    const int cooldown = JsonView(stored)["devilInfo"]["leftCdTime"].asInt();
    View::toPage(cooldown < 1 ? kFightPage : kCooldownPage);
}

void CCBPageHomeActivityDevilEntry::rankBtnSelector(engine::Node*) { View::toPage(kAwardPage); }

void CCBPageHomeActivityDevilEntry::Activity_Devil_getStatusHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    m_lastStatus = reply["devilStatus"].asInt();
    if (m_lastStatus == kOver) {
        if (CCBUnitButton* entry = m_entryBtn.get()) entry->setVisible(false);
    }
    // The model gets the raw status number, so a finished event reaches setLeftTime as -1.
    DevilModel::getInstance()->setLeftTime(m_lastStatus);
}

void CCBPageHomeActivityDevilEntry::cardBtnSelector(engine::Node*) {
    Server::request("Hero", "getRoleInfo", Server::requestData("confId", m_luckyId), this,
                    &CCBPageHomeActivityDevilEntry::Hero_getRoleInfoHandler);
}

void CCBPageHomeActivityDevilEntry::Hero_getRoleInfoHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // The record is read before the popup is opened, so a reply without a usable hero opens
    // nothing.
    engine::RefPtr<PNHeroDescInfo> hero = PNHeroDescInfo::create(reply["heroInfo"].value());
    if (!hero) return;
    auto* popup = dynamic_cast<CCBPagePopupHero*>(PopupManager::getInstance()->open(kHeroPopup));
    if (popup) popup->showInfo(hero.get(), false, true);
}
