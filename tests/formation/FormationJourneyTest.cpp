// The formation as a veteran meets it before a campaign fight: a card dragged onto another slot
// is saved at once and both the game's stores and the stand-in's account agree; a drag the system
// cancels puts the card back and saves nothing; the fight button hands over to the controller.
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "Battle/BattleController.h"
#include "Battle/CCBPageBattleTeam.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "LogGuard.h"
#include "Player.h"
#include "StandIn.h"
#include "Tutorial/Guider.h"
#include "engine/Touch.h"
#include "frame/View.h"
#include "net/Server.h"

using game_test::Player;
using game_test::StandIn;

namespace {

constexpr const char* kAccount = "veteran";
constexpr int kReplyWait = 300;
constexpr int kSettle = 20;
constexpr int kFirstStage = 101;

class FormationJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(standIn.running());
        testing_support::LogGuard::expect("no page 737");  // the notice a veteran is shown comes with other work
        ASSERT_TRUE(player.loginAs(kAccount));
        player.step(150);
        Guider::getInstance()->setAnimationComplete(true);
        // The fight itself is not this journey's: its reply is held back.
        ASSERT_TRUE(standIn.hold("Pve", "fighting"));
        BattleController::getInstance()->fight(BattleTypes::kCampaign, "Pve", "fighting",
                                               Server::requestData("gateConfId", kFirstStage));
        ASSERT_TRUE(player.waitForPage(CCBPageBattleTeam::kPageId));
        player.step(kSettle);
        ASSERT_NE(page(), nullptr);
    }
    static CCBPageBattleTeam* page() { return dynamic_cast<CCBPageBattleTeam*>(View::currentPage()); }
    /// Where a player's finger goes to touch a slot.
    static engine::Vec2 slotCentre(int position) {
        engine::Node* slot = page()->getSlot(position);
        return page()->convertToWorldSpace(slot->getPosition());
    }
    int sent(const std::string& mod, const std::string& action, std::string* lastList = nullptr) {
        int n = 0;
        for (const auto& r : standIn.requests()) {
            if (r["mod"].asString() != mod || r["do"].asString() != action) continue;
            ++n;
            if (lastList) *lastList = r["changeList"].asString();
        }
        return n;
    }
    /// hId → position of the team as the stand-in keeps it.
    std::map<int, int> accountTeam() {
        std::map<int, int> team;
        const Json::Value account = standIn.account(kAccount);
        for (const auto& hero : account["heroes"])
            if (hero["position"].asInt() > 0) team[hero["hId"].asInt()] = hero["position"].asInt();
        return team;
    }
    static std::map<int, int> storedTeam() {
        std::map<int, int> team;
        for (const auto& hero : PNAllHeroData::getInstance()->getEmbattleHeros()) team[hero->hId] = hero->position;
        return team;
    }

    StandIn standIn;
    Player player{standIn};
};

}  // namespace

TEST_F(FormationJourney, TheTeamStandsOnItsSlotsAndItsPowerIsAskedFor) {
    ASSERT_EQ(page()->getCards().size(), 6u);
    for (int position = 1; position <= 6; ++position) {
        CCBUnitCard* card = page()->cardAt(position);
        ASSERT_NE(card, nullptr) << position;
        EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(card->getID())->position, position);
        EXPECT_EQ(card->getPosition(), page()->getSlot(position)->getPosition() + engine::Vec2(0, 10));
    }
    ASSERT_TRUE(player.waitUntil([&] { return sent("Hero", "getFightPower") == 1; }, kReplyWait, "the power request"));
    EXPECT_EQ(sent("Hero", "replace"), 0) << "showing the team saves nothing";
    EXPECT_EQ(page()->getEnterBtn(), page()->getChildByTag(20));
    EXPECT_EQ(page()->getEnterBtn()->getLabel()->getString(), page()->getLang("btn_fight"));
}

