#include "HostileRun.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <typeinfo>

#include <fmt/format.h>

#include "Data/RealmsModel.h"
#include "DesktopPlatform.h"
#include "HostileScreens.h"
#include "LoginRoad.h"
#include "OffscreenGame.h"
#include "StoreSnapshot.h"
#include "TapProbe.h"
#include "engine/HttpClient.h"
#include "frame/PageBase.h"
#include "frame/PageTable.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"
#include "frame/View.h"
#include "net/Server.h"

namespace hostile {

namespace {

/// Frames without a call out after which a screen counts as settled.
constexpr int kQuietFrames = 15;
/// Frames a spinner shown by design, with no call out, is given to go.
constexpr int kSpinnerGrace = 300;
/// The most buttons of one screen tapped, and taps in a row before the page is opened afresh.
constexpr std::size_t kMostButtons = 24;
constexpr std::size_t kMostTapsInARow = 3;
/// How many screens deep a walk goes: the page, then what its taps open, then what theirs open.
constexpr int kDeepestScreen = 3;
/// Frames a way played again is given to send its request.
constexpr int kSendWait = 600;

/// The pages a player passes between a logout and town.
bool isOnTheWayIn(int id) {
    return id == LoginRoad::kLoadingPage || id == LoginRoad::kStoryPage || id == LoginRoad::kFirstHeroPage ||
           id == LoginRoad::kStoryScreen;
}

/// An account without what each login writes afresh (its session key, device, server and time) and
/// the clocks of power and vigour, which run on by themselves: two that agree so hold the same game.
Json::Value withoutClocks(Json::Value account) {
    for (const char* mark : {"hashKey", "udid", "lastServer", "lastLogin"}) account.removeMember(mark);
    for (const char* store : {"power", "vigour"})
        if (account[store].isObject()) account[store].removeMember("at");
    return account;
}

}  // namespace

bool isWayInPage(int page) {
    return page == LoginRoad::kEntryPage || page == LoginRoad::kLoadingPage || page == LoginRoad::kServerList;
}

std::string Request::describe() const {
    std::string way = fmt::format("{} on page {}", name(), road.page);
    for (std::size_t i = 0; i < road.taps.size(); ++i)
        way += fmt::format(" > tap #{} \"{}\"", road.taps[i], road.names[i]);
    return way;
}

HostileRun::HostileRun(game_test::Player& player, game_test::StandIn& standIn, std::string account)
    : m_player(player), m_standIn(standIn), m_account(std::move(account)), m_watch(player, standIn) {}

HostileRun::~HostileRun() = default;

// --- screens --------------------------------------------------------------------------------------

bool HostileRun::open(int page, bool settleAfter) {
    tidy();
    if (!PageTable::find(page)) return false;
    // Left first when shown, so that the page is built afresh as the way to the request first built it.
    leaveIfShown(m_watch, page);
    if (!openAsTable(page)) return false;
    if (settleAfter) settle();
    return true;
}

std::vector<engine::Node*> HostileRun::buttons() const { return TapProbe::tappableButtons(OffscreenGame::topScreen()); }

std::vector<std::string> HostileRun::buttonNames() const {
    std::vector<std::string> names;
    for (engine::Node* b : buttons()) names.push_back(b->getName());
    return names;
}

bool HostileRun::tapAt(const Road& road, std::size_t at) {
    const auto shown = buttons();
    const auto place = static_cast<std::size_t>(road.taps[at]);
    return place < shown.size() && shown[place]->getName() == road.names[at] && tap(shown[place]);
}

bool HostileRun::tapRoad(const Road& road, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (!tapAt(road, i)) return false;
        if (i < road.waited.size() && road.waited[i]) m_watch.longFrames(game_test::CallWatch::kWindow);
        settleAndWaitOutSpinner();
    }
    return true;
}

