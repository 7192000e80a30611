// The formation as a veteran meets it before a campaign fight: a card dragged onto another slot
// is saved at once and both the game's stores and the stand-in's account agree; a drag the system
// cancels puts the card back and saves nothing; the fight button hands over to the controller.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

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
#include "Tutorial/TutorialManager.h"
#include "engine/Touch.h"
#include "frame/Event.h"
#include "frame/View.h"
#include "net/Server.h"

using game_test::Player;
using game_test::StandIn;

namespace {

constexpr const char* kAccount = "veteran";
constexpr int kReplyWait = 300;
constexpr int kSettle = 20;
constexpr int kFirstStage = 101;
/// Within the first steps of the guide for new players.
constexpr int kGuideEarlyStep = 103;

/// A veteran logged in, with the guide's animation flag set so that fights pass the formation.
class FormationBase : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(standIn.running());
        ASSERT_TRUE(player.loginAs(kAccount));
        player.step(150);
        Guider::getInstance()->setAnimationComplete(true);
        // The fight itself is not this journey's: its reply is held back.
        ASSERT_TRUE(standIn.hold("Pve", "fighting"));
    }
    // With no source the page shows the team from the hero store. With one, the heroes and the
    // name of the save request come from the source.
    void openFormation(BattleType type = BattleTypes::kCampaign, BattleTeamDataSource* source = nullptr) {
        BattleController::getInstance()->fight(type, "Pve", "fighting", Server::requestData("gateConfId", kFirstStage),
                                               BattleController::Handler(), source);
        ASSERT_TRUE(player.waitForPage(CCBPageBattleTeam::kPageId));
        player.step(kSettle);
        ASSERT_NE(page(), nullptr);
    }
    // Null while another kind of page is current. openFormation asserts on it once, and the other
    // helpers use the result unchecked, so they need the formation on screen.
    static CCBPageBattleTeam* page() { return dynamic_cast<CCBPageBattleTeam*>(View::currentPage()); }
    /// Where a player's finger goes to touch a slot.
    static engine::Vec2 slotCentre(int position) {
        engine::Node* slot = page()->getSlot(position);
        // A slot's position is relative to the page, while touches are given in world space.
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
        // Heroes at position 0 or below are not in the team and are left out. As a map by hero id,
        // the result compares equal to storedTeam whatever order either side keeps.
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

    // Must stay above player, whose initialiser uses it: members are built in the order of
    // declaration and destroyed in reverse.
    StandIn standIn;
    Player player{standIn};
};

class FormationJourney : public FormationBase {
protected:
    void SetUp() override {
        // The login has to come first, since the formation shows the heroes of the logged-in
        // account.
        FormationBase::SetUp();
        openFormation();
    }
};

/// Counts the guide's team-change events.
class GuideListener : public engine::Ref {
public:
    void heard(engine::Ref*) { ++count; }
    int count = 0;
};

/// The challenge's own heroes and save request, as the challenge page supplies them.
class ChallengeSource : public engine::Node, public BattleTeamDataSource {
public:
    static ChallengeSource* create() { return engine::make<ChallengeSource>(); }
    std::vector<engine::RefPtr<PNHeroDescInfo>> getBattleHeros() override {
        return PNAllHeroData::getInstance()->getEmbattleHeros();
    }
    // False keeps a saved team out of the hero store, so the reply changes the power on the page
    // but neither the stored positions nor the user's total power.
    bool getSaveBattleHeros() override { return false; }
    std::string getSaveBattleTeamAPIMode() override { return "Operator_Skeleton"; }
    std::string getSaveBattleTeamAPIName() override { return "manoeuvering"; }
};

