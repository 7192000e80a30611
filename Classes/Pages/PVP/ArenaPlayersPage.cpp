/*
 * Runs the flows common to the arena's player pages, while the derived page supplies the list and
 * its reload. Server replies pass through takeAttempts(), which feeds the attempts' state, redraws
 * it and starts a one-second clock if one is needed. Buying goes from popup to request to reply,
 * and the reply brings the new attempts. A touched row is turned into its entry by tag, and that
 * entry is held until the team reply arrives.
 */
#include "Pages/PVP/ArenaPlayersPage.h"

#include <string>

#include "Data/OtherTeamModel.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Popup/CCBPagePopupBuyTimes.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/RequestParams.h"
#include "net/Server.h"

namespace {
constexpr const char* kNetReload = "netReload";
}  // namespace

ArenaPlayersPage::ArenaPlayersPage(int pageId, int buyType, const char* attemptsKey)
    : PageBase(pageId), m_buyType(buyType), m_attemptsKey(attemptsKey) {
    setRendererMode(true);
    // The listener is registered for the page's whole life and must be removed in the destructor,
    // or the event would reach a destroyed page.
    Event::add(this, &ArenaPlayersPage::netReload, kNetReload);
}

ArenaPlayersPage::~ArenaPlayersPage() { Event::remove(this); }

PNJingjiInfo* ArenaPlayersPage::entryOf(engine::Node* sender) const {
    const int index = sender ? sender->getTag() : -1;
    // A null sender gives -1, and a row left from a longer list may carry a tag past the end; both
    // give null.
    if (index < 0 || index >= static_cast<int>(m_entries.size())) return nullptr;
    return m_entries[static_cast<std::size_t>(index)].get();
}

// --- buying attempts ------------------------------------------------------------------------------

void ArenaPlayersPage::openBuyTimes() {
    auto* popup = dynamic_cast<CCBPagePopupBuyTimes*>(View::popup(kBuyTimesPopup));
    if (!popup) return;
    popup->prepareData(m_attempts.info());
    popup->setSelector(this, &ArenaPlayersPage::buyTimesSelector);
    m_buyPopup = popup;
}

void ArenaPlayersPage::buyTimesSelector(engine::Node* sender) {
    auto* popup = dynamic_cast<CCBPagePopupBuyTimes*>(sender);
    if (!popup) return;
    // The popup's selected tag is sent as the number to buy, and m_buyType tells the server which
    // kind of attempts it is for.
    RequestParams params{{"type", std::to_string(m_buyType)}, {"number", std::to_string(popup->getSelectedTag())}};
    Server::request("Arena", "buyTime", std::move(params), this, &ArenaPlayersPage::Arena_buyTimeHandler);
}

void ArenaPlayersPage::Arena_buyTimeHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    PNUserData* user = PNUserData::getInstance();
    // The reply's "mcash" is a change, so it is added to the gold and does not replace it.
    user->addGold(reply["delta"]["mcash"].asDouble());
    takeAttempts(reply[m_attemptsKey]);
    // Only the purchase box goes, not one opened since.
    if (CCBPagePopupBuyTimes* popup = m_buyPopup.get();
        popup && PopupManager::getInstance()->getCurrentPopup() == popup)
        popup->closePopup();
    View::prompt(Lang::getString("712", "buy_success"));
}

// --- another player's team --------------------------------------------------------------------------

void ArenaPlayersPage::askTeamOf(engine::Node* sender) {
    PNJingjiInfo* entry = entryOf(sender);
    if (!entry) return;
    m_touched = entry;
    Server::request("Hero", "getInfo", Server::requestData("userId", entry->userId), this,
                    &ArenaPlayersPage::Hero_getInfoHandler);
}

void ArenaPlayersPage::Hero_getInfoHandler(int code, JsonView reply) {
    // Moved out before the error check, so a failed request does not leave the entry held.
    engine::RefPtr<PNJingjiInfo> touched = std::move(m_touched);
    if (!Server::succeeded(code)) return View::error(code);
    if (!touched) return;
    // The team model is filled before the page is opened; the page itself is passed only the user
    // id.
    OtherTeamModel::getInstance()->parseotherTeamInfo(reply["fightHeroInfo"]);
    OtherTeamModel::getInstance()->parseFriendAndSend(reply);
    Json::Value data;
    data["userId"] = touched->userId;
    View::toPage(kOtherTeamPage, PageData(data));
}

// --- the attempts ---------------------------------------------------------------------------------

void ArenaPlayersPage::takeAttempts(JsonView info) {
    if (!info.exists()) return;
    m_attempts.take(info);
    showLeftTime();
}

void ArenaPlayersPage::showLeftTime() {
    refreshLeftTime();
    // This runs after each reply that has attempts, so m_ticking keeps a running clock from being
    // scheduled again.
    if (m_attempts.counting() && !m_ticking) {
        schedule(&ArenaPlayersPage::tickLeftTime, 1.0f);
        m_ticking = true;
    }
}

void ArenaPlayersPage::tickLeftTime(float) {
    const bool goesOn = m_attempts.tick();
    refreshLeftTime();
    // The clock ends once five attempts are held. Clearing the flag lets showLeftTime() start it
    // again when a later reply brings the count below five.
    if (!goesOn) {
        unschedule(&ArenaPlayersPage::tickLeftTime);
        m_ticking = false;
    }
}

void ArenaPlayersPage::refreshLeftTime() {
    m_attempts.refresh();
    if (auto* label = m_leftTime.get()) label->setString(m_attempts.text());
    // The marks have tags 1 to 5: with 3 attempts the first three show and the last two hide, and
    // with 7 all five show.
    for (int i = 0; i < ArenaAttempts::kRegainCap; ++i) {
        if (engine::Node* icon = getChildByTag(kFirstAttemptIcon + i)) icon->setVisible(m_attempts.count() >= i + 1);
    }
}
