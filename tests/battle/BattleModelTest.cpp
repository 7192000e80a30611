/*
 * Feeds JSON fight replies to BattleModel and checks the record it builds: who stands on which
 * slot, the boss, the rounds with their steps, the rewards, and how bad input is dropped. One
 * reply comes from a fixture; the small ones are text that goes through parse and model, with
 * replyWith varying only the rounds. The record keeps a cursor over its steps and a once-only flag
 * on each step's results, so the order of calls matters in the walking and replay checks.
 */
#include <gtest/gtest.h>

#include <json/json.h>
#include <limits>

#include <fstream>
#include <sstream>

#include "Battle/BattleModel.h"
#include "LogGuard.h"

namespace {

// JsonCpp's stream operator throws on malformed text, so a typo in a literal ends the test with an
// exception instead of passing on a null value.
Json::Value parse(const std::string& text) {
    Json::Value v;
    std::istringstream in(text);
    in >> v;
    return v;
}

Json::Value showcase() {
    std::ifstream in(std::string(PELNO_BATTLE_FIXTURES) + "/showcase_fight.json");
    Json::Value v;
    in >> v;
    return v;
}

/// A reply with two own fighters on slots 2 and 5 and one foe on slot 3, and these rounds.
Json::Value replyWith(const std::string& process) {
    // Slot 1 is left empty on both sides, which the boss check relies on. The rounds are spliced
    // in as raw text, so the argument must itself be valid JSON.
    return parse(R"({"star": 4, "fightInfo": {"isWin": "true", "pkHero": {
        "first": [{"hId": 1, "confId": 4101, "position": 2, "hp": 10}, {"hId": 2, "confId": 4101, "position": 5, "hp": 10}],
        "second": [{"hId": 7, "confId": 4101, "position": 3, "hp": 10}]}, "process": )" +
                 process + "}}");
}

engine::RefPtr<BattleModel> model(const Json::Value& reply) { return BattleModel::createWithValue(1, reply); }

}  // namespace

