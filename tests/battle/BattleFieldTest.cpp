// The battlefield as a player watches it: the showcase fight at every speed down to its last hit
// point, a defeat with its overlay, the replay that asks for nothing again, and the skip.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <functional>
#include <limits>

#include "Battle/BattleController.h"
#include "Battle/BattleHeroView.h"
#include "Battle/BattleLossView.h"
#include "Battle/CCBPageBattleField.h"
#include "BattleFieldFixture.h"
#include "Conf/JobConfig.h"
#include "Data/PNUserData.h"
#include "LogGuard.h"
#include "Player.h"
#include "Tutorial/Guider.h"
#include "Tutorial/TutorialManager.h"
#include "frame/JsonView.h"
#include "frame/LocalData.h"
#include "frame/PNCCBLoader.h"
#include "frame/QxAudioManager.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"

using testing_support::LogGuard;

using battle_test::BattleField;
using battle_test::kMostFrames;
using battle_test::showcase;

constexpr int kStoryPage = 792;

namespace {

class BattleFieldSpeeds : public BattleField, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(BattleFieldSpeeds, TheShowcasePlaysToTheRecordsHitPoints) {
    const int speed = GetParam();
    LocalData::setBattleSpeed(speed);
    const Json::Value reply = showcase();
    CCBPageBattleField* field = fightWith(reply);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->speed().level(), speed);
    const float ratios[] = {1.0f, 0.6f, 1.f / 3 + 0.2f};  // speed 1 keeps the starting ratio
    EXPECT_NEAR(field->getSpeedRatio(), ratios[speed - 1], 1e-4);
    ASSERT_GE(runToResult(), 0) << "the replay reached its end";

    for (const auto& side : {"first", "second"}) {
        for (const Json::Value& entry : reply["fightInfo"]["pkHero"][side]) {
            BattleHeroView* fighter = page()->heroByTag(entry["hId"].asInt());
            ASSERT_NE(fighter, nullptr) << "fighter " << entry["hId"].asInt();
            EXPECT_EQ(fighter->getHP(), entry["lastHp"].asInt()) << "fighter " << entry["hId"].asInt();
        }
    }
    EXPECT_EQ(page()->heroByTag(2)->getHPMax(), 900) << "the maximum grew by its delta";
    EXPECT_FALSE(page()->heroByTag(3)->isVisible() && page()->heroByTag(3)->getHP() == 0) << "fighter 3 revived";
    EXPECT_NE(page()->heroByTag(13)->getViewPosition(), engine::Vec2()) << "the called foe stands on its slot";
    player.step(120);
    EXPECT_NE(dynamic_cast<ReceiveMovie*>(overlay()), nullptr) << "a win shows the win overlay";
}

INSTANTIATE_TEST_SUITE_P(EverySpeed, BattleFieldSpeeds, ::testing::Values(1, 2, 3));

TEST_F(BattleField, SpeedButtonFollowsThePlayersLevel) {
    struct Case {
        int level;
        std::vector<int> levels;  // after each tap
    };
    for (const Case& c : {Case{9, {1, 1}}, Case{15, {2, 1, 2}}, Case{25, {2, 3, 1}}}) {
        setPlayer(c.level, 0);
        LocalData::setBattleSpeed(1);
        CCBPageBattleField* field = fightWith(showcase());
        ASSERT_NE(field, nullptr);
        for (int expected : c.levels) {
            field->speedBtnSelector(nullptr);
            EXPECT_EQ(field->speed().level(), expected) << "player level " << c.level;
        }
    }
}

TEST_F(BattleField, ASavedSpeedAboveTheHighestIsNotApplied) {
    setPlayer(12, 0);
    LocalData::setBattleSpeed(3);
    CCBPageBattleField* field = fightWith(showcase());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->speed().level(), 1);
    EXPECT_FLOAT_EQ(field->getSpeedRatio(), 1.0f);
}