void HostileRun::settleAndWaitOutSpinner() {
    // A page may keep the spinner up a while by design (a payment checks its balance a few seconds
    // after the platform reports it, and the host reports it over a call of its own, not the game's
    // link): a player waits for it to go before the next tap.
    waitUntil([] { return engine::HttpClient::get().pendingCount() == 0; }, kSpinnerGrace);
    waitUntil([] { return !QxTopLayer::getInstance()->getIsWating(); }, kSpinnerGrace);
    settle();
}

void HostileRun::tidy() {
    putAway(m_watch);
    if (m_strangerIn || isOnTheWayIn(View::currentPageTag())) {
        // A road left half-way, or another player in: the run's own player comes back.
        View::logout(true);
        m_player.game().platform()->setAccount(m_account);
        m_strangerIn = false;
        step();
    }
    if (m_listSpoilt ||
        (View::currentPageTag() == LoginRoad::kEntryPage && !RealmsModel::getInstance()->getPickedItem())) {
        // A spoilt server list may name no server or one that is not there: it is asked for again as at start.
        m_listSpoilt = false;
        View::logout(true);
        step();
        if (View::toPage(LoginRoad::kLoadingPage))
            waitUntil([] { return shown(LoginRoad::kEntryPage); }, LoginRoad::kLoginWait);
    }
    if (View::currentPageTag() == LoginRoad::kEntryPage) {
        settle();
        if (!enterFromEntry() || !playOpening()) fault("login again: showing " + OffscreenGame::describeScreen());
    }
    step();
}

bool HostileRun::playRoad(int road) {
    View::logout(true);
    step();
    if (road == kServerListRoad) {
        m_listSpoilt = m_armed;
        if (!View::toPage(LoginRoad::kLoadingPage)) return false;
    } else if (road == kOpeningRoad) {
        m_strangerIn = true;
        m_player.game().platform()->setAccount(fmt::format("hostile-new-{}", ++m_newPlayers));
    }
    if (!enterFromEntry()) return false;
    return spent() || road != kOpeningRoad || playOpening();
}

bool HostileRun::enterFromEntry() {
    const auto entryShown = [] {
        engine::Node* enter = member("enterBtn");
        return shown(LoginRoad::kEntryPage) && enter && TapProbe::whyNotTappable(enter).empty() && !Server::isBusy();
    };
    // A spoilt reply of a request on the way ends the way there.
    if (!waitUntil([&] { return spent() || entryShown(); }, LoginRoad::kLoginWait)) return false;
    if (spent()) return true;
    step(kQuietFrames);
    if (!tap(member("enterBtn"))) return false;
    return waitUntil(
        [&] {
            return spent() || shown(LoginRoad::kHomePage) || shown(LoginRoad::kStoryPage) ||
                   shown(LoginRoad::kFirstHeroPage);
        },
        LoginRoad::kLoginWait);
}

bool HostileRun::playOpening() {
    // A player whose story was played on elsewhere goes home from wherever it ends.
    const auto reach = [&](int page) {
        return waitUntil([&] { return spent() || shown(page) || shown(LoginRoad::kHomePage); }, LoginRoad::kPageWait);
    };
    if (shown(LoginRoad::kStoryPage)) {
        step(LoginRoad::kStorySettle);  // the story's first save goes out and back
        if (spent()) return true;
        if (!tap(member("passBtn")) || !reach(LoginRoad::kFirstHeroPage)) return false;
        if (spent()) return true;
    }
    if (shown(LoginRoad::kStoryScreen)) {
        if (!tap(member("entry"))) return false;
    } else if (shown(LoginRoad::kFirstHeroPage)) {
        step(LoginRoad::kHeroesFlyIn);
        if (spent()) return true;
        if (!tap(member("enterBtn")) || !reach(LoginRoad::kStoryScreen)) return false;
        if (spent()) return true;
        if (!tap(member("entry"))) return false;
    }
    return reach(LoginRoad::kHomePage);
}

// --- the walk -------------------------------------------------------------------------------------

