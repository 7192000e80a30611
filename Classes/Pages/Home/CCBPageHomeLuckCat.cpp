/*
 * Runs the bowl's cycle of tap, request, flying ingots, confirmation and credit, beside a
 * countdown, a ticker and drifting leaves. A tap sends the use; its reply books the cost, marks
 * the gain as owed and starts the ingots, and the end of one flight opens the show whose button
 * credits the gain. The flags m_useSent and m_gainOwed hold back a second use until that chain is
 * over, and every way out of it goes through creditGain. The detail reply fills the labels and
 * restarts the countdown and the ticker; a netReload event asks for it again.
 */
#include "Pages/Home/CCBPageHomeLuckCat.h"

#include <algorithm>

#include "Data/LuckCatModel.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "engine/Actions.h"
#include "engine/ActionsEase.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsMotion.h"
#include "engine/MemberBinder.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr const char* kNetReload = "netReload";
constexpr const char* kCommon = "common";
constexpr int kLeafKinds = 3;
constexpr int kLeafRise = 50;
constexpr int kDiceTop = 1 << 30;
constexpr int kSecondsADay = 86400;
constexpr int kSecondsAnHour = 3600;
constexpr int kSecondsAMinute = 60;
constexpr bool kBroadcastFromLuckCat = true;

/// Where each ingot flies, and after how long it starts.
struct Flight {
    engine::Vec2 by;
    float delay;
};
// playGoldAction counts from 1, so flight 4 is the fourth entry: 0.3 s of delay and 0.5 s of
// movement end at 0.8 s. Flight 5 ends at the same time, flight 6 at 0.6 s and the first three at
// 0.5 s. If the delays change, kLastFlight must still name a flight that no other outlasts, or the
// show opens while ingots are in the air.
constexpr Flight kFlightsPlan[CCBPageHomeLuckCat::kFlights] = {{{-80, 80}, 0},    {{0, 100}, 0},    {{80, 80}, 0},
                                                               {{-80, 80}, 0.3f}, {{80, 80}, 0.3f}, {{0, 100}, 0.1f}};
/// The flight whose end brings the show of the gain.
constexpr int kLastFlight = 4;

int dice() { return engine::Random::between(0, kDiceTop); }

}  // namespace

CCBPageHomeLuckCat::CCBPageHomeLuckCat() : PageBase(kPageId), m_broadcast(SystemBroadcast::create()) {
    // The frames and the event listener are held for the page's whole life; the destructor gives
    // both back with the same file name and event name.
    engine::SpriteFrameCache::get().addSpriteFramesWithFile(kFrames);
    Event::add(this, &CCBPageHomeLuckCat::netReload, kNetReload);
}

CCBPageHomeLuckCat::~CCBPageHomeLuckCat() {
    if (m_broadcast) m_broadcast->end();
    engine::SpriteFrameCache::get().removeSpriteFramesFromFile(kFrames);
    Event::remove(this, kNetReload);
}

void CCBPageHomeLuckCat::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("lucktime", m_lucktime);
    bind("luckmaxtime", m_luckmaxtime);
    bind("goldnum", m_goldnum);
    bind("lefttime", m_lefttime);
    bind("lucktip", m_lucktip);
    bind("broadcastLabel", m_broadcastLabel);
    bind("broadcastBG", m_broadcastBG);
    bind("treasurebowl", m_treasurebowl);
}

// Looks a label up by its layout name; an unknown name gives null, and so does broadcastLabel,
// which is bound but not listed here.
engine::Label* CCBPageHomeLuckCat::label(const std::string& member) const {
    if (member == "lucktime") return m_lucktime.get();
    if (member == "luckmaxtime") return m_luckmaxtime.get();
    if (member == "goldnum") return m_goldnum.get();
    if (member == "lefttime") return m_lefttime.get();
    if (member == "lucktip") return m_lucktip.get();
    return nullptr;
}

