// The peach tab of the fortune hall against the stand-in: both windows claimed in turn, the
// second first; a window that opens and one that closes while the page is up.
#include <gtest/gtest.h>

#include <limits>

#include "Data/PNUserData.h"
#include "FortuneFixture.h"
#include "Pages/Home/CCBPageHomeLuck.h"
#include "Pages/Home/CCBPageHomeLuckPower.h"
#include "frame/Lang.h"
#include "frame/View.h"

namespace {

using Peach = CCBPageHomeLuckPower;

// Tests read the page's state through two channels, its window data and its labels, and compare
// the labels with text built from the same language keys. Shaping the account comes before login,
// so that the first detail reply already carries the shaped windows.
class PeachJourney : public FortuneFixture {
protected:
    // The tab is reached by its own page identifier, yet the current page is then the hall, with
    // the peach page as its sub page. Call it once in a test, as it waits for the first getDetail.
    // The result is null if no reply comes or either cast fails, so callers assert on it.
    Peach* openPeach() {
        View::toPage(Peach::kPageId);
        player.step(kOpening);
        if (!answered("Operator_Peach", "getDetail", 1)) return nullptr;
        player.step(5);
        auto* hall = dynamic_cast<CCBPageHomeLuck*>(View::currentPage());
        return hall ? dynamic_cast<Peach*>(hall->getCurrentSubPage()) : nullptr;
    }
    // Builds one window as the account stores it. The closing time lies 600 after the opening
    // time, and that difference is what a window opening under the page must count down from.
    static Json::Value window(int status, int openLeft, int endLeft) {
        Json::Value w;
        w["status"] = status;
        w["openLeftTime"] = openLeft;
        w["endLeftTime"] = endLeft;
        w["openTime"] = 43200;
        w["endTime"] = 43200 + 600;
        return w;
    }
    static bool markShown(Peach* page) { return page->getChildByTag(Peach::kOpenMarkTag)->isVisible(); }
    // Only 1 selects the first window's text; another number gives the second's. The state number
    // completes the key, so the label is expected to be the window's time text followed directly
    // by its state text.
    static std::string stateText(Peach* page, int n, int state) {
        return page->getLang(n == 1 ? "time_1" : "time_2") + page->getLangWithKeyFormat("state_%d", state);
    }
};

}  // namespace

TEST_F(PeachJourney, BothOpenWindowsAreClaimedTheSecondFirst) {
    ASSERT_TRUE(login());
    Peach* page = openPeach();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(markShown(page));
    EXPECT_EQ(page->stateLabel(2)->getString(), stateText(page, 2, Peach::kOpen));
    PNUserData* user = PNUserData::getInstance();
    const int power = user->getTotalPower();

    // With both windows open, one button serves both: the first claim takes window 2, the next
    // takes window 1.
    ASSERT_TRUE(player.tap(page->getActionBtn()) && answered("Operator_Peach", "getAward", 1));
    EXPECT_EQ(lastSent("Operator_Peach", "getAward")["type"].asString(), "2");
    EXPECT_EQ(user->getTotalPower(), power + 30);
    closeMovies();
    EXPECT_EQ(page->window(2).state, Peach::kClaimed);
    EXPECT_EQ(page->stateLabel(2)->getString(), stateText(page, 2, Peach::kClaimed));
    EXPECT_TRUE(markShown(page)) << "window 1 is still open";

    ASSERT_TRUE(player.tap(page->getActionBtn()) && answered("Operator_Peach", "getAward", 2));
    EXPECT_EQ(lastSent("Operator_Peach", "getAward")["type"].asString(), "1");
    // Two claims of 30 each, measured from the power before the first.
    EXPECT_EQ(user->getTotalPower(), power + 60);
    closeMovies();
    EXPECT_EQ(page->window(1).state, Peach::kClaimed);
    EXPECT_FALSE(markShown(page));
    EXPECT_EQ(account()["fortune"]["peach"]["1"]["status"].asInt(), Peach::kClaimed);

    ASSERT_TRUE(player.tap(page->getActionBtn()));
    player.step(2);
    EXPECT_EQ(promptText(), page->getLang("not_time"));
    EXPECT_EQ(sent("Operator_Peach", "getAward"), 2) << "nothing is sent when no window is open";
}

TEST_F(PeachJourney, AWindowOpensAndAnotherClosesWhileThePageIsUp) {
    shapeAccount([&](Json::Value& doc) {
        doc["fortune"]["peach"]["1"] = window(Peach::kNotYet, 1, 0);
        doc["fortune"]["peach"]["2"] = window(Peach::kOpen, 0, 3);
    });
    ASSERT_TRUE(login());
    Peach* page = openPeach();
    ASSERT_NE(page, nullptr);
    player.step(75);  // a little over a second: window 1 opens, window 2 counts down
    EXPECT_EQ(page->window(1).state, Peach::kOpen);
    // Opening starts the countdown at 600, and one tick may have passed since, hence 599 as the
    // lower bound.
    EXPECT_GE(page->window(1).endLeft, 599) << "its closing countdown is closing minus opening time";
    EXPECT_EQ(page->stateLabel(1)->getString(), stateText(page, 1, Peach::kOpen));
    // With the 75 steps before, this makes 255, over four seconds at 60 steps a second, which is
    // beyond the 3 seconds left to window 2.
    player.step(60 * 3);
    EXPECT_EQ(page->window(2).state, Peach::kClosed);
    EXPECT_EQ(page->stateLabel(2)->getString(), stateText(page, 2, Peach::kClosed));
    EXPECT_TRUE(markShown(page)) << "window 1 is open";
}

TEST_F(PeachJourney, ARefusedClaimTellsWhyAndKeepsTheWindows) {
    ASSERT_TRUE(login());
    Peach* page = openPeach();
    ASSERT_NE(page, nullptr);
    refuseNext("Operator_Peach", "getAward");
    ASSERT_TRUE(player.tap(page->getActionBtn()) && answered("Operator_Peach", "getAward", 1));
    player.step(2);
    EXPECT_FALSE(promptText().empty());
    // Window 2 is the one that this claim asked for.
    EXPECT_EQ(page->window(2).state, Peach::kOpen);
}

TEST_F(PeachJourney, AClaimOfPowerOutOfAllMeasureStopsThePowerAtItsLargest) {
    ASSERT_TRUE(login());
    Peach* page = openPeach();
    ASSERT_NE(page, nullptr);
    // The replaced reply carries 2147483647, the largest int, so adding anything to it would
    // overflow. The total must come out as exactly that value.
    ASSERT_TRUE(standIn.replace("Operator_Peach", "getAward",
                                R"({"code":2001,"ts":1,"fv":[1,1],"Operator_Peach":{"getAward":{"data":)"
                                R"({"userInfo":{"power":2147483647}}}}})"));
    ASSERT_TRUE(player.tap(page->getActionBtn()) && answered("Operator_Peach", "getAward", 1));
    EXPECT_EQ(PNUserData::getInstance()->getTotalPower(), std::numeric_limits<int>::max());
}
