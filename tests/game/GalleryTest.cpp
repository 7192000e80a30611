// Every row of the page table opened as the gallery opens it, at each example window size, after
// the login road as the veteran against a stand-in: no missing thing may be logged (the log guard
// fails the test), and a touch at the centre of every button a player should be able to tap must
// reach that button. The probe itself is checked on fixture screens.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "FixtureScreens.h"
#include "Gallery.h"
#include "LogGuard.h"
#include "OffscreenGame.h"
#include "PackageOverlay.h"
#include "StandInProcess.h"
#include "TapProbe.h"
#include "frame/View.h"

namespace {

/// Fails for each tappable button of the screen that a touch at its centre misses.
void checkButtonsReachable(int id, engine::Node* screen) {
    ASSERT_NE(screen, nullptr) << "nothing shown for " << id;
    for (engine::Node* button : TapProbe::tappableButtons(screen)) {
        const TapProbe::Claimants who = TapProbe::claimantsAt(TapProbe::centreOf(button));
        if (!TapProbe::reaches(who, TapProbe::handlerOf(button)))
            ADD_FAILURE() << "screen " << id << ": a tap on \"" << button->getName() << "\" goes to "
                          << TapProbe::describe(who);
    }
}

OffscreenGame::Options gameAt(Gallery::WindowSize size, const std::string& package) {
    OffscreenGame::Options o;
    o.width = size.width;
    o.height = size.height;
    o.packageDir = package;
    return o;
}

/// The real game, logged in as the gallery logs in.
class GalleryTest : public ::testing::TestWithParam<Gallery::WindowSize> {
protected:
    void SetUp() override {
        ASSERT_TRUE(standIn.running()) << standIn.error();
        OffscreenGame::Options o = gameAt(GetParam(), std::getenv("PELNO_PACKAGE") ? std::getenv("PELNO_PACKAGE") : "");
        o.settingsFile = standIn.settingsFile();
        o.dataDir = standIn.gameDataDir();
        o.account = Gallery::kAccount;
        game = std::make_unique<OffscreenGame>(o);
        ASSERT_TRUE(game->start());
    }
    StandInProcess standIn;
    std::unique_ptr<OffscreenGame> game;
};

/// Fixture screens with a covered button and a popup, without a server.
class GalleryProbeTest : public ::testing::TestWithParam<Gallery::WindowSize> {
protected:
    void SetUp() override {
        fixture::install(package);
        ASSERT_TRUE(game.start());
        game.settle(Gallery::kSettleFrames, Gallery::kMaxSettleFrames);
    }
    game_test::PackageOverlay package;
    OffscreenGame game{gameAt(GetParam(), package.dir())};
};

std::string sizeName(const ::testing::TestParamInfo<Gallery::WindowSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

}  // namespace

TEST_P(GalleryTest, EveryRowOpensWholeWithRealData) {
    std::vector<int> shown;
    const auto visit = [&](int id, engine::Node* screen) {
        shown.push_back(id);
        checkButtonsReachable(id, screen);
    };
    ASSERT_EQ(Gallery::walkLoginRoad(*game, visit), "");
    for (int id : Gallery::allIds()) {
        if (Gallery::onRoad(id)) continue;
        SCOPED_TRACE(id);
        EXPECT_TRUE(Gallery::open(*game, id, visit)) << id << " did not open";
    }
    std::vector<int> all = Gallery::allIds();
    std::sort(all.begin(), all.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, all);
}

TEST_P(GalleryProbeTest, ACoveredButtonIsCaught) {
    ASSERT_TRUE(Gallery::open(game, fixture::kButtonsPage, [](int id, engine::Node* screen) {
        EXPECT_NONFATAL_FAILURE(checkButtonsReachable(id, screen), "\"coveredBtn\" goes to");
    }));
}

TEST_P(GalleryProbeTest, WritesAPictureOfAScreen) {
    const std::string file = Gallery::shotFile(package.dir() + "/gallery", GetParam(), fixture::kPopup);
    ASSERT_TRUE(Gallery::open(game, fixture::kPopup, [&](int, engine::Node*) { EXPECT_TRUE(game.screenshot(file)); }));
    EXPECT_TRUE(std::filesystem::exists(file));
}

INSTANTIATE_TEST_SUITE_P(ExampleWindows, GalleryTest, ::testing::ValuesIn(Gallery::kSizes), sizeName);
INSTANTIATE_TEST_SUITE_P(ExampleWindows, GalleryProbeTest, ::testing::ValuesIn(Gallery::kSizes), sizeName);