void CCBPageHomeLuckCat::onCCBLoaded() {
    // On a tall screen the ground panel reaches over the spare room, with the uses at its foot. The
    // ticker's holder stands low only so that its line matches the town's: it stays with the middle.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    if (engine::Node* bar = m_broadcastBG.get())
        if (engine::Node* holder = bar->getParent(); holder && holder != this)
            holder->setPositionY(holder->getPositionY() + std::max(0.f, View::pageOrigin().y));
    // The labels stay hidden until the first good detail reply, so the layout's placeholder texts
    // are not shown as real numbers.
    showLabel(false);
    if (CCBUnitButton* bowl = m_treasurebowl.get()) {
        bowl->config(CCNode_Selector::Selector(this, &CCBPageHomeLuckCat::treasureBowlSelector));
        // Each round moves the bowl 30 up and 30 down in one second; the two moves cancel out, so
        // it does not drift however long it runs.
        bowl->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::Ease::sineInOut(engine::MoveBy::create(kBobSeconds, {0, kBob})),
                                     engine::Ease::sineInOut(engine::MoveBy::create(kBobSeconds, {0, -kBob})))));
    }
    requestDetail();
    // The ticker lies in the tab's own panel, which the hall places with the page, so it stays
    // where the layout puts it on every screen; lowering it by the page's offset on a tall
    // screen would drop it onto the countdown.
    createBamboo();
    // Three more leaves come every 3 seconds and each lives for 5, so two groups can overlap,
    // about six leaves at a time.
    schedule(&CCBPageHomeLuckCat::bambooTick, kLeafEvery);
}

void CCBPageHomeLuckCat::onExit() {
    // A gain whose show the player has not confirmed yet is never lost by leaving the tab.
    creditGain();
    if (ReceiveMovie* movie = m_movie.get()) movie->removeFromParent(true);
    m_movie = nullptr;
    PageBase::onExit();
}

void CCBPageHomeLuckCat::setData(const Json::Value& data) {
    m_data = Json::Value();
    m_data = data;
}

void CCBPageHomeLuckCat::requestDetail() {
    Server::request("Operator_LuckyCat", "getDetail", {}, this, &CCBPageHomeLuckCat::Operator_LuckyCat_getDetail);
}

void CCBPageHomeLuckCat::netReload(engine::Ref*) { requestDetail(); }

void CCBPageHomeLuckCat::showLabel(bool shown) {
    for (const auto* slot : {&m_lucktime, &m_luckmaxtime, &m_goldnum, &m_lefttime, &m_lucktip})
        if (engine::Label* l = slot->get()) l->setVisible(shown);
}

// A field the reply leaves out keeps the label's present text instead of turning it into 0.
void CCBPageHomeLuckCat::setNumber(engine::Label* label, JsonView value) {
    if (label && value.exists()) label->setString(Lang::format("%d", value.asInt()));
}

void CCBPageHomeLuckCat::Operator_LuckyCat_getDetail(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // Without leftTime the countdown goes on from the seconds it already has.
    if (reply.has("leftTime")) m_leftSeconds = reply["leftTime"].asInt();
    setleftTime(m_leftSeconds);
    setNumber(m_goldnum.get(), reply["needMcash"]);
    setNumber(m_lucktime.get(), reply["nowNumber"]);
    setNumber(m_luckmaxtime.get(), reply["maxNumber"]);
    if (reply.has("maxDays")) {
        if (engine::Label* tip = m_lucktip.get())
            tip->setString(Lang::getStringWithFormat(kBundle, "luck_tip5", reply["maxDays"].asInt()));
    }
    if (reply.has("message")) LuckCatModel::getInstance()->parseMessage(reply["message"]);
    showLabel(true);
    // A repeated detail restarts the countdown and the ticker instead of adding a second of each.
    unschedule(&CCBPageHomeLuckCat::updataLeftTime);
    schedule(&CCBPageHomeLuckCat::updataLeftTime, 1.0f);
    m_broadcast->end();
    m_broadcast->buildWithStubLabel(m_broadcastBG.get(), m_broadcastLabel.get(), kBroadcastFromLuckCat);
}