/// Heroes whose stored positions are given, for a page that supplies its own.
class PlacedSource : public engine::Node, public BattleTeamDataSource {
public:
    static PlacedSource* create() { return engine::make<PlacedSource>(); }
    // Takes any position, even one outside 1 to 6 or one already given, as such teams are what
    // this source is for.
    void add(int hId, int position) {
        engine::RefPtr<PNHeroDescInfo> hero = PNHeroDescInfo::create();
        hero->hId = hId;
        // The heroes share one configuration, so only id and position tell them apart.
        hero->confId = 4357;
        hero->level = 1;
        hero->position = position;
        heroes.push_back(hero);
    }
    std::vector<engine::RefPtr<PNHeroDescInfo>> getBattleHeros() override { return heroes; }
    std::string getSaveBattleTeamAPIMode() override { return "Hero"; }
    std::string getSaveBattleTeamAPIName() override { return "replace"; }
    std::vector<engine::RefPtr<PNHeroDescInfo>> heroes;
};

// The data sits under the same module and action names that ChallengeSource returns. The page
// showing 777 is therefore the sign that this reply has been handled.
constexpr const char* kChallengeReply =
    R"({"code":2001,"ts":1,"fv":[1,1],"Operator_Skeleton":{"manoeuvering":{"data":{"fightPower":777}}}})";

}  // namespace

TEST_F(FormationJourney, TheTeamStandsOnItsSlotsAndItsPowerIsAskedFor) {
    ASSERT_EQ(page()->getCards().size(), 6u);
    for (int position = 1; position <= 6; ++position) {
        CCBUnitCard* card = page()->cardAt(position);
        ASSERT_NE(card, nullptr) << position;
        EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(card->getID())->position, position);
        // A resting card stands 10 above its slot's position. Later cases use the same offset to
        // tell that a card has snapped back.
        EXPECT_EQ(card->getPosition(), page()->getSlot(position)->getPosition() + engine::Vec2(0, 10));
    }
    // Showing the page asks for the power once. The drag case counts from there and expects 2
    // after a drop.
    ASSERT_TRUE(player.waitUntil([&] { return sent("Hero", "getFightPower") == 1; }, kReplyWait, "the power request"));
    EXPECT_EQ(sent("Hero", "replace"), 0) << "showing the team saves nothing";
    EXPECT_EQ(page()->getEnterBtn(), page()->getChildByTag(20));
    EXPECT_EQ(page()->getEnterBtn()->getLabel()->getString(), page()->getLang("btn_fight"));
}

TEST_F(FormationJourney, ADraggedCardSwapsPlacesAndTheTeamIsSaved) {
    // Both heroes are remembered by id, because cardAt looks up by slot and answers with the other
    // card after the swap.
    const int front = page()->cardAt(2)->getID();
    const int middle = page()->cardAt(5)->getID();
    const PNHeroDescInfo* shown = PNAllHeroData::getInstance()->getHeroInfobyID(front);
    ASSERT_NE(shown, nullptr);
    // Copied as plain values before the drag, since the save's reply may alter or replace the
    // stored hero. For the same reason the hero is looked up again below and `shown` is not used
    // any more.
    const std::array<int, 4> before{shown->fightPower, shown->hp, shown->attack, shown->defense};
    ASSERT_GT(before[0], 0);
    player.drag(slotCentre(2), slotCentre(5));
    // The cards change places at the drop itself; the saving is waited for only afterwards.
    EXPECT_EQ(page()->cardAt(5)->getID(), front);
    EXPECT_EQ(page()->cardAt(2)->getID(), middle);
    EXPECT_EQ(page()->cardAt(2)->getPosition(), page()->getSlot(2)->getPosition() + engine::Vec2(0, 10));

    std::string list;
    ASSERT_TRUE(player.waitUntil([&] { return sent("Hero", "replace", &list) == 1; }, kReplyWait, "the save"));
    EXPECT_EQ(list, page()->changeList());
    // The list holds hero:position pairs joined by commas. If hero 7 were dropped from slot 2 onto
    // slot 5, where hero 9 stands, it would hold 7:5 and 9:2.
    EXPECT_NE(list.find(std::to_string(front) + ":5"), std::string::npos);
    EXPECT_NE(list.find(std::to_string(middle) + ":2"), std::string::npos);
    EXPECT_EQ(sent("Hero", "getFightPower"), 2) << "once on showing, once after the drop";
    // The request count rises before the answer has been taken in, so the store needs a wait of
    // its own. A hero missing from the map reads as 0 and the wait just goes on.
    ASSERT_TRUE(player.waitUntil([&] { return storedTeam()[front] == 5; }, kReplyWait, "the store's new team"));
    EXPECT_EQ(storedTeam(), accountTeam());
    EXPECT_EQ(PNUserData::getInstance()->getTotalFightPower(), page()->getTeamInfo()->getFightValue());
    const PNHeroDescInfo* moved = PNAllHeroData::getInstance()->getHeroInfobyID(front);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ((std::array<int, 4>{moved->fightPower, moved->hp, moved->attack, moved->defense}), before)
        << "a saved team keeps its heroes' power, life, attack and defence";

    // Moving it back is a change against what was saved, so it is saved again.
    player.drag(slotCentre(5), slotCentre(2));
    ASSERT_TRUE(player.waitUntil([&] { return sent("Hero", "replace") == 2; }, kReplyWait, "the second save"));
    ASSERT_TRUE(player.waitUntil([&] { return storedTeam()[front] == 2; }, kReplyWait, "the team as it was"));
    EXPECT_EQ(storedTeam(), accountTeam());
}

