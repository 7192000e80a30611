/*
 * Shows the rank rewards with a countdown and lets the player claim one.
 * Arena_getRankConfListHandler sets the remaining time, starts or stops the one-second clock and
 * rebuilds the rows. A tap sends the row's ids to the server, and Reward_getAwardHandler credits
 * the player, shows the gain and asks for the list again, so the rows after a claim come from the
 * server and are not patched here.
 */
#include "Pages/PVP/CCBPagePVPFightRewardList.h"

#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/PVP/PVPFightRewardItemRenderer.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/CalculateTime.h"
#include "frame/Counts.h"
#include "frame/Lang.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"
#include "net/Server.h"

void CCBPagePVPFightRewardList::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("leftTime", m_leftTimeLabel);
    bind("refreshBtn", m_refreshBtn);
}

void CCBPagePVPFightRewardList::onCCBLoaded() {
    spreadOverTallScreen(this);
    if (auto* title = m_title.get()) configPageTitle(title, kPageId);
    createList(this, getPageTouchPriority());
    if (auto* b = m_refreshBtn.get())
        b->config(getLang("btn_refresh"), this, &CCBPagePVPFightRewardList::refreshBtnSelector);
    getRankConfList();
}

void CCBPagePVPFightRewardList::refreshBtnSelector(engine::Node*) { getRankConfList(); }

void CCBPagePVPFightRewardList::getRankConfList() {
    Server::request("Arena", "getRankConfList", {}, this, &CCBPagePVPFightRewardList::Arena_getRankConfListHandler);
}

void CCBPagePVPFightRewardList::Arena_getRankConfListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    m_leftTime = reply["leftTime"].asInt();
    showLeftTime();
    // The flag keeps the clock to one schedule. A reply of 90 while the clock stands at 40 only
    // replaces the number, and the running clock counts on from there.
    if (m_leftTime > 0 && !m_ticking) {
        schedule(&CCBPagePVPFightRewardList::tickLeftTime, 1.0f);
        m_ticking = true;
    } else if (m_leftTime <= 0 && m_ticking) {
        // A newer reply that says the time has come stops a clock still running from an older one.
        unschedule(&CCBPagePVPFightRewardList::tickLeftTime);
        m_ticking = false;
    }
    resetListItems();
    JsonView list = reply["rankList"];
    for (int i = 0; i < list.size(); ++i) {
        PVPFightRewardItemRenderer* row = PVPFightRewardItemRenderer::create(list[i].value());
        // The tag is the row's position in the reply's list.
        row->setTag(i);
        row->setSelector(this, &CCBPagePVPFightRewardList::itemSelector);
        addRenderer(row);
    }
    renderList();
}

void CCBPagePVPFightRewardList::tickLeftTime(float) {
    // From 3 the ticks show 2, 1 and 0, and the tick that reaches 0 stops the clock.
    --m_leftTime;
    showLeftTime();
    if (m_leftTime <= 0) {
        unschedule(&CCBPagePVPFightRewardList::tickLeftTime);
        m_ticking = false;
    }
}

void CCBPagePVPFightRewardList::showLeftTime() {
    if (auto* label = m_leftTimeLabel.get()) label->setString(calculateTime(m_leftTime));
}

void CCBPagePVPFightRewardList::itemSelector(engine::Node* sender) {
    // The row is made active first, since itemRequestData takes no argument that would say which
    // row is meant.
    setActiveItem(sender);
    const Json::Value* data = itemRequestData().get<Json::Value>();
    // A row without request data sends nothing.
    if (!data) return;
    const JsonView request(*data);
    Server::request("Reward", "getAward",
                    {{"id", request["id"].asString()}, {"awardId", request["awardId"].asString()}}, this,
                    &CCBPagePVPFightRewardList::Reward_getAwardHandler);
}

void CCBPagePVPFightRewardList::Reward_getAwardHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    JsonView delta = reply["delta"];
    PNUserData* user = PNUserData::getInstance();
    // Cash and points are credited separately, so a reward may carry just one of them.
    if (delta.has("cash")) user->addCash(delta["cash"].asDouble());
    // The points paid join those held, which the exchange tab spends.
    if (delta.has("point")) user->setpoint(Counts::moved(user->getpoint(), delta["point"].asInt()));
    engine::Sprite* coin = engine::Sprite::create(kCoinPicture);
    // The empty selector means this page gets no call back from the presenter.
    ReceiveMovie* movie = ReceiveMovie::createWithLabel(
        coin, getLangWithFormat("rewardText", delta["cash"].asInt(), delta["point"].asInt()), Lang::btnConfirm(),
        CCNode_Selector::Selector());
    if (movie) QxTopLayer::getInstance()->addChild(movie);
    // Asked for even when no presenter could be made, because the claim itself has succeeded.
    getRankConfList();
}
