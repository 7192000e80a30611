/*
 * Runs simulated fights between two generated teams and checks that a seed fixes the outcome, that
 * the steps have the expected layout, and that the far stronger side wins. The result is JSON
 * whose process holds rounds of steps.
 */
#include <gtest/gtest.h>

#include "game/FightSimulator.h"

using standin::FightSimulator;

namespace {
// Fighters get consecutive hIds and positions from 1, and only the first carries a treasure.
// Callers start the teams at 1 and 11 so that their hIds don't collide.
FightSimulator::Team team(int firstHId, int count, int hp, int attack, int pet = 0) {
    FightSimulator::Team t;
    for (int i = 0; i < count; ++i) {
        FightSimulator::Fighter f;
        f.hId = firstHId + i;
        f.confId = 4101;
        f.position = i + 1;
        f.hp = hp;
        f.attack = attack;
        f.skills = {3101};
        f.treasure = i == 0 ? 2101 : 0;
        t.fighters.push_back(f);
    }
    t.pet = pet;
    return t;
}
}  // namespace

TEST(FightSimulator, SameSeedSameFightAndTheStepsAreWellFormed) {
    const auto own = team(1, 3, 500, 120, 1);
    const auto foe = team(11, 3, 400, 90);
    const Json::Value a = FightSimulator::simulate(own, foe, 7);
    EXPECT_EQ(a, FightSimulator::simulate(own, foe, 7));
    // Only the process is compared, since two seeds may well end with the same winner.
    EXPECT_NE(a["process"], FightSimulator::simulate(own, foe, 8)["process"]);
    EXPECT_EQ(FightSimulator::seedOf({1, 2, 3}), FightSimulator::seedOf({1, 2, 3}));

    // Gathered over the whole fight, as one step has a single action and can't show all three.
    bool pet = false, treasure = false, skill = false;
    for (const auto& round : a["process"]) {
        ASSERT_FALSE(round.empty());
        for (const auto& step : round) {
            // Fatal, because the checks below index as far as element 11.
            ASSERT_EQ(step.size(), 13u);
            ASSERT_TRUE(step[0].isInt() && step[1].isInt());
            const int action = step[1].asInt();
            pet |= action > 30100;
            treasure |= action == -2;
            skill |= action == 3101;
            if (action == 1 || action == 3101) {
                EXPECT_EQ(step[2].size(), 1u);
            }
            for (const auto& delta : step[3]) EXPECT_TRUE(delta[2].isInt());
            for (const auto& effect : step[11]) EXPECT_LE(effect[0].asInt(), 2999);
        }
    }
    EXPECT_TRUE(pet && treasure && skill);
    EXPECT_TRUE(a["isWin"].isBool());
}

TEST(FightSimulator, TheStrongerTeamWins) {
    EXPECT_TRUE(FightSimulator::simulate(team(1, 3, 5000, 500), team(11, 3, 100, 10), 1)["isWin"].asBool());
    EXPECT_FALSE(FightSimulator::simulate(team(1, 1, 100, 10), team(11, 3, 5000, 500), 1)["isWin"].asBool());
}
