#include "GameRun.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Gallery.h"
#include "HeroListScroll.h"
#include "List/CCBListContainer.h"
#include "List/CCBListItem.h"
#include "LoginReply.h"
#include "LoginRoad.h"
#include "OffscreenGame.h"
#include "StandInProcess.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "frame/JsonUtil.h"
#include "frame/View.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kReplyLine = "[Server >>>] ";
/// Members that only a login reply holds together.
constexpr const char* kLoginMembers[] = {"\"otherHeroInfo\"", "\"positionConfig\""};
/// Repetitions of each login measure; the median stands for it.
constexpr int kLoginRepeats = 15;
/// Frames a page is given to come in, at least and at most.
constexpr int kSettleFrames = 10;
constexpr int kMaxSettleFrames = 600;
/// Frames stepped on a still page, and in the background.
constexpr int kStillFrames = 60;
/// The page left still: the announcement of the level wheel, a full page without the menu bar.
/// The home page shows what waits for the player by moving (its badges pulse, the broadcast
/// strip runs, the bless button shakes), and so does the menu bar under every area page while a
/// free draw waits in the market (the veteran always has one); this page has nothing that moves.
constexpr int kStillPage = 640;
/// Frames the still page is given for its opening to end.
constexpr int kStillOpeningFrames = 120;
/// Frames over which the live objects and textures are counted after a round.
constexpr int kCountFrames = 60;
constexpr double kPercentile = 0.95;

/// Names a file for the per-page figures (each page's reopening, what each page leaves alive
/// over the rounds), for finding which pages miss; none is written when it is unset.
constexpr const char* kDetailVariable = "PELNO_BENCH_DETAIL";

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// The per-page figures, when asked for.
class Detail {
public:
    Detail() {
        if (const char* file = std::getenv(kDetailVariable)) m_out.open(file);
    }
    [[nodiscard]] bool wanted() const { return m_out.is_open(); }
    /// `shown` of the opening went to building and showing the page, the rest to its first frame;
    /// an opener that plays the page's show took `shown` for all of it, its first frame within.
    /// The opening began at `startNs` of the monotonic clock, for matching it with samples of a
    /// profiler that reads the same clock.
    void reopening(int id, double opening, double shown, double frame, long long startNs) {
        if (!wanted()) return;
        m_out << "reopen " << id << " openMs " << opening * 1e3 << " frameMs " << frame * 1e3 << " ratio "
              << (frame > 0 ? opening / frame : 0) << " showMs " << shown * 1e3;
        if (shown <= opening) m_out << " firstFrameMs " << (opening - shown) * 1e3;
        m_out << " startNs " << startNs << "\n";
    }
    /// Live objects and textures, counted before page `id` is shown in a counted round. What a
    /// stretch from one page to the next changes is the same each round, except where something
    /// is left behind: a change in it from the round before points at the page.
    void newRound() {
        if (wanted()) m_rounds.emplace_back();
    }
    void countBefore(int id) {
        if (!wanted() || m_rounds.empty()) return;
        m_rounds.back().push_back({id, long(engine::Ref::liveObjects()), long(engine::Texture::liveTextures())});
    }
    /// Pictures from files that no earlier round showed, told with the page they came with: the
    /// rounds are alike only when every round after the first finds all it shows made already.
    void picturesWith(int id) {
        if (!wanted()) return;
        const std::size_t round = m_rounds.empty() ? 0 : m_rounds.size() - 1;
        for (const std::string& t : engine::Texture::describeLive()) {
            if (t.rfind("target ", 0) == 0 || t.rfind("drawn ", 0) == 0) continue;
            if (m_pictures.insert(t).second && round > 0)
                m_out << "picture first in round " << round << " with " << id << " " << t << "\n";
        }
    }
    /// The heap the allocator holds from the system, told with the page that made it grow: memory
    /// freed again stays held (and resident), so a round whose peak is higher shows here.
    void heapWith(int id) {
        if (!wanted()) return;
        const std::size_t held = heapHeldKiB();
        if (held <= m_heapHeld) return;
        if (m_heapHeld > 0)
            m_out << "heap grows with " << id << " in round " << (m_rounds.empty() ? 0 : m_rounds.size() - 1) << " by "
                  << held - m_heapHeld << " KiB to " << held << " KiB\n";
        m_heapHeld = held;
    }
    /// The live counts at a moment of the run, and the heap: what the allocator hands out and what
    /// it holds from the system, to tell a growth in use from memory kept free.
    void total(const char* when) {
        if (!wanted()) return;
        const struct mallinfo2 heap = ::mallinfo2();
        m_out << "total " << when << " objects " << engine::Ref::liveObjects() << " textures "
              << engine::Texture::liveTextures() << " heapUsedKiB " << (heap.uordblks + heap.hblkhd) / 1024
              << " heapHeldKiB " << heapHeldKiB() << " residentKiB " << residentKiB() << "\n";
    }
    /// Frames a page drew in a second once it had come in, when it drew any: a page that moves
    /// by itself is no still screen.
    void stillness(OffscreenGame& game, int id) {
        if (!wanted()) return;
        const std::size_t before = engine::Director::get().framesDrawn();
        game.step(kStillFrames);
        if (const std::size_t drawn = engine::Director::get().framesDrawn() - before; drawn > 0)
            m_out << "moving " << id << " frames " << drawn << " in " << kStillFrames << "\n";
    }
    /// The live textures now, to be told apart from those at the end.
    void keepTextures() {
        if (wanted()) m_textures = engine::Texture::describeLive();
    }
    void writeLeft() {
        std::vector<std::string> now = engine::Texture::describeLive(), gone, come;
        std::sort(now.begin(), now.end());
        std::sort(m_textures.begin(), m_textures.end());
        std::set_difference(m_textures.begin(), m_textures.end(), now.begin(), now.end(), std::back_inserter(gone));
        std::set_difference(now.begin(), now.end(), m_textures.begin(), m_textures.end(), std::back_inserter(come));
        for (const auto& t : gone) m_out << "texture gone " << t << "\n";
        for (const auto& t : come) m_out << "texture come " << t << "\n";
        for (std::size_t r = 1; r < m_rounds.size(); ++r) {
            const auto &now = m_rounds[r], &before = m_rounds[r - 1];
            for (std::size_t p = 1; p < std::min(now.size(), before.size()); ++p) {
                const long objects =
                    (now[p].objects - now[p - 1].objects) - (before[p].objects - before[p - 1].objects);
                const long textures =
                    (now[p].textures - now[p - 1].textures) - (before[p].textures - before[p - 1].textures);
                if (objects != 0 || textures != 0)
                    m_out << "round " << r << " after " << now[p - 1].id << " objects " << objects << " textures "
                          << textures << "\n";
            }
        }
        m_out.flush();
    }

private:
    struct Count {
        int id;
        long objects, textures;
    };
    std::ofstream m_out;
    std::vector<std::vector<Count>> m_rounds;
    std::vector<std::string> m_textures;
    std::set<std::string> m_pictures;
    std::size_t m_heapHeld = 0;

