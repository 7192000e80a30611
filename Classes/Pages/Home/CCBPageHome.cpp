/*
 * Runs the town screen: it wires the tagged buttons, shows the badges by the user's flags and
 * ticks once a second for the devil-king button. Loading configures the controls and starts the
 * tick; after that, user events refresh single badges, and activate and reactivate renew the
 * blessing count and send the requests tied to the time of day. Button taps are sorted by the
 * sender's tag, which for most buttons is also the page number. m_devilCountdown joins the parts:
 * the model and two server replies set it, and the tick lowers it and shows or hides the button.
 */
#include "Pages/Home/CCBPageHome.h"

#include "Conf/GameConfig.h"
#include "Data/CCActivityEventsModel.h"
#include "Data/DailyRewardsModel.h"
#include "Data/DevilModel.h"
#include "Data/FriendsModel.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Panels/CCBMenuPanel.h"
#include "Tutorial/Guider.h"
#include "Tutorial/TutorialManager.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/Time.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Display.h"
#include "frame/Event.h"
#include "frame/MessageBox.h"
#include "frame/View.h"
#include "net/Server.h"
#include "platform/PelnoKqBridge.h"

namespace {

// These share one set-up in configButtons, with the page's name as caption. The award and
// turntable buttons are set up separately there.
constexpr int kPageButtons[] = {CCBPageHome::kFortuneBtn, CCBPageHome::kPetBtn,    CCBPageHome::kActivityBtn,
                                CCBPageHome::kTowerBtn,   CCBPageHome::kSocialBtn, CCBPageHome::kBagBtn};
// The market badge is not among these, because it hangs on a button of the menu panel and not on
// this page.
constexpr int kBadges[] = {CCBPageHome::kAwardBadge, CCBPageHome::kPetBadge, CCBPageHome::kFortuneBadge,
                           CCBPageHome::kActivityBadge, CCBPageHome::kSocialBadge};
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// The one place that ties a badge tag to its user flag, read both on loading and by the event
// handlers. An unknown tag gives false, which hides the badge.
bool flagOf(int badge) {
    PNUserData* user = PNUserData::getInstance();
    switch (badge) {
        case CCBPageHome::kAwardBadge:
            return user->getHasNewReward();
        case CCBPageHome::kPetBadge:
            return user->getHasNewPet();
        case CCBPageHome::kFortuneBadge:
            return user->getHasNewOperator();
        case CCBPageHome::kActivityBadge:
            return user->getHasNewActivity();
        case CCBPageHome::kSocialBadge:
            return user->getHasNewMessage();
        default:
            return false;
    }
}

void strokeLabel(CCBUnitButton* button) {
    if (button && button->getLabel()) Display::createStroke(button->getLabel());
}

}  // namespace

// The listeners are added before the layout is loaded. An event that comes early does no harm to
// the badges: showBadge skips a child it can't find, and configBadges reads the flags again on
// loading.
CCBPageHome::CCBPageHome() : PageBase(kPageId) {
    m_withTeamPanel = true;
    m_broadcast = SystemBroadcast::create();
    Event::add(this, &CCBPageHome::onNewReward, "userNewReward");
    Event::add(this, &CCBPageHome::onNewLottery, "userNewLottery");
    Event::add(this, &CCBPageHome::onNewOperator, "userNewOperator");
    Event::add(this, &CCBPageHome::onNewActivity, "userNewActivity");
    Event::add(this, &CCBPageHome::onNewMessage, "userNewMessage");
    Event::add(this, &CCBPageHome::onNewPet, "userNewPet");
}

CCBPageHome::~CCBPageHome() {
    if (m_broadcast) m_broadcast->end();
    // Without this the event system would keep handlers that point to a destroyed page.
    Event::remove(this);
}

// Matches the unit of the Window bounds: 12:51:00 gives 12 * 3600 + 51 * 60 = 46260, the first
// second of kNewsWindow.
int CCBPageHome::secondOfDay() {
    const std::tm local = engine::Clock::localTime();
    return local.tm_hour * kSecondsPerHour + local.tm_min * kSecondsPerMinute + local.tm_sec;
}