void HostileRun::walk(const std::vector<int>& pages) {
    if (!m_runStart) m_runStart = accountNow();
    for (int page : pages) {
        if (isRoad(page)) {
            m_watch.guard(fmt::format("the walk of the road {}", page));
            tidy();
            Road road{page, {}, {}, page == kOpeningRoad ? nullptr : accountNow(), storesNow()};
            const std::size_t from = sentSoFar();
            if (playRoad(page)) {
                settle();
                noteRequests(road, from);
            } else {
                fault(fmt::format("the road {} did not come home; showing {}", page, OffscreenGame::describeScreen()));
            }
            tidy();
            continue;
        }
        if (isWayInPage(page)) continue;
        m_watch.guard(fmt::format("the walk of page {}", page));
        walkPage(page);
    }
}

bool HostileRun::reopen(Road& road, const Road& way) {
    tidy();
    road = way;
    road.start = accountNow();
    road.stores = storesNow();
    if (!open(way.page)) return false;
    if (way.taps.empty()) return true;
    return tapRoad(way, way.taps.size());
}

std::string HostileRun::screenKey() const {
    engine::Node* top = OffscreenGame::topScreen();
    std::string key = fmt::format("{} {}", View::currentPageTag(), top ? typeid(*top).name() : "none");
    for (const std::string& name : buttonNames()) key += " " + name;
    return key;
}

void HostileRun::walkPage(int page) {
    // What the last page left is put right first: a way in left half-way (a first hero page) is a
    // logout, and the login that follows is the run's own doing, not a request of this page. The
    // account is as the run found it, so that what a page before spent (a hero sold, a stage swept)
    // is there again.
    tidy();
    // What the last page set going with no call out yet (a payment confirmed a moment after the platform
    // reports it, under the spinner) is waited out, so that its request is not taken for this page's.
    settleAndWaitOutSpinner();
    if (!putBack({page, {}, {}, m_runStart, nullptr})) {
        fault(fmt::format("the account was not put back before page {}; showing {}", page,
                          OffscreenGame::describeScreen()));
        return;
    }
    Road road{page, {}, {}, nullptr, nullptr};
    const std::size_t from = sentSoFar();
    if (!reopen(road, road)) return;
    noteRequests(road, from);
    walkScreen(road, 1);
}

void HostileRun::walkScreen(const Road& way, int depth) {
    if (!m_walkedScreens.insert(screenKey()).second) return;  // met on another way already
    const std::vector<std::string> names = buttonNames();
    const std::size_t count = std::min(names.size(), kMostButtons);
    Road road = way;
    bool fresh = true;
    for (std::size_t i = 0; i < count; ++i) {
        if ((!fresh || road.taps.size() - way.taps.size() >= kMostTapsInARow) && !reopen(road, way)) return;
        const auto shown = buttons();
        if (i >= shown.size() || shown[i]->getName() != names[i]) {
            fresh = false;  // the screen is not the one listed: it is opened afresh for the next button
            continue;
        }
        const PageBase* page = View::currentPage();
        const int pageTag = View::currentPageTag();
        const engine::Node* top = OffscreenGame::topScreen();
        const std::size_t from = sentSoFar();
        if (!tap(shown[i])) {
            fresh = false;
            continue;
        }
        settle();
        road.taps.push_back(static_cast<int>(i));
        road.names.push_back(names[i]);
        fresh = View::currentPage() == page && OffscreenGame::topScreen() == top && buttonNames() == names;
        // Beyond the page's own screen, a tap that leads to another page is not followed: what that page
        // asks for on opening is met where the table opens it, with the stores that page finds there.
        if (depth > 1 && View::currentPageTag() != pageTag) {
            road.waited.push_back(false);
            continue;
        }
        // A tap that opened a popup, or changed the page's own screen (a tab, a choice), is walked on
        // into: what a player does there next asks the server what this screen alone never would.
        const bool popupOpened = PopupManager::getInstance()->getHasPopup() && OffscreenGame::topScreen() != top;
        const bool ownScreen = View::currentPage() == page && OffscreenGame::topScreen() == top;
        const bool deeper = !fresh && depth < kDeepestScreen && (popupOpened || ownScreen) && !buttons().empty();
        bool waited = false;
        if (depth == 1) {
            waited = noteRequests(road, from);
        } else if (noteRequestsThatPlayAgain(road, from)) {
            road.waited.push_back(true);
            // The way was played again to try it: the screen it leads to is reached afresh.
            fresh = false;
            Road again;
            if (deeper && reopen(again, road)) walkScreen(road, depth + 1);
            continue;
        }
        road.waited.push_back(waited);
        if (deeper) walkScreen(road, depth + 1);
    }
}