    static std::size_t heapHeldKiB() {
        const struct mallinfo2 heap = ::mallinfo2();
        return (heap.arena + heap.hblkhd) / 1024;
    }
};

Detail& detail() {
    static Detail d;
    return d;
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Nanoseconds of `work`, the median of several runs.
double medianNanos(const std::function<void()>& work) {
    std::vector<double> runs;
    for (int i = 0; i < kLoginRepeats; ++i) {
        const auto start = Clock::now();
        work();
        runs.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    }
    return median(runs);
}

bool isLoginReply(std::string_view line) {
    return std::all_of(std::begin(kLoginMembers), std::end(kLoginMembers),
                       [&](const char* member) { return line.find(member) != std::string_view::npos; });
}

void measureLogin(const std::string& body, Json::Value& out) {
    const std::string grown = loginReplyWithHeroes(body, GameRun::kLoginHeroes);
    if (grown.empty()) {
        out["loginError"] = "the login reply had no heroes to copy";
        return;
    }
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    out["loginParseNanos"] = medianNanos([&] {
        Json::Value value;
        std::string errors;
        reader->parse(grown.data(), grown.data() + grown.size(), &value, &errors);
    });
    out["loginApplyNanos"] = medianNanos([&] { applyLoginReply(grown); });
}

/// Whether a list under `node` is still building its rows.
bool listBuilding(engine::Node* node) {
    if (auto* list = dynamic_cast<CCBListContainer*>(node); list && list->isRendering()) return true;
    for (engine::Node* child : node->getChildren())
        if (listBuilding(child)) return true;
    return false;
}

/// Lets the page shown come in: its replies answered, and its lists built to their last row. A
/// list builds a row a frame from the moment it is made, so without the wait how many rows a
/// round builds, and which pictures it shows, would hang on how long the server took to answer.
void settlePage(OffscreenGame& game) {
    game.settle(kSettleFrames, kMaxSettleFrames);
    game.waitUntil(
        [] {
            engine::Node* scene = engine::Director::get().getRunningScene();
            return !scene || !listBuilding(scene);
        },
        kMaxSettleFrames);
}

/// Seeds the game's dice by the page about to be shown: a page that picks at random (falling
/// leaves of one kind or another) then shows the same in every round.
void seedDiceFor(int id) { engine::Random::seed(static_cast<std::uint32_t>(id)); }

/// Shows every page once, letting each come in; the pages that could be shown.
std::vector<int> roundOfPages(OffscreenGame& game, const std::vector<int>& ids) {
    std::vector<int> shown;
    detail().newRound();
    for (int id : ids) {
        View::closePopup();
        game.step();
        detail().countBefore(id);
        seedDiceFor(id);
        if (!Gallery::show(id)) continue;
        settlePage(game);
        detail().picturesWith(id);
        detail().heapWith(id);
        shown.push_back(id);
    }
    View::closePopup();
    game.settle(kSettleFrames, kMaxSettleFrames);
    detail().countBefore(0);  // the round's end
    detail().total("round");
    return shown;
}

/// Notes when the first frame drawn after it was made has ended, for an opener that plays its
/// page's show itself before it returns: a timer run at the start of every frame sees the count
/// of drawn frames grow, before the frame's actions move anything.
class FirstFrameWatch {
public:
    FirstFrameWatch() : m_before(engine::Director::get().framesDrawn()) {
        m_timer = engine::Callback<float>::function([this](float) {
            if (!m_ended && engine::Director::get().framesDrawn() > m_before) m_ended = Clock::now();
        });
        engine::Scheduler::get().schedule(m_timer, 0);
    }
    ~FirstFrameWatch() { engine::Scheduler::get().unschedule(m_timer); }
    FirstFrameWatch(const FirstFrameWatch&) = delete;
    FirstFrameWatch& operator=(const FirstFrameWatch&) = delete;

    /// Whether a frame has been drawn since the watch began.
    [[nodiscard]] bool drawn() const { return engine::Director::get().framesDrawn() > m_before; }
    /// When the first of them ended; none before a next frame has begun.
    [[nodiscard]] std::optional<Clock::time_point> ended() const { return m_ended; }

private:
    std::size_t m_before;
    engine::Callback<float> m_timer;
    std::optional<Clock::time_point> m_ended;
};

/// Each page opened again, from the start of its opening to the end of its first frame, against
/// a redrawn frame of it once it has come in. Most openers only build and show the page, and its
/// first frame is stepped here; an opener that plays the page's show before it returns (a
/// battle's outcome) draws that frame itself, and the opening ends with it.
void measureReopening(OffscreenGame& game, const std::vector<int>& ids, Json::Value& out) {
    auto& director = engine::Director::get();
    std::vector<double> ratios;
    int playing = 0;
    detail().newRound();
    for (int id : ids) {
        View::closePopup();
        game.settle(kSettleFrames, kMaxSettleFrames);
        detail().countBefore(id);
        seedDiceFor(id);
        double opening = 0, shown = 0;
        const auto start = Clock::now();
        {
            FirstFrameWatch watch;
            if (!Gallery::show(id)) continue;
            shown = secondsSince(start);
            if (watch.drawn()) {
                ++playing;
                // The opener has stepped on past its first frame, whose end the watch saw; an
                // opener that drew one frame only ends it as it returns.
                opening = watch.ended() ? std::chrono::duration<double>(*watch.ended() - start).count() : shown;
            } else {
                engine::Clock::advance(OffscreenGame::kFrameTime);
                director.frame(OffscreenGame::kFrameTime);
                opening = secondsSince(start);
            }
        }
        settlePage(game);
        director.setNeedsRedraw();
        const auto redrawn = Clock::now();
        director.frame(0);
        const double frame = secondsSince(redrawn);
        detail().reopening(id, opening, shown, frame,
                           std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count());
        detail().picturesWith(id);
        detail().heapWith(id);
        detail().stillness(game, id);
        if (frame > 0) ratios.push_back(opening / frame);
    }
    View::closePopup();
    game.settle(kSettleFrames, kMaxSettleFrames);
    detail().countBefore(0);
    std::sort(ratios.begin(), ratios.end());
    out["pagesTimed"] = static_cast<int>(ratios.size());
    out["pagesPlayingOnOpen"] = playing;
    if (!ratios.empty()) out["reopenRatioP95"] = ratios[std::size_t(kPercentile * double(ratios.size() - 1))];
}

/// The objects and textures that stay alive through a second of frames: the fewest seen. A short
/// show that a timer starts now and then (the shine over the player's head in the top bar) holds
/// its actions only while it plays; counted at one moment it would be told as left behind in
/// some runs and not in others, while what is truly left behind is alive in every frame.
void countLive(OffscreenGame& game, Json::Value& out, const char* objects, const char* textures) {
    auto live = [] { return std::pair(engine::Ref::liveObjects(), engine::Texture::liveTextures()); };
    auto [liveObjects, liveTextures] = live();
    for (int i = 0; i < kCountFrames; ++i) {
        game.step();
        const auto [o, t] = live();
        liveObjects = std::min(liveObjects, o);
        liveTextures = std::min(liveTextures, t);
    }
    out[objects] = static_cast<double>(liveObjects);
    out[textures] = static_cast<double>(liveTextures);
}

/// Frames drawn over kStillFrames frames from now.
int framesDrawnOver(OffscreenGame& game) {
    const std::size_t before = engine::Director::get().framesDrawn();
    game.step(kStillFrames);
    return static_cast<int>(engine::Director::get().framesDrawn() - before);
}

/// A still page, its opening over, left alone; then the game sent to the background as the host
/// sends it, with a redraw pending.
void measureStill(OffscreenGame& game, Json::Value& out) {
    View::closePopup();
    game.step();
    if (!Gallery::show(kStillPage)) {
        out["stillError"] = "the still page did not open";
        return;
    }
    game.settle(kStillOpeningFrames, kStillOpeningFrames + kMaxSettleFrames);
    out["stillFrames"] = framesDrawnOver(game);
    game.enterBackground();
    engine::Director::get().setNeedsRedraw();
    out["backgroundFrames"] = framesDrawnOver(game);
    game.enterForeground();
    game.settle(kSettleFrames, kMaxSettleFrames);
}

}  // namespace