void CCBPageHome::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("devilbtn", m_devilBtn);
    bind("blessBtn", m_blessBtn);
    bind("blessCountIcon", m_blessCountIcon);
    bind("chatBtn", m_chatBtn);
    bind("awardBtn", m_awardBtn);
    bind("chatIcon", m_chatIcon);
    bind("chatLine", m_chatLine);
    bind("chatLabel", m_chatLabel);
    bind("broadcastLabel", m_broadcastLabel);
    bind("broadcastBG", m_broadcastBG);
}

void CCBPageHome::onCCBLoaded() {
    CCBPage_ScrollList::spreadOverTallScreen(this);
    Server::openCheck = true;
    PageBase::tryToReload = true;
    configButtons();
    configBadges();
    configBroadcast();
    if (CCBUnitButton* devil = m_devilBtn.get()) {
        // Hidden from the start; updata shows it once the countdown stands at 0.
        devil->setVisible(false);
        if (engine::Node* parent = devil->getParent()) parent->reorderChild(devil, kDevilZ);
    }
    m_devilCountdown = DevilModel::getInstance()->getLeftTime();
    // The direct call sets the button at once instead of a second later, and it already counts as
    // one step. With 5 seconds left it lowers the countdown to 4, the next four ticks bring it to
    // 0 and the fifth shows the button. With 0 left the button shows right away.
    updata(0);
    schedule(&CCBPageHome::updata, kTickSeconds);
}

void CCBPageHome::configButtons() {
    if (CCBUnitButton* chat = m_chatBtn.get()) chat->config(getLang("btn_chat"), this, &CCBPageHome::chatBtnSelector);
    if (CCBUnitButton* bless = m_blessBtn.get())
        bless->config(CCNode_Selector::Selector(this, &CCBPageHome::blessBtnSelector));
    // The notifier is made only when the layout has the badge; otherwise m_blessNotifier stays
    // empty and renewBlessCount does nothing.
    if (CCBUnitCountIcon* badge = m_blessCountIcon.get()) {
        m_blessNotifier = CountShakeNotifier::create(badge, m_blessBtn.get());
    }
    if (CCBUnitButton* award = m_awardBtn.get()) {
        award->config(CCNode_Selector::Selector(this, &CCBPageHome::pageBtnSelector));
        // pageBtnSelector goes by the tag alone, so the award button needs its page number here.
        award->setTag(kAwardTag);
        strokeLabel(award);
    }
    if (auto* turntable = getChildByTag<CCBUnitButton>(kTurntableBtn)) {
        turntable->config(CCNode_Selector::Selector(this, &CCBPageHome::pageBtnSelector));
        turntable->setVisible(false);
    }
    for (int id : kPageButtons) {
        auto* button = getChildByTag<CCBUnitButton>(id);
        // A layout without one of the buttons is logged and the others are still set up.
        if (!button) {
            engine::logMissing(fmt::format("[CCBPageHome] no page button {}", id));
            continue;
        }
        button->config(Lang::getPageName(id), this, &CCBPageHome::pageBtnSelector);
        strokeLabel(button);
    }
}

void CCBPageHome::configBadges() {
    for (int tag : kBadges) {
        engine::Node* badge = getChildByTag(tag);
        if (!badge) continue;
        // The pulse is started on hidden badges too, so showing one later takes no more than
        // setVisible.
        Display::playZoomInOut(badge, kPulseSeconds, kPulseScale, kPulseStart);
        badge->setVisible(flagOf(tag));
    }
    showMarketBadge();
}

void CCBPageHome::configBroadcast() {
    // The strip is laid out just under the team strip, which moves with the page; moving it
    // by the page origin as well would put it across the buttons on tall screens.
    m_broadcast->buildWithStubLabel(m_broadcastBG.get(), m_broadcastLabel.get(), false);
}

void CCBPageHome::showBadge(int tag, bool on) {
    if (engine::Node* badge = getChildByTag(tag)) badge->setVisible(on);
}

// The badge is reached in steps, from menu panel to market button to badge, and a missing step
// ends the search quietly. kMarketBadge is looked up on the market button, not on the page.
void CCBPageHome::showMarketBadge() {
    CCBMenuPanel* menu = View::menuPanel();
    engine::Node* market = menu ? menu->getChildByTag(kMarketBtn) : nullptr;
    if (engine::Node* badge = market ? market->getChildByTag(kMarketBadge) : nullptr) {
        badge->setVisible(PNUserData::getInstance()->getHasNewlottery());
    }
}

