/*
 * Runs the language table against a local content server: when a download starts, what is accepted
 * and stored, and when the error box and the spinner appear. The packaged table has version 2.
 * Announcing a newer version makes the next text lookup start a download, while the current table
 * goes on answering; a good answer is stored and goes live, a bad one opens the box, whose retry
 * tries again. LangStart covers the choice between the packaged and the stored table at start.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LanguageServer.h"
#include "LogGuard.h"
#include "ServicesFixture.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Time.h"
#include "frame/Lang.h"
#include "frame/QxTopLayer.h"

namespace {

using testing_support::LanguageServer;
using testing_support::LogGuard;

// The version is a text, as the table requires; a number there is refused further below.
const std::string kTableV5 = R"({"version": "5", "btn": {"confirm": "好的"}, "common": {"font": "LXGW WenKai"}})";

class LangDownload : public ::testing::Test {
protected:
    // The extra bundle puts a number where a text belongs, for the tests that read a damaged
    // entry. The callbacks only count, and linkWaiting is read when asked, so a test can change it
    // midway.
    void SetUp() override {
        folders.writeLanguage("2", R"(, "broken": {"count": 3})");
        Lang::setContentServer(server.address());
        Lang::setErrorBox({[this](Lang&) { ++boxesOpened; }, [this] { ++boxesClosed; }});
        Lang::setLinkWaiting([this] { return linkWaiting; });
    }
    /// Steps frames until the download has ended.
    void finishDownload() {
        // The deadline is real time, since the answer comes over a socket: a hung download fails
        // after 10 s instead of blocking. Frames must go on meanwhile, because the result is taken
        // up by the running engine. A failed assertion in here ends this helper, not the calling
        // test.
        const double deadline = engine::Clock::monotonic() + 10;
        while (Lang::isDownloading() && engine::Clock::monotonic() < deadline) {
            engine::Director::get().frame(1 / 60.0);
            engine::HttpClient::get().waitForActivity(20);
        }
        ASSERT_FALSE(Lang::isDownloading());
    }

    ServicesFolders folders;
    LanguageServer server;
    int boxesOpened = 0;
    int boxesClosed = 0;
    bool linkWaiting = false;
};

TEST_F(LangDownload, CurrentTableStartsNoDownloadAndMissesAreEmpty) {
    Lang::setVersion(2);
    EXPECT_EQ(Lang::btnConfirm(), "确定");
    // A missing text or bundle reads as empty, while an unknown error code gives a general message
    // with the number in it.
    EXPECT_EQ(Lang::getString("btn", "nothing"), "");
    EXPECT_EQ(Lang::getString("nobundle", "x"), "");
    EXPECT_EQ(Lang::getErrorMsg(1005), "体力不足");
    EXPECT_EQ(Lang::getErrorMsg(1234), "未知错误（1234）");
    // Asking twice gives the same object, so a page may hold on to the reference.
    EXPECT_EQ(&Lang::getPageBundle(711), &Lang::getPageBundle(711));
    EXPECT_EQ(Lang::getPageName(711), "提示");
    EXPECT_EQ(Lang::fontName(), "LXGW WenKai");
    EXPECT_FALSE(Lang::isDownloading());
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(LangDownload, NewerVersionDownloadsOnceStoresAndGoesLive) {
    server.answer(kTableV5);
    Lang::setVersion(3);
    EXPECT_EQ(Lang::btnConfirm(), "确定");  // the current table while the download runs
    EXPECT_TRUE(Lang::isDownloading());
    // A second lookup while the download runs must not start another; the request count below
    // would be 2.
    Lang::btnConfirm();
    finishDownload();
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(Lang::btnConfirm(), "好的");
    EXPECT_EQ(Lang::getInstance()->tableVersion(), 5);
    // The answer is stored exactly as received.
    EXPECT_EQ(folders.readData("tring.json"), kTableV5);
    EXPECT_EQ(boxesOpened, 0);
}

TEST_F(LangDownload, OneAutomaticDownloadPerAnnouncedVersion) {
    // Version 2 does not satisfy the announced 3. Without a limit, each lookup would ask the
    // server again.
    server.answer(R"({"version": "2", "btn": {"confirm": "旧"}})");  // the server is behind its own word
    Lang::setVersion(3);
    Lang::btnConfirm();
    finishDownload();
    Lang::btnConfirm();
    Lang::btnConfirm();
    EXPECT_EQ(server.requests(), 1);
    EXPECT_FALSE(Lang::isDownloading());
    // A newly announced version allows one more automatic try.
    Lang::setVersion(4);
    Lang::btnConfirm();
    finishDownload();
    EXPECT_EQ(server.requests(), 2);
}

TEST_F(LangDownload, GarbageIsRefusedThenRetryClosesTheBoxAndSucceeds) {
    struct Case {
        const char* name;
        std::string body;
        int status;
    };
    const Case bad[] = {
        {"not JSON", "<html>oops</html>", 200},
        {"no version", R"({"btn": {"confirm": "坏"}})", 200},
        {"a number for a version", R"({"version": 9, "btn": {}})", 200},
        {"an array", "[1, 2]", 200},
        {"a number for a text", R"({"version": "5", "btn": {"confirm": 7}})", 200},
        {"a text for a bundle", R"({"version": "5", "btn": "坏"})", 200},
        {"a server error", "", 500},
    };
    Lang::setVersion(3);
    Lang* lang = Lang::getInstance();
    int expectedBoxes = 0;
    for (const auto& c : bad) {
        server.answer(c.body, c.status);
        // The first failure comes from an ordinary lookup. That uses up the automatic download for
        // version 3, so the later ones have to go through the retry.
        if (expectedBoxes == 0)
            Lang::btnConfirm();
        else
            lang->retryDownload(nullptr);
        finishDownload();
        ++expectedBoxes;
        EXPECT_EQ(boxesOpened, expectedBoxes) << c.name;
        // A retry closes the box and the next failure opens a new one, so closings stay one behind
        // openings.
        EXPECT_EQ(boxesClosed, expectedBoxes - 1) << c.name;
        EXPECT_TRUE(lang->isErrorBoxOpen()) << c.name;
        EXPECT_EQ(Lang::btnConfirm(), "确定") << c.name << ": the old table stays live";
        // A refused answer must not reach the disk, or the next start would find it there.
        EXPECT_FALSE(engine::FileUtils::get().writableExists("tring.json")) << c.name;
    }
    server.answer(kTableV5);
    lang->retryDownload(nullptr);
    // Checked before the download has ended: the box goes as soon as the retry begins. After the
    // seven bad answers both counts stand at 7.
    EXPECT_EQ(boxesClosed, expectedBoxes);
    finishDownload();
    EXPECT_FALSE(lang->isErrorBoxOpen());
    EXPECT_EQ(boxesOpened, expectedBoxes);
    EXPECT_EQ(Lang::btnConfirm(), "好的");
}

TEST_F(LangDownload, NonTextEntryRaisesTheSpinnerUntilTheDownloadEnds) {
    // Matches the packaged table, so the download below is caused by the damaged entry and not by
    // the version.
    Lang::setVersion(2);
    server.answer(kTableV5);
    LogGuard::expect("public_loadprocess.png");  // the package of the tests has no pictures
    QxTopLayer* top = QxTopLayer::getInstance();
    LogGuard::expect("is no text");
    // The caller gets the text "error" at once; the download that may repair the table runs on
    // behind the spinner.
    EXPECT_EQ(Lang::getString("broken", "count"), "error");
    EXPECT_TRUE(top->getIsWating());
    EXPECT_TRUE(Lang::isDownloading());
    finishDownload();
    EXPECT_FALSE(top->getIsWating());
}

TEST_F(LangDownload, WithTheLinkWaitingItsSpinnerStaysAfterTheRepair) {
    Lang::setVersion(2);
    server.answer(kTableV5);
    LogGuard::expect("public_loadprocess.png");  // the package of the tests has no pictures
    LogGuard::expect("is no text");
    // The spinner is shared with the link, so the end of the language download must not take it
    // down while the link still needs it.
    linkWaiting = true;
    EXPECT_EQ(Lang::getString("broken", "count"), "error");
    EXPECT_TRUE(QxTopLayer::getInstance()->getIsWating());
    finishDownload();
    EXPECT_TRUE(QxTopLayer::getInstance()->getIsWating());
}

TEST_F(LangDownload, WithNoContentServerTheSpinnerLeavesTheBoxTappable) {
    Lang::setContentServer("");
    Lang::setVersion(2);
    LogGuard::expect("public_loadprocess.png");  // the package of the tests has no pictures
    QxTopLayer* top = QxTopLayer::getInstance();
    LogGuard::expect("is no text");
    LogGuard::expect("no content server");
    EXPECT_EQ(Lang::getString("broken", "count"), "error");
    // The download cannot begin, so the box opens during the lookup itself.
    EXPECT_EQ(boxesOpened, 1);
    EXPECT_FALSE(Lang::isDownloading());
    EXPECT_FALSE(top->getIsWating()) << "the spinner would stand over the box and its retry button";

    // With the link waiting, its spinner stays.
    linkWaiting = true;
    // Version 3 is newer than the table, so the next lookup tries for a download twice, once for
    // the version and once for the damaged entry. Hence the two lines about the missing server.
    Lang::setVersion(3);
    LogGuard::expect("no content server");
    LogGuard::expect("is no text");
    LogGuard::expect("no content server");
    EXPECT_EQ(Lang::getString("broken", "count"), "error");
    EXPECT_TRUE(top->getIsWating());
    EXPECT_EQ(boxesOpened, 1) << "one box while it is up";
}

// stored is the content of the saved file, liveVersion the version expected to be in use, and
// ignored tells whether the log must mention that the file was passed over.
struct StartCase {
    const char* name;
    std::string stored;
    int liveVersion;
    bool ignored;
};

// Lets GoogleTest print a case by its name instead of its raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

/// Each case is a start of its own: tests run one to a process.
class LangStart : public ::testing::TestWithParam<StartCase> {
protected:
    ServicesFolders folders;
};

TEST_P(LangStart, StoredCopyIsUsedOnlyWhenNewerAndReadable) {
    const StartCase& c = GetParam();
    // Both tables have to be in place before the first use of Lang, which picks one of them. The
    // announced version 1 is below both, so no download interferes.
    folders.writeLanguage("4");
    folders.writeData("tring.json", c.stored);
    Lang::setVersion(1);
    EXPECT_EQ(Lang::getInstance()->tableVersion(), c.liveVersion) << c.name;
    const auto& lines = LogGuard::lines();
    // An older or equal copy is passed over silently; the log line is for one that cannot be
    // parsed or has no version.
    bool ignored = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("stored language table ignored") != std::string::npos;
    });
    EXPECT_EQ(ignored, c.ignored) << c.name;
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LangStart,
                         ::testing::Values(StartCase{"newer", R"({"version": "5"})", 5, false},
                                           StartCase{"same", R"({"version": "4"})", 4, false},
                                           StartCase{"older", R"({"version": "3"})", 4, false},
                                           StartCase{"unparsable", R"({"version": "9", )", 4, true},
                                           StartCase{"versionless", R"({"btn": {}})", 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
