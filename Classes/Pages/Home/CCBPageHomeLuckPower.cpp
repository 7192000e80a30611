/*
 * Shows the states of two peach windows and lets the player claim stamina from an open one. A
 * getDetail reply fills both Window records, the labels and the mark are redrawn from them, and a
 * one-second timer then moves the states on without asking again. A claim runs from the button
 * through getAward to the reward movie, whose callback marks the window as claimed. The netReload
 * event repeats the detail request, and its reply overwrites the locally counted values.
 */
#include "Pages/Home/CCBPageHomeLuckPower.h"

#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Counts.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr const char* kNetReload = "netReload";
constexpr float kTick = 1.0f;
}  // namespace

CCBPageHomeLuckPower::CCBPageHomeLuckPower() : PageBase(kPageId) {
    // The destructor removes this listener under the same name, so an event posted later cannot
    // call a destroyed page.
    Event::add(this, &CCBPageHomeLuckPower::netReload, kNetReload);
}

CCBPageHomeLuckPower::~CCBPageHomeLuckPower() { Event::remove(this, kNetReload); }

void CCBPageHomeLuckPower::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("actionBtn", m_actionBtn);
    bind("stateLabel1", m_stateLabel1);
    bind("stateLabel2", m_stateLabel2);
}

void CCBPageHomeLuckPower::onCCBLoaded() {
    // On a tall screen the ground panel reaches over the spare room, with the buttons at its foot.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    if (auto* button = m_actionBtn.get())
        button->config(getLang("action"), this, &CCBPageHomeLuckPower::actionBtnSelector);
    m_time1 = getLang("time_1");
    m_time2 = getLang("time_2");
    if (auto* label = m_stateLabel1.get()) label->setString(m_time1 + " ");
    if (auto* label = m_stateLabel2.get()) label->setString(m_time2 + " ");
    if (engine::Node* mark = getChildByTag(kOpenMarkTag)) mark->setVisible(false);
    requestDetail();
}

void CCBPageHomeLuckPower::requestDetail() {
    Server::request("Operator_Peach", "getDetail", {}, this, &CCBPageHomeLuckPower::Operator_Peach_getDetailHandler);
}

void CCBPageHomeLuckPower::Operator_Peach_getDetailHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // The reply keys the windows as "1" and "2", and windowRef maps these to array slots 0 and 1.
    // A failed request returns before this loop, leaving the previous states in place.
    for (int n = 1; n <= 2; ++n) {
        const JsonView info = reply["peachInfo"][std::to_string(n)];
        Window& w = windowRef(n);
        w.state = info["status"].asInt();
        w.openLeft = info["openLeftTime"].asInt();
        w.endLeft = info["endLeftTime"].asInt();
        w.openTime = info["openTime"].asInt();
        w.endTime = info["endTime"].asInt();
    }
    changePeachInformation();
    // A netReload brings another reply here, and m_ticking keeps the timer from being scheduled
    // again.
    if (!m_ticking) {
        m_ticking = true;
        schedule(&CCBPageHomeLuckPower::updateTime, kTick);
    }
}

void CCBPageHomeLuckPower::changePeachInformation() {
    const bool open = window(1).state == kOpen || window(2).state == kOpen;
    if (engine::Node* mark = getChildByTag(kOpenMarkTag)) mark->setVisible(open);
    if (auto* label = m_stateLabel1.get())
        label->setString(m_time1 + getLangWithKeyFormat("state_%d", window(1).state));
    if (auto* label = m_stateLabel2.get())
        label->setString(m_time2 + getLangWithKeyFormat("state_%d", window(2).state));
}

// Works out one second for one window. For example, with openLeft 1, openTime 1000 and endTime
// 4600, the window opens and endLeft is set to 3600. The tests above zero come before the
// decrements, so a finished count stays at zero, and a claimed or closed window matches neither
// branch.
void CCBPageHomeLuckPower::tickWindow(Window& w, bool& changed) {
    if (w.state == kNotYet && w.openLeft > 0 && --w.openLeft == 0) {
        w.state = kOpen;
        w.endLeft = w.endTime - w.openTime;
        changed = true;
    }
    if (w.state == kOpen && w.endLeft > 0 && --w.endLeft == 0) {
        w.state = kClosed;
        changed = true;
    }
}

void CCBPageHomeLuckPower::updateTime(float) {
    for (int n = 1; n <= 2; ++n) {
        bool changed = false;
        tickWindow(windowRef(n), changed);
        if (changed) changePeachInformation();
    }
}

void CCBPageHomeLuckPower::actionBtnSelector(engine::Node*) {
    int type = 0;
    // Window 2 is asked first, so it wins if both are open.
    if (window(2).state == kOpen) {
        type = 2;
    } else if (window(1).state == kOpen) {
        type = 1;
    } else {
        return View::prompt(getLang("not_time"));
    }
    // The award handler does not read the window from its reply, so the choice is kept here for
    // receiveMovieSelector.
    m_claimType = type;
    Server::request("Operator_Peach", "getAward", {{"type", std::to_string(type)}}, this,
                    &CCBPageHomeLuckPower::Operator_Peach_getAwardHandler);
}

void CCBPageHomeLuckPower::Operator_Peach_getAwardHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // This power is the gain, which Counts::moved combines with the present total, and not the new
    // total.
    const int gained = reply["userInfo"]["power"].asInt();
    PNUserData* user = PNUserData::getInstance();
    user->setTotalPower(Counts::moved(user->getTotalPower(), gained));
    ReceiveMovie* movie = ReceiveMovie::createWithLabel(
        engine::Sprite::create(kPeachPicture), getLangWithFormat("receive", gained), Lang::btnConfirm(),
        CCNode_Selector::Selector(this, &CCBPageHomeLuckPower::receiveMovieSelector));
    if (movie) QxTopLayer::getInstance()->addChild(movie);
}

void CCBPageHomeLuckPower::receiveMovieSelector(engine::Node*) {
    windowRef(m_claimType).state = kClaimed;
    changePeachInformation();
}

void CCBPageHomeLuckPower::netReload(engine::Ref*) { requestDetail(); }