TEST_F(FormationJourney, ADraggedCardSwapsPlacesAndTheTeamIsSaved) {
    const int front = page()->cardAt(2)->getID();
    const int middle = page()->cardAt(5)->getID();
    player.drag(slotCentre(2), slotCentre(5));
    EXPECT_EQ(page()->cardAt(5)->getID(), front);
    EXPECT_EQ(page()->cardAt(2)->getID(), middle);
    EXPECT_EQ(page()->cardAt(2)->getPosition(), page()->getSlot(2)->getPosition() + engine::Vec2(0, 10));

    std::string list;
    ASSERT_TRUE(player.waitUntil([&] { return sent("Hero", "replace", &list) == 1; }, kReplyWait, "the save"));
    EXPECT_EQ(list, page()->changeList());
    EXPECT_NE(list.find(std::to_string(front) + ":5"), std::string::npos);
    EXPECT_NE(list.find(std::to_string(middle) + ":2"), std::string::npos);
    EXPECT_EQ(sent("Hero", "getFightPower"), 2) << "once on showing, once after the drop";
    ASSERT_TRUE(player.waitUntil([&] { return storedTeam()[front] == 5; }, kReplyWait, "the store's new team"));
    EXPECT_EQ(storedTeam(), accountTeam());
    EXPECT_EQ(PNUserData::getInstance()->getTotalFightPower(), page()->getTeamInfo()->getFightValue());

    // Moving it back is a change against what was saved, so it is saved again.
    player.drag(slotCentre(5), slotCentre(2));
    ASSERT_TRUE(player.waitUntil([&] { return sent("Hero", "replace") == 2; }, kReplyWait, "the second save"));
    ASSERT_TRUE(player.waitUntil([&] { return storedTeam()[front] == 2; }, kReplyWait, "the team as it was"));
    EXPECT_EQ(storedTeam(), accountTeam());
}

TEST_F(FormationJourney, ADropOutsideTheSlotsOrOnItsOwnSlotSavesNothing) {
    const int hero = page()->cardAt(1)->getID();
    player.drag(slotCentre(1), slotCentre(1) + engine::Vec2(0, 4));
    player.drag(slotCentre(1), {20, 180});
    EXPECT_EQ(page()->cardAt(1)->getID(), hero);
    EXPECT_EQ(page()->cardAt(1)->getPosition(), page()->getSlot(1)->getPosition() + engine::Vec2(0, 10));
    player.step(kSettle);
    EXPECT_EQ(sent("Hero", "replace"), 0);
}

TEST_F(FormationJourney, ACancelledDragSnapsBack) {
    auto& touches = engine::TouchDispatcher::get();
    const engine::Vec2 from = slotCentre(3);
    const int hero = page()->cardAt(3)->getID();
    touches.touchBegan(1, from);
    player.step();
    EXPECT_EQ(page()->getSelectedCard(), page()->cardAt(3));
    touches.touchMoved(1, from + engine::Vec2(-60, -120));
    player.step();
    touches.touchMoved(1, slotCentre(6));
    player.step();
    EXPECT_NE(page()->cardAt(3)->getPosition(), page()->getSlot(3)->getPosition() + engine::Vec2(0, 10));
    touches.cancelAll();
    player.step(kSettle);
    EXPECT_EQ(page()->getSelectedCard(), nullptr);
    EXPECT_EQ(page()->cardAt(3)->getID(), hero);
    EXPECT_EQ(page()->cardAt(3)->getPosition(), page()->getSlot(3)->getPosition() + engine::Vec2(0, 10));
    EXPECT_EQ(sent("Hero", "replace"), 0);
}

TEST_F(FormationJourney, TheFightButtonHandsOverToTheController) {
    EXPECT_EQ(standIn.heldCount("Pve", "fighting"), 0) << "the fight waits for the formation";
    ASSERT_TRUE(player.tap("enterBtn"));
    ASSERT_TRUE(
        player.waitUntil([&] { return standIn.heldCount("Pve", "fighting") == 1; }, kReplyWait, "the fight request"));
    EXPECT_EQ(sent("Pve", "fighting"), 1);
    EXPECT_EQ(sent("Hero", "replace"), 0) << "the team was saved as it was dropped, not here";
}
