/*
 * Plays a round of the wheel in steps started by replies and finished actions: the detail reply
 * builds sectors and ticker, the award reply fixes the prize, two chained rotations bring its
 * sector up, and gameOver shows it. The prize is held in m_prizeKind and m_prizeAmount, and
 * m_prizeOwed marks it as not yet credited; confirming, leaving and onExit all go through
 * putAward, which pays a won prize once. m_list has to keep the order in which buildWheel laid out
 * the sectors, since targetFor turns an index in it into a stop position.
 */
#include "Pages/Luck/CCBPageHomeLuckTurntable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "engine/Actions.h"
#include "engine/ActionsEase.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsLook.h"
#include "engine/ActionsMotion.h"
#include "engine/MemberBinder.h"
#include "engine/ScrollView.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/PNCCBUtil.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr const char* kPoint = "p01_common/onePoint.png";
constexpr const char* kWheelPicture = "p01_common/img_turntable.png";
// Mind the word "cash": in these picture and name constants it goes with kIngots, while "cash" in
// the server's delta and in addCash means kCoins.
constexpr const char* kSectorCash = "p01_common/img_cash_2.png";
constexpr const char* kSectorCoin = "p01_common/img_coin_2.png";
constexpr const char* kSectorGift = "p01_common/img_award_1.png";
constexpr const char* kPrizeCoin = "p01_common/img_coin.png";
constexpr const char* kPrizeCash = "p01_common/img_cash.png";
constexpr const char* kCoinName = "铜钱";
constexpr const char* kCashName = "元宝";
constexpr const char* kFont = "Arial";
constexpr float kSectorFontSize = 15;
constexpr float kTickerFontSize = 18;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kTickerWait = 1.5f;
constexpr float kTickerMove = 1.0f;
constexpr int kPulseTag = 7001;
constexpr int kSpinZ = 100;
constexpr int kFirstWheelLevel = 10;
constexpr int kWheelEvery = 10;
constexpr int kEarlyLevels = 5;

}  // namespace

CCBPageHomeLuckTurntable::CCBPageHomeLuckTurntable() : PageBase(kPageId) {
    m_withInfoPanel = false;
    m_withMenuPanel = false;
}

void CCBPageHomeLuckTurntable::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("panel", m_panel);
    bind("bg", m_bg);
    bind("rewardList", m_rewardList);
    bind("rewardTextList", m_rewardTextList);
    bind("beganBtn", m_beganBtn);
    bind("refreshBtn", m_refreshBtn);
    bind("leaveBtn", m_leaveBtn);
}

void CCBPageHomeLuckTurntable::onCCBLoaded() {
    // On a taller screen the ground reaches over the whole height, the wheel and its ticker keep the
    // middle and the retry and leave buttons keep to the foot.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    if (auto* spin = m_beganBtn.get()) {
        spin->config(getLang("btn_begin"), this, &CCBPageHomeLuckTurntable::begenBtmSelector);
        spin->setTouchPriority(getPageTouchPriority());
        // The wheel is created later; the high order keeps the button in front of its siblings.
        if (engine::Node* parent = spin->getParent()) parent->reorderChild(spin, kSpinZ);
        // Stays hidden until pulse(true) runs after the detail reply, so no spin can be asked for
        // before there is a wheel to turn.
        spin->setVisible(false);
    }
    if (auto* retry = m_refreshBtn.get())
        retry->config(getLang("btn_refresh"), this, &CCBPageHomeLuckTurntable::refreshBtnSelector);
    if (auto* leave = m_leaveBtn.get()) {
        leave->config(getLang("btn_leave"), this, &CCBPageHomeLuckTurntable::leaveBtnSelector);
        leave->setVisible(false);
    }
    if (engine::Node* area = getChildByTag(kTickerRect)) {
        const engine::Rect rect = PNCCBUtil::getRect(area);
        auto* holder = engine::Node::create();
        // The label hangs by its top left corner from this holder, so raising the holder by the
        // rectangle's height puts the first line at the top edge.
        holder->setPositionY(std::max(0.0f, rect.size.height));
        // Rounded up for a part-line, plus one for the line coming in while the text moves: a
        // height of 100 gives ceil(100 / 22) + 1 = 6.
        m_tickerRows = static_cast<std::size_t>(std::ceil(std::max(0.0f, rect.size.height) / kTickerStep)) + 1;
        auto* container = engine::Node::create();
        container->setContentSize(rect.size);
        container->addChild(holder);
        auto* view = engine::ScrollView::create(rect.size, container);
        view->setDirection(engine::ScrollDirection::Vertical);
        view->setClippingToBounds(true);
        // The label's own action does the scrolling; the view serves to clip it.
        view->setTouchEnabled(false);
        view->setPosition(rect.origin);
        addChild(view);
        m_tickerHolder = holder;
    }
    // Sends the first request, and hides the retry button until a request fails.
    refreshBtnSelector(nullptr);
}

