#pragma once
/// The game played against a hostile server. First a walk: each page of a list is opened as the page
/// table opens it and each of its visible buttons is tapped once, and so are those of a popup or a
/// screen of its own that a tap opens, a few screens deep; every request sent is noted with the way
/// that led to it. Then, for a noted request, a replay: the same way again with the stand-in
/// told to spoil that one reply, frames pumped for a bounded time, and what must hold afterwards checked:
/// the frame loop went on, no request came again sooner than the page timer that asks for it, no spinner, lock or
/// orphaned cover stayed, and a refusal changed no store. Every breach is kept as a fault line.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <json/value.h>

#include "CallWatch.h"
#include "HostileScreens.h"
#include "Player.h"
#include "StandIn.h"

namespace hostile {

/// The pages a road names when it is not a page of the table but a way in. The login road: a logout,
/// then the entry page's enter button. The server-list road: a logout, then the loading page as at
/// start, which asks for the server list, then the enter button. The opening road: a logout, another
/// (new) player on the platform, the enter button and the new player's story, first hero and way
/// into town.
constexpr int kLoginRoad = 793;
constexpr int kServerListRoad = 799;
constexpr int kOpeningRoad = 792;
[[nodiscard]] constexpr bool isRoad(int page) {
    return page == kLoginRoad || page == kServerListRoad || page == kOpeningRoad;
}

/// The pages of the table that the ways in show (the entry, loading and server-list pages): walked as
/// the roads, not opened on their own.
[[nodiscard]] bool isWayInPage(int page);

/// The way to a request: the page opened, then the buttons tapped on it in turn (by their place among
/// the page's tappable buttons, and their names, so that a screen that changed is noticed).

struct Road {
    int page = 0;
    std::vector<int> taps;
    std::vector<std::string> names;
    /// The run's account as the stand-in kept it when the road was begun: put back before the road is
    /// played again, so that a one-off the walk used up (a thing claimed, a stage swept, a first
    /// reward) is there to be done again. None for a road played as another player.
    std::shared_ptr<const Json::Value> start;
    /// What the client's stores held then: a spoilt reply the stand-in acted on as it should (the
    /// account unchanged) may still have emptied or bent them, and the next replay must find them whole.
    std::shared_ptr<const Json::Value> stores;
    /// For each tap, whether the walk ran on through the window in which repeats are watched after it
    /// (it does after a step that met new requests): played again, the way lets the same time pass, so
    /// that what a page does a while after a tap (a payment's balance check) is over again as well.
    std::vector<bool> waited;
};

struct Request {
    std::string module;
    std::string action;
    Road road;
    /// Whether it was the first request of its step (the opening or the last tap of the road), so that
    /// a snapshot before the step shows what the client did on its own before the reply.
    bool firstOfStep = false;
    /// How often the walk itself sent a request again within its period in that step (a page
    /// that asks twice on opening): so many are not the spoilt reply's doing.
    std::map<std::string, int> repeatedInWalk;

    [[nodiscard]] std::string name() const { return module + "/" + action; }
    [[nodiscard]] std::string describe() const;
};

class HostileRun {
public:
    /// `account` is the player the run plays as; the opening road lets other players in for a while.
    HostileRun(game_test::Player& player, game_test::StandIn& standIn, std::string account);
    ~HostileRun();
    HostileRun(const HostileRun&) = delete;
    HostileRun& operator=(const HostileRun&) = delete;

    /// Opens each page and taps its buttons; the requests first met on the way are added.
    void walk(const std::vector<int>& pages);
    [[nodiscard]] const std::vector<Request>& requests() const { return m_requests; }

    /// Plays the request's road again with its reply spoilt as `kind` says, then checks.
    void replay(const Request& request, const std::string& kind, std::uint64_t seed);

    [[nodiscard]] const std::vector<std::string>& faults() const { return m_faults; }
    /// The tamperings asked for, and those whose spoilt reply went out and was checked.
    [[nodiscard]] int planned() const { return m_planned; }
    [[nodiscard]] int delivered() const { return m_delivered; }
    /// Each tampering whose request did not go out again, with why.
    [[nodiscard]] const std::vector<std::string>& notReached() const { return m_notReached; }

private:
    // Stepping, with every call sent noted.
    void step(int frames = 1) { m_watch.step(frames); }
    bool settle() { return m_watch.settle(); }
    bool waitUntil(const std::function<bool()>& done, int maxFrames) { return m_watch.waitUntil(done, maxFrames); }
    [[nodiscard]] std::size_t sentSoFar() const { return m_watch.sent().size(); }

