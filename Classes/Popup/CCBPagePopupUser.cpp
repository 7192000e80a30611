/*
 * Shows the player's data and keeps two independent countdowns, for power and vigour, up to date.
 * Loading the layout writes all values once, then showTime starts a one-second timer for each
 * store that is not full and hides the countdown of one that is. The timers only read the
 * remaining times from PNUserData and do not count them down. Events refresh the "value/maximum"
 * texts separately, from the constructor until the destructor removes the listener.
 */
#include "Popup/CCBPagePopupUser.h"

#include "Data/PNUserData.h"
#include "engine/MemberBinder.h"
#include "frame/CalculateTime.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"

namespace {

constexpr const char* kVipBundle = "vip";
constexpr const char* kPowerEvent = "userPower";
constexpr const char* kVigourEvent = "userVigour";

std::string pairText(int value, int maximum) { return Lang::format("%d/%d", value, maximum); }

}  // namespace

CCBPagePopupUser::CCBPagePopupUser() : PopupBase(kPageId) {
    // Listening begins before the layout is loaded; an event that comes that early does nothing,
    // since setText skips labels not yet bound.
    Event::add(this, &CCBPagePopupUser::userPowerHandler, kPowerEvent);
    Event::add(this, &CCBPagePopupUser::userVigourHandler, kVigourEvent);
}

CCBPagePopupUser::~CCBPagePopupUser() { Event::remove(this); }

int CCBPagePopupUser::secondsToFull(int value, int maximum, int interval, int toNext) {
    if (value >= maximum) return 0;
    // The point under way needs only toNext, hence the - 1. With 17 of 20, an interval of 300 and
    // 120 left, this gives 300 * 2 + 120 = 720 seconds; with 19 of 20 it gives just 120.
    return interval * (maximum - value - 1) + toNext;
}

void CCBPagePopupUser::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("headIcon", m_headIcon);
    bind("nameLabel", m_nameLabel);
    bind("vipLabel", m_vipLabel);
    bind("levelLabel", m_levelLabel);
    bind("popularityLabel", m_popularityLabel);
    bind("goldLabel", m_goldLabel);
    bind("cashLabel", m_cashLabel);
    bind("noticeLabel", m_noticeLabel);
    bind("powerLabel", m_powerLabel);
    bind("vigourLabel", m_vigourLabel);
    bind("vigourTitleLabel", m_vigourTitleLabel);
    bind("powerRecoverLabel", m_powerRecoverLabel);
    bind("powerRecoverAllLabel", m_powerRecoverAllLabel);
    bind("powerRecoverTitleLabel", m_powerRecoverTitleLabel);
    bind("powerRecoverAllTitleLabel", m_powerRecoverAllTitleLabel);
    bind("vigourRecoverLabel", m_vigourRecoverLabel);
    bind("vigourRecoverAllLabel", m_vigourRecoverAllLabel);
    bind("vigourRecoverTitleLabel", m_vigourRecoverTitleLabel);
    bind("vigourRecoverAllTitleLabel", m_vigourRecoverAllTitleLabel);
    bind("headBtn", m_headBtn);
    bind("nicknameBtn", m_nicknameBtn);
}

void CCBPagePopupUser::onCCBLoaded() {
    configPopupNode(this, getLang("name"));
    if (auto* head = m_headBtn.get()) {
        head->config(getLang("btn_head"), this, &CCBPagePopupUser::headBtnSelelctor);
        head->setTouchPriority(kPopupTouchPriority);
    }
    if (auto* name = m_nicknameBtn.get()) {
        name->config(getLang("btn_name"), this, &CCBPagePopupUser::nicknameBtnSelector);
        name->setTouchPriority(kPopupTouchPriority);
    }
    showUserData();
    showTime();
}

// A label that is unbound or already gone is skipped, so callers need no check of their own.
void CCBPagePopupUser::setText(engine::WeakPtr<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.get()) l->setString(text);
}

void CCBPagePopupUser::show(engine::WeakPtr<engine::Label>& label, bool visible) {
    if (engine::Label* l = label.get()) l->setVisible(visible);
}

void CCBPagePopupUser::showUserData() {
    PNUserData* user = PNUserData::getInstance();
    if (auto* head = m_headIcon.get()) head->addIconUser(user->getHead(), user->getLv());
    setText(m_nameLabel, user->getName());
    setText(m_vipLabel, std::to_string(user->getVipLevel()));
    setText(m_levelLabel, std::to_string(user->getLv()));
    setText(m_popularityLabel, pairText(user->getExp(), user->getNextExp()));
    // The cast makes the amount print as a whole number.
    setText(m_goldLabel, std::to_string(static_cast<long long>(user->getgold())));
    setText(m_cashLabel, std::to_string(static_cast<long long>(user->getcash())));
    // No VIP experience left to earn is taken as the highest level; otherwise the notice names the
    // missing amount and the level after the present one.
    if (user->getLeftVipExp() < 1) {
        setText(m_noticeLabel, Lang::getString(kVipBundle, "max_level"));
    } else {
        setText(m_noticeLabel,
                Lang::getStringWithFormat(kVipBundle, "next_level", user->getLeftVipExp(), user->getVipLevel() + 1));
    }
    setText(m_powerLabel, pairText(user->getTotalPower(), user->getMaxpower()));
    setText(m_vigourLabel, pairText(user->getTotalVigour(), user->getMaxvigour()));
}