void CCBPageHomeLuckTurntable::onExit() {
    // A prize already won is never lost by leaving before its show has come in.
    putAward();
    PageBase::onExit();
}

void CCBPageHomeLuckTurntable::refreshBtnSelector(engine::Node*) {
    if (auto* retry = m_refreshBtn.get()) retry->setVisible(false);
    Server::request("LevelWheel", "getDetail", {}, this, &CCBPageHomeLuckTurntable::LevelWheel_getDetail);
}

void CCBPageHomeLuckTurntable::leaveBtnSelector(engine::Node*) {
    putAward();
    View::toPage(kCampaignPage);
}

void CCBPageHomeLuckTurntable::LevelWheel_getDetail(int code, JsonView reply) {
    if (!Server::succeeded(code)) {
        View::error(code);
        if (auto* retry = m_refreshBtn.get()) retry->setVisible(true);
        return;
    }
    // Stored in the page because the reply that names the prize comes later and is matched against
    // this list. A missing list becomes an empty array, which gives a bare wheel.
    m_list = reply["list"].exists() ? reply["list"].value() : Json::Value(Json::arrayValue);
    m_messages.clear();
    for (const JsonView& line : reply["msg"].elements()) m_messages.push_back(line.asString());
    // A repeated detail replaces the wheel rather than stacking another.
    if (auto* old = m_wheel.get()) old->removeFromParent(true);
    if (auto* old = m_tickerLabel.get()) old->removeFromParent(true);
    buildWheel();
    pulse(true);
    initScrollText();
}

// Icons and texts hang on a point in the middle of the panel, and the point hangs on the wheel
// sprite, so rotating the wheel carries them all. Sector i is turned by i * 36 degrees, for
// example 108 for index 3, and takes its place from the layout nodes tagged i + 1.
void CCBPageHomeLuckTurntable::buildWheel() {
    auto* point = engine::Sprite::create(kPoint);
    if (auto* panel = m_panel.get())
        point->setPosition({panel->getContentSize().width / 2, panel->getContentSize().height / 2});
    int i = 0;
    for (const JsonView& sector : JsonView(m_list).elements()) {
        if (i >= kSectors) break;
        const int kind = sector["confId"].asInt();
        const char* picture = kind == kIngots  ? kSectorCash
                              : kind == kCoins ? kSectorCoin
                              : kind == kGift  ? kSectorGift
                                               : nullptr;
        // An unknown kind leaves its sector empty, but i still advances, so the later sectors keep
        // their angles and their match with targetFor.
        if (picture) {
            const std::string text = kind == kGift ? " " : Lang::formatInt(sector["number"].asInt());
            auto* icon = engine::Sprite::create(picture);
            auto* label = engine::Label::create(text, kFont, kSectorFontSize);
            label->setColor({255, 0, 0});
            icon->setRotation(i * kSectorAngle);
            label->setRotation(i * kSectorAngle);
            if (engine::Node* place = m_rewardList ? m_rewardList->getChildByTag(i + 1) : nullptr)
                icon->setPosition(place->getPosition());
            if (engine::Node* place = m_rewardTextList ? m_rewardTextList->getChildByTag(i + 1) : nullptr)
                label->setPosition(place->getPosition());
            point->addChild(icon, i + 1);
            point->addChild(label, i + 10);
        }
        ++i;
    }
    auto* wheel = engine::Sprite::create(kWheelPicture);
    // The wheel's centre sits an eighth of its height below the button's position.
    if (auto* spin = m_beganBtn.get())
        wheel->setPosition({spin->getPositionX(), spin->getPositionY() - wheel->getContentSize().height / 8});
    wheel->addChild(point);
    addChild(wheel);
    m_wheel = wheel;
}