// Splits the seconds into days, hours, minutes and seconds: 93784 gives 1 day, 2 hours (7384 /
// 3600), 3 minutes (184 / 60) and 4 seconds.
void CCBPageHomeLuckCat::setleftTime(int seconds) {
    if (engine::Label* left = m_lefttime.get()) {
        left->setString(getLangWithFormat("left_time", seconds / kSecondsADay, seconds % kSecondsADay / kSecondsAnHour,
                                          seconds % kSecondsAnHour / kSecondsAMinute, seconds % kSecondsAMinute));
    }
}

void CCBPageHomeLuckCat::updataLeftTime(float) {
    // The count stops at 0, so the label never shows negative parts although the tick goes on.
    if (m_leftSeconds > 0) --m_leftSeconds;
    setleftTime(m_leftSeconds);
}

void CCBPageHomeLuckCat::treasureBowlSelector(engine::Node*) {
    // One use at a time: the next waits until this one's gain is in the purse.
    if (m_useSent || m_gainOwed) return;
    m_useSent = true;
    Server::request("Operator_LuckyCat", "getAward", {}, this, &CCBPageHomeLuckCat::Operator_LuckyCat_getAwardHandler);
}

void CCBPageHomeLuckCat::Operator_LuckyCat_getAwardHandler(int code, JsonView reply) {
    // Cleared before the error check, so that a refused use does not lock the bowl.
    m_useSent = false;
    if (!Server::succeeded(code)) return View::error(code);
    setNumber(m_goldnum.get(), reply["needMcash"]);
    if (reply.has("nowNumber")) m_uses = reply["nowNumber"].asInt();
    setNumber(m_lucktime.get(), reply["nowNumber"]);
    if (reply.has("maxNumber")) m_limit = reply["maxNumber"].asInt();
    setNumber(m_luckmaxtime.get(), reply["maxNumber"]);
    setData(reply.value());
    JsonView delta = reply["delta"];
    // The counters above are updated in any case, but unless both amounts are there the purse is
    // left alone and no ingot flies.
    if (!delta.has("addMcash") || !delta.has("delMcash")) return;
    creditGain();  // an earlier gain still owed is paid before this one is kept
    m_addMcash = delta["addMcash"].asInt();
    m_gainOwed = true;
    PNUserData* user = PNUserData::getInstance();
    user->addGold(delta["delMcash"].asInt());
    // A reply that comes after the tab has been left has no show to wait for.
    if (!isRunning()) return creditGain();
    for (int i = 1; i <= kFlights; ++i) playGoldAction(i);
}

void CCBPageHomeLuckCat::playGoldAction(int index) {
    if (index < 1 || index > kFlights) return;
    CCBUnitButton* bowl = m_treasurebowl.get();
    const Flight& plan = kFlightsPlan[index - 1];
    auto* ingot = engine::Sprite::create(kIngot);
    if (bowl) ingot->setPosition(bowl->getPosition());
    addChild(ingot, 1);
    std::vector<engine::ActionInterval*> steps;
    // The steps run in order: the optional wait, the flight, the callback on the chosen ingot, and
    // the removal last, so the ingot is still in place when actionEndSelector is called.
    if (plan.delay > 0) steps.push_back(engine::DelayTime::create(plan.delay));
    steps.push_back(engine::MoveBy::create(kFlightSeconds, plan.by));
    if (index == kLastFlight)
        steps.push_back(
            engine::CallFuncN::create(engine::Callback<engine::Node*>(this, &CCBPageHomeLuckCat::actionEndSelector)));
    steps.push_back(engine::RemoveSelf::create());
    ingot->runAction(engine::Sequence::create(steps));
}