TEST_F(BattleField, ADefeatReplaysWithoutAskingAgainAndSkips) {
    Json::Value reply = showcase();
    reply["fightInfo"]["isWin"] = false;
    reply["userInfo"]["cash"] = 1300;
    ASSERT_NE(fightWith(reply), nullptr);
    EXPECT_EQ(static_cast<int>(PNUserData::getInstance()->getcash()), 1300);
    BattleModel* record = BattleController::getInstance()->getBattleModel();
    ASSERT_GE(runToResult(), 0);
    auto* loss = dynamic_cast<BattleLossView*>(overlay());
    ASSERT_NE(loss, nullptr) << "a defeat shows its overlay";
    EXPECT_FALSE(loss->button(BattleLossView::kReplayTag)->isVisible()) << "the buttons come after a moment";
    player.step(100);
    EXPECT_FALSE(page()->skipButton()->isVisible());

    PNUserData::getInstance()->setcash(1000);
    const int sentBefore = sent();
    ASSERT_TRUE(player.tap(loss->button(BattleLossView::kReplayTag)));
    player.step(2);
    EXPECT_EQ(overlay(), nullptr);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getModel(), record) << "the same record plays again";
    EXPECT_TRUE(record->getReplay());
    EXPECT_EQ(QxAudioManager::currentMusic(), "sound/music_bossfight.mp3") << "the fight music goes on";
    EXPECT_EQ(sent(), sentBefore) << "no second request";
    EXPECT_EQ(static_cast<int>(PNUserData::getInstance()->getcash()), 1000) << "no second reward";

    ASSERT_TRUE(player.waitUntil([] { return page() && page()->introEnded(); }, kMostFrames, "the intro ends"));
    player.step(30);
    const int hpBefore = page()->heroByTag(11)->getHP();
    ASSERT_NE(page()->skipCover(), nullptr) << "a replay may be skipped";
    ASSERT_TRUE(player.tap(page()->skipCover()));
    player.step(2);
    ASSERT_TRUE(page()->skipButton()->isVisible());
    ASSERT_TRUE(player.tap(page()->skipButton()));
    player.step(2);
    EXPECT_TRUE(page()->resultShown());
    EXPECT_NE(dynamic_cast<BattleLossView*>(overlay()), nullptr) << "the result shows at once";
    player.step(600);
    EXPECT_EQ(page()->heroByTag(11)->getHP(), hpBefore) << "steps not played are not applied";
}

TEST_F(BattleField, WithoutVipAFirstFightCannotBeSkipped) {
    setPlayer(30, 1);
    ASSERT_NE(fightWith(showcase()), nullptr);
    ASSERT_TRUE(player.waitUntil([] { return page()->introEnded(); }, kMostFrames, "the intro ends"));
    EXPECT_EQ(page()->skipCover(), nullptr);
    setPlayer(30, 2);
    ASSERT_NE(fightWith(showcase()), nullptr);
    ASSERT_TRUE(player.waitUntil([] { return page()->introEnded(); }, kMostFrames, "the intro ends"));
    EXPECT_NE(page()->skipCover(), nullptr);
}

TEST_F(BattleField, TheCoverThatSkipsTheReplayGoesWhenTheResultShows) {
    setPlayer(30, 2);
    ASSERT_NE(fightWith(showcase()), nullptr);
    ASSERT_GE(runToResult(), 0);
    ASSERT_NE(page()->skipCover(), nullptr);
    EXPECT_FALSE(static_cast<SceneCover*>(page()->skipCover())->getActive()) << "it would take the taps of nothing";
    EXPECT_FALSE(page()->skipCover()->isVisible());
}

TEST_F(BattleField, ABattleWithoutStepsShowsItsResultAtOnce) {
    Json::Value reply = showcase();
    reply["fightInfo"]["process"] = Json::Value(Json::arrayValue);
    reply["fightInfo"]["process"].append(Json::Value(Json::arrayValue));
    ASSERT_NE(fightWith(reply), nullptr);
    ASSERT_TRUE(player.waitUntil([] { return page()->introEnded(); }, kMostFrames, "the intro ends"));
    player.step(1);
    EXPECT_TRUE(page()->resultShown());
}

namespace {

/// Every fighter of the record ends on the hit points the record gives it.
void expectRecordsHitPoints(const Json::Value& reply, const std::string& why) {
    for (const auto& side : {"first", "second"}) {
        for (const Json::Value& entry : reply["fightInfo"]["pkHero"][side]) {
            BattleHeroView* fighter =
                dynamic_cast<CCBPageBattleField*>(View::currentPage())->heroByTag(entry["hId"].asInt());
            ASSERT_NE(fighter, nullptr) << why << ": fighter " << entry["hId"].asInt();
            EXPECT_EQ(fighter->getHP(), entry["lastHp"].asInt()) << why << ": fighter " << entry["hId"].asInt();
        }
    }
}

}  // namespace