// Starts or stops the button's beat. Any running beat is stopped by its tag first, so a repeated
// detail does not stack two, and the scale is set back to 1 because the beat may have been cut off
// part way up to 1.1.
void CCBPageHomeLuckTurntable::pulse(bool on) {
    CCBUnitButton* spin = m_beganBtn.get();
    if (!spin) return;
    spin->stopActionByTag(kPulseTag);
    spin->setScale(1.0f);
    if (!on) return;
    spin->setVisible(true);
    auto* beat = engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseSeconds, kPulseScale), engine::ScaleTo::create(kPulseSeconds, 1.0f)));
    beat->setTag(kPulseTag);
    spin->runAction(beat);
}

void CCBPageHomeLuckTurntable::initScrollText() {
    engine::Node* holder = m_tickerHolder.get();
    if (!holder) return;
    auto* label = engine::Label::create("", kFont, kTickerFontSize);
    label->setColor({192, 254, 32});
    label->setTag(kTickerLabelTag);
    label->setAnchorPoint({0, 1});
    label->setPosition({0, 0});
    holder->addChild(label);
    m_tickerLabel = label;
    m_tickerLines.clear();
    // Zero makes the first setScrollText() count down to -1, below the refill mark, so the queue
    // is filled at once.
    m_lineCounter = 0;
    setScrollText();
    // One round takes 4 seconds: wait 1.5, rise one line in 1, wait 1.5, then setScrollText drops
    // that line and moves the label back.
    label->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kTickerWait), engine::MoveBy::create(kTickerMove, {0, kTickerStep}),
        engine::DelayTime::create(kTickerWait),
        engine::CallFunc::create(engine::Callback<>(this, &CCBPageHomeLuckTurntable::setScrollText)))));
}

void CCBPageHomeLuckTurntable::setScrollText() {
    engine::Label* label = m_tickerLabel.get();
    if (!label) return;
    // The line that has just scrolled out goes, and the label steps back down by its height:
    // the text stays bounded and what shows does not move.
    if (label->getPositionY() >= kTickerStep && !m_tickerLines.empty()) {
        m_tickerLines.pop_front();
        label->setPositionY(label->getPositionY() - kTickerStep);
    }
    // Counts the steps since the last refill. With 20 messages the counter starts at 20 and
    // reaches 6 after 14 steps, when the next round is appended behind the lines still waiting.
    // With 7 messages or fewer every step lands here, and the size check below is what bounds the
    // queue.
    if (--m_lineCounter <= kTickerRefill) {
        // Lines queued beyond the rectangle and one more round of messages are not seen before
        // the next refill: leaving them out keeps the label bounded, and the order is the same.
        if (m_tickerLines.size() < m_tickerRows + m_messages.size())
            for (const std::string& line : m_messages) m_tickerLines.push_back(line);
        m_lineCounter = static_cast<int>(m_messages.size());
    }
    std::string text;
    for (const std::string& line : m_tickerLines) text += line + "\n";
    label->setString(text);
}

void CCBPageHomeLuckTurntable::begenBtmSelector(engine::Node*) {
    // Ignores further taps while a reply is outstanding, so one press sends one request. The award
    // handler clears the flag on success and failure alike; after a success gameBegain disables
    // the button.
    if (m_spinSent) return;
    m_spinSent = true;
    Server::request("LevelWheel", "getAward", {}, this, &CCBPageHomeLuckTurntable::Activity_LuckyWheel_getLuckyAward);
}

