#pragma once
/// The watch over the game's calls while one reply is spoilt, and what must hold once it is in. Every
/// call is noted as it goes out, with who asked and how soon that asker may ask again. Armed with a
/// request and a way to spoil it, the watch has the stand-in spoil its next reply (held back first when
/// it is a refusal); once that call has gone out, `check` steps the game on: it waits for the reply to
/// be handled (for a refusal, with the stores read while the reply is held and compared after; for a
/// time-out, with the game's time run on past the link's limit), plays half a minute of the game's time
/// in quarter-second frames so that a slow retry shows, and then looks for a spinner, a lock or a cover
/// that stayed. The hostile walk's replays and the journeys' spoiler both play their checks here.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "Watchdog.h"
#include "engine/Ref.h"
#include "net/Server.h"

namespace game_test {

class Player;
class StandIn;

class CallWatch {
public:
    /// Game seconds after a spoilt reply in which a request asked again is watched; the walk that
    /// measures what a way asks again by itself watches as long.
    static constexpr double kWindow = 30;
    /// Real time a frame may take before the loop counts as hung (a loaded machine is slow).
    static constexpr std::chrono::seconds kHang{120};

    struct Sent {
        std::string name;
        /// When it went out, and when it was asked for: a call asked while another is out waits in the
        /// queue, and a timer counts from the asking.
        double seconds;
        double asked;
        /// Who asked (a repeat is one page asking again, not the next page asking as it opens; 0 for a
        /// call whose reply nobody reads), and the page shown as it went out.
        std::uint64_t asker;
        int pageTag;
        /// How soon that asker may ask for it again.
        double period;
    };

    /// How soon a request may go out again from the one who asked for it: the period of the page timer
    /// that asks for it again, or, for a request no timer asks for, never within one step (a second call
    /// is then the page's own doing, not a timer's).
    [[nodiscard]] static double repeatPeriod(const std::string& request, const engine::Ref* asker);

    CallWatch(Player& player, StandIn& standIn);
    ~CallWatch();
    CallWatch(const CallWatch&) = delete;
    CallWatch& operator=(const CallWatch&) = delete;

    /// The watch steps this player's game from now on (a journey may play a second game after the first).
    void follow(Player& player) { m_player = &player; }

    // Stepping, with every call sent noted.
    void step(int frames = 1);
    /// Frames of a quarter second: the game's time passes quickly while a reply is held back.
    void longFrames(double seconds);
    /// A frame the watch did not step itself has passed (a journey's own).
    void frameStepped();
    /// Steps until no call is out or queued for a while (nor a content download, once `awaitDownloads`
    /// asked for it); false when that never came.
    bool settle();
    /// Settling waits for content downloads in flight too, from now on.
    void awaitDownloads() { m_awaitDownloads = true; }
    bool waitUntil(const std::function<bool()>& done, int maxFrames);
    /// Notes a call that has just gone out.
    void note();
    /// Hangs are watched from now on, with `what` named when one comes.
    void guard(const std::string& what);

    [[nodiscard]] const std::vector<Sent>& sent() const { return m_sent; }
    [[nodiscard]] double seconds() const { return m_seconds; }
    /// How often each request was asked again by the same asker within its period among the sends since `from`.
    [[nodiscard]] std::map<std::string, int> fastRepeats(std::size_t from) const;
    /// When each send of `name` since `from` went out, with its page and timer.
    [[nodiscard]] std::string sendTimes(const std::string& name, std::size_t from) const;
    /// What stayed on the screen that should have gone: a spinner (given a few seconds first, as a page
    /// may keep it up by design), the touch lock, orphaned covers.
    [[nodiscard]] std::vector<std::string> leftOnScreen();

    /// The next reply of the request is spoilt as `kind` says ("none" leaves it true).
    void arm(const std::string& module, const std::string& action, const std::string& kind, std::uint64_t seed);
    /// The spoiling taken back, unspent or not.
    void disarm();
    /// Whether the spoilt request has gone out.
    [[nodiscard]] bool spent() const { return !m_module.empty() && m_tamperedSerial != 0; }
    /// Steps until the spoilt request has gone out; false when it did not.
    bool waitForTheCall();
    /// Plays on from the spoilt call gone out and returns what did not hold. `before` is what the stores
    /// held before the step that sent the call, when the caller knows it; else they are read while a
    /// refused reply is held. `orEarlier`, when given, is what they held a frame before the call went
    /// out: a refusal may also put back what the client changed as it asked (a mark it set at once). A
    /// request asked again too soon is a fault past the counts in `allowance`; with none, the caller
    /// judges the repeats itself (by `fastRepeats(from)`).
    std::vector<std::string> check(std::size_t from, const Json::Value* before,
                                   const std::map<std::string, int>* allowance, const std::string& allowanceFrom,
                                   const Json::Value* orEarlier = nullptr);

private:
    /// A number for the asker that no other object gets, even one built later at its address.
    std::uint64_t askerId(const engine::Ref* asker);

    Player* m_player;
    StandIn& m_standIn;
    std::vector<Sent> m_sent;
    std::uint64_t m_sentCount = 0;
    double m_seconds = 0;
    /// The request being spoilt, and its call once sent.
    std::string m_module, m_action, m_kind;
    std::uint64_t m_tamperedSerial = 0;
    /// The calls waiting in the link's queue, with when each was first seen there.
    std::map<const ServerCall*, double> m_queuedSince;
    bool m_awaitDownloads = false;
    std::map<const engine::Ref*, std::pair<engine::WeakPtr<const engine::Ref>, std::uint64_t>> m_askers;
    std::uint64_t m_lastAsker = 0;
    std::unique_ptr<Watchdog> m_watchdog;
    /// What the link showed before the watch began.
    Server::Presenter m_presenter;
};

}  // namespace game_test
