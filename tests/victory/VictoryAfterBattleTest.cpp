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
// 100 for each of the 60 levels; the reply below adds 100 more, 6100, for level 61.
constexpr int kVeteranLevelExp = 6000;

class VictoryAfterBattle : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on a logged-in
    // veteran.
    void SetUp() override {
        ASSERT_TRUE(standIn.running());
        ASSERT_TRUE(player.loginAs("veteran"));
        player.step(150);                                    // the first prompts go
        Guider::getInstance()->setAnimationComplete(false);  // straight into the fight
    }
    void TearDown() override { game_test::Player::stopActions(); }
    /// The campaign's fight reply, as the stand-in wraps it: a win of one level with an item.
    static std::string fightReply() {
        // Indexing a null Json::Value creates the objects and arrays on the way, so the nested
        // members need no setup. Only the empty process list has to be made by hand.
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
    // A missing label and an empty one both read as an empty string, so a comparison with real
    // text fails in either case.
    static std::string labelText(engine::Node* page, const std::string& member) {
        auto* label = dynamic_cast<engine::Label*>(OffscreenGame::findByName(page, member));
        return label ? label->getString() : "";
    }
    // The lambda holds the bare pointer, so the page has to outlive the wait.
    bool waitForTip(CCBPageBattleVictory* page) {
        return player.waitUntil([page] { return page->isTipShown(); }, 900, "the tip to blink");
    }

    game_test::StandIn standIn;
    game_test::Player player{standIn};
};

}  // namespace

TEST_F(VictoryAfterBattle, AWonFightShowsItsGainsAndTheTapsReturnHome) {
    // The fight has to begin on the home page, since the last tap is expected to lead back there.
    ASSERT_EQ(View::currentPageTag(), kHomePage);
    // The reply has to be in place before fight() sends the request it answers.
    ASSERT_TRUE(standIn.replace("Pve", "fighting", fightReply()));
    BattleController::getInstance()->fight(BattleTypes::kCampaign, "Pve", "fighting", {{"gateConfId", 101}});
    ASSERT_TRUE(player.waitForPage(CCBPageBattleField::kPageId));
    ReceiveMovie* win = nullptr;
    ASSERT_TRUE(player.waitUntil([&win] {
        // Looked up again at each poll: until the battlefield adds the movie the lookup gives
        // null, the cast keeps it null and the wait goes on.
        win = dynamic_cast<ReceiveMovie*>(QxTopLayer::getInstance()->getChildByTag(CCBPageBattleField::kTopTag));
        return win && win->isComplete();
    }));
    // The tap goes to the movie's scene cover and not to the movie itself.
    ASSERT_TRUE(player.tap(win->getSceneCover()));
    ASSERT_TRUE(player.waitForPage(CCBPageBattleVictory::kPageId));

    auto* page = dynamic_cast<CCBPageBattleVictory*>(View::currentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitForTip(page));
    // 480 and 900 are the gains of the canned reply, shown with a plus sign.
    EXPECT_EQ(labelText(page, "reputationLabel"), "+480");
    EXPECT_EQ(labelText(page, "cornLabel"), "+900");
    // The account stands at level 60 and the reply says 61, so one level-up is due.
    EXPECT_EQ(page->getLevelUpsShown(), 1);
    ASSERT_TRUE(player.tap(page)) << "the level-up panel closes onto the rewards";
    ASSERT_TRUE(waitForTip(page));
    // The cards are looked for only after these further steps, not as soon as the tip blinks.
    player.step(60);
    ASSERT_NE(page->getChildByTag(CCBPageBattleVictory::kFirstCardTag), nullptr);
    ASSERT_TRUE(player.tap(page));
    ASSERT_TRUE(player.waitForPage(kHomePage)) << "the battlefield is not kept: back leads home";
    EXPECT_EQ(PNUserData::getInstance()->getLv(), kVeteranLevel + 1);
}

TEST_F(VictoryAfterBattle, TheStandInsOwnLevelUpReachesTheBarsAndItsDropsAreDealt) {
    constexpr int kStage = 101;  // 12 experience and one small pill
    constexpr int kStageDrop = 1101;
    // With the stage's 12 experience the total is 6011, past the 6000 that level 60 needs.
    constexpr int kExpBeforeLevelUp = 5999;  // one short of the veteran's next level
    constexpr int kExpPerLevel = 100;
    constexpr int kLowPower = 10;
    Json::Value patch;
    patch["userInfo"]["exp"] = kExpBeforeLevelUp;
    patch["power"]["value"] = kLowPower;
    ASSERT_FALSE(standIn.editAccount("veteran", patch).isNull());
    PNUserData::getInstance()->setExp(kExpBeforeLevelUp);
    // Taken before the fight, because the level-up raises the total; the old value is needed again
    // for the panel's label.
    const int leadBefore = PNUserData::getInstance()->getTotalLead();

    BattleController::getInstance()->fight(BattleTypes::kCampaign, "Pve", "fighting", {{"gateConfId", kStage}});
    ASSERT_TRUE(player.waitForPage(CCBPageBattleField::kPageId));
    // Filled in by the polling lambda through its reference, and used only once the wait has
    // succeeded.
    ReceiveMovie* end = nullptr;
    ASSERT_TRUE(player.waitUntil(
        [&end] {
            end = dynamic_cast<ReceiveMovie*>(QxTopLayer::getInstance()->getChildByTag(CCBPageBattleField::kTopTag));
            return end && end->isComplete();
        },
        6000, "the fight's end"));
    ASSERT_TRUE(player.tap(end->getSceneCover()));
    ASSERT_TRUE(player.waitForPage(CCBPageBattleVictory::kPageId)) << "the veteran wins the first stage";

    auto* page = dynamic_cast<CCBPageBattleVictory*>(View::currentPage());
    ASSERT_NE(page, nullptr);
    const PNUserData* user = PNUserData::getInstance();
    EXPECT_EQ(user->getLv(), kVeteranLevel + 1);
    // 100 times level 61 is 6100.
    EXPECT_EQ(user->getNextExp(), kExpPerLevel * (kVeteranLevel + 1)) << "the bar ends at the new level's need";
    EXPECT_GT(user->getTotalLead(), leadBefore);
    EXPECT_GT(user->getPower(), kLowPower) << "a new level fills the stamina, as the panel says";
    ASSERT_TRUE(waitForTip(page));
    EXPECT_EQ(page->getLevelUpsShown(), 1);
    EXPECT_EQ(labelText(page, "leadOldLabel"), std::to_string(leadBefore));
    // Whatever its name suggests, this label is expected to show the new total and not the
    // difference.
    EXPECT_EQ(labelText(page, "leadDeltaLabel"), std::to_string(user->getTotalLead()));
    ASSERT_TRUE(player.tap(page)) << "the level-up panel closes onto the rewards";
    ASSERT_TRUE(waitForTip(page));
    // Fatal on purpose: the next line indexes the first reward, which must exist.
    ASSERT_EQ(page->getRewards().size(), 1u);
    EXPECT_EQ(page->getRewards()[0]->confId, kStageDrop);
    EXPECT_NE(page->getChildByTag(CCBPageBattleVictory::kFirstCardTag), nullptr);

    // Read after the show, so that level, experience and power are compared as both sides hold
    // them at the end.
    const Json::Value account = standIn.account("veteran");
    EXPECT_EQ(account["userInfo"]["level"].asInt(), user->getLv());
    EXPECT_EQ(account["userInfo"]["exp"].asInt(), user->getExp());
    EXPECT_EQ(account["power"]["value"].asInt(), user->getPower());
}
