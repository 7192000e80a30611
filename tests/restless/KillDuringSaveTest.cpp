// The game killed while it saves: a child process writes the settings file, or a downloaded file,
// round after round through the game's own writers, and is killed at a seeded random moment. After
// each kill the file must hold one whole round: the last one the child finished, or the one it was
// writing. The next child goes on from what the file holds.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <json/json.h>

#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "frame/LocalData.h"
#include "net/DownloadBase.h"

namespace {

constexpr int kKills = 60;
/// Large enough that a write takes a while, so that kills land inside one.
constexpr std::size_t kPayloadBytes = 300 * 1024;
constexpr int kMostDelayMicroseconds = 40000;
constexpr const char* kPayloadKey = "restlessPayload";
constexpr const char* kDownloadName = "config_hero.json";

std::uint64_t seedToPlay() {
    if (const char* given = std::getenv("PELNO_SEED"); given && *given) return std::strtoull(given, nullptr, 10);
    return std::random_device{}();
}

/// Each round's content differs all through, so half of one and half of another never reads as either.
std::string payload(long round) {
    std::string text = "round " + std::to_string(round) + "\n";
    text.append(kPayloadBytes, char('a' + round % 26));
    return text + "\nend " + std::to_string(round) + "\n";
}

std::optional<std::string> readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

/// A download that takes whatever comes and uses nothing: only the writing is under test.
class PlainDownload : public DownloadBase {
public:
    PlainDownload() { m_fileName = kDownloadName; }
};

/// One writer of the game: saves round n, and reads back the round a file holds (none when the
/// file is not one whole round).
struct Writer {
    const char* what;
    std::function<void(long)> save;
    std::function<std::optional<long>(const std::filesystem::path& dir)> roundIn;
};

void saveSettings(long round) {
    engine::KeyValueStore::get().setString(kPayloadKey, payload(round));
    LocalData::saveAccountBinding(true, std::to_string(round), "round-" + std::to_string(round));
}

std::optional<long> settingsRound(const std::filesystem::path& dir) {
    const auto text = readAll(dir / std::string(engine::KeyValueStore::kFileName));
    Json::Value doc;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream in(text.value_or(""));
    if (!text || !Json::parseFromStream(builder, in, &doc, &errors) || !doc.isObject()) return std::nullopt;
    const std::string id = doc[LocalData::kUserId].asString();
    const long stored = std::strtol(id.c_str(), nullptr, 10);
    if (doc[kPayloadKey].asString() != payload(stored)) return std::nullopt;
    if (doc[LocalData::kAccount].asString() != "round-" + id) return std::nullopt;
    return stored;
}

void saveDownload(long round) {
    engine::RefPtr<PlainDownload> download(engine::makeWith<PlainDownload>());
    engine::HttpResponse reply;
    reply.succeeded = true;
    reply.status = 200;
    const std::string body = payload(round);
    reply.body.assign(body.begin(), body.end());
    download->loadFile(reply);
}

std::optional<long> downloadRound(const std::filesystem::path& dir) {
    const auto text = readAll(dir / kDownloadName);
    if (!text) return std::nullopt;
    const long round = std::strtol(text->c_str() + std::string("round ").size(), nullptr, 10);
    if (*text != payload(round)) return std::nullopt;
    return round;
}

/// Saves round after round from `first` on, telling the parent of each round finished; never returns.
[[noreturn]] void writeForever(const Writer& writer, long first, int reportTo) {
    const int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
    engine::setLogSink(nullptr);
    // What the last killed writer left is read first, as a restarted game would.
    engine::KeyValueStore::get().reload();
    for (long round = first;; ++round) {
        writer.save(round);
        if (::write(reportTo, &round, sizeof round) != static_cast<ssize_t>(sizeof round)) ::_exit(2);
    }
}

class KillDuringSave : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "pelno-kill-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        engine::FileUtils::get().setWritableDir(m_dir.string());
        engine::KeyValueStore::get().reload();
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    /// A writer child started from round `first`; its reports come on `reports`.
    static pid_t startWriter(const Writer& writer, long first, int& reports) {
        int ends[2];
        if (::pipe(ends) != 0) return -1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ends[0]);
            writeForever(writer, first, ends[1]);
        }
        ::close(ends[1]);
        reports = ends[0];
        return child;
    }

    static bool readRound(int reports, long& round) {
        return ::read(reports, &round, sizeof round) == static_cast<ssize_t>(sizeof round);
    }

    /// The time one round takes here, so that kills spread over whole rounds.
    static std::chrono::microseconds roundTime(const Writer& writer) {
        constexpr int kRounds = 4;
        int reports = -1;
        const pid_t child = startWriter(writer, 1, reports);
        long round = 0;
        readRound(reports, round);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRounds; ++i) readRound(reports, round);
        const auto took = std::chrono::steady_clock::now() - start;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(reports);
        return std::chrono::duration_cast<std::chrono::microseconds>(took / kRounds);
    }

    /// The temporary files beside the target, as a writer killed mid-write leaves them.
    [[nodiscard]] std::vector<std::filesystem::path> temporaries() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir))
            if (entry.path().filename().string().find(".tmp-") != std::string::npos) found.push_back(entry.path());
        return found;
    }

    /// The next write clears what the killed writer left.
    static void expectCleared(const Writer& writer, const std::vector<std::filesystem::path>& left, int kill) {
        for (const auto& path : left)
            EXPECT_FALSE(std::filesystem::exists(path))
                << writer.what << ": " << path.filename() << ", left by kill " << kill << ", outlived the next write";
    }

    void killWhileWriting(const Writer& writer) {
        const std::uint64_t seed = seedToPlay();
        std::cout << "[kill] " << writer.what << ": seed " << seed << " (PELNO_SEED=" << seed << " plays it again)"
                  << std::endl;
        std::mt19937_64 random(seed);
        writer.save(0);
        const auto round = roundTime(writer);
        ASSERT_EQ(writer.roundIn(m_dir), std::optional<long>(4 + 1));
        std::vector<std::filesystem::path> left = temporaries();
        std::uniform_int_distribution<long> delay(0, round.count() * 3 / 2);
        long held = 5;
        int afterRename = 0, midWrite = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            int reports = -1;
            const pid_t child = startWriter(writer, held + 1, reports);
            ASSERT_GT(child, 0);
            long finished = held;
            // Once a round is done the writer is in its stride (and has cleared what the last one
            // left); the kill lands anywhere in the next ones.
            if (readRound(reports, finished)) {
                expectCleared(writer, left, kill - 1);
                std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
            }
            ::kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << writer.what << ": the writer ended on its own, status " << status;
            for (long r = 0; readRound(reports, r);) finished = r;
            ::close(reports);
            const std::optional<long> stored = writer.roundIn(m_dir);
            ASSERT_TRUE(stored.has_value()) << writer.what << ": after kill " << kill << " (seed " << seed
                                            << ") the file is neither the old content nor the new";
            ASSERT_TRUE(*stored == finished || *stored == finished + 1)
                << writer.what << ": after kill " << kill << " the file holds round " << *stored
                << ", the writer had finished " << finished;
            if (*stored == finished + 1) ++afterRename;
            left = temporaries();
            midWrite += static_cast<int>(left.size());
            held = *stored;
        }
        // A game started again clears them with its first write.
        writer.save(held + 1);
        expectCleared(writer, left, kKills - 1);
        EXPECT_TRUE(temporaries().empty());
        std::cout << "[kill] " << writer.what << ": " << kKills << " kills over " << held << " rounds of "
                  << round.count() << " us; " << midWrite << " in the middle of a write, " << afterRename
                  << " after the rename" << std::endl;
        // Else the kills all missed the writes, and the test would show nothing.
        EXPECT_GT(midWrite, 0);
    }

    std::filesystem::path m_dir;
};

TEST_F(KillDuringSave, TheSettingsFileIsAlwaysTheOldOrTheNew) {
    killWhileWriting({"settings", saveSettings, settingsRound});
}

TEST_F(KillDuringSave, ADownloadedFileIsAlwaysTheOldOrTheNew) {
    killWhileWriting({"download", saveDownload, downloadRound});
}

}  // namespace