const Json::Value& GameRun::figures() {
    static const Json::Value figures = runInChild();
    return figures;
}

const Json::Value* GameRun::figuresFor(benchmark::State& state, const char* ownError) {
    const Json::Value& all = figures();
    for (const char* key : {"error", ownError}) {
        if (!key || !all.isMember(key)) continue;
        state.SkipWithError(all[key].asString().c_str());
        return nullptr;
    }
    return &all;
}

int GameRun::runAsChild(int fd) {
    // The game's log would drown the table.
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    Json::StreamWriterBuilder writer;
    const std::string text = Json::writeString(writer, run());
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return 1;
        done += std::size_t(n);
    }
    return 0;
}

Json::Value GameRun::runInChild() {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return Json::Value("no pipe");
    std::fflush(stdout);
    std::fflush(stderr);
    const std::string option = kChildOption + std::to_string(pipeEnds[1]);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::execl("/proc/self/exe", "pelno-bench", option.c_str(), static_cast<char*>(nullptr));
        ::_exit(1);
    }
    ::close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
    ::close(pipeEnds[0]);
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    auto figures = JsonUtil::parse(text);
    if (!figures || !figures->isObject()) {
        Json::Value failed;
        failed["error"] = "the game's run ended without figures";
        return failed;
    }
    return *figures;
}

