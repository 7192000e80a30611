// The level wheel opened by itself against the stand-in: the winners' ticker rolls them in turn
// without its text growing, and a prize is credited once also when the page is left mid-spin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/PNUserData.h"
#include "FortuneFixture.h"
#include "Pages/Luck/CCBPageHomeLuckTurntable.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"

namespace {

using Wheel = CCBPageHomeLuckTurntable;

// One round of the ticker: 1.5 s still, 1 s rising one line, 1.5 s still.
constexpr int kTickerRoundFrames = 4 * 60;

class WheelJourney : public FortuneFixture {
protected:
    Wheel* openWheel() {
        engine::RefPtr<PageBase> page(open(Wheel::kPageId));
        auto* wheel = dynamic_cast<Wheel*>(page.get());
        if (!wheel || !answered("LevelWheel", "getDetail", 1)) return nullptr;
        player.step(2);
        return wheel;
    }
};

}  // namespace

TEST_F(WheelJourney, TheTickerRollsTheWinnersInTurnAndStaysBounded) {
    ASSERT_TRUE(login());
    Wheel* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    const std::vector<std::string> winners(wheel->getTickerLines().begin(), wheel->getTickerLines().end());
    ASSERT_EQ(winners.size(), 3u) << "the stand-in's three winners";
    // Sampled in the middle of each round, so that the frame of a step does not matter.
    player.step(kTickerRoundFrames / 2);
    for (int round = 1; round <= 8; ++round) {
        player.step(kTickerRoundFrames);
        const auto& lines = wheel->getTickerLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), winners[round % winners.size()]) << "round " << round;
        EXPECT_LE(lines.size(), 4 * winners.size()) << "round " << round << ": lines scrolled out are dropped";
        std::string shown;
        for (const std::string& line : lines) shown += line + "\n";
        EXPECT_EQ(wheel->getTickerLabel()->getString(), shown);
    }
}

TEST_F(WheelJourney, APrizeIsCreditedOnceWhenThePageIsLeftWhileTheWheelTurns) {
    ASSERT_TRUE(login());
    Wheel* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    PNUserData* user = PNUserData::getInstance();
    const double gold = user->getgold();
    const double coins = user->getcash();
    ASSERT_TRUE(player.tap(wheel->getBeganBtn()) && answered("LevelWheel", "getAward", 1));
    player.step(60);
    EXPECT_EQ(user->getgold(), gold) << "nothing is credited before the show";

    // The wheel has no way out of its own while it turns; the game moves on (to the map, as
    // after a new login) all the same.
    View::toPage(Wheel::kCampaignPage);
    ASSERT_TRUE(player.waitForPage(Wheel::kCampaignPage));
    const double won = user->getgold() - gold + user->getcash() - coins;
    EXPECT_GT(won, 0) << "the prize is credited on leaving";
    EXPECT_EQ(user->getgold(), account()["userInfo"]["mcash"].asDouble());
    EXPECT_EQ(user->getcash(), account()["userInfo"]["cash"].asDouble());

    // The wheel stands still off the screen: no show comes, and nothing is credited again.
    player.step(60 * 12);
    EXPECT_EQ(ReceiveMovie::currentInstance(), nullptr);
    EXPECT_EQ(user->getgold() - gold + user->getcash() - coins, won);
}