void CCBPageHomeLuckCat::actionEndSelector(engine::Node*) {
    // Does nothing when the gain has been credited meanwhile or a show is already open, so one
    // gain never gets two shows.
    if (!m_gainOwed || m_movie) return;
    const std::string text =
        Lang::getString(kCommon, "receive") + Lang::getString(kCommon, "gold") + Lang::format(" x %d\n", m_addMcash);
    ReceiveMovie* movie = ReceiveMovie::createWithBtnSelector(
        engine::Sprite::create(kGainPicture), text, Lang::btnConfirm(),
        CCNode_Selector::Selector(this, &CCBPageHomeLuckCat::receiveMovie_btnSelector), CCNode_Selector::Selector(),
        false);
    // With no show there is no button to confirm, so the gain is paid here; otherwise it would
    // stay owed and the bowl would take no more taps.
    if (!movie) return creditGain();
    QxTopLayer::getInstance()->addChild(movie);
    m_movie = movie;
}

void CCBPageHomeLuckCat::creditGain() {
    if (!m_gainOwed) return;
    // The flag drops before the purse changes, so a further call, such as onExit after a
    // confirmation, finds nothing owed and cannot pay twice.
    m_gainOwed = false;
    PNUserData* user = PNUserData::getInstance();
    user->addGold(m_addMcash);
}

void CCBPageHomeLuckCat::receiveMovie_btnSelector(engine::Node*) {
    ReceiveMovie* movie = m_movie.get();
    if (!movie) return;  // a second tap on the same show
    // Leaving through View::back may drop the last other reference to the page; this one keeps it
    // alive until the method returns.
    engine::RefPtr<CCBPageHomeLuckCat> keep(this);
    creditGain();
    movie->removeFromParent(true);
    m_movie = nullptr;
    // Both counts are 0 until a use reply brings them, so the test for a positive limit keeps 0 ==
    // 0 from closing the page. With a limit of 5, confirming the fifth gain goes back and shows
    // the tip.
    if (m_limit > 0 && m_uses == m_limit) {
        View::back();
        View::prompt(Lang::getString(kBundle, "luck_tip4"));
    }
}

void CCBPageHomeLuckCat::bambooTick(float) { createBamboo(); }

void CCBPageHomeLuckCat::createBamboo() {
    engine::Label* tip = m_lucktip.get();
    const int top = tip ? static_cast<int>(tip->getPositionY()) : 0;
    const float width = View::designWidth();
    const float height = View::designHeight();
    for (int n = 0; n < kLeavesAtOnce; ++n) {
        // One roll decides both picture and starting edge. A roll of 9 gives remainder 0, so
        // bamboo_1 starts at the left edge; remainders 1 and 2 give bamboo_2 and bamboo_3, which
        // start 0 to 49 above the tip label at a random place across.
        const int r = dice();
        auto* leaf = engine::Sprite::create(Lang::format(kLeaf, r % kLeafKinds + 1));
        if (r % kLeafKinds == 0) {
            // The height falls between 1 and top: with top 200 and a roll of 450 it is 200 - 50 =
            // 150. The test on top avoids a remainder by zero when the label is missing or stands
            // at 0.
            leaf->setPosition(0, static_cast<float>(top - (top > 0 ? dice() % top : 0)));
        } else {
            const int across = width >= 1 ? dice() % static_cast<int>(width) : 0;
            leaf->setPosition(static_cast<float>(across), static_cast<float>(top + dice() % kLeafRise));
        }
        addChild(leaf);
        // The path is relative to the starting point: a full design width to the right and half
        // the design height down, after which the leaf removes itself.
        leaf->runAction(
            engine::Sequence::create(engine::CardinalSplineBy::create(kLeafSeconds, {{0, 0}, {width, -height / 2}}, 0),
                                     engine::RemoveSelf::create()));
    }
}
