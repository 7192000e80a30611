// Every row of the page table opened as the gallery opens it, at each example window size: no
// missing thing may be logged (the log guard fails the test), and a touch at the centre of
// every button a player should be able to tap must reach that button.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "FixtureScreens.h"
#include "Gallery.h"
#include "OffscreenGame.h"
#include "PackageOverlay.h"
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

OffscreenGame::Options gameAt(const game_test::PackageOverlay& package, Gallery::WindowSize size) {
    OffscreenGame::Options o;
    o.width = size.width;
    o.height = size.height;
    o.packageDir = package.dir();
    return o;
}

class GalleryTest : public ::testing::TestWithParam<Gallery::WindowSize> {
protected:
    void SetUp() override {
        // The loading page stands in until its own row exists.
        fixture::install(package);
        ASSERT_TRUE(game.start());
        game.settle(Gallery::kSettleFrames, Gallery::kMaxSettleFrames);
    }
    game_test::PackageOverlay package;
    OffscreenGame game{gameAt(package, GetParam())};
};

}  // namespace

TEST_P(GalleryTest, EveryRowOpensWhole) {
    int opened = 0;
    for (int id : Gallery::allIds()) {
        if (id == fixture::kButtonsPage) continue;  // its covered button is there on purpose
        SCOPED_TRACE(id);
        EXPECT_TRUE(Gallery::open(game, id, checkButtonsReachable)) << id << " did not open";
        ++opened;
    }
    EXPECT_GT(opened, 0);
}

TEST_P(GalleryTest, ACoveredButtonIsCaught) {
    ASSERT_TRUE(Gallery::open(game, fixture::kButtonsPage, [](int id, engine::Node* screen) {
        EXPECT_NONFATAL_FAILURE(checkButtonsReachable(id, screen), "\"coveredBtn\" goes to");
    }));
}

TEST_P(GalleryTest, WritesAPictureOfAScreen) {
    const std::string file = Gallery::shotFile(package.dir() + "/gallery", GetParam(), fixture::kPopup);
    ASSERT_TRUE(Gallery::open(game, fixture::kPopup, [&](int, engine::Node*) { EXPECT_TRUE(game.screenshot(file)); }));
    EXPECT_TRUE(std::filesystem::exists(file));
}

INSTANTIATE_TEST_SUITE_P(ExampleWindows, GalleryTest, ::testing::ValuesIn(Gallery::kSizes), [](const auto& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});
