// The activity notice a player with a notice meets after login: its lines in their own size and
// colour, and, once closed, the daily sign-in that is due.
#include <gtest/gtest.h>

#include "LogGuard.h"
#include "Player.h"
#include "Popup/CCBPagePopupActivityEvents.h"
#include "StandIn.h"
#include "engine/Label.h"
#include "frame/PageBase.h"
#include "frame/View.h"

using game_test::Player;
using game_test::StandIn;

namespace {

constexpr const char* kAccount = "veteran";
constexpr int kHomePage = 100;
constexpr int kSignInPopup = 725;
constexpr int kOpening = 40;
constexpr int kLineSize = 20;

// Builds one line as [size, [red, 0, 0], text]; (20, 200, "x") gives [20, [200, 0, 0], "x"].
// Nothing is range-checked, so a test can pass values beyond what a colour holds.
Json::Value noticeLine(int size, int red, const char* text) {
    Json::Value line(Json::arrayValue);
    line.append(size);
    Json::Value colour(Json::arrayValue);
    for (int c : {red, 0, 0}) colour.append(c);
    line.append(colour);
    line.append(text);
    return line;
}

// Gives -1 when there is no top screen or it is not a PageBase, so a wait on a tag simply goes on.
int topPageTag() {
    auto* page = dynamic_cast<PageBase*>(Player::topScreen());
    return page ? page->getPageTag() : -1;
}

}  // namespace

TEST(NoticeJourney, ShownAfterLoginThenTheSignInOnceClosed) {
    StandIn standIn;
    ASSERT_TRUE(standIn.running());
    Json::Value patch;
    patch["activityNotice"].append(noticeLine(kLineSize, 200, "蟠桃盛会开幕"));
    patch["activityNotice"].append(Json::Value("not a line"));  // skipped with one log line
    patch["activityNotice"].append(noticeLine(999, 300, "七日内登录即可领取仙桃。"));
    patch["loginSignOpen"] = true;
    // The account is edited before the login, so that the login already meets the notice and the
    // open sign-in.
    ASSERT_TRUE(standIn.editAccount(kAccount, patch).isObject());
    testing_support::LogGuard::expect("a line is not [size, [r, g, b], text]");

    Player player{standIn};
    ASSERT_TRUE(player.loginAs(kAccount));
    ASSERT_TRUE(player.waitUntil([] { return topPageTag() == CCBPagePopupActivityEvents::kPageId; },
                                 Player::kDefaultWait, "the notice"));
    player.step(kOpening);
    auto* notice = dynamic_cast<CCBPagePopupActivityEvents*>(Player::topScreen());
    ASSERT_NE(notice, nullptr) << "the notice stands over the town";
    // Three entries were sent and the malformed one is dropped, leaving two. This is fatal on
    // failure because both are indexed next.
    ASSERT_EQ(notice->getLines().size(), 2u);
    engine::Label* first = notice->getLines()[0].get();
    engine::Label* second = notice->getLines()[1].get();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getString(), "蟠桃盛会开幕");
    EXPECT_EQ(first->getColor().r, 200);
    // 300 must be clamped to 255; merely cutting it to eight bits would give 44.
    EXPECT_EQ(second->getColor().r, 255) << "a colour is bounded";
    EXPECT_LT(second->getPositionY(), first->getPositionY()) << "lines stack downwards";

    ASSERT_TRUE(player.tap(notice->getChildByTag(CCBPagePopupActivityEvents::kCloseTag)));
    ASSERT_TRUE(player.waitUntil([] { return topPageTag() == kSignInPopup; }, Player::kDefaultWait, "the sign-in"));
    // The sign-in is a popup, so the current page beneath it is still the home page although the
    // top screen's tag is 725.
    EXPECT_EQ(View::currentPageTag(), kHomePage);
}