TEST_F(BattleField, WhatTheClientDoesNotKnowSkipsOnlyItsShow) {
    constexpr int kPictureJob = 1;  // the job of fighter 1, whose skill ends the showcase
    struct Case {
        const char* what;
        std::function<void(Json::Value& process)> edit;
        int skillTypeOfJob;               // 0 keeps the table's
        std::vector<const char*> logged;  // one line each
    };
    const Case cases[] = {
        {"an unknown actor", [](Json::Value& p) { p[2][4][0] = 99; }, 0, {"unknown actor 99", "fighter 99 acting"}},
        {"a pet skill without a pet", [](Json::Value& p) { p[0][1][0] = 5; }, 0, {"unknown actor 5", "pet 5 of"}},
        {"an unknown skill type", [](Json::Value&) {}, 7, {"skill type 7"}},
        {"unknown buff, death and passive owners",
         [](Json::Value& p) {
             Json::Value buff(Json::arrayValue);
             for (int v : {98, 97, 3001}) buff.append(v);
             p[0][3][5].append(buff);
             p[2][0][4].append(96);
             p[2][2][9][0][0] = 95;
         },
         0,
         {"buff of unknown fighter 97", "death of unknown fighter 96", "passive effect of unknown fighter 95"}},
        {"call cards of an unknown foe and slot",
         [](Json::Value& p) {
             for (const auto& [hId, slot] : {std::pair{77, 4}, std::pair{13, 9}}) {
                 Json::Value card(Json::arrayValue);
                 card.append(hId);
                 card.append(slot);
                 p[2][0][12].append(card);
             }
         },
         0,
         {"call of fighter 77", "call of fighter 13 to slot 9"}},
    };
    for (const Case& c : cases) {
        for (const char* line : c.logged) LogGuard::expect(line);
        Json::Value reply = showcase();
        c.edit(reply["fightInfo"]["process"]);
        const int keptType = JobConfig::getByTag(kPictureJob)->skillType;
        if (c.skillTypeOfJob) JobConfig::getByTag(kPictureJob)->skillType = c.skillTypeOfJob;
        ASSERT_NE(fightWith(reply), nullptr) << c.what;
        ASSERT_GE(runToResult(), 0) << c.what << ": the replay goes on to its end";
        JobConfig::getByTag(kPictureJob)->skillType = keptType;
        expectRecordsHitPoints(reply, c.what);
    }
}

TEST_F(BattleField, ChangesAtTheEndsOfTheCountsLeaveEveryFighterWithinItsRange) {
    constexpr int kHpDeltas = 3;  // the step element of hit point changes: [kind, target, value, ...]
    for (const int extreme : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        Json::Value reply = showcase();
        for (Json::Value& round : reply["fightInfo"]["process"])
            for (Json::Value& step : round)
                for (Json::Value& delta : step[kHpDeltas]) delta[2] = extreme;
        ASSERT_NE(fightWith(reply), nullptr) << extreme;
        ASSERT_GE(runToResult(), 0) << extreme << ": the replay goes on to its end";
        for (const auto& side : {"first", "second"}) {
            for (const Json::Value& entry : reply["fightInfo"]["pkHero"][side]) {
                const BattleHeroView* fighter = page()->heroByTag(entry["hId"].asInt());
                ASSERT_NE(fighter, nullptr);
                EXPECT_GE(fighter->getHP(), 0) << extreme << ": fighter " << entry["hId"].asInt();
                EXPECT_LE(fighter->getHP(), std::max(fighter->getHPMax(), 0)) << extreme;
            }
        }
    }
}

TEST_F(BattleField, WithoutTheGuidesAnimationsThePetEndsTheBattleOnTheStory) {
    Guider::getInstance()->setAnimationComplete(false);
    ASSERT_NE(fightWith(showcase()), nullptr);
    engine::RefPtr<BattleModel> record = page()->getModel();
    ASSERT_TRUE(
        player.waitUntil([] { return View::currentPageTag() == kStoryPage; }, kMostFrames, "the story after the pet"));
    EXPECT_EQ(View::currentPage()->getPageData().getOr(0), 4) << "the story goes on with its part after the battle";
    const int round = record->getRoundIndex();
    player.step(60 * 5);
    EXPECT_EQ(record->getRoundIndex(), round) << "the replay stopped with the pet";
    EXPECT_EQ(QxTopLayer::getInstance()->getChildByTag(CCBPageBattleField::kTopTag), nullptr) << "no result";
}

TEST_F(BattleField, LeavingThePageStopsTheReplay) {
    ASSERT_NE(fightWith(showcase()), nullptr);
    engine::RefPtr<BattleModel> record = page()->getModel();
    ASSERT_TRUE(player.waitUntil([] { return page()->introEnded(); }, kMostFrames, "the intro ends"));
    player.step(20);
    const BattleStepVO* playing = record->currentStep();
    View::back();
    player.step(60 * 20);
    EXPECT_EQ(record->currentStep(), playing) << "no step is handed over after the page has gone";
    EXPECT_EQ(overlay(), nullptr);
}
