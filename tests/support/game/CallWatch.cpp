#include "CallWatch.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "OffscreenGame.h"
#include "Pages/Activity/CCBPageHomeActivityDevilBase.h"
#include "Pages/Activity/CCBPageHomeActivityDevilEntry.h"
#include "Pages/Market/CCBPageMarketHero.h"
#include "Player.h"
#include "ScreenChecks.h"
#include "StandIn.h"
#include "StoreSnapshot.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Time.h"
#include "frame/QxTopLayer.h"
#include "frame/View.h"
#include "net/ServerCall.h"

namespace game_test {

namespace {

constexpr double kFrame = OffscreenGame::kFrameTime;
constexpr double kLongFrame = 0.25;
/// Frames without a call out after which a screen counts as settled, and the most a settling may take.
constexpr int kQuietFrames = 15;
constexpr int kMostSettleFrames = 900;
/// Frames given to a spoilt request to go out, and to its held reply to be seen held.
constexpr int kSendWait = 600;
constexpr int kHeldWait = 300;
/// Frames a spinner shown by design, with no call out, is given to go.
constexpr int kSpinnerGrace = 300;
/// How long the game's time runs on while a reply is held past its time-out.
constexpr double kPastTimeout = Server::kTimeoutSeconds + 5;

}  // namespace

CallWatch::CallWatch(Player& player, StandIn& standIn)
    : m_player(&player), m_standIn(standIn), m_sentCount(Server::sentCount()), m_presenter(Server::presenter()) {
    // A call is noted as it goes out: the link shows its spinner for each call it sends, with the
    // call in flight. Looked at after a frame instead, a call sent and answered within one frame
    // (one sent while a page is built, and the frame that waits for its reply) would go unnamed.
    Server::Presenter watching = m_presenter;
    watching.waiting = [this, shown = m_presenter.waiting] {
        if (shown) shown();
        note();
    };
    Server::setPresenter(std::move(watching));
}

CallWatch::~CallWatch() { Server::setPresenter(m_presenter); }

double CallWatch::repeatPeriod(const std::string& request, const engine::Ref* asker) {
    // The pages whose timers ask the server again: the demon boss pages ask for the fight's state every
    // few seconds, its lobby asks once its second-by-second countdown to the opening has run out, and
    // the hero market asks for its draws again, once a second at most, while a countdown the server
    // keeps at nought has run out.
    if (request == "Activity_Devil/getDetail") {
        if (dynamic_cast<const CCBPageHomeActivityDevilEntry*>(asker)) return CCBPageHomeActivityDevilEntry::kTick;
        if (dynamic_cast<const CCBPageHomeActivityDevilBase*>(asker)) return CCBPageHomeActivityDevilBase::kDetailEvery;
    }
    if (request == "Market_Lottery/getDetail" && dynamic_cast<const CCBPageMarketHero*>(asker))
        return CCBPageMarketHero::kTickSeconds;
    return std::numeric_limits<double>::infinity();
}

// --- stepping -------------------------------------------------------------------------------------

void CallWatch::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_player->step();
        m_seconds += kFrame;
        note();
        if (m_watchdog) m_watchdog->beat();
    }
}

void CallWatch::longFrames(double seconds) {
    for (double passed = 0; passed < seconds; passed += kLongFrame) {
        engine::Clock::advance(kLongFrame);
        engine::Director::get().frame(kLongFrame);
        m_seconds += kLongFrame;
        note();
        if (m_watchdog) m_watchdog->beat();
    }
}

void CallWatch::frameStepped() {
    m_seconds += kFrame;
    note();
}

std::uint64_t CallWatch::askerId(const engine::Ref* asker) {
    if (!asker) return 0;
    // An address is one asker only while it lives: a page built where a gone one stood is another.
    auto& known = m_askers[asker];
    if (known.second == 0 || known.first.expired()) known = {engine::WeakPtr<const engine::Ref>(asker), ++m_lastAsker};
    return known.second;
}

void CallWatch::note() {
    const std::uint64_t count = Server::sentCount();
    const ServerCall* call = Server::inFlight();
    // The spinner is also shown as the link starts on its queue, before a call is in flight.
    if (count != m_sentCount && call) {
        const int tag = View::currentPageTag();
        const double never = std::numeric_limits<double>::infinity();
        for (std::uint64_t i = m_sentCount + 1; i < count; ++i)
            m_sent.push_back({"(unsent)", m_seconds, m_seconds, 0, tag, never});
        // The asker lives while its call is out: what it is is looked at now.
        std::string name = call->module() + "/" + call->action();
        const double period = repeatPeriod(name, call->asker());
        const auto waited = m_queuedSince.find(call);
        const double asked = waited == m_queuedSince.end() ? m_seconds : waited->second;
        m_sent.push_back({std::move(name), m_seconds, asked, askerId(call->asker()), tag, period});
        m_sentCount = count;
        if (!m_module.empty() && !m_tamperedSerial && call->module() == m_module && call->action() == m_action)
            m_tamperedSerial = count;
    }
    // What waits in the queue now, each call with when it was first seen there (a call gone from the
    // queue is forgotten, so an address used again is a new call).
    std::map<const ServerCall*, double> queued;
    for (std::size_t i = 0; const ServerCall* waiting = Server::queued(i); ++i) {
        const auto known = m_queuedSince.find(waiting);
        queued[waiting] = known == m_queuedSince.end() ? m_seconds : known->second;
    }
    m_queuedSince = std::move(queued);
}

bool CallWatch::settle() {
    int quiet = 0;
    for (int i = 0; i < kMostSettleFrames && quiet < kQuietFrames; ++i) {
        step();
        const bool downloading = m_awaitDownloads && engine::HttpClient::get().pendingCount() > 0;
        quiet = Server::isBusy() || Server::queuedCount() > 0 || downloading ? 0 : quiet + 1;
    }
    return quiet >= kQuietFrames;
}

