// The luck cat tab on a tall screen: the page is centred in the taller scene, and the ticker stays
// where its layout puts it, between the hall's tab strip and the countdown, touching neither.
#include <gtest/gtest.h>

#include "Pages/Home/CCBPageHomeLuck.h"
#include "Pages/Home/CCBPageHomeLuckCat.h"
#include "Player.h"
#include "StandIn.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

using Cat = CCBPageHomeLuckCat;

constexpr int kTallWidth = 720;
constexpr int kTallHeight = 1440;
constexpr int kSettle = 40;
constexpr int kReplyWait = 300;
// Allowance for rounding: a bar that reaches 0.4 over the tab's lower edge passes, one that
// reaches 0.6 over it fails.
constexpr float kNear = 0.5f;

// World coordinates make nodes under different parents comparable; y grows upwards, so a node's
// bottom is at its local 0.
float worldBottom(const engine::Node* node) { return node->convertToWorldSpace({0, 0}).y; }
float worldTop(const engine::Node* node) { return node->convertToWorldSpace({0, node->getContentSize().height}).y; }

class LuckCatTallScreen : public ::testing::Test {
protected:
    // The account is edited before login. If the edit fails, the test body is not run.
    void SetUp() override {
        Json::Value patch;
        patch["activityNotice"] = Json::Value(Json::arrayValue);
        patch["loginSignOpen"] = false;
        ASSERT_TRUE(standIn.editAccount("veteran", patch).isObject());
    }
    void TearDown() override { game_test::Player::stopActions(); }
    bool answered(const std::string& module, const std::string& action) {
        return player.waitUntil(
            [&] {
                // Any earlier request of this kind is enough, without a count; the server must
                // also be idle, so that a request still under way is not taken for an answer.
                for (const auto& r : standIn.requests())
                    if (r["mod"].asString() == module && r["do"].asString() == action) return !Server::isBusy();
                return false;
            },
            kReplyWait, module + "/" + action);
    }

    // Declared before player, which is constructed from it; members are built in the order of
    // declaration.
    game_test::StandIn standIn;
    game_test::Player player{standIn, kTallWidth, kTallHeight};
};

}  // namespace

TEST_F(LuckCatTallScreen, TheTickerStaysBetweenTheTabsAndTheCountdown) {
    ASSERT_TRUE(player.loginAs("veteran"));
    player.step(150);
    // Without an offset the page would fill the scene, and the checks below would say nothing
    // about a tall screen.
    ASSERT_GT(View::pageOrigin().y, 0) << "a screen taller than the page";
    View::toPage(CCBPageHomeLuck::kPageId);
    player.step(kSettle);
    ASSERT_TRUE(answered("Operator", "getDetail"));
    player.step(5);
    auto* hall = dynamic_cast<CCBPageHomeLuck*>(View::currentPage());
    ASSERT_NE(hall, nullptr);
    engine::Node* tab = nullptr;
    for (const auto& item : hall->getNaviBar()->getItems())
        if (item->getTag() == Cat::kPageId) tab = item.get();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(player.tap(tab));
    player.step(kSettle);
    ASSERT_TRUE(answered("Operator_LuckyCat", "getDetail"));
    player.step(5);
    auto* cat = dynamic_cast<Cat*>(hall->getCurrentSubPage());
    ASSERT_NE(cat, nullptr);

    const engine::Sprite* bar = cat->getBroadcastBG();
    const engine::Node* countdown = cat->label("lefttime");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(countdown, nullptr);
    // From top to bottom the order must be tab, ticker, countdown, so the ticker's top is held
    // against the tab's bottom and its bottom against the countdown's top.
    EXPECT_LE(worldTop(bar), worldBottom(tab) + kNear) << "the ticker keeps off the tab labels";
    EXPECT_GE(worldBottom(bar), worldTop(countdown) - kNear) << "the ticker keeps off the countdown";
}
