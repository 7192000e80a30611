#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "DesktopPlatform.h"
#include "HostOptions.h"
#include "WindowFit.h"
#include "engine/Director.h"
#include "engine/HostBridge.h"
#include "engine/HostBridgeInProcess.h"

namespace {

namespace fs = std::filesystem;
using engine::HostBridge;
constexpr const char* kHost = DesktopPlatform::kHostClass;

/// A fresh data folder for one case, removed afterwards.
struct TempDir {
    // The name depends only on the process id, so two of these alive at once in one process would
    // share a folder, and the first to go would delete it under the other.
    fs::path path = fs::temp_directory_path() / ("pelno-host-" + std::to_string(getpid()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

class DesktopPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = std::make_unique<DesktopPlatform>(dir.path.string(), "veteran");
        // Stands in for the game's script side: it records the entry name and returns true, as if
        // the entry had been found and run.
        platform->setEntryCaller([this](const char* entry) {
            reported.emplace_back(entry);
            return true;
        });
        auto backend = std::make_unique<engine::HostBridgeInProcess>();
        // Methods are installed while the backend is still owned here; the next line moves it into
        // the bridge and leaves this pointer empty.
        platform->install(*backend);
        HostBridge::get().setBackend(std::move(backend));
    }
    // The bridge outlives the fixture, so the backend is taken out before the platform behind its
    // methods is destroyed.
    void TearDown() override { HostBridge::get().setBackend(nullptr); }

    // Declared before the platform, so it is destroyed after it: the folder is removed once
    // nothing uses it.
    TempDir dir;
    std::unique_ptr<DesktopPlatform> platform;
    std::vector<std::string> reported;
};

TEST_F(DesktopPlatformTest, EveryTableMethodAnswersThroughTheBridge) {
    for (const auto& m : DesktopPlatform::methods())
        EXPECT_TRUE(HostBridge::get().hasMethod(kHost, m.name, m.signature)) << m.name;
    EXPECT_EQ(HostBridge::get().callStaticString(kHost, "getCurrentLanguage", "()Ljava/lang/String;"), "zh_cn");
}

TEST_F(DesktopPlatformTest, DeviceIdIsStableAcrossRuns) {
    const std::string id = HostBridge::get().callStaticString(kHost, "getDeviceId", "()Ljava/lang/String;");
    EXPECT_EQ(id.size(), 32u);
    // A second platform on the same folder plays the part of the next run. Its account differs,
    // which shows that the id comes from the folder and not from the account.
    DesktopPlatform again(dir.path.string(), "new");
    EXPECT_EQ(again.deviceId(), id);
    // A damaged file gives a new id rather than garbage.
    std::ofstream(dir.path / DesktopPlatform::kDeviceIdFile) << "not an id";
    DesktopPlatform third(dir.path.string(), "new");
    EXPECT_NE(third.deviceId(), id);
    EXPECT_EQ(third.deviceId().size(), 32u);
}

TEST_F(DesktopPlatformTest, LoginReportsBackInALaterFrameAndAnUncreditedPaymentNever) {
    EXPECT_TRUE(HostBridge::get().callStaticVoid(kHost, "login", "()V"));
    EXPECT_TRUE(reported.empty()) << "never inside the call";
    // Login only queues its report; this frame delivers it. The game therefore never gets the
    // answer while it is still inside its own call.
    engine::Director::get().frame(1 / 60.0);
    ASSERT_EQ(reported, std::vector<std::string>{DesktopPlatform::kLoginDone});
    EXPECT_EQ(HostBridge::get().callStaticString(kHost, "getSID", "()Ljava/lang/String;"), "veteran");

    // A payment is reported only once a game server has credited it (the login journeys pay
    // through the stand-in); with no server to tell, the game hears nothing.
    EXPECT_TRUE(HostBridge::get().callStaticVoid(kHost, "pay", "(ILjava/lang/String;)V", 30, "order-9"));
    // Two frames give a late report time to show up. The count of 1 below is still the login's
    // entry.
    engine::Director::get().frame(1 / 60.0);
    engine::Director::get().frame(1 / 60.0);
    EXPECT_EQ(reported.size(), 1u);

    EXPECT_TRUE(HostBridge::get().callStaticVoid(kHost, "logOut", "()V"));
    engine::Director::get().frame(1 / 60.0);
    EXPECT_EQ(reported.size(), 1u) << "a logout the game asked for is not reported back";
    EXPECT_EQ(HostBridge::get().callStaticString(kHost, "getSID", "()Ljava/lang/String;"), "");
}

TEST_F(DesktopPlatformTest, AddressesAreOnlyNoted) {
    HostBridge::get().callStaticVoid(kHost, "upgradeApp", "(Ljava/lang/String;)V", "http://127.0.0.1/p.apk");
    HostBridge::get().callStaticVoid(kHost, "openBBS", "()V");
    // Notices keep the order of the calls, so the upgrade address is looked for in the first one.
    ASSERT_EQ(platform->notices().size(), 2u);
    EXPECT_NE(platform->notices()[0].find("http://127.0.0.1/p.apk"), std::string::npos);
}

TEST_F(DesktopPlatformTest, ExitEndsTheFrameLoop) {
    // The call returns and the process goes on; what changes is the Director's ending flag.
    EXPECT_TRUE(HostBridge::get().callStaticVoid(kHost, "exitGame", "()V"));
    EXPECT_TRUE(engine::Director::get().isEnding());
}

TEST(HostOptionsTest, CommandLinesAreReadOrRefusedWithOneLine) {
    TempDir dir;
    // This folder is not made here. The is_directory() check further down shows that parsing
    // creates it.
    const std::string data = (dir.path / "data").string();
    const std::string good = (dir.path / "good.json").string();
    const std::string bad = (dir.path / "bad.json").string();
    std::ofstream(good) << R"({"gameServer": "http://127.0.0.1:1/"})";
    std::ofstream(bad) << "[1, 2";
    struct Case {
        std::vector<std::string> args;
        // -1 means the options must be accepted, 0 that the program should stop after showing
        // help, and 2 that the command line is refused.
        int exitCode;
    };
    // The second case is parsed again by its index after the loop, so keep it in that place. The
    // last case names a file as the data folder, which cannot be used as one.
    const Case cases[] = {
        {{"--data-dir", data}, -1},
        {{"--data-dir", data, "--settings", good, "--account", "veteran", "--size", "720x1280", "--page", "310"}, -1},
        {{"--help"}, 0},
        {{"--data-dir", data, "--nope"}, 2},
        {{"--data-dir", data, "--settings", bad}, 2},
        {{"--data-dir", data, "--settings", (dir.path / "absent.json").string()}, 2},
        {{"--data-dir", data, "--size", "720"}, 2},
        {{"--data-dir", data, "--size", "0x0"}, 2},
        {{"--data-dir", data, "--account", "a/b"}, 2},
        {{"--data-dir", data, "--page", "3x"}, 2},
        {{"--data-dir", data, "--page"}, 2},
        {{"--data-dir", (dir.path / "good.json").string()}, 2},
    };
    for (const auto& c : cases) {
        const HostOptionsResult r = HostOptionsParser::parse(c.args);
        const std::string line = c.args.back();
        if (c.exitCode < 0) {
            EXPECT_TRUE(r.options.has_value()) << line << ": " << r.message;
            continue;
        }
        EXPECT_FALSE(r.options.has_value()) << line;
        EXPECT_EQ(r.exitCode, c.exitCode) << line;
        // Help may take many lines; a refusal has to fit on one.
        if (c.exitCode != 0) {
            EXPECT_EQ(r.message.find('\n'), std::string::npos) << r.message;
        }
    }
    const auto full = HostOptionsParser::parse(cases[1].args);
    ASSERT_TRUE(full.options);
    EXPECT_EQ(full.options->account, "veteran");
    EXPECT_EQ(full.options->width, 720);
    EXPECT_EQ(full.options->height, 1280);
    EXPECT_EQ(full.options->page, "310");
    EXPECT_TRUE(fs::is_directory(data));

    // From any working folder the default settings are the source tree's, read whole.
    const fs::path before = fs::current_path();
    fs::current_path(dir.path);
    const auto plain = HostOptionsParser::parse({"--data-dir", data});
    // The old folder is restored before the ASSERT, which leaves the test on failure. Otherwise
    // the process could be left standing in a folder that TempDir has deleted.
    fs::current_path(before);
    ASSERT_TRUE(plain.options) << plain.message;
    EXPECT_TRUE(fs::path(plain.options->settingsFile).is_absolute());
    EXPECT_TRUE(fs::exists(plain.options->settingsFile));
}

TEST(HostOptionsTest, DataGoesUnderTheXdgFolder) {
    // Both variables are overwritten for the whole process, so the results do not depend on who
    // runs the test.
    setenv("XDG_DATA_HOME", "/srv/xdg", 1);
    EXPECT_EQ(HostOptionsParser::defaultDataDir(), "/srv/xdg/pelno");
    setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(HostOptionsParser::defaultDataDir(), "/home/someone/.local/share/pelno");
}

TEST(WindowFitTest, WindowFitsTheUsableHeightInPortrait) {
    struct Case {
        SDL_Rect usable;
        SDL_Point size;
    };
    // The expected height is the usable height less 48, and the width is three fifths of it: 1048
    // gives 1000 and 600, while 1600 gives 1552 and 931.2, kept as 931. For the 528 wide area the
    // width comes first, 528 - 48 = 480, and the height follows as 800. An empty area falls back
    // to 480x800.
    const Case cases[] = {
        {{0, 0, 1920, 1048}, {600, 1000}}, {{0, 0, 1366, 728}, {408, 680}},
        {{0, 0, 2560, 1600}, {931, 1552}}, {{0, 0, 528, 2000}, {480, 800}},  // narrow: the width decides
        {{0, 0, 0, 0}, {480, 800}},
    };
    for (const auto& c : cases) {
        const SDL_Point got = fitWindow(c.usable);
        EXPECT_EQ(got.x, c.size.x) << c.usable.w << "x" << c.usable.h;
        EXPECT_EQ(got.y, c.size.y) << c.usable.w << "x" << c.usable.h;
    }
}

}  // namespace
