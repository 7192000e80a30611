// The Player drives the real launch and real touch dispatch over fixture screens.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FixtureScreens.h"
#include "PackageOverlay.h"
#include "Player.h"
#include "StandIn.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

using game_test::PackageOverlay;
using game_test::Player;

namespace {

// Only the size and the package directory are set; the other options keep their defaults.
Player::Options over(const PackageOverlay& package, int width = 480, int height = 800) {
    Player::Options o;
    o.width = width;
    o.height = height;
    o.packageDir = package.dir();
    return o;
}

class PlayerTest : public ::testing::Test {
protected:
    // The player member already exists here but has not been started, so the rows and layouts are
    // in place before the launch needs them.
    void SetUp() override { fixture::install(package); }
    /// A started game showing the page of buttons.
    void startOnButtons() {
        ASSERT_TRUE(player.start());
        View::toPage(fixture::kButtonsPage);
        ASSERT_TRUE(player.waitForPage(fixture::kButtonsPage));
    }
    // Must stay above the player, whose initializer reads this package's directory; it is also
    // destroyed after the player.
    PackageOverlay package;
    Player player{over(package)};
};

struct WindowCase {
    int width, height;
};
// Holds no player, because the window size is a construction option; the test builds its own from
// the parameter.
class PlayerSizeTest : public ::testing::TestWithParam<WindowCase> {};

}  // namespace

TEST_P(PlayerSizeTest, StartsTheGameAndTapsThroughToTheNextPageAndBack) {
    PackageOverlay package;
    fixture::install(package);
    Player player(over(package, GetParam().width, GetParam().height));
    ASSERT_TRUE(player.start());
    // The launch by itself ends on the fixture loading page; the test then moves to the buttons
    // directly.
    EXPECT_TRUE(player.waitForPage(fixture::kLoadingPage));
    View::toPage(fixture::kButtonsPage);
    ASSERT_TRUE(player.tap("goBtn"));
    EXPECT_TRUE(player.waitForPage(fixture::kNextPage));
    ASSERT_TRUE(player.tap("backBtn"));
    EXPECT_TRUE(player.waitForPage(fixture::kButtonsPage));
}

// The windows differ in shape as well as size: width to height is 0.6, 0.5 and 0.75, so taps are
// checked under different fits of the page.
INSTANTIATE_TEST_SUITE_P(ExampleWindows, PlayerSizeTest,
                         ::testing::Values(WindowCase{480, 800}, WindowCase{720, 1440}, WindowCase{1536, 2048}));

TEST_F(PlayerTest, RefusesWhatAPlayerCouldNotTap) {
    startOnButtons();
    struct Case {
        const char* member;
        const char* reason;
    };
    // Each member is paired with a piece of the failure text expected for it, so a tap refused for
    // the wrong reason fails as well.
    for (const Case& c : {Case{"hiddenBtn", "hidden"}, Case{"inHiddenPanelBtn", "hidden"}, Case{"offBtn", "disabled"},
                          Case{"coveredBtn", "the touch went to"}, Case{"farRowBtn", "outside its scroll window"},
                          Case{"noSuchBtn", "no such member"}}) {
        SCOPED_TRACE(c.member);
        // tap must both return false and report one failure of its own. If it returned true, the
        // inner EXPECT_FALSE would fail with a text that lacks the reason.
        EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(player.tap(c.member)), c.reason);
    }
    // None of the refused taps may have led anywhere.
    EXPECT_EQ(View::currentPageTag(), fixture::kButtonsPage);
    EXPECT_TRUE(player.tap("rowBtn"));  // inside the list's window
}

TEST_F(PlayerTest, APopupCoversThePageAndOnlyThePopupHearsTheBackKey) {
    startOnButtons();
    // Taken before the popup opens, since find looks on the top screen and would return null
    // afterwards.
    engine::Node* go = player.find("goBtn");
    ASSERT_TRUE(player.tap("popupBtn"));
    ASSERT_TRUE(player.waitUntil([] { return PopupManager::getInstance()->getHasPopup(); }, 60, "the popup"));
    player.step(40);
    EXPECT_EQ(player.find("goBtn"), nullptr) << "members are looked up on the popup";
    // Tapping by pointer skips the lookup by name, so here the touch itself is stopped by the
    // popup.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(player.tap(go)), "the touch went to");
    ASSERT_TRUE(player.tap("okBtn"));
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup());
    // The same button works again once the popup is gone, which shows that only the popup was in
    // its way.
    EXPECT_TRUE(player.tap(go));
    EXPECT_TRUE(player.waitForPage(fixture::kNextPage));
}

TEST_F(PlayerTest, TypesIntoTheFocusedBoxAndDragsAList) {
    startOnButtons();
    // Typing goes to the focused box, so before the tap on nameBox it has to be refused.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(player.type("x")), "no edit box has the focus");
    ASSERT_TRUE(player.tap("nameBox"));
    ASSERT_TRUE(player.type("悟空abcdefghij"));
    auto* page = dynamic_cast<fixture::ButtonsPage*>(View::currentPage());
    ASSERT_NE(page, nullptr);
    // Twelve characters were typed and eight are kept: two Chinese ones and six letters. The limit
    // counts characters, not UTF-8 bytes, of which the kept text has twelve.
    EXPECT_EQ(page->nameBox()->getText(), "悟空abcdef") << "the box's limit of eight characters holds";

    const engine::Vec2 before = page->scroll()->getContentOffset();
    player.drag({240, 240}, {240, 170});
    player.step(120);
    // Only a change of the offset is required, not a distance, so the check does not depend on how
    // far the list travels after release.
    EXPECT_NE(page->scroll()->getContentOffset().y, before.y) << "the list followed the finger";
}

TEST_F(PlayerTest, WritesAScreenshot) {
    startOnButtons();
    const auto file = std::filesystem::path(package.dir()) / "shot.png";
    ASSERT_TRUE(player.screenshot(file));
    // The size only shows that something was written; the picture's content is not compared.
    EXPECT_GT(std::filesystem::file_size(file), 100u);
}

TEST(StandInTest, PointsTheGameAtItselfAndEditsAccounts) {
    game_test::StandIn standIn;
    ASSERT_TRUE(standIn.running());
    std::ifstream in(standIn.settingsFile());
    std::string settings((std::istreambuf_iterator<char>(in)), {});
    // The closing slash makes the whole port match; without it, port 5123 would also be found in
    // 51234.
    EXPECT_NE(settings.find("127.0.0.1:" + std::to_string(standIn.port()) + "/"), std::string::npos);

    Json::Value patch;
    patch["userInfo"]["mcash"] = 777;
    const Json::Value edited = standIn.editAccount("veteran", patch);
    EXPECT_EQ(edited["userInfo"]["mcash"].asInt(), 777);
    // Read back separately, so the edit must have been stored and not just echoed in the reply.
    EXPECT_EQ(standIn.account("veteran")["userInfo"]["mcash"].asInt(), 777);
    EXPECT_TRUE(standIn.account("nobody-yet").isNull());
    EXPECT_TRUE(standIn.hold("User_Self", "login"));
    // No game runs in this test, so the hold is set but no login request has arrived to be held.
    EXPECT_EQ(standIn.heldCount("User_Self", "login"), 0);
    EXPECT_TRUE(standIn.requests().isArray());
}