TEST(BattleModel, ShowcaseHoldsEveryKindOfStep) {
    auto record = model(showcase());
    EXPECT_TRUE(record->getIsWin());
    EXPECT_EQ(record->getStar(), 5);
    EXPECT_TRUE(record->getHasBoss());
    EXPECT_EQ(record->getBossType(), 4);
    EXPECT_EQ(record->getOwnSlots(), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(record->getFoeSlots(), (std::vector<int>{1, 4}));
    EXPECT_EQ(record->heroNewFoeAt(8)->hId, 13);
    // The inverse of the lookup above: it takes an hId, 13, and gives back the slot, 8.
    EXPECT_EQ(record->getNewFoeAtPosition(13), 8);
    EXPECT_EQ(record->ownHeroAt(2)->hpMax, 1000);
    EXPECT_EQ(record->ownHeroAt(3)->hpMax, 800);  // no "hpMax": the start value
    EXPECT_EQ(record->getRoundCount(), 2);        // the empty round is left out

    const auto& first = record->getRounds()[0];
    EXPECT_EQ(first[0]->action, BattleStepVO::kTreasure);
    EXPECT_TRUE(first[0]->treasureBuffs);
    // Fatal on a wrong size, because the next line indexes into the list.
    ASSERT_EQ(first[0]->skillEffects.size(), 6u);
    EXPECT_EQ(first[0]->skillEffects[0]->t0, (std::vector<int>{1, 2}));
    EXPECT_EQ(first[0]->treasureEffects[0]->number, 12);
    EXPECT_TRUE(first[1]->isPetActor());
    EXPECT_EQ(first[1]->petNumber(), 1);
    // Both ends of int are tried because arithmetic on them can overflow; negating the minimum,
    // for one, has no int result.
    for (const int far : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        BattleStepVO step;
        step.actor = far;
        EXPECT_EQ(step.petNumber(), 0) << "an actor out of all measure is no pet";
    }
    EXPECT_FALSE(first[1]->isFoePet());
    EXPECT_EQ(first[2]->hpDeltas[0]->style, 1);
    EXPECT_TRUE(first[2]->hpDeltas[0]->critical);
    EXPECT_EQ(first[3]->attackDeltas.size(), 1u);
    EXPECT_EQ(first[3]->hpDeltas.size(), 3u);
    EXPECT_TRUE(first[3]->isHeroSkill());
    EXPECT_EQ(first[4]->action, BattleStepVO::kLocked);
    EXPECT_EQ(first[4]->buffsRemovedBefore.size(), 1u);

    const auto& last = record->getRounds()[1];
    EXPECT_EQ(last[0]->hpMaxDeltas.size(), 1u);
    EXPECT_EQ(last[0]->blasts.count(12), 1u);
    EXPECT_EQ(last[0]->callCards[0]->slot, 4);
    EXPECT_TRUE(last[1]->isFoePet());
    EXPECT_EQ(last[2]->relives.at(3)->hp, 350);

    ASSERT_EQ(record->getRewards().size(), 1u);
    EXPECT_EQ(record->getRewards()[0]->confId, 2101);
    EXPECT_EQ(record->getRewards()[0]->number, 0);  // a treasure is listed without a count
}

TEST(BattleModel, CursorWalksRoundsSkippingEmptyOnesAndReplays) {
    auto record = model(replyWith("[[[1,1,[7]],[2,1,[7]],[7,1,[1]]], [], [[1,1,[7]]]]"));
    std::vector<std::pair<int, int>> visited;
    // currentStep reads without moving and nextStep moves first, so starting with nextStep would
    // miss the step at {0, 0}. Null ends the walk.
    for (auto* step = record->currentStep(); step; step = record->nextStep()) {
        visited.emplace_back(record->getRoundIndex(), record->getStepIndex());
    }
    // The third round written gets index 1, not 2, since the empty one between is not counted.
    EXPECT_EQ(visited, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}}));
    EXPECT_TRUE(record->getIsOver());

    BattleStepVO* first = record->getRounds()[0][0];
    // Walking the cursor past a step does not use up its results; only takeResults does.
    EXPECT_TRUE(first->takeResults());
    EXPECT_FALSE(first->takeResults());  // results apply once
    // Replay rewinds the cursor and arms the results again on the same step objects, so the
    // pointer taken before it still matches afterwards.
    record->replay();
    EXPECT_TRUE(record->getReplay());
    EXPECT_FALSE(record->getIsOver());
    EXPECT_EQ(record->currentStep(), first);
    EXPECT_TRUE(first->takeResults());  // a replay plays them again
}

TEST(BattleModel, WithoutStepsOrFightTheResultComesAtOnce) {
    for (const Json::Value& reply : {replyWith("[]"), replyWith("[[], []]"), parse(R"({"awardInfo": {"cash": 5}})")}) {
        auto record = model(reply);
        EXPECT_TRUE(record->getIsOver());
        EXPECT_EQ(record->currentStep(), nullptr);
        EXPECT_EQ(record->nextStep(), nullptr);
    }
    auto noFight = model(parse(R"({"awardInfo": {"cash": 5}})"));
    // This reply carries neither isWin nor star, so the win and the 6 are what the record falls
    // back on without a fight.
    EXPECT_TRUE(noFight->getIsWin());
    EXPECT_EQ(noFight->getStar(), 6);
    EXPECT_EQ(noFight->getCashDelta(), 5);
}