void CCBPagePopupUser::showTime() {
    PNUserData* user = PNUserData::getInstance();
    if (user->getTotalPower() < user->getMaxpower()) {
        // Called once directly, because the timer's first tick comes only after a second and the
        // labels would show the layout's text until then.
        powerTime();
        schedule(&CCBPagePopupUser::powerTime, kTickSeconds);
    } else {
        hidePoweTime();
    }
    if (user->getTotalVigour() < user->getMaxvigour()) {
        vigourTime();
        schedule(&CCBPagePopupUser::vigourTime, kTickSeconds);
    } else {
        hideVigourTime();
    }
}

void CCBPagePopupUser::powerTime(float) {
    PNUserData* user = PNUserData::getInstance();
    // The store can fill up while the card is open. The timer then hides its labels and stops
    // itself; showTime is the only place that starts it.
    if (user->getTotalPower() >= user->getMaxpower()) {
        hidePoweTime();
        unschedule(&CCBPagePopupUser::powerTime);
        return;
    }
    setText(m_powerRecoverLabel, calculateTime(user->powerLeftTime));
    setText(m_powerRecoverAllLabel, calculateTime(secondsToFull(user->getTotalPower(), user->getMaxpower(),
                                                                user->powerIntervalTime, user->powerLeftTime)));
}

void CCBPagePopupUser::vigourTime(float) {
    PNUserData* user = PNUserData::getInstance();
    // Works like powerTime, but a full vigour only hides its labels and moves no rows.
    if (user->getTotalVigour() >= user->getMaxvigour()) {
        hideVigourTime();
        unschedule(&CCBPagePopupUser::vigourTime);
        return;
    }
    setText(m_vigourRecoverLabel, calculateTime(user->vigourLeftTime));
    setText(m_vigourRecoverAllLabel, calculateTime(secondsToFull(user->getTotalVigour(), user->getMaxvigour(),
                                                                 user->vigourIntervalTime, user->vigourLeftTime)));
}

void CCBPagePopupUser::hidePoweTime() {
    for (auto* label :
         {&m_powerRecoverLabel, &m_powerRecoverAllLabel, &m_powerRecoverTitleLabel, &m_powerRecoverAllTitleLabel})
        show(*label, false);
    closeUpPowerCountdown();
}

// Without the power's countdown the vigour's rows move up into its line, so that no empty line
// stands between power and vigour.
void CCBPagePopupUser::closeUpPowerCountdown() {
    // hidePoweTime can run more than once, for instance when showTime is called again; a second
    // shift would push the vigour rows up into the power's own line.
    if (m_powerCountdownClosed) return;
    const engine::Label* value = m_powerLabel.get();
    const engine::Label* countdown = m_powerRecoverTitleLabel.get();
    if (!value || !countdown) return;
    // Set only once both labels are found, so a call that came too early can be made good by a
    // later one.
    m_powerCountdownClosed = true;
    // With the power value at y 300 and its countdown title at 270, line is 30 and each vigour
    // label moves up by 30. The distance comes from the layout, so it follows any change of the
    // row spacing there.
    const float line = value->getPositionY() - countdown->getPositionY();
    for (auto* label : {&m_vigourTitleLabel, &m_vigourLabel, &m_vigourRecoverLabel, &m_vigourRecoverAllLabel,
                        &m_vigourRecoverTitleLabel, &m_vigourRecoverAllTitleLabel})
        if (engine::Label* l = label->get()) l->setPositionY(l->getPositionY() + line);
}

void CCBPagePopupUser::hideVigourTime() {
    for (auto* label :
         {&m_vigourRecoverLabel, &m_vigourRecoverAllLabel, &m_vigourRecoverTitleLabel, &m_vigourRecoverAllTitleLabel})
        show(*label, false);
}

// Only the text is renewed here; the countdown labels follow at the timer's next tick.
void CCBPagePopupUser::userPowerHandler(engine::Ref*) {
    PNUserData* user = PNUserData::getInstance();
    setText(m_powerLabel, pairText(user->getTotalPower(), user->getMaxpower()));
}

void CCBPagePopupUser::userVigourHandler(engine::Ref*) {
    PNUserData* user = PNUserData::getInstance();
    setText(m_vigourLabel, pairText(user->getTotalVigour(), user->getMaxvigour()));
}

// The card is not closed by this handler, nor by the one for the name.
void CCBPagePopupUser::headBtnSelelctor(engine::Node*) { PopupManager::getInstance()->open(kHeadPopup); }

void CCBPagePopupUser::nicknameBtnSelector(engine::Node*) { PopupManager::getInstance()->open(kNamePopup); }

PageBase* CCBPagePopupUser::gallerySample() {
    return dynamic_cast<PageBase*>(PopupManager::getInstance()->open(kPageId));
}
