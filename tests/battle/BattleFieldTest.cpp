// The battlefield as a player watches it: the showcase fight at every speed down to its last hit
// point, a defeat with its overlay, the replay that asks for nothing again, and the skip.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>

#include "Battle/BattleController.h"
#include "Battle/BattleHeroView.h"
#include "Battle/BattleLossView.h"
#include "Battle/CCBPageBattleField.h"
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
#include "frame/View.h"

using testing_support::LogGuard;

namespace {

constexpr int kSuccess = 2001;
constexpr int kGuideDone = 200;
/// The showcase lasts well under a minute of game time at the slowest speed.
constexpr int kMostFrames = 60 * 90;

Json::Value showcase() {
    std::ifstream in(std::string(PELNO_BATTLE_FIXTURES) + "/showcase_fight.json");
    Json::Value v;
    in >> v;
    return v;
}

void stopActions(engine::Node* node) {
    node->stopAllActions();
    for (engine::Node* child : node->getChildren()) stopActions(child);
}

class BattleField : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(player.start());
        player.step(150);  // the loading page's own prompt goes
        setPlayer(30, 0);
        TutorialManager::getInstance()->setTotalStepIndex(kGuideDone);
        Guider::getInstance()->setAnimationComplete(true);
    }
    void TearDown() override {
        if (engine::Scene* scene = View::scene()) stopActions(scene);
        stopActions(QxTopLayer::getInstance());
    }
    static void setPlayer(int level, int vip) {
        Json::Value info;
        info["name"] = "逍遥子";
        info["level"] = level;
        info["vipLevel"] = vip;
        info["cash"] = 1000;
        PNUserData::getInstance()->parseUserInfo(JsonView(info));
    }
    /// The fight reply arrives as the controller receives it and the battlefield opens.
    CCBPageBattleField* fightWith(const Json::Value& reply) {
        if (page()) {
            // Opening the battlefield over itself would only refresh it: a later fight builds it anew.
            engine::RefPtr<BattleModel> record = BattleModel::createWithValue(BattleTypes::kCampaign, reply);
            View::toPage(PNCCBLoader::loadPage(CCBPageBattleField::kPageId), PageData(record));
        } else {
            BattleController::getInstance()->server_fightHandler(kSuccess, JsonView(reply));
        }
        player.step(2);
        return page();
    }
    static CCBPageBattleField* page() { return dynamic_cast<CCBPageBattleField*>(View::currentPage()); }
    /// Frames until the result shows; -1 when it never does.
    int runToResult() {
        for (int frame = 0; frame < kMostFrames; ++frame) {
            if (page() && page()->resultShown()) return frame;
            player.step();
        }
        return -1;
    }
    static engine::Node* overlay() { return QxTopLayer::getInstance()->getChildByTag(CCBPageBattleField::kTopTag); }
    static int sent() {
        int count = 0;
        for (const std::string& line : LogGuard::lines())
            if (line.find("[Server <<<]") != std::string::npos) ++count;
        return count;
    }

    game_test::Player player;
};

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

TEST_F(BattleField, ABattleWithoutStepsShowsItsResultAtOnce) {
    Json::Value reply = showcase();
    reply["fightInfo"]["process"] = Json::Value(Json::arrayValue);
    reply["fightInfo"]["process"].append(Json::Value(Json::arrayValue));
    ASSERT_NE(fightWith(reply), nullptr);
    ASSERT_TRUE(player.waitUntil([] { return page()->introEnded(); }, kMostFrames, "the intro ends"));
    player.step(1);
    EXPECT_TRUE(page()->resultShown());
}