TEST_F(FormationJourney, ADropOutsideTheSlotsOrOnItsOwnSlotSavesNothing) {
    const int hero = page()->cardAt(1)->getID();
    // Ends 4 units from where it began, still on the card's own slot. The next drag ends at a
    // point that belongs to no slot.
    player.drag(slotCentre(1), slotCentre(1) + engine::Vec2(0, 4));
    player.drag(slotCentre(1), {20, 180});
    EXPECT_EQ(page()->cardAt(1)->getID(), hero);
    EXPECT_EQ(page()->cardAt(1)->getPosition(), page()->getSlot(1)->getPosition() + engine::Vec2(0, 10));
    // Gives a save time to go out, without which the count of 0 would prove little.
    player.step(kSettle);
    EXPECT_EQ(sent("Hero", "replace"), 0);
}

TEST_F(FormationJourney, ACancelledDragSnapsBack) {
    // Uses the dispatcher directly, because player.drag ends by lifting the finger and this touch
    // has to be cancelled instead.
    auto& touches = engine::TouchDispatcher::get();
    const engine::Vec2 from = slotCentre(3);
    const int hero = page()->cardAt(3)->getID();
    touches.touchBegan(1, from);
    player.step();
    EXPECT_EQ(page()->getSelectedCard(), page()->cardAt(3));
    touches.touchMoved(1, from + engine::Vec2(-60, -120));
    player.step();
    // The finger is over slot 6 when the cancel comes, so a cancel handled like a drop would swap
    // the two cards and be noticed.
    touches.touchMoved(1, slotCentre(6));
    player.step();
    // Shows that the card really followed the finger, so finding it back on its slot below means
    // something.
    EXPECT_NE(page()->cardAt(3)->getPosition(), page()->getSlot(3)->getPosition() + engine::Vec2(0, 10));
    touches.cancelAll();
    player.step(kSettle);
    EXPECT_EQ(page()->getSelectedCard(), nullptr);
    EXPECT_EQ(page()->cardAt(3)->getID(), hero);
    EXPECT_EQ(page()->cardAt(3)->getPosition(), page()->getSlot(3)->getPosition() + engine::Vec2(0, 10));
    EXPECT_EQ(sent("Hero", "replace"), 0);
}

