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

/// The table is walked in a few shares, each in its own process, so that the largest window does
/// not hold up the whole run.
constexpr int kShares = 4;

struct GalleryCase {
    Gallery::WindowSize size;
    int share = 0;
};

std::vector<GalleryCase> galleryCases() {
    std::vector<GalleryCase> cases;
    for (const Gallery::WindowSize& size : Gallery::kSizes)
        for (int share = 0; share < kShares; ++share) cases.push_back({size, share});
    return cases;
}

/// The real game, logged in as the gallery logs in.
class GalleryTest : public ::testing::TestWithParam<GalleryCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(standIn.running()) << standIn.error();
        OffscreenGame::Options o =
            gameAt(GetParam().size, std::getenv("PELNO_PACKAGE") ? std::getenv("PELNO_PACKAGE") : "");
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

std::string sizeName(const Gallery::WindowSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::string probeName(const ::testing::TestParamInfo<Gallery::WindowSize>& info) { return sizeName(info.param); }

std::string caseName(const ::testing::TestParamInfo<GalleryCase>& info) {
    return sizeName(info.param.size) + "_share" + std::to_string(info.param.share);
}

}  // namespace

TEST_P(GalleryTest, EveryRowOpensWholeWithRealData) {
    std::vector<int> shown;
    const auto visit = [&](int id, engine::Node* screen) {
        shown.push_back(id);
        checkButtonsReachable(id, screen);
    };
    ASSERT_EQ(Gallery::walkLoginRoad(*game, visit), "");
    // Every share walks the login road; the other rows are dealt out in turn.
    std::vector<int> all = Gallery::allIds();
    std::sort(all.begin(), all.end());
    std::vector<int> expected;
    int dealt = 0;
    for (int id : all) {
        if (Gallery::onRoad(id)) {
            expected.push_back(id);
            continue;
        }
        if (dealt++ % kShares != GetParam().share) continue;
        expected.push_back(id);
        SCOPED_TRACE(id);
        EXPECT_TRUE(Gallery::open(*game, id, visit)) << id << " did not open";
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, expected);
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

INSTANTIATE_TEST_SUITE_P(ExampleWindows, GalleryTest, ::testing::ValuesIn(galleryCases()), caseName);
INSTANTIATE_TEST_SUITE_P(ExampleWindows, GalleryProbeTest, ::testing::ValuesIn(Gallery::kSizes), probeName);
