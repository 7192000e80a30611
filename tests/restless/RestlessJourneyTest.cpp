// A restless player on each account, the veteran and a new player on the guide: random inputs
// against replies that come late, and every so often a look at whether the screen still has a way
// out. A short run by default; PELNO_LONG=1 plays the long one, PELNO_INPUTS sets the count and
// PELNO_SEED plays a printed seed again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "DesktopPlatform.h"
#include "OffscreenGame.h"
#include "Player.h"
#include "RestlessPlayer.h"
#include "StandIn.h"
#include "Tutorial/PlayerGuider.h"
#include "Tutorial/TutorialManager.h"
#include "WayOut.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "frame/View.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define RESTLESS_DEATH_CALLBACK 1
#endif

using game_test::Player;
using game_test::StandIn;
using restless::RestlessPlayer;
using restless::WayOut;

namespace {

constexpr long kShortInputs = 1200;
/// Per account: the two accounts together make the long run's hundred thousand.
constexpr long kLongInputs = 50000;
constexpr long kCheckEvery = 100;
constexpr long kEscapeEvery = 2500;
constexpr long kProgressEvery = 5000;
/// Game time a screen with no control is given to bring one on its own: longer than a battle.
constexpr int kPatienceSeconds = 150;
constexpr int kFramesPerSecond = 60;
/// What the desktop platform notes when the game asks it to quit.
constexpr const char* kExitNotice = "platform exit";
/// The account that starts with everything open; every other one starts on the guide.
constexpr const char* kVeteran = "veteran";
/// Trapped screens a run records before it stops.
constexpr int kMostFaults = 12;
/// A run this long on a new account walks the whole guide: a step never shown is a guide that
/// waits for something the player cannot give it, even when the screen still has a way out.
constexpr long kGuideWithin = 10000;
/// What the guide writes to the log as it shows a step.
constexpr std::string_view kStepShown = "currentStepName in tutorial is ";

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
/// A small window: drawing is most of a frame's cost, and the run is about touches, not pixels.
constexpr int kWindowWidth = 240;
constexpr int kWindowHeight = 400;

std::uint64_t seedToPlay() {
    if (const char* given = std::getenv("PELNO_SEED"); given && *given) return std::strtoull(given, nullptr, 10);
    return std::random_device{}();
}

long inputsToPlay() {
    if (const char* given = std::getenv("PELNO_INPUTS"); given && *given) return std::strtol(given, nullptr, 10);
    const char* longRun = std::getenv("PELNO_LONG");
    return longRun && std::string(longRun) == "1" ? kLongInputs : kShortInputs;
}

/// The stand-in delays every reply for stretches of the run: now none, now a little, now past the
/// point where the game tells the player that the server is slow.
class SlowReplies {
public:
    SlowReplies(StandIn& standIn, std::uint64_t seed) : m_standIn(standIn), m_random(seed) {}
    ~SlowReplies() { m_standIn.tamper("*", "*", "delay", 0, 0, 0); }
    SlowReplies(const SlowReplies&) = delete;
    SlowReplies& operator=(const SlowReplies&) = delete;

    void before(long input) {
        if (input < m_until) return;
        m_until = input + between(kStretchLow, kStretchHigh);
        const int mode = between(1, 100);
        if (mode <= kNonePercent) {
            m_standIn.tamper("*", "*", "delay", 0, 0, 0);
        } else if (mode <= kNonePercent + kLittlePercent) {
            m_standIn.tamper("*", "*", "delay", 0, between(kLittleLowMs, kLittleHighMs), kEvery);
        } else {
            m_standIn.tamper("*", "*", "delay", 0, between(kSlowLowMs, kSlowHighMs), between(1, kMostSlow));
        }
        ++m_stretches;
    }
    [[nodiscard]] long stretches() const { return m_stretches; }

private:
    static constexpr int kStretchLow = 30;
    static constexpr int kStretchHigh = 300;
    static constexpr int kNonePercent = 50;
    static constexpr int kLittlePercent = 42;
    static constexpr int kLittleLowMs = 20;
    static constexpr int kLittleHighMs = 300;
    /// Past the game's fifteen seconds of patience.
    static constexpr int kSlowLowMs = 6000;
    static constexpr int kSlowHighMs = 16000;
    static constexpr int kMostSlow = 1;
    static constexpr int kEvery = -1;

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    StandIn& m_standIn;
    std::mt19937_64 m_random;
    long m_until = 0;
    long m_stretches = 0;
};

/// Missing things and errors the run meets are counted and listed at its end instead of failing
/// it at once: the run looks for crashes and trapped screens, and wanders where no journey goes.
class FaultLog {
public:
    FaultLog() {
        m_previous = engine::setLogSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error || text.starts_with("missing:")) {
                ++m_lines[std::string(text)];
                return;
            }
            if (m_previous) m_previous(level, text);
        });
    }
    ~FaultLog() { engine::setLogSink(m_previous); }
    FaultLog(const FaultLog&) = delete;
    FaultLog& operator=(const FaultLog&) = delete;

    [[nodiscard]] std::string summary() const {
        std::string out;
        for (const auto& [line, times] : m_lines) out += fmt::format("  {} x {}\n", times, line);
        return out;
    }

