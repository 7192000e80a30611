#include "GameRun.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Gallery.h"
#include "List/CCBListContainer.h"
#include "List/CCBListItem.h"
#include "LoginRoad.h"
#include "OffscreenGame.h"
#include "StandInProcess.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "frame/JsonUtil.h"
#include "frame/JsonView.h"
#include "frame/View.h"
#include "platform/GamePlatform.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kReplyLine = "[Server >>>] ";
/// Members that only a login reply holds together.
constexpr const char* kLoginMembers[] = {"\"otherHeroInfo\"", "\"positionConfig\""};
/// Hero ids of the grown reply start here, above every id the stand-in hands out.
constexpr int kGrownHeroIds = 900000;
/// Repetitions of each login measure; the median stands for it.
constexpr int kLoginRepeats = 15;
/// Frames a page is given to come in, at least and at most.
constexpr int kSettleFrames = 10;
constexpr int kMaxSettleFrames = 600;
/// Frames stepped in the background.
constexpr int kBackgroundFrames = 60;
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
    /// `shown` of the opening went to building and showing the page, the rest to its first frame.
    /// The opening began at `startNs` of the monotonic clock, for matching it with samples of a
    /// profiler that reads the same clock.
    void reopening(int id, double opening, double shown, double frame, long long startNs) {
        if (wanted())
            m_out << "reopen " << id << " openMs " << opening * 1e3 << " frameMs " << frame * 1e3 << " ratio "
                  << (frame > 0 ? opening / frame : 0) << " showMs " << shown * 1e3 << " firstFrameMs "
                  << (opening - shown) * 1e3 << " startNs " << startNs << "\n";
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

/// The payload of a reply: the "data" of its one module and action.
Json::Value* payloadOf(Json::Value& reply) {
    for (const std::string& module : reply.getMemberNames()) {
        if (!reply[module].isObject()) continue;
        for (const std::string& action : reply[module].getMemberNames())
            if (reply[module][action].isObject() && reply[module][action].isMember("data"))
                return &reply[module][action]["data"];
    }
    return nullptr;
}

/// The login reply with its reserve grown, by copies of its own heroes under new ids, to
/// `heroes` in all; empty when the reply has no reserve to copy.
std::string grownLoginReply(const std::string& body, int heroes) {
    auto doc = JsonUtil::parse(body);
    Json::Value* payload = doc && doc->isObject() ? payloadOf(*doc) : nullptr;
    if (!payload) return {};
    Json::Value& data = *payload;
    Json::Value& reserve = data["otherHeroInfo"];
    const Json::Value kinds = reserve;
    if (!kinds.isArray() || kinds.empty()) return {};
    const int team = static_cast<int>(data["fightHeroInfo"].size());
    for (int i = 0; team + static_cast<int>(reserve.size()) < heroes; ++i) {
        Json::Value hero = kinds[static_cast<Json::ArrayIndex>(i) % kinds.size()];
        hero["hId"] = kGrownHeroIds + i;
        reserve.append(hero);
    }
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, *doc);
}

void measureLogin(const std::string& body, Json::Value& out) {
    const std::string grown = grownLoginReply(body, GameRun::kLoginHeroes);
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
    out["loginApplyNanos"] = medianNanos([&] {
        auto reply = JsonUtil::parse(grown);
        if (Json::Value* payload = reply ? payloadOf(*reply) : nullptr)
            GamePlatform::fillLoginStores(JsonView(*payload));
    });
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

/// Each page opened again, its opening and first frame timed against a redrawn frame of it.
void measureReopening(OffscreenGame& game, const std::vector<int>& ids, Json::Value& out) {
    auto& director = engine::Director::get();
    std::vector<double> ratios;
    int playing = 0;
    detail().newRound();
    for (int id : ids) {
        View::closePopup();
        game.settle(kSettleFrames, kMaxSettleFrames);
        detail().countBefore(id);
        const std::size_t framesBefore = director.framesDrawn();
        seedDiceFor(id);
        const auto opened = Clock::now();
        auto start = opened;
        if (!Gallery::show(id)) continue;
        // An opener that plays the page's show to its end before it returns (a battle's outcome)
        // has drawn frames of it already: its time is not one opening, and it is left out.
        if (director.framesDrawn() != framesBefore) {
            ++playing;
            continue;
        }
        const double shown = secondsSince(start);
        engine::Clock::advance(OffscreenGame::kFrameTime);
        director.frame(OffscreenGame::kFrameTime);
        const double opening = secondsSince(start);
        settlePage(game);
        director.setNeedsRedraw();
        start = Clock::now();
        director.frame(0);
        const double frame = secondsSince(start);
        detail().reopening(id, opening, shown, frame,
                           std::chrono::duration_cast<std::chrono::nanoseconds>(opened.time_since_epoch()).count());
        detail().picturesWith(id);
        detail().heapWith(id);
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

void measureBackground(OffscreenGame& game, Json::Value& out) {
    auto* app = engine::Application::instance();
    auto& director = engine::Director::get();
    app->applicationDidEnterBackground();
    const std::size_t before = director.framesDrawn();
    director.setNeedsRedraw();
    game.step(kBackgroundFrames);
    out["backgroundFrames"] = static_cast<double>(director.framesDrawn() - before);
    app->applicationWillEnterForeground();
    game.settle(kSettleFrames, kMaxSettleFrames);
}

}  // namespace

const Json::Value& GameRun::figures() {
    static const Json::Value figures = runInChild();
    return figures;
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

    measureBackground(game, out);
    // Last: the grown reply fills the stores with its heroes.
    if (loginBody.empty()) {
        out["loginError"] = "the login reply was not seen";
    } else {
        measureLogin(loginBody, out);
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    out["peakResidentMiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return out;
}

}  // namespace bench