TEST_F(FormationJourney, TheFightButtonHandsOverToTheController) {
    // openFormation has already called fight, yet no request may be out until the button is
    // tapped.
    EXPECT_EQ(standIn.heldCount("Pve", "fighting"), 0) << "the fight waits for the formation";
    ASSERT_TRUE(player.tap("enterBtn"));
    ASSERT_TRUE(
        player.waitUntil([&] { return standIn.heldCount("Pve", "fighting") == 1; }, kReplyWait, "the fight request"));
    EXPECT_EQ(sent("Pve", "fighting"), 1);
    EXPECT_EQ(sent("Hero", "replace"), 0) << "the team was saved as it was dropped, not here";
}

TEST_F(FormationBase, ANewPlayerIsPointedAtTheMiddleRow) {
    // Set before the page opens, so the page finds the guide at an early step when it puts up its
    // arrows.
    TutorialManager::getInstance()->setTotalStepIndex(kGuideEarlyStep);
    engine::RefPtr<GuideListener> listener = engine::makeWith<GuideListener>();
    Event::add(listener.get(), &GuideListener::heard, CCBPageBattleTeam::kTeamChangeEvent);
    openFormation();
    EXPECT_EQ(page()->arrowCount(), 6) << "one arrow per hero";

    const int hero = page()->cardAt(2)->getID();
    player.drag(slotCentre(2), slotCentre(5));
    EXPECT_EQ(page()->cardAt(5)->getID(), hero);
    // The swap moves two cards, but the one pushed from slot 5 to slot 2 sends no event.
    EXPECT_EQ(listener->count, 1) << "only the hero that moved onto the middle row counts";
    EXPECT_EQ(TutorialManager::getInstance()->getHeroPostion(), 2);
    EXPECT_EQ(page()->arrowCount(), 0);
    ASSERT_TRUE(player.waitUntil([&] { return sent("Hero", "replace") == 1; }, kReplyWait, "the save"));
}

TEST_F(FormationBase, TheChallengeSavesItsOwnWayEvenWhenACardGoesBack) {
    engine::RefPtr<ChallengeSource> source = ChallengeSource::create();
    // One canned reply for each of the two saves in this case.
    ASSERT_TRUE(standIn.replace("Operator_Skeleton", "manoeuvering", kChallengeReply));
    ASSERT_TRUE(standIn.replace("Operator_Skeleton", "manoeuvering", kChallengeReply));
    const std::map<int, int> before = storedTeam();
    const int power = PNUserData::getInstance()->getTotalFightPower();
    openFormation(BattleTypes::kSkeleton, source.get());

    player.drag(slotCentre(2), slotCentre(5));
    // Waiting for 777 makes sure the reply has been handled, so the unchanged store below is not
    // merely a store that was read too early.
    ASSERT_TRUE(player.waitUntil([&] { return page()->getTeamInfo()->getFightValue() == 777; }, kReplyWait,
                                 "the challenge's reply"));
    EXPECT_EQ(storedTeam(), before) << "the challenge keeps its team out of the hero store";
    EXPECT_EQ(PNUserData::getInstance()->getTotalFightPower(), power);

    // Its heroes are not changed by the reply, so the move back is a change against what was saved.
    player.drag(slotCentre(5), slotCentre(2));
    std::string list;
    ASSERT_TRUE(player.waitUntil([&] { return sent("Operator_Skeleton", "manoeuvering", &list) == 2; }, kReplyWait,
                                 "the second save"));
    EXPECT_EQ(list, page()->changeList());
    EXPECT_EQ(sent("Hero", "replace"), 0);
}

