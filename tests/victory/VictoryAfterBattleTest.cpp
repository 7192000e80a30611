// From a won campaign fight to the victory page and back, as a player goes: the fight request
// goes to the stand-in, the battlefield shows the win, a tap on it opens the victory page with
// the record's gains, and the taps after the show return to the page the fight began on.
#include <gtest/gtest.h>
#include <json/json.h>

#include "Battle/BattleController.h"
#include "Battle/CCBPageBattleField.h"
#include "Battle/CCBPageBattleVictory.h"
#include "Data/PNUserData.h"
#include "LogGuard.h"
#include "Player.h"
#include "StandIn.h"
#include "Tutorial/Guider.h"
#include "engine/Label.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"

using testing_support::LogGuard;

namespace {

constexpr int kHomePage = 100;
constexpr int kVeteranLevel = 60;
constexpr int kVeteranLevelExp = 6000;

class VictoryAfterBattle : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(standIn.running());
        ASSERT_TRUE(player.loginAs("veteran"));
        player.step(150);                                    // the first prompts go
        Guider::getInstance()->setAnimationComplete(false);  // straight into the fight
    }
    void TearDown() override {
        for (engine::Node* root :
             {static_cast<engine::Node*>(View::scene()), static_cast<engine::Node*>(QxTopLayer::getInstance())})
            if (root) stopActions(root);
    }
    static void stopActions(engine::Node* node) {
        node->stopAllActions();
        for (engine::Node* child : node->getChildren()) stopActions(child);
    }
    /// The campaign's fight reply, as the stand-in wraps it: a win of one level with an item.
    static std::string fightReply() {
        Json::Value data;
        data["fightInfo"]["isWin"] = true;
        data["fightInfo"]["process"] = Json::Value(Json::arrayValue);
        data["star"] = 6;
        data["awardInfo"]["exp"] = 480;
        data["awardInfo"]["cash"] = 900;
        data["awardInfo"]["change"][0]["confId"] = 1101;
        data["awardInfo"]["change"][0]["number"] = 2;
        data["userInfo"]["level"] = kVeteranLevel + 1;
        data["userInfo"]["exp"] = 300;
        data["userInfo"]["maxExp"] = kVeteranLevelExp + 100;
        Json::Value envelope;
        envelope["code"] = 2001;
        envelope["ts"] = 1;
        envelope["Pve"]["fighting"]["data"] = data;
        return envelope.toStyledString();
    }
    static std::string labelText(engine::Node* page, const std::string& member) {
        auto* label = dynamic_cast<engine::Label*>(OffscreenGame::findByName(page, member));
        return label ? label->getString() : "";
    }
    bool waitForTip(CCBPageBattleVictory* page) {
        return player.waitUntil([page] { return page->isTipShown(); }, 900, "the tip to blink");
    }

    game_test::StandIn standIn;
    game_test::Player player{standIn};
};

}  // namespace

TEST_F(VictoryAfterBattle, AWonFightShowsItsGainsAndTheTapsReturnHome) {
    ASSERT_EQ(View::currentPageTag(), kHomePage);
    ASSERT_TRUE(standIn.replace("Pve", "fighting", fightReply()));
    BattleController::getInstance()->fight(BattleTypes::kCampaign, "Pve", "fighting", {{"gateConfId", 101}});
    ASSERT_TRUE(player.waitForPage(CCBPageBattleField::kPageId));
    ReceiveMovie* win = nullptr;
    ASSERT_TRUE(player.waitUntil([&win] {
        win = dynamic_cast<ReceiveMovie*>(QxTopLayer::getInstance()->getChildByTag(CCBPageBattleField::kTopTag));
        return win && win->isComplete();
    }));
    ASSERT_TRUE(player.tap(win->getSceneCover()));
    ASSERT_TRUE(player.waitForPage(CCBPageBattleVictory::kPageId));

    auto* page = dynamic_cast<CCBPageBattleVictory*>(View::currentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitForTip(page));
    EXPECT_EQ(labelText(page, "reputationLabel"), "+480");
    EXPECT_EQ(labelText(page, "cornLabel"), "+900");
    EXPECT_EQ(page->getLevelUpsShown(), 1);
    ASSERT_TRUE(player.tap(page)) << "the level-up panel closes onto the rewards";
    ASSERT_TRUE(waitForTip(page));
    player.step(60);
    ASSERT_NE(page->getChildByTag(CCBPageBattleVictory::kFirstCardTag), nullptr);
    ASSERT_TRUE(player.tap(page));
    ASSERT_TRUE(player.waitForPage(kHomePage)) << "the battlefield is not kept: back leads home";
    EXPECT_EQ(PNUserData::getInstance()->getLv(), kVeteranLevel + 1);
}