// --- the tick and the devil-king button -------------------------------------------------------------

void CCBPageHome::updata(float) {
    CCBUnitButton* devil = m_devilBtn.get();
    // Three states: above 0 it counts down and leaves the button as it is, at 0 it stays there and
    // keeps the button shown, and below 0 it hides the button. A reply can move it to another
    // state at any time, and the next tick follows.
    if (m_devilCountdown > 0) {
        --m_devilCountdown;
    } else if (m_devilCountdown == 0) {
        if (devil) {
            devil->setVisible(true);
            devil->config(CCNode_Selector::Selector(this, &CCBPageHome::devilBtnSelector));
            // devilBtnSelector takes its target page from this tag.
            devil->setTag(kDevilPage);
        }
    } else if (devil) {
        devil->setVisible(false);
    }
    // The arena button's mark follows the player's level.
    if (CCBMenuPanel* menu = View::menuPanel()) menu->changeStatus(kArenaBtn);
}

// The level is checked at the tap, so the button can be visible to a player who is still too low.
// With a needed level of 30, level 29 gets the prompt and level 30 enters.
void CCBPageHome::devilBtnSelector(engine::Node* sender) {
    const int tag = sender->getTag();
    const int needed = GameConfig::pageOpenLevel(kDevilPage);
    if (tag == kDevilPage && PNUserData::getInstance()->getLv() < needed) {
        return View::prompt(Lang::format(getLang("alert_lv"), needed));
    }
    View::toPage(tag);
}

// --- buttons ----------------------------------------------------------------------------------------

void CCBPageHome::pageBtnSelector(engine::Node* sender) {
    const int tag = sender->getTag();
    // The special cases come before the general rule at the end, as each of them must keep its tag
    // from reaching tryToPage.
    if (tag == kGrabPage) return View::prompt(getLang("alert_unopened"));
    if (tag == kPetBtn && !PNUserData::getInstance()->getPetOpen()) return openPetLockedBox();
    // The turntable's button tag, 222, is not its page number, 640, so it can't take the general
    // way.
    if (tag == kTurntableBtn) {
        View::toPage(kTurntablePage);
        return;
    }
    // For the remaining buttons the tag is the page number, and GameConfig decides on the entry.
    GameConfig::tryToPage(tag);
}

void CCBPageHome::openPetLockedBox() {
    MessageBox::open("pet_open_title", "pet_open_text", {MessageBox::toPage("pet_open_btn", kCampaignMap)});
}

void CCBPageHome::blessBtnSelector(engine::Node*) { View::toPage(kBlessPage); }

void CCBPageHome::chatBtnSelector(engine::Node*) { View::prompt(Lang::getString("common", "not_open_yet")); }

void CCBPageHome::onTeamPanelSelectedHero(PNHeroDescInfo*) { View::toPage(kHeroHub); }

bool CCBPageHome::onKeyBack() {
    keyBack();
    return true;
}

// --- badges -----------------------------------------------------------------------------------------

void CCBPageHome::onNewReward(engine::Ref*) { showBadge(kAwardBadge, flagOf(kAwardBadge)); }
// Goes through showMarketBadge, since showBadge looks only among the page's own children.
void CCBPageHome::onNewLottery(engine::Ref*) { showMarketBadge(); }
void CCBPageHome::onNewOperator(engine::Ref*) { showBadge(kFortuneBadge, flagOf(kFortuneBadge)); }
void CCBPageHome::onNewActivity(engine::Ref*) { showBadge(kActivityBadge, flagOf(kActivityBadge)); }
void CCBPageHome::onNewMessage(engine::Ref*) { showBadge(kSocialBadge, flagOf(kSocialBadge)); }
void CCBPageHome::onNewPet(engine::Ref*) { showBadge(kPetBadge, flagOf(kPetBadge)); }

// --- showing the page -------------------------------------------------------------------------------

void CCBPageHome::activate() {
    // The first-show dialogs are tried only here, not in reactivate, so coming back to the page
    // does not open them.
    checkName();
    renewBlessCount();
    askNewsInWindow();
}