    // Screens.
    /// Opens the page as the page table does; without settling when a reply of its opening is held.
    bool open(int page, bool settleAfter = true);
    std::vector<engine::Node*> buttons() const;
    std::vector<std::string> buttonNames() const;
    /// A tap through the real touch dispatch; false when a player could not tap it.
    bool tap(engine::Node* node) { return hostile::tap(m_watch, node); }
    /// The road's tap `at`, if the button is still there under its name.
    bool tapAt(const Road& road, std::size_t at);
    /// The first `count` taps of the road, each followed by the time the walk let pass after it.
    bool tapRoad(const Road& road, std::size_t count);
    /// Waits until the spinner is gone and the calls are over, as a player does before the next tap.
    void settleAndWaitOutSpinner();
    /// Popups, reward shows and locks put away, and the player logged in again after a logout.
    void tidy();

    /// Plays a road to its end (home); true once there, or once the spoilt request has gone out.
    bool playRoad(int road);
    /// From the entry page through its enter button to the first page of the game.
    bool enterFromEntry();
    /// A new player's story, first hero and way into town, to the home page.
    bool playOpening();
    /// The run's account as the stand-in keeps it now.
    [[nodiscard]] std::shared_ptr<const Json::Value> accountNow() const;
    /// The client's stores as they hold now.
    [[nodiscard]] static std::shared_ptr<const Json::Value> storesNow();
    /// The road's account put back when the game has moved it on since, and the player logged in
    /// again when either it or the client's stores moved, so that they hold it again; false when that
    /// failed.
    bool putBack(const Road& road);
    /// Whether the spoilt request has gone out.
    [[nodiscard]] bool spent() const { return m_watch.spent(); }

    // The walk.
    void walkPage(int page);
    /// Taps each button of the screen `way` leads to once, and walks on into a screen that a tap opens.
    void walkScreen(const Road& way, int depth);
    /// `road` becomes `way` played afresh from its page, with the account and stores it starts from
    /// noted; false when the way is no longer there.
    bool reopen(Road& road, const Road& way);
    /// What tells one screen from another: the page, the class of what is on top and its buttons.
    [[nodiscard]] std::string screenKey() const;
    /// Notes the requests first met since `from`; when there are any, the game's time runs on as long
    /// as it does after a spoilt reply, so that what the way asks again by itself is counted over the
    /// same window.
    /// Notes the requests first met since `from`; true when there were any (the window was run then).
    bool noteRequests(const Road& road, std::size_t from);
    /// Notes the requests first met since `from`, keeping only those whose way sends them again when
    /// it is played once more; true when there were any (the screen has moved on then).
    bool noteRequestsThatPlayAgain(const Road& road, std::size_t from);
    /// Whether the request's way, played again from its start, sends it again.
    bool playsAgain(const Request& request);
    /// The way's account put back (the player logged in again if need be) and the player in town
    /// unless the way starts elsewhere; false when the account could not be put back.
    bool startWay(const Road& road);

    // The replay.
    void pumpAndCheck(const Request& request, std::size_t from, const Json::Value& beforeStep);
    void fault(const std::string& what);
    void missed(const std::string& why);

    game_test::Player& m_player;
    game_test::StandIn& m_standIn;
    std::string m_account;
    /// Set while another player than the run's own is in, or the server list may be a spoilt one.
    bool m_strangerIn = false;
    bool m_listSpoilt = false;
    int m_newPlayers = 0;
    std::vector<Request> m_requests;
    /// The account as the walk began: each page's walk starts from it.
    std::shared_ptr<const Json::Value> m_runStart;
    std::set<std::string> m_walkedScreens;
    /// Set while a spoilt reply is armed.
    bool m_armed = false;
    std::string m_current;
    std::vector<std::string> m_faults;
    int m_planned = 0;
    int m_delivered = 0;
    std::vector<std::string> m_notReached;
    game_test::CallWatch m_watch;
};

}  // namespace hostile