void CCBPageHomeLuckTurntable::Activity_LuckyWheel_getLuckyAward(int code, JsonView reply) {
    m_spinSent = false;
    if (!Server::succeeded(code)) {
        View::error(code);
        // The spin stays, and the player who cannot spin has a way back to the map.
        if (auto* leave = m_leaveBtn.get()) leave->setVisible(true);
        return;
    }
    pulse(false);
    m_prizeKind = 0;
    m_prizeAmount = 0;
    // Both fields are looked at in turn, so if a reply carried both, the ingots would replace the
    // coins.
    if (reply["delta"]["cash"].exists()) {
        m_prizeKind = kCoins;
        m_prizeAmount = reply["delta"]["cash"].asInt();
    }
    if (reply["delta"]["mcash"].exists()) {
        m_prizeKind = kIngots;
        m_prizeAmount = reply["delta"]["mcash"].asInt();
    }
    // Set before the animation starts, so that leaving the page during the spin still credits the
    // prize.
    m_prizeOwed = m_prizeKind != 0;
    gameBegain();
}

// Sector i is drawn i steps round, so 10 - i more steps bring it to the top: index 3 gives 7,
// index 0 gives 10, a whole turn. Kind and amount must both match, and the first match wins when
// two sectors are equal.
int CCBPageHomeLuckTurntable::targetFor(JsonView list, int kind, int amount) {
    int i = 0;
    for (const JsonView& sector : list.elements()) {
        if (sector["confId"].asInt() == kind && sector["number"].asInt() == amount) return std::abs(i - kSectors);
        ++i;
    }
    return 0;
}

// Five whole turns plus the steps between the two targets; kHalfTurn holds 360 degrees. From 0 to
// 7 that is 1800 + 252 = 2052. A following stop at 4 takes 1800 - 108 = 1692, which leaves the
// wheel 144 degrees, or 4 steps, from its start.
float CCBPageHomeLuckTurntable::stopAngle(int target, int previous) {
    return kStopTurns * kHalfTurn + static_cast<float>(target - previous) * kSectorAngle;
}

// Level 5 gives 10, level 20 gives 30, and 70 gives 0, on which gameOver leaves the sentence about
// the next wheel out.
int CCBPageHomeLuckTurntable::nextWheelLevel(int level) {
    if (level > kLastWheelLevel) return 0;
    return level <= kEarlyLevels ? kFirstWheelLevel : level + kWheelEvery;
}

void CCBPageHomeLuckTurntable::initItemIndex() { m_target = targetFor(JsonView(m_list), m_prizeKind, m_prizeAmount); }

void CCBPageHomeLuckTurntable::gameBegain() {
    initItemIndex();
    if (auto* spin = m_beganBtn.get()) spin->setEnabled(false);
    engine::Sprite* wheel = m_wheel.get();
    // With no wheel to turn, the prize is still shown rather than waiting for an action that would
    // never end.
    if (!wheel) return gameOver();
    // Two whole turns, so this part leaves the wheel's resting angle unchanged and rotateStop
    // alone decides where it stops.
    wheel->runAction(engine::Sequence::create(
        engine::Ease::sineIn(engine::RotateBy::create(kFirstTurnSeconds, 2 * kHalfTurn)),
        engine::CallFunc::create(engine::Callback<>(this, &CCBPageHomeLuckTurntable::rotateStop))));
}

// stopSeconds keeps the average speed of the first turn: 2052 degrees take 3.5 * 2052 / 720 =
// 9.975 seconds. As the first turn eases in and this one eases out on a sine, the speeds also meet
// where they join.
void CCBPageHomeLuckTurntable::rotateStop() {
    const float angle = stopAngle(m_target, m_previousTarget);
    m_previousTarget = m_target;
    engine::Sprite* wheel = m_wheel.get();
    if (!wheel) return gameOver();
    wheel->runAction(engine::Sequence::create(
        engine::Ease::sineOut(engine::RotateBy::create(stopSeconds(angle), angle)),
        engine::CallFunc::create(engine::Callback<>(this, &CCBPageHomeLuckTurntable::gameOver))));
}

