// The experience bar's rules: the percent of the experience toward the next level, and the run
// from the experience before to the experience now, with a level-up for each level gained only.
#include <gtest/gtest.h>

#include "Battle/VictoryBarRun.h"
#include "VictoryFixture.h"

namespace {

// What a run came to; stopped stays false when the frame limit ends the loop first.
struct RunResult {
    int levelUps = 0;
    int finalPercent = 0;
    bool stopped = false;
};

// Ticks a fresh run until it stops, counting the ticks that report a level-up. The limit of 1000
// frames makes a run that never stops fail a test and not hang it.
RunResult runToTheEnd(int start, int levels, int target) {
    VictoryBarRun run(start, levels);
    RunResult result;
    for (int frame = 0; frame < 1000 && !run.stopped(); ++frame)
        if (run.tick(target) == VictoryBarRun::Tick::LevelUp) ++result.levelUps;
    result.finalPercent = run.percent();
    result.stopped = run.stopped();
    return result;
}

}  // namespace

TEST(VictoryBarRun, PercentOfTheNextLevel) {
    struct Case {
        std::int64_t exp;
        std::int64_t next;
        int percent;
    };
    // Fractions are cut off and the result is held between 0 and 100: 999 of 1000 is 99.9 and
    // reads 99, 1500 of 1000 reads 100, and -5 reads 0. The last row does not fit in 32 bits, so
    // it needs the wide type throughout.
    const Case cases[] = {
        {500, 1000, 50},
        {999, 1000, 99},
        {1000, 1000, 100},
        {1500, 1000, 100},
        {-5, 100, 0},
        {0, 0, 100},    // the level cap: no next level, a full bar and no division
        {40, -3, 100},  // a next experience below 1 reads as the cap too
        {3000000000LL, 4000000000LL, 75},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VictoryBarRun::percentOf(c.exp, c.next), c.percent) << c.exp << " of " << c.next;
}

TEST(VictoryBarRun, LevelUpsOnlyForLevelsGained) {
    struct Case {
        const char* what;
        int start;
        int levels;
        int target;
        RunResult expected;
    };
    // In the two-level row the bar starts at 90, fills twice, each time a level-up, and then
    // climbs to 25. Rows with no level gained may end at 100 without reporting one.
    const Case cases[] = {
        {"climbs to the experience now", 30, 0, 50, {0, 50, true}},
        {"at the cap the full bar is no level-up", VictoryBarRun::percentOf(0, 0), 0, 100, {0, 100, true}},
        {"experience equal to the next level's is no level-up", 97, 0, 100, {0, 100, true}},
        {"two levels, then the experience now", 90, 2, 25, {2, 25, true}},
        {"the level that reaches the cap", 80, 1, VictoryBarRun::percentOf(0, 0), {1, 100, true}},
        {"a level lost reads as none gained", 40, -1, 60, {0, 60, true}},
        {"a target beyond the bar stops at full", 10, 0, 150, {0, 100, true}},
    };
    for (const Case& c : cases) {
        const RunResult got = runToTheEnd(c.start, c.levels, c.target);
        EXPECT_EQ(got.levelUps, c.expected.levelUps) << c.what;
        EXPECT_EQ(got.finalPercent, c.expected.finalPercent) << c.what;
        // Each row expects a stop, so the flag is checked directly.
        EXPECT_TRUE(got.stopped) << c.what;
    }
}

// Adds nothing to the fixture; it only gives the test a suite name of its own.
class VictoryAtTheCap : public VictoryFixture {};

TEST_F(VictoryAtTheCap, NoNextLevelShowsAFullBarWithoutALevelUp) {
    Fight fight;
    fight.levelBefore = 99;
    fight.levelAfter = 99;
    fight.expBefore = 0;
    fight.expAfter = 0;
    // Zero means no next level, for which percentOf gives 100. fillStores uses the same value for
    // the state before the fight, so the bar has nowhere to run.
    fight.maxExpAfter = 0;
    CCBPageBattleVictory* page = showVictory(fight);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitForTip(page));
    // Two more seconds after the tip, so that a late level-up would still be counted.
    play(2.0f);
    EXPECT_EQ(page->getLevelUpsShown(), 0);
    EXPECT_FALSE(page->isLevelPanelShown());
    EXPECT_EQ(page->getBar()->getPercentage(), 100.f);
    EXPECT_EQ(text(page, "levelLabel"), "99");
}