bool HostileRun::noteRequests(const Road& road, std::size_t from) {
    const auto& sent = m_watch.sent();
    const auto isNew = [&](const game_test::CallWatch::Sent& call) {
        return call.name.find('/') != std::string::npos &&
               std::none_of(m_requests.begin(), m_requests.end(),
                            [&](const Request& r) { return r.name() == call.name; });
    };
    // The step's own requests: what a timer asks for later in the window is not this way's to replay.
    const std::size_t end = sent.size();
    if (std::none_of(sent.begin() + static_cast<std::ptrdiff_t>(from), sent.end(), isNew)) return false;
    m_watch.longFrames(game_test::CallWatch::kWindow);
    settle();
    const std::map<std::string, int> repeated = m_watch.fastRepeats(from);
    for (std::size_t i = from; i < end; ++i) {
        if (!isNew(sent[i])) continue;
        const std::string& name = sent[i].name;
        const auto slash = name.find('/');
        m_requests.push_back({name.substr(0, slash), name.substr(slash + 1), road, i == from, repeated});
    }
    return true;
}

bool HostileRun::noteRequestsThatPlayAgain(const Road& road, std::size_t from) {
    const std::size_t before = m_requests.size();
    noteRequests(road, from);
    if (m_requests.size() == before) return false;
    // A way several screens deep may hang on what the walk met by chance (a list's order, a popup that
    // came once): a request is kept only when its way, played again from its start, sends it again.
    std::vector<Request> met(m_requests.begin() + static_cast<std::ptrdiff_t>(before), m_requests.end());
    m_requests.resize(before);
    for (Request& request : met) {
        if (playsAgain(request)) {
            m_requests.push_back(std::move(request));
        } else {
            std::cout << "hostile way not kept (it did not send its request again): " << request.describe()
                      << std::endl;
        }
    }
    return true;
}

bool HostileRun::startWay(const Road& road) {
    if (!putBack(road)) return false;
    if (!isRoad(road.page) && road.page != LoginRoad::kHomePage && View::currentPageTag() != LoginRoad::kHomePage) {
        // The way starts from the town, not from the page the last one left: leaving that page may
        // settle what it still owed (a prize whose show had not ended), which is no doing of the way,
        // and a popup's tap that leads to the page beneath it would only refresh that page.
        View::toPage(LoginRoad::kHomePage);
        settle();
    }
    return true;
}

bool HostileRun::playsAgain(const Request& request) {
    const Road& road = request.road;
    if (road.taps.empty() || !startWay(road) || !open(road.page) || !tapRoad(road, road.taps.size() - 1)) return false;
    const std::size_t from = sentSoFar();
    if (!tapAt(road, road.taps.size() - 1)) return false;
    const std::string name = request.name();
    const bool sent = waitUntil(
        [&] {
            const auto& sent = m_watch.sent();
            return std::any_of(sent.begin() + static_cast<std::ptrdiff_t>(from), sent.end(),
                               [&](const game_test::CallWatch::Sent& s) { return s.name == name; });
        },
        kSendWait);
    settle();
    return sent;
}

// --- the replay -----------------------------------------------------------------------------------

std::shared_ptr<const Json::Value> HostileRun::accountNow() const {
    return std::make_shared<const Json::Value>(m_standIn.account(m_account));
}