private:
    engine::LogSink m_previous;
    std::map<std::string, long> m_lines;
};

/// The player guide's steps shown in a run, by name.
class GuideSteps {
public:
    GuideSteps() {
        m_previous = engine::setLogSink([this](engine::LogLevel level, std::string_view text) {
            if (text.starts_with(kStepShown)) m_shown.emplace(text.substr(kStepShown.size()));
            if (m_previous) m_previous(level, text);
        });
    }
    ~GuideSteps() { engine::setLogSink(m_previous); }
    GuideSteps(const GuideSteps&) = delete;
    GuideSteps& operator=(const GuideSteps&) = delete;

    /// The steps of the guide never shown, in the guide's order.
    [[nodiscard]] std::vector<std::string> never() const {
        std::vector<std::string> out;
        for (const std::string& step : PlayerGuider().getStepVector())
            if (!m_shown.contains(step)) out.push_back(step);
        return out;
    }
    [[nodiscard]] std::size_t shown() const { return m_shown.size(); }

private:
    engine::LogSink m_previous;
    std::set<std::string, std::less<>> m_shown;
};

#ifdef RESTLESS_DEATH_CALLBACK
const RestlessPlayer* g_dying = nullptr;
void printTrailOnDeath() {
    if (g_dying) std::cerr << "[restless] the last inputs before the crash:\n" << g_dying->trail() << std::flush;
}
#endif