Json::Value GameRun::run() {
    Json::Value out;
    StandInProcess standIn;
    if (!standIn.running()) {
        out["error"] = standIn.error();
        return out;
    }
    std::string loginBody;
    engine::LogSink previous = engine::setLogSink([&](engine::LogLevel, std::string_view line) {
        if (loginBody.empty() && line.rfind(kReplyLine, 0) == 0 && isLoginReply(line))
            loginBody = std::string(line.substr(std::string_view(kReplyLine).size()));
    });
    const char* package = std::getenv("PELNO_PACKAGE");
    OffscreenGame::Options options;
    options.packageDir = package ? package : "";
    options.settingsFile = standIn.settingsFile();
    options.dataDir = standIn.gameDataDir();
    options.account = Gallery::kAccount;
    const auto launch = Clock::now();
    OffscreenGame game(options);
    if (!game.start() || !game.waitForPage(LoginRoad::kLoadingPage, LoginRoad::kPageWait)) {
        out["error"] = "the game did not start";
        return out;
    }
    if (std::string why = LoginRoad::toEntry(game); !why.empty()) {
        out["error"] = why;
        return out;
    }
    out["launchSeconds"] = secondsSince(launch);
    if (std::string why = LoginRoad::enter(game); !why.empty()) {
        out["error"] = why;
        return out;
    }
    game.settle(kSettleFrames * 6, kMaxSettleFrames);
    engine::setLogSink(previous);

    std::vector<int> ids;
    for (int id : Gallery::allIds())
        if (!Gallery::onRoad(id)) ids.push_back(id);
    ids = roundOfPages(game, ids);
    countLive(game, out, "objectsFirst", "texturesFirst");
    out["residentFirst"] = static_cast<double>(residentKiB());
    detail().keepTextures();
    measureReopening(game, ids, out);
    detail().total("reopened");
    for (int round = 2; round < kRounds; ++round) roundOfPages(game, ids);
    detail().writeLeft();
    countLive(game, out, "objectsLast", "texturesLast");
    out["residentLast"] = static_cast<double>(residentKiB());
    out["pagesRounded"] = static_cast<int>(ids.size());

    measureStill(game, out);
    // Last: the grown replies fill the stores with their heroes.
    if (loginBody.empty()) {
        out["loginError"] = out["scrollError"] = "the login reply was not seen";
    } else {
        measureLogin(loginBody, out);
        HeroListScroll::measure(game, loginBody, out);
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    out["peakResidentMiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return out;
}

}  // namespace bench