std::shared_ptr<const Json::Value> HostileRun::storesNow() {
    return std::make_shared<const Json::Value>(StoreSnapshot::take());
}

bool HostileRun::putBack(const Road& road) {
    if (!road.start) return true;
    tidy();
    const Json::Value now = m_standIn.account(m_account);
    const bool accountKept = withoutClocks(now) == withoutClocks(*road.start);
    if (accountKept && (!road.stores || StoreSnapshot::take() == *road.stores)) return true;
    if (!accountKept) {
        // The session in use holds until the new login: the client's calls meanwhile are not refused.
        Json::Value doc = *road.start;
        doc["hashKey"] = now["hashKey"];
        if (!m_standIn.putAccount(m_account, doc)) return false;
    }
    View::logout(true);
    step();
    tidy();
    return shown(LoginRoad::kHomePage) && settle();
}

void HostileRun::replay(const Request& request, const std::string& kind, std::uint64_t seed) {
    m_current = request.describe() + ", reply " + kind + ", seed " + std::to_string(seed);
    m_watch.guard(m_current);
    ++m_planned;
    const Road& road = request.road;
    const std::size_t last = road.taps.size();
    const bool duringOpening = last == 0;
    if (!startWay(road)) return missed("the account was not put back; showing " + OffscreenGame::describeScreen());
    // Watched from the arming on: the same request sent while the way there is played is not the spoilt one.
    auto arm = [&] {
        m_armed = true;
        m_watch.arm(request.module, request.action, kind, seed);
    };
    const auto disarm = [&] {
        m_watch.disarm();
        m_armed = false;
    };
    Json::Value before;
    std::size_t from = sentSoFar();
    if (isRoad(road.page)) {
        tidy();
        before = StoreSnapshot::take();
        from = sentSoFar();
        arm();
        if (!playRoad(road.page) && !spent()) {
            disarm();
            const std::string screen = OffscreenGame::describeScreen();
            tidy();
            return missed("the road did not come to the spoilt request; showing " + screen);
        }
    } else if (duringOpening) {
        tidy();
        leaveIfShown(m_watch, road.page);
        before = StoreSnapshot::take();
        from = sentSoFar();
        arm();
        if (!open(road.page, false)) {
            disarm();
            return missed("the page did not open");
        }
    } else {
        if (!open(road.page) || !tapRoad(road, last - 1)) {
            return missed("the way to the last tap is gone; showing " + OffscreenGame::describeScreen());
        }
        before = StoreSnapshot::take();
        from = sentSoFar();
        arm();
        if (!tapAt(road, last - 1)) {
            disarm();
            return missed("the last tap could not be made; showing " + OffscreenGame::describeScreen());
        }
    }
    pumpAndCheck(request, from, before);
}

void HostileRun::pumpAndCheck(const Request& request, std::size_t from, const Json::Value& beforeStep) {
    if (!m_watch.waitForTheCall()) {
        // Not sent this time (the screen came otherwise): the tampering is taken back, unspent.
        m_watch.disarm();
        m_armed = false;
        missed("the request did not go out; showing " + OffscreenGame::describeScreen());
        settle();
        return;
    }
    ++m_delivered;
    // A road's logout empties the stores: they are compared from the held reply on.
    const bool fromStep = request.firstOfStep && !isRoad(request.road.page);
    for (const std::string& what :
         m_watch.check(from, fromStep ? &beforeStep : nullptr, &request.repeatedInWalk, "the walk"))
        fault(what);
    m_armed = false;
    tidy();
}

void HostileRun::missed(const std::string& why) {
    m_notReached.push_back(m_current + ": " + why);
    std::cout << "hostile not reached: " << m_notReached.back() << std::endl;
}

void HostileRun::fault(const std::string& what) {
    m_faults.push_back(m_current + ": " + what);
    std::cout << "hostile fault: " << m_faults.back() << std::endl;
}

}  // namespace hostile