bool CallWatch::waitUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        step();
    }
    return done();
}

void CallWatch::guard(const std::string& what) {
    if (!m_watchdog) m_watchdog = std::make_unique<Watchdog>(kHang);
    m_watchdog->playing(what);
}

// --- repeats --------------------------------------------------------------------------------------

std::map<std::string, int> CallWatch::fastRepeats(std::size_t from) const {
    std::map<std::pair<std::string, std::uint64_t>, double> last;
    std::map<std::string, int> repeats;
    for (std::size_t i = from; i < m_sent.size(); ++i) {
        const Sent& sent = m_sent[i];
        // A call whose reply nobody reads (the guide's position as it moves on) is no one's to repeat:
        // no spoilt reply can make it go again.
        if (sent.asker == 0) continue;
        const auto key = std::make_pair(sent.name, sent.asker);
        // A timer that fires on the frame its period ends is on time: half a frame is left for the sum of
        // frame times, which never quite makes the period.
        if (auto it = last.find(key); it != last.end() && sent.asked - it->second < sent.period - kFrame / 2)
            ++repeats[sent.name];
        last[key] = sent.asked;
    }
    return repeats;
}

std::string CallWatch::sendTimes(const std::string& name, std::size_t from) const {
    std::string times;
    for (std::size_t i = from; i < m_sent.size(); ++i) {
        const Sent& sent = m_sent[i];
        if (sent.name != name) continue;
        const std::string within = std::isinf(sent.period) ? "none" : fmt::format("{} s", sent.period);
        const double start = m_sent[from].seconds;
        const std::string waited =
            sent.asked < sent.seconds ? fmt::format(", asked at {:.2f}", sent.asked - start) : std::string();
        times += fmt::format(" {:.2f} (page {}, timer {}{})", sent.seconds - start, sent.pageTag, within, waited);
    }
    return times;
}

std::vector<std::string> CallWatch::leftOnScreen() {
    std::vector<std::string> faults;
    // A page may keep the spinner up a few seconds by design (a payment waits before it asks for the
    // balance): the spinner must be gone once they are over.
    waitUntil([] { return !QxTopLayer::getInstance()->getIsWating(); }, kSpinnerGrace);
    if (ScreenChecks::spinnerLeft()) faults.emplace_back("the spinner stayed");
    if (ScreenChecks::lockLeft()) faults.emplace_back("the touch lock stayed");
    for (const std::string& cover : ScreenChecks::orphanCovers()) faults.push_back(cover);
    return faults;
}

// --- the spoilt reply -----------------------------------------------------------------------------

void CallWatch::arm(const std::string& module, const std::string& action, const std::string& kind, std::uint64_t seed) {
    m_module = module;
    m_action = action;
    m_kind = kind;
    m_tamperedSerial = 0;
    if (kind == "none") return;
    if (kind == "refuse") m_standIn.hold(module, action);
    m_standIn.tamper(module, action, kind, seed);
}

void CallWatch::disarm() {
    if (m_module.empty()) return;
    if (m_kind != "none") {
        m_standIn.tamper(m_module, m_action, m_kind, 0, 0, 0);
        if (m_kind == "refuse") m_standIn.release(m_module, m_action);
    }
    m_module.clear();
    m_action.clear();
}

bool CallWatch::waitForTheCall() {
    return waitUntil([&] { return m_tamperedSerial != 0; }, kSendWait);
}

std::vector<std::string> CallWatch::check(std::size_t from, const Json::Value* before,
                                          const std::map<std::string, int>* allowance, const std::string& allowanceFrom,
                                          const Json::Value* orEarlier) {
    std::vector<std::string> faults;
    // One call is out at a time: the spoilt one is done once none is out or a later one is.
    const auto handled = [this] { return !Server::inFlight() || Server::sentCount() != m_tamperedSerial; };
    if (m_kind == "refuse") {
        waitUntil([&] { return m_standIn.heldCount(m_module, m_action) > 0; }, kHeldWait);
        const Json::Value stores = before ? *before : StoreSnapshot::take();
        m_standIn.release(m_module, m_action);
        if (!waitUntil(handled, kSendWait)) faults.emplace_back("the refused reply was never handled");
        const Json::Value after = StoreSnapshot::take();
        const std::string changed = StoreSnapshot::difference(stores, after);
        if (!changed.empty() && !(orEarlier && StoreSnapshot::difference(*orEarlier, after).empty()))
            faults.push_back("a store changed: " + changed);
    } else if (m_kind == "timeout") {
        longFrames(kPastTimeout);
        if (!handled()) faults.emplace_back("the call outlived its time-out");
        m_standIn.release(m_module, m_action);
    } else if (!waitUntil(handled, kSendWait)) {
        faults.emplace_back("the reply was never handled");
    }
    // Half a minute of the game's time: a page that asks again on a slow timer of its own shows here.
    longFrames(kWindow);
    if (!settle()) faults.emplace_back("the calls never ended");
    step(kQuietFrames);
    if (allowance) {
        for (const auto& [name, count] : fastRepeats(from)) {
            const auto allowed = allowance->find(name);
            const int most = allowed == allowance->end() ? 0 : allowed->second;
            if (count <= most) continue;
            faults.push_back(fmt::format("{} went again too soon {} times ({}: {}); sent at{}", name, count,
                                         allowanceFrom, most, sendTimes(name, from)));
        }
    }
    for (std::string& left : leftOnScreen()) faults.push_back(std::move(left));
    m_module.clear();
    m_action.clear();
    return faults;
}

}  // namespace game_test