// Unlike activate, this also asks for the devil-king status. The windows don't overlap: the devil
// window ends at 12:50:00 (46200) and the news window starts at 12:51:00 (46260), so the early
// return skips no news. At 12:50:30 neither request is sent.
void CCBPageHome::reactivate() {
    renewBlessCount();
    if (kDevilWindow.contains(secondOfDay())) {
        Server::request("Activity_Devil", "getStatus", {}, this, &CCBPageHome::Activity_Devil_getStatusHandler);
        return;
    }
    askNewsInWindow();
}

// Returns whether the request was sent, not whether news came; the list arrives later in
// Message_System_getListHandler.
bool CCBPageHome::askNewsInWindow() {
    if (!kNewsWindow.contains(secondOfDay())) return false;
    Server::request("Message_System", "getList", {}, this, &CCBPageHome::Message_System_getListHandler);
    return true;
}

void CCBPageHome::renewBlessCount() {
    if (CountShakeNotifier* notifier = m_blessNotifier.get())
        notifier->setCount(FriendsModel::getInstance()->getIncomeBlessCount());
}

// Goes through the dialogs by rank and returns after the first that applies: name entry, player
// guide, notice, daily sign-in. With the guide running but not complete, the guide and notice
// steps are both passed over and the sign-in can still open.
void CCBPageHome::checkName() {
    if (PNUserData::getInstance()->getName().empty()) {
        View::popup(kNamePopup);
        return;
    }
    const bool guideActive = Guider::getInstance()->getActive();
    engine::logInfo("Guider::getInstance()->getActive() == {}", guideActive ? 1 : 0);
    TutorialManager* tutorial = TutorialManager::getInstance();
    const bool guideComplete = tutorial->isComplete(kPlayerGuide);
    if (!guideActive && !guideComplete) {
        tutorial->activate(kPlayerGuide);
        return;
    }
    CCActivityEventsModel* notice = CCActivityEventsModel::getInstance();
    if (guideComplete && notice->getIsActive()) {
        // The flag is cleared before the popup opens, so the next activate passes the notice and
        // can reach the sign-in.
        notice->setIsActive(false);
        View::popup(kNoticePopup);
        return;
    }
    DailyRewardsModel* daily = DailyRewardsModel::getInstance();
    if (daily->getAutoOpen()) {
        // Cleared for the same reason: the sign-in opens by itself once for each time the flag is
        // set.
        daily->setAutoOpen(false);
        View::popup(kSignInPopup);
    }
}

// --- replies ----------------------------------------------------------------------------------------

void CCBPageHome::Activity_Devil_getStatusHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    setDevilStatus(reply["devilStatus"].asInt());
    // The status is used directly as the countdown: 0 shows the button on the next tick, a
    // negative value hides it and a positive one is counted down.
    m_devilCountdown = getDevilStatus();
}

void CCBPageHome::Message_System_getListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    JsonView list = reply["messageList"];
    // A reply without a list leaves the stored messages untouched.
    if (!list.isArray()) return;
    PNUserData::getInstance()->parseMessageList(list);
}

void CCBPageHome::Activity_Devil_getDatailHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // Replaces the running countdown with the server's value, which corrects any drift of the
    // local ticks.
    m_devilCountdown = reply["devilInfo"]["leftOpenTime"].asInt();
}

// --- the chat line ----------------------------------------------------------------------------------

void CCBPageHome::showChat(const std::string& text) {
    // The casts give the sprites and the label one common pointer type, which the braced list
    // needs. The pointers are weak, so each is tested before use.
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_chatIcon.get()), static_cast<engine::Node*>(m_chatLabel.get()),
          static_cast<engine::Node*>(m_chatLine.get())}) {
        if (node) node->setVisible(true);
    }
    if (engine::Label* label = m_chatLabel.get()) label->setString(text);
}

// Only hides the three nodes; the label keeps its text until the next showChat.
void CCBPageHome::hideChat() {
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_chatIcon.get()), static_cast<engine::Node*>(m_chatLabel.get()),
          static_cast<engine::Node*>(m_chatLine.get())}) {
        if (node) node->setVisible(false);
    }
}