class RestlessJourney : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(standIn.running()); }

    void playAs(const std::string& account) {
        const std::uint64_t seed = seedToPlay();
        const long inputs = inputsToPlay();
        std::cout << fmt::format("[restless] {}: seed {}, {} inputs (PELNO_SEED={} plays it again)", account, seed,
                                 inputs, seed)
                  << std::endl;
        RecordProperty("seed", std::to_string(seed));
        FaultLog faults;
        GuideSteps steps;
        ASSERT_TRUE(player.loginAs(account));
        RestlessPlayer restless(player, seed);
        SlowReplies slow(standIn, seed + 1);
#ifdef RESTLESS_DEATH_CALLBACK
        g_dying = &restless;
        __sanitizer_set_death_callback(printTrailOnDeath);
#endif
        const auto started = std::chrono::steady_clock::now();
        const std::size_t framesBefore = engine::Director::get().framesDrawn();
        long played = 0;
        std::size_t exitsSeen = 0;
        while (played < inputs) {
            slow.before(played);
            restless.play();
            ++played;
            // The settings page can quit the game; the player starts it again, at the entry page.
            if (const std::size_t exits = exitsOf(player); exits > exitsSeen) {
                exitsSeen = exits;
                if (!recoverByLogout(restless)) break;
            }
            const bool trapped = (played % kCheckEvery == 0 && !hasWayOut(restless, played, seed)) ||
                                 (played % kEscapeEvery == 0 && !reachesTown(restless, played, seed));
            // The platform's logout leaves any screen: the run goes on to look for more.
            if (trapped && (++m_faults >= kMostFaults || !recoverByLogout(restless))) break;
            if (played % kProgressEvery == 0)
                std::cout << fmt::format("[restless] {}: {} inputs, {:.0f} s", account, played, secondsSince(started))
                          << std::endl;
        }
        if (m_faults < kMostFaults && hasWayOut(restless, played, seed)) reachesTown(restless, played, seed);
#ifdef RESTLESS_DEATH_CALLBACK
        g_dying = nullptr;
#endif
        const double seconds = secondsSince(started);
        std::string counts;
        for (std::size_t k = 0; k < RestlessPlayer::kInputKinds; ++k) {
            const auto kind = static_cast<RestlessPlayer::Input>(k);
            counts += fmt::format(" {} {},", RestlessPlayer::nameOf(kind), restless.count(kind));
        }
        std::cout << fmt::format(
                         "[restless] {}: {} inputs in {:.0f} s, {} frames drawn,{} {} stretches of slow "
                         "replies, {} quits, the guide at {}; ending on {}\n",
                         account, restless.total(), seconds, engine::Director::get().framesDrawn() - framesBefore,
                         counts, slow.stretches(), exitsSeen, TutorialManager::getInstance()->getTotalStepIndex(),
                         OffscreenGame::describeScreen())
                  << "[restless] missing things and errors met:\n"
                  << faults.summary() << std::flush;
        // The veteran's guide is over before the run begins.
        if (account == kVeteran) return;
        const std::vector<std::string> never = steps.never();
        std::cout << fmt::format("[restless] {}: guide steps shown: {} of {}{}{}", account, steps.shown(),
                                 steps.shown() + never.size(), never.empty() ? "" : "; never: ", fmt::join(never, ", "))
                  << std::endl;
        if (played >= kGuideWithin) {
            EXPECT_TRUE(never.empty()) << fmt::format("after {} inputs (seed {}) the guide never showed {}", played,
                                                      seed, fmt::join(never, ", "));
        }
    }

    static std::size_t exitsOf(Player& player) {
        const auto& notices = player.game().platform()->notices();
        return static_cast<std::size_t>(std::count(notices.begin(), notices.end(), kExitNotice));
    }

    /// Logs out through the platform and waits for the entry page; false when even that is trapped.
    bool recoverByLogout(RestlessPlayer& restless) {
        callGameEntryPoint(DesktopPlatform::kLogoutDone);
        restless.settle();
        return View::currentPageTag() == Player::kEntryPage && WayOut::trapped().empty();
    }

    /// The screen, once its replies are in, has a control that a tap reaches.
    bool hasWayOut(RestlessPlayer& restless, long played, std::uint64_t seed) {
        if (!restless.settle()) {
            ADD_FAILURE() << fmt::format(
                "after input {} (seed {}) a reply was still awaited on {} ({} requests out)\n"
                "last inputs:\n{}",
                played, seed, OffscreenGame::describeScreen(), engine::HttpClient::get().pendingCount(),
                restless.trail());
            return false;
        }
        // A battle or a show moves on by itself: the screen has a way out if a control comes in time.
        std::string why = WayOut::trapped();
        for (int second = 0; !why.empty() && second < kPatienceSeconds; ++second) {
            player.step(kFramesPerSecond);
            why = WayOut::trapped();
        }
        if (why.empty()) return true;
        ADD_FAILURE() << fmt::format("after input {} (seed {}), and {} s more: {}\nlast inputs:\n{}", played, seed,
                                     kPatienceSeconds, why, restless.trail());
        return false;
    }

    /// Once the guide is over, back keys and close buttons lead to the town.
    bool reachesTown(RestlessPlayer& restless, long played, std::uint64_t seed) {
        if (!TutorialManager::playerGuideComplete() || View::currentPageTag() == Player::kEntryPage) return true;
        const std::string why = restless.escapeToTown();
        if (why.empty()) return true;
        ADD_FAILURE() << fmt::format("after input {} (seed {}): {}\nlast inputs:\n{}", played, seed, why,
                                     restless.trail());
        return false;
    }

    int m_faults = 0;
    StandIn standIn;
    Player player{standIn, kWindowWidth, kWindowHeight};
};

TEST_F(RestlessJourney, TheVeteranNeverCrashesNorIsTrapped) { playAs(kVeteran); }

TEST_F(RestlessJourney, ANewPlayerOnTheGuideNeverCrashesNorIsTrapped) { playAs("new"); }

}  // namespace