void CCBPageHomeLuckTurntable::gameOver() {
    const bool ingots = m_prizeKind == kIngots;
    // Kind 0 means that the award reply held neither coins nor ingots; it gets the gift picture
    // and the text without an amount.
    const char* picture = m_prizeKind == 0 ? kSectorGift : ingots ? kPrizeCash : kPrizeCoin;
    std::string text = m_prizeKind == 0
                           ? getLang("award_none")
                           : getLangWithFormat("award_name", ingots ? kCashName : kCoinName, m_prizeAmount);
    if (const int next = nextWheelLevel(PNUserData::getInstance()->getLv()); next > 0)
        text += getLangWithFormat("nextTime", next);
    ReceiveMovie* movie = ReceiveMovie::createWithBtnSelector(
        engine::Sprite::create(picture), text, Lang::btnConfirm(),
        CCNode_Selector::Selector(this, &CCBPageHomeLuckTurntable::confirmSelector),
        CCNode_Selector::Selector(this, &CCBPageHomeLuckTurntable::receiveMovieSelector), false);
    // Without a show there is no callback to credit the prize, so it is done here.
    if (!movie) return putAward();
    QxTopLayer::getInstance()->addChild(movie);
    m_movie = movie;
}

void CCBPageHomeLuckTurntable::receiveMovieSelector(engine::Node*) { putAward(); }

// Can be called from several places in any order. The first call after a win clears m_prizeOwed
// and credits the local user data; later ones return at once.
void CCBPageHomeLuckTurntable::putAward() {
    if (!m_prizeOwed) return;
    m_prizeOwed = false;
    PNUserData* user = PNUserData::getInstance();
    if (m_prizeKind == kCoins) user->addCash(m_prizeAmount);
    if (m_prizeKind == kIngots) user->addGold(m_prizeAmount);
}

// Credits before the page changes, in case receiveMovieSelector has not run yet. Dropping m_movie
// is what makes the next tap return early.
void CCBPageHomeLuckTurntable::confirmSelector(engine::Node*) {
    ReceiveMovie* movie = m_movie.get();
    if (!movie) return;  // a second tap on the same show
    putAward();
    movie->removeFromParent(true);
    m_movie = nullptr;
    if (auto* spin = m_beganBtn.get()) spin->setEnabled(true);
    View::toPage(kCampaignPage);
}

// Shows the page with a made-up reply passed straight to LevelWheel_getDetail, so the same code as
// for a server reply builds it. The RefPtr holds the page only until this returns, so the raw
// pointer handed back does not keep it alive. Returns null if the loaded page is of another class.
PageBase* CCBPageHomeLuckTurntable::gallerySample() {
    engine::RefPtr<PageBase> page(PNCCBLoader::loadPage(kPageId));
    auto* wheel = dynamic_cast<CCBPageHomeLuckTurntable*>(page.get());
    if (!wheel) return nullptr;
    View::toPage(wheel);
    Json::Value reply;
    // Pairs of kind and amount in wheel order, with the gift at index 3.
    const int sectors[kSectors][2] = {{2, 5000},  {3, 20},  {2, 10000}, {100001, 1}, {3, 50},
                                      {2, 20000}, {3, 100}, {2, 50000}, {3, 200},    {2, 100000}};
    for (const auto& s : sectors) {
        Json::Value e;
        e["confId"] = s[0];
        e["number"] = s[1];
        reply["list"].append(e);
    }
    reply["msg"].append("云中客在转盘中获得了元宝x200");
    reply["msg"].append("青衫客在转盘中获得了铜钱x50000");
    wheel->LevelWheel_getDetail(Server::kSuccessAbove + 1, JsonView(reply));
    return wheel;
}
