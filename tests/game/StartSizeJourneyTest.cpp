// The game starts at each example window and shows the loading page fitted into it: the design
// size keeps the 480 × 800 page whole and centred, the loading art spans the screen, and the way
// in can be tapped through to the town screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "LogGuard.h"
#include "Player.h"
#include "StandIn.h"
#include "engine/Director.h"
#include "frame/View.h"

using game_test::Player;
using game_test::StandIn;

namespace {

struct Window {
    int width, height;
    float designWidth, designHeight;
    float originX, originY;
    bool hd;
};

void PrintTo(const Window& w, std::ostream* os) { *os << w.width << "x" << w.height; }

class StartSize : public ::testing::TestWithParam<Window> {
protected:
    Player::Options options() {
        Player::Options o;
        o.width = GetParam().width;
        o.height = GetParam().height;
        o.settingsFile = standIn.settingsFile();
        o.dataDir = standIn.gameDataDir();
        o.account = "veteran";
        return o;
    }
    StandIn standIn;
};

constexpr float kNear = 0.01f;

}  // namespace

TEST_P(StartSize, ShowsTheLoadingPageFittedAndGoesOnToTown) {
    const Window& w = GetParam();
    Player player(options());
    ASSERT_TRUE(player.start());
    ASSERT_EQ(View::currentPageTag(), View::kLoadingPage);

    const engine::Director& director = engine::Director::get();
    EXPECT_NEAR(director.getDesignSize().width, w.designWidth, kNear);
    EXPECT_NEAR(director.getDesignSize().height, w.designHeight, kNear);
    EXPECT_NEAR(View::designWidth(), w.designWidth, kNear);
    EXPECT_NEAR(View::designHeight(), w.designHeight, kNear);
    EXPECT_EQ(View::isHD(), w.hd);
    EXPECT_NEAR(View::currentPage()->getPositionX(), w.originX, kNear);
    EXPECT_NEAR(View::currentPage()->getPositionY(), w.originY, kNear);

    // The page's corners land on the window: whole, and centred.
    const engine::Vec2 low = director.designToWindow(View::pageOrigin());
    const engine::Vec2 high = director.designToWindow(View::pageOrigin() + engine::Vec2{480, 800});
    EXPECT_NEAR(low.x + high.x, float(w.width), 1.0f);
    EXPECT_NEAR(low.y + high.y, float(w.height), 1.0f);
    EXPECT_GE(std::min(low.x, high.x), -0.5f);
    EXPECT_LE(std::max(low.x, high.x), float(w.width) + 0.5f);

    // The loading art's two bars stretch across the design width.
    engine::Node* art = View::getbackgroundNode();
    ASSERT_NE(art, nullptr);
    ASSERT_EQ(art->getChildrenCount(), 2u);
    for (engine::Node* bar : art->getChildren())
        EXPECT_NEAR(bar->getContentSize().width * bar->getScaleX(), w.designWidth, kNear);

    ASSERT_TRUE(player.waitForPage(Player::kEntryPage, Player::kLoginWait));
    ASSERT_TRUE(player.tap("enterBtn")) << "a tap lands where the button is drawn";
    EXPECT_TRUE(player.waitForPage(Player::kHomePage, Player::kLoginWait));
}

INSTANTIATE_TEST_SUITE_P(
    ExampleWindows, StartSize,
    ::testing::Values(Window{720, 1280, 480, 853.333f, 0, 26.667f, false},
                      Window{1080, 1920, 480, 853.333f, 0, 26.667f, true}, Window{1536, 2048, 600, 800, 60, 0, true},
                      Window{800, 1280, 500, 800, 10, 0, false}, Window{480, 800, 480, 800, 0, 0, false},
                      Window{720, 1440, 480, 960, 0, 80, false}),
    [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });
