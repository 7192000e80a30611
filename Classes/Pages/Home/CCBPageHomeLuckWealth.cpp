/*
 * Pays out cash from a bowl in two ways: a common one limited by marks that come back over time,
 * and a VIP one limited by a number of uses and a gold price. Detail and award replies both pass
 * through initInfo into m_info, and changeWealthInformation redraws the marks, labels and
 * countdown from it. Between replies the timer changes m_info itself. An award with cash also
 * shakes the bowl, with the button disabled and a cover shown until yaodongEnd restores the page.
 */
#include "Pages/Home/CCBPageHomeLuckWealth.h"

#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Popup/CCBPagePopupTip.h"
#include "engine/Actions.h"
#include "engine/LabelAtlas.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCLabelAtlasUtil.h"
#include "frame/CCShark.h"
#include "frame/CalculateTime.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr const char* kNetReload = "netReload";
constexpr float kTick = 1.0f;
constexpr float kCoinRise = 80;
constexpr float kCoinTime = 1.0f;
constexpr float kCoinHeight = 50;
constexpr float kShakeTime = 1.0f;
constexpr int kShakes = 16;
constexpr float kShakeAmplitude = 30.0f;
constexpr float kShakeRest = 0.5f;
constexpr int kMostMarks = 100;
constexpr const char* kCommonType = "2";
constexpr const char* kVipType = "1";
}  // namespace

CCBPageHomeLuckWealth::CCBPageHomeLuckWealth() : PageBase(kPageId), CCBNode_RadioGroup(this, {}) {
    Event::add(this, &CCBPageHomeLuckWealth::netReload, kNetReload);
}

CCBPageHomeLuckWealth::~CCBPageHomeLuckWealth() { Event::remove(this, kNetReload); }

void CCBPageHomeLuckWealth::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("actionBtn", m_actionBtn);
    bind("commonAlert", m_commonAlert);
    bind("vipAlert", m_vipAlert);
    bind("leftTimes", m_leftTimes);
    bind("price", m_price);
    bind("count_down_time", m_countDown);
}

// Finds a label by its layout name; an unknown name and a label that is not bound both give null.
engine::Label* CCBPageHomeLuckWealth::label(const std::string& member) const {
    if (member == "commonAlert") return m_commonAlert.get();
    if (member == "vipAlert") return m_vipAlert.get();
    if (member == "leftTimes") return m_leftTimes.get();
    if (member == "price") return m_price.get();
    if (member == "count_down_time") return m_countDown.get();
    return nullptr;
}

void CCBPageHomeLuckWealth::onCCBLoaded() {
    // On a tall screen the ground panel reaches over the spare room, with the buttons at its foot.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    if (auto* button = m_actionBtn.get())
        button->config(getLang("action"), this, &CCBPageHomeLuckWealth::actionBtnSelector);
    if (auto* alert = m_commonAlert.get()) alert->setString(getLang("desc"));
    if (engine::Node* bowl = getChildByTag(kRestingBowlTag)) bowl->setVisible(true);
    if (engine::Node* bowl = getChildByTag(kShakingBowlTag)) bowl->setVisible(false);
    configRadioItem(kCommonChoice, true);
    configRadioItem(kVipChoice, false);
    requestDetail();
}

void CCBPageHomeLuckWealth::requestDetail() {
    Server::request("Operator_Bowl", "getDetail", {}, this, &CCBPageHomeLuckWealth::Operator_Bowl_getDetailHandler);
}

void CCBPageHomeLuckWealth::Operator_Bowl_getDetailHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    initInfo(reply);
    changeWealthInformation();
}

void CCBPageHomeLuckWealth::initInfo(JsonView reply) {
    // The names number and maxNumber occur twice in the reply: at the top level they count VIP
    // uses, inside info they count the marks of the common way. An award reply needs the same
    // shape as a detail reply, since both are read here.
    m_info.vipPrice = reply["mcash"].asInt();
    m_info.vipUsed = reply["number"].asInt();
    m_info.vipLimit = reply["maxNumber"].asInt();
    m_info.nextLimit = reply["nextNum"].asInt();
    const JsonView info = reply["info"];
    m_info.leftTime = info["leftTime"].asInt();
    m_info.hiddenMarks = info["number"].asInt();
    m_info.markCapacity = info["maxNumber"].asInt();
    m_info.interval = info["intervalTime"].asInt();
}

