#pragma once
/// The real game on a hidden window, a player of some level and VIP level, and battle records
/// opened on the battlefield as the controller opens them.

#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>

#include "Battle/BattleController.h"
#include "Battle/BattleHeroView.h"
#include "Battle/CCBPageBattleField.h"
#include "Data/PNUserData.h"
#include "LogGuard.h"
#include "Player.h"
#include "Tutorial/Guider.h"
#include "Tutorial/TutorialManager.h"
#include "frame/JsonView.h"
#include "frame/PNCCBLoader.h"
#include "frame/QxTopLayer.h"
#include "frame/View.h"

namespace battle_test {

constexpr int kSuccess = 2001;
constexpr int kGuideDone = 200;
/// The showcase lasts well under a minute of game time at the slowest speed.
constexpr int kMostFrames = 60 * 90;

inline Json::Value showcase() {
    std::ifstream in(std::string(PELNO_BATTLE_FIXTURES) + "/showcase_fight.json");
    Json::Value v;
    in >> v;
    return v;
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
    void TearDown() override { game_test::Player::stopActions(); }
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
        for (const std::string& line : testing_support::LogGuard::lines())
            if (line.find("[Server <<<]") != std::string::npos) ++count;
        return count;
    }

    game_test::Player player;
};

}  // namespace battle_test