TEST_F(FormationBase, HeroesOutsideTheSlotsAreLeftOffAndASharedPlaceMovesToAFreeSlot) {
    engine::RefPtr<PlacedSource> source = PlacedSource::create();
    // Positions 0, 7 and -1 lie outside the slots 1 to 6, so heroes 1, 2 and 5 are left off.
    // Heroes 3 and 4 both ask for 3: hero 3 keeps it and hero 4 goes to slot 1, which is free
    // because hero 1 was left off.
    for (const auto& [hId, position] : std::vector<std::pair<int, int>>{{1, 0}, {2, 7}, {3, 3}, {4, 3}, {5, -1}}) {
        if (hId != 3 && hId != 4) testing_support::LogGuard::expect("hero " + std::to_string(hId) + " stands at");
        source->add(hId, position);
    }
    testing_support::LogGuard::expect("hero 4 shares position 3; shown on 1");
    openFormation(BattleTypes::kCampaign, source.get());
    ASSERT_EQ(page()->getCards().size(), 2u);
    EXPECT_EQ(page()->cardAt(3)->getID(), 3);
    EXPECT_EQ(page()->cardAt(1)->getID(), 4) << "kept in the team, so the next save names every hero";
    std::string list;
    ASSERT_TRUE(player.waitUntil([&] { return sent("Hero", "getFightPower", &list) == 1; }, kReplyWait, "the power"));
    // The power is asked for the team as shown, so hero 4 is sent with its new place 1 and not
    // with the 3 it was given.
    EXPECT_EQ(list, "3:3,4:1");
}

TEST_F(FormationBase, AGoneSourceSavesNothingIntoThePlayersTeam) {
    engine::RefPtr<ChallengeSource> source = ChallengeSource::create();
    openFormation(BattleTypes::kSkeleton, source.get());
    // Drops the last reference while the page is still open, so the page has to notice at the drop
    // that its source has gone.
    source = nullptr;
    testing_support::LogGuard::expect("the page that gave the heroes has gone");
    // Opening the page may already have asked for the power, so the count after the drag is
    // compared with this one and not with 0.
    const int before = sent("Hero", "getFightPower");
    player.drag(slotCentre(2), slotCentre(5));
    player.step(kSettle);
    // Falling back to the ordinary save would write the challenge's line-up over the player's own
    // team.
    EXPECT_EQ(sent("Hero", "replace"), 0);
    EXPECT_EQ(sent("Operator_Skeleton", "manoeuvering"), 0);
    EXPECT_EQ(sent("Hero", "getFightPower"), before);
}

/// A team change reply that lacks the team or the power: what the stores held stays.
class BadTeamReply : public FormationBase, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadTeamReply, LeavesTheStoredTeamAndPowerAlone) {
    openFormation();
    const std::map<int, int> before = storedTeam();
    const int power = PNUserData::getInstance()->getTotalFightPower();
    // With a power of 0 at the start, an unchanged power could not be told from a lost one.
    ASSERT_GT(power, 0);
    // Made a std::string because + cannot join a string literal with a plain character pointer.
    const std::string data = GetParam();
    ASSERT_TRUE(standIn.replace("Hero", "replace",
                                R"({"code":2001,"ts":1,"fv":[1,1],"Hero":{"replace":{"data":)" + data + "}}}"));
    testing_support::LogGuard::expect("a team change reply without its team");
    testing_support::LogGuard::expect("a team change reply without its power");
    player.drag(slotCentre(2), slotCentre(5));
    ASSERT_TRUE(player.waitUntil([&] { return sent("Hero", "replace") == 1; }, kReplyWait, "the save"));
    // The wait above ends when the request is out. These frames let the faulty reply arrive and be
    // handled before the stores are compared.
    player.step(kSettle);
    EXPECT_EQ(storedTeam(), before);
    EXPECT_EQ(PNUserData::getInstance()->getTotalFightPower(), power);
}

// Each reply must raise both log lines. The first has neither field; the second has an object
// where the list of heroes belongs and a word for the power; the third has an empty list, which
// counts as no team, and no power.
INSTANTIATE_TEST_SUITE_P(Replies, BadTeamReply,
                         ::testing::Values(R"({})", R"({"fightHeroInfo":{"hId":1},"fightPower":"many"})",
                                           R"({"fightHeroInfo":[]})"));