void CCBPageHomeLuckWealth::changeWealthInformation() {
    // Every mark the layout has follows the latest reply, so that a repeated reply redraws them.
    for (int tag = kFirstMarkTag; tag < kFirstMarkTag + kMostMarks; ++tag) {
        engine::Node* mark = getChildByTag(tag);
        if (!mark) break;
        // The first hiddenMarks tags are hidden and the rest shown: with 3 hidden, offsets 0 to 2
        // are off and offset 3 onwards is on. The timer reveals marks from the highest hidden
        // offset down, which keeps this split.
        mark->setVisible(tag - kFirstMarkTag >= m_info.hiddenMarks);
    }
    if (auto* times = m_leftTimes.get()) times->setString(Lang::format("%d/%d", m_info.vipUsed, m_info.vipLimit));
    if (auto* price = m_price.get()) price->setString(Lang::formatInt(m_info.vipPrice));
    if (auto* alert = m_vipAlert.get()) {
        const int vip = PNUserData::getInstance()->getVipLevel();
        // The top level has no next one, so its text leaves out vip + 1 and the next limit.
        alert->setString(vip == kTopVipLevel ? getLangWithFormat("VIP_rank", vip)
                                             : getLangWithFormat("VIP_condition", vip, vip + 1, m_info.nextLimit));
    }
    showLeftTime();
}

void CCBPageHomeLuckWealth::showLeftTime() {
    refreshLeftTime(m_info.leftTime);
    // Stopping first keeps a single timer running however many replies come in; with no time left,
    // none is started.
    stopTick();
    if (m_info.leftTime > 0) {
        m_ticking = true;
        schedule(&CCBPageHomeLuckWealth::scheduleTickLeftTimeSelector, kTick);
    }
}

void CCBPageHomeLuckWealth::stopTick() {
    if (!m_ticking) return;
    unschedule(&CCBPageHomeLuckWealth::scheduleTickLeftTimeSelector);
    m_ticking = false;
}

void CCBPageHomeLuckWealth::refreshLeftTime(int seconds) {
    if (auto* label = m_countDown.get()) label->setString(calculateTime(seconds));
}

// Counts down to the next mark. With 3 hidden, an interval of 600 and leftTime 1, this tick
// reaches 0, hiddenMarks becomes 2, the mark at offset 2 appears and leftTime starts again at 600.
// Once the last hidden mark is back the timer stops.
void CCBPageHomeLuckWealth::scheduleTickLeftTimeSelector(float) {
    --m_info.leftTime;
    refreshLeftTime(m_info.leftTime);
    if (m_info.leftTime != 0 || m_info.hiddenMarks <= 0) {
        if (m_info.leftTime <= 0) stopTick();
        return;
    }
    --m_info.hiddenMarks;
    if (engine::Node* mark = getChildByTag(kFirstMarkTag + m_info.hiddenMarks)) mark->setVisible(true);
    if (m_info.hiddenMarks > 0) {
        m_info.leftTime = m_info.interval;
    } else {
        stopTick();
    }
}

void CCBPageHomeLuckWealth::actionBtnSelector(engine::Node*) {
    const char* type = kCommonType;
    if (getSelectedTag() == kVipChoice) {
        // The use limit is tested before the gold, so a player at the limit is not sent to the
        // top-up page.
        if (m_info.vipUsed >= m_info.vipLimit) return View::prompt(getLang("VIP_times_max"));
        PNUserData* user = PNUserData::getInstance();
        if (user->getgold() < m_info.vipPrice) {
            if (user->getFirstPay()) {
                MessageBox::open("no_gold_title", "no_gold_text", {MessageBox::toPage("no_gold_page", kTopUpPage)});
            } else {
                MessageBox::openNoGold(kTopUpPage);
            }
            return;
        }
        type = kVipType;
    } else if (m_info.hiddenMarks >= m_info.markCapacity) {
        return View::prompt(getLang("common_times_max"));
    }
    Server::request("Operator_Bowl", "getAward", {{"type", type}}, this,
                    &CCBPageHomeLuckWealth::Operator_Bowl_getAwardHandler);
}