TEST(BattleModel, SlotsAndBossOfSlotOne) {
    auto record = model(replyWith("[]"));
    EXPECT_EQ(record->getOwnSlots(), (std::vector<int>{2, 5}));
    // The fighter with hId 1 stands on slot 2, so null for slot 1 also shows that the lookup goes
    // by slot and not by hId.
    for (int slot : {1, 3, 4, 6}) EXPECT_EQ(record->ownHeroAt(slot), nullptr);
    EXPECT_EQ(record->ownHeroAt(7), nullptr);
    EXPECT_EQ(record->getFoeSlotOneBossKind(), 0);  // an empty slot 1 is no boss
    EXPECT_FALSE(record->getHasBoss());
    EXPECT_EQ(model(showcase())->getFoeSlotOneBossKind(), 4);
}

TEST(BattleModel, MalformedStepsAreSkippedWithALogLine) {
    struct Case {
        const char* process;
        const char* logged;
        int steps;
    };
    // A step that is no list, is too short or lacks a numeric start is dropped whole, giving 0
    // steps. A fault in a later element costs only that part, and the step still counts. Elements
    // are numbered from 0: in [1, 1, 7], element 2 is the bare 7 where a list of targets belongs.
    const Case cases[] = {
        {"[[5]]", "not a step", 0},
        {"[[[1]]]", "not a step", 0},
        {"[[\"x\"]]", "not a step", 0},
        {"[[[1, 1, 7]]]", "element 2 is no list", 1},
        {"[[[1, 1, [7], [[1, 7]]]]]", "unreadable entry", 1},
        {"[[[1, 1, [\"7\"]]]]", "no number", 1},
        {"[[[1, 1, [99]]]]", "target of unknown fighter 99", 1},
        {"[[[42, 1, [7]]]]", "unknown actor 42", 1},
        {"[[[1, 1, [7], [], [], [], [], [], [], [[1, 3101, [[7, 1]]]]]]]", "short tuple", 1},
        {"[[[1, 1, [7], [], [], [], [], [], [], [], false, [], [[7, 2]]]]]", "call of fighter 7", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.process);
        // Must come before the record is built, because the steps are read, and the line logged,
        // during creation.
        testing_support::LogGuard::expect(c.logged);
        auto record = model(replyWith(c.process));
        int steps = 0;
        for (const auto& round : record->getRounds()) steps += static_cast<int>(round.size());
        EXPECT_EQ(steps, c.steps);
        testing_support::LogGuard::verify();
    }
}

TEST(BattleModel, UnknownFighterEntriesGoButTheRestStays) {
    testing_support::LogGuard::expect("value change of unknown fighter 99");
    testing_support::LogGuard::expect("unknown actor 42");
    auto record = model(replyWith("[[[42, 1, [7], [[1, 99, -5], [1, 7, -3]], [7]]]]"));
    BattleStepVO* step = record->currentStep();
    ASSERT_NE(step, nullptr);
    EXPECT_FALSE(step->actorKnown);
    // Of the two changes, the one for 99 is dropped and the -3 for 7 stays, even though the actor
    // is unknown too.
    ASSERT_EQ(step->hpDeltas.size(), 1u);
    EXPECT_EQ(step->hpDeltas[0]->target, 7);
    EXPECT_EQ(step->dead, std::vector<int>{7});
}

TEST(BattleModel, BossesFightWithTheirOwnJobs) {
    struct Case {
        int kind, confId, job, expected;
    };
    // Kinds 2 and 3 replace the job outright here, while kind 4 goes by confId: 4348 turns job 4
    // into 3, but 4101 is not special and keeps 11, as it does under kind 0.
    for (const Case& c :
         {Case{0, 4101, 11, 11}, Case{2, 4101, 11, 2}, Case{3, 4101, 11, 98}, Case{4, 4348, 4, 3}, Case{4, 4349, 8, 4},
          Case{4, 4350, 15, 2}, Case{4, 4529, 1, 2}, Case{4, 4351, 9, 4}, Case{4, 4101, 11, 11}}) {
        EXPECT_EQ(BattleHeroVO::bossSkillJob(c.kind, c.confId, c.job), c.expected) << c.kind << " " << c.confId;
    }
}