void CCBPageHomeLuckWealth::Operator_Bowl_getAwardHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    initInfo(reply);
    changeWealthInformation();
    PNUserData* user = PNUserData::getInstance();
    const JsonView gains = reply["userInfo"];
    // This mcash is a change to the player's gold, unlike the top-level mcash that initInfo reads
    // as the VIP price.
    if (gains.has("mcash")) user->addGold(gains["mcash"].asDouble());
    // Without cash there is no animation to wait for, and the button has not been disabled yet.
    if (!gains.has("cash")) return;
    if (!m_cover) {
        SceneCover* cover = SceneCover::create(getPageTouchPriority() + 1);
        cover->setOpacity(0);
        addChild(cover);
        m_cover = cover;
    }
    m_cover->setVisible(true);
    if (auto* button = m_actionBtn.get()) button->setEnabled(false);
    const double amount = gains["cash"].asDouble();
    user->addCash(amount);
    createAndRunAddMoneyAction(amount);
    engine::Node* resting = getChildByTag(kRestingBowlTag);
    engine::Node* shaking = getChildByTag(kShakingBowlTag);
    if (resting) resting->setVisible(false);
    // yaodongEnd is what enables the button again, so it must run even when there is no bowl to
    // shake.
    if (!shaking) return yaodongEnd(nullptr);
    shaking->setVisible(true);
    const engine::Vec2 at = resting ? resting->getPosition() : shaking->getPosition();
    shaking->stopAllActions();
    // The shake of 1 second and the rest of 0.5 put yaodongEnd about 1.5 seconds after the start.
    shaking->runAction(engine::Sequence::create(
        {CCShark::create(kShakeTime, at, kShakes, kShakeAmplitude, true, true), engine::DelayTime::create(kShakeRest),
         engine::CallFuncN::create({this, &CCBPageHomeLuckWealth::yaodongEnd})}));
}

void CCBPageHomeLuckWealth::createAndRunAddMoneyAction(double amount) {
    // A number still rising from an earlier payout is taken away so that two do not overlap.
    if (engine::Node* old = m_coinNumber.get()) old->removeFromParent();
    // The cast drops a fraction: 1250.7 is shown as 1250, while addCash gets the full amount.
    engine::LabelAtlas* number = CCLabelAtlasUtil::numberAtlas(static_cast<int>(amount), kCoinHeight);
    if (!number) return;
    if (engine::Node* bowl = getChildByTag(kRestingBowlTag)) number->setPosition(bowl->getPosition());
    addChild(number);
    m_coinNumber = number;
    number->runAction(engine::Sequence::create(
        {engine::Spawn::create(engine::Ease::exponentialIn(engine::MoveBy::create(kCoinTime, {0, kCoinRise})),
                               engine::FadeOut::create(kCoinTime)),
         engine::RemoveSelf::create()}));
}

// Undoes what the award handler set up for the shake. The sender is not used, which lets that
// handler pass null.
void CCBPageHomeLuckWealth::yaodongEnd(engine::Node*) {
    if (auto* button = m_actionBtn.get()) button->setEnabled(true);
    if (engine::Node* bowl = getChildByTag(kShakingBowlTag)) bowl->setVisible(false);
    if (engine::Node* bowl = getChildByTag(kRestingBowlTag)) bowl->setVisible(true);
    if (auto* cover = m_cover.get()) cover->setVisible(false);
}

// The locally counted time and marks are replaced by the server's values when the reply comes.
void CCBPageHomeLuckWealth::netReload(engine::Ref*) { requestDetail(); }
