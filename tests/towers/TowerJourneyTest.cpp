// The towers as the veteran plays them against the stand-in: the hub from the town screen's
// button, a won fight in the experience tower and in a rebirth tower map, the ten-fold sweep of a
// gate fought today, and the reset of a used-up gate bought with ingots. Each journey ends with
// the game's stores agreeing with the stand-in's account.
#include <gtest/gtest.h>

#include "Data/PNUserData.h"
#include "List/CCBListItemPVE.h"
#include "Pages/Home/CCBPageExpTower.h"
#include "Pages/Home/CCBPageHomeTower.h"
#include "Pages/Home/CCBPageRebirthTower.h"
#include "Pages/Home/CCBPagehomeTowerList.h"
#include "Popup/CCBPagePopupBuy.h"
#include "TowerFixture.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

namespace {

constexpr int kHomePage = 100;
constexpr int kVictoryPage = 703;
// A gate's id serves as its row's tag, as the confId of the gates a page keeps, and, turned into a
// string, as its key under "towers" in the account.
constexpr int kFirstGate = 1001;
constexpr int kSecondGate = 1002;
constexpr int kHighGate = 1005;
constexpr int kFirstMap = 21;
constexpr int kClosedMap = 22;
constexpr int kMapGate = 2101;
constexpr int kSecondMapGate = 2102;
constexpr int kSweeps = 10;
// Coins for one won fight at the first gate. A sweep pays this kSweeps times, 10 * 600 = 6000, yet
// uses a single attempt.
constexpr int kGateCash = 600;
constexpr int kResetPrice = 50;

// The helpers report failure through their result because gtest's ASSERT macros work only in
// functions returning void; the tests wrap the calls in ASSERT_TRUE.
class TowerJourney : public TowerFixture {
protected:
    /// The town screen's tower button, then the hub with its rows.
    bool openHub() {
        if (!player.waitForPage(kHomePage)) return false;
        // The town screen's button carries the page id of the hub as its tag.
        if (!player.tap(View::currentPage()->getChildByTag(CCBPageHomeTower::kPageId))) return false;
        // The page has to be current before its list is waited for, since listRendered looks at
        // the current page and would otherwise judge the town screen.
        return player.waitForPage(CCBPageHomeTower::kPageId) && listRendered();
    }
    /// A row's own button: the hub's and the rebirth tower's rows have one.
    bool enterRow(int tag, int page) {
        CCBListItem* r = row(tag);
        if (!r || !player.tap(r->getBtn())) return false;
        return player.waitForPage(page) && listRendered();
    }
    // Null when the row is missing and also when it is of another type. Look a gate up again after
    // its list has been redrawn instead of keeping the earlier pointer.
    static CCBListItemPVE* gate(int confId) { return dynamic_cast<CCBListItemPVE*>(row(confId)); }
    static std::string gateText(const char* key) { return Lang::getString("191", key); }
    /// Attempts used of the gate the page keeps with this id; -1 when it keeps none.
    static int usedOf(const TowerGates& gates, int confId) {
        // Matched by id, never by position, so the order in which the server lists the gates has
        // no effect.
        for (const auto& g : gates.all())
            if (g->confId == confId) return g->nowNumber;
        // Distinct from 0, which means the gate is there but has not been fought.
        return -1;
    }
};

}  // namespace

TEST_F(TowerJourney, AFightInTheExperienceTowerCountsAnAttemptAndPays) {
    ASSERT_TRUE(openHub());
    ASSERT_NE(row(CCBPageHomeTower::kExpTower), nullptr);
    ASSERT_NE(row(CCBPageHomeTower::kRebirthTower), nullptr);
    EXPECT_EQ(row(CCBPageHomeTower::kExpTower)->getNameLabel()->getString(), Lang::getString("190", "tower_1"));
    ASSERT_TRUE(enterRow(CCBPageHomeTower::kExpTower, CCBPageExpTower::kPageId));
    // The reference keeps the page alive through the battle: its gates are read below while the
    // victory page is the current one.
    engine::RefPtr<CCBPageExpTower> tower(dynamic_cast<CCBPageExpTower*>(View::currentPage()));
    ASSERT_NE(tower, nullptr);

    CCBListItemPVE* first = gate(kFirstGate);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getStageNameLabel()->getString(), Lang::getString("191", "tower_1001"));
    // The pattern takes attempts used, then the maximum: 0 of 5 here, 1 of 5 after the fight.
    EXPECT_EQ(first->getTimesLabel()->getString(), Lang::format(gateText("limit_time"), 0, 5));
    EXPECT_EQ(first->getEnterBtn()->getLabel()->getString(), gateText("enter"));
    EXPECT_FALSE(first->getTenBtn()->isVisible()) << "VIP 5 never sweeps";
    EXPECT_FALSE(gate(kHighGate)->getEnterBtn()->isVisible()) << "a gate above the player's level has no button";
    EXPECT_TRUE(gate(kHighGate)->getLocked());

    const double cashBefore = PNUserData::getInstance()->getcash();
    ASSERT_TRUE(player.tap(first->getEnterBtn()));
    ASSERT_TRUE(fightToVictory("Pve_Activity"));
    // Read before the victory page is left, so the count can only have come from the fight's reply
    // and not from a fresh list of gates.
    EXPECT_EQ(usedOf(tower->getGates(), kFirstGate), 1) << "the reply's count goes to the gate fought";
    EXPECT_EQ(account()["towers"][std::to_string(kFirstGate)]["nowNumber"].asInt(), 1);
    EXPECT_EQ(PNUserData::getInstance()->getcash(), cashBefore + kGateCash);
    ASSERT_TRUE(leaveVictory(CCBPageExpTower::kPageId));
    ASSERT_TRUE(listRendered());
    // The row is fetched anew rather than through `first`, which was found before the page was
    // left.
    EXPECT_EQ(gate(kFirstGate)->getTimesLabel()->getString(), Lang::format(gateText("limit_time"), 1, 5))
        << "the gates are asked for again on the return";
    expectStoresAgree();
}

TEST_F(TowerJourney, ARebirthMapGateIsFoughtAndAClosedMapStaysShut) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(enterRow(CCBPageHomeTower::kRebirthTower, CCBPageRebirthTower::kPageId));
    CCBListItem* closed = row(kClosedMap);
    ASSERT_NE(closed, nullptr);
    EXPECT_TRUE(closed->getLocked()) << "a map the server keeps shut is locked";
    // A locked row has no button at all, so enterRow could not be used on it.
    EXPECT_EQ(closed->getBtn(), nullptr);
    // The map's gates come in another order than their numbers.
    ASSERT_TRUE(standIn.replace("Pve_Activity", "getMapsInfo", R"({"code":2001,"ts":1,"Pve_Activity":{"getMapsInfo":{
        "data":{"list":[{"confId":2102,"power":20,"userLevel":30,"nowNumber":0,"maxNumber":3,"isCanEnter":1,
                         "reward":{"exp":360,"cash":1100,"change":[1102]}},
                        {"confId":2101,"power":20,"userLevel":30,"nowNumber":0,"maxNumber":3,"isCanEnter":1,
                         "reward":{"exp":300,"cash":1000,"change":[1101]}}]}}}})"));
    // Entering the map asks for the reply set above, which puts gate 2102 at index 0 and gate 2101
    // at index 1.
    ASSERT_TRUE(enterRow(kFirstMap, CCBPagehomeTowerList::kPageId));
    engine::RefPtr<CCBPagehomeTowerList> map(dynamic_cast<CCBPagehomeTowerList*>(View::currentPage()));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapsId(), kFirstMap);
    CCBListItemPVE* first = gate(kMapGate);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getStageNameLabel()->getString(), Lang::getString("tower2101", "name"));
    EXPECT_FALSE(first->getRewardHead(0)->isVisible()) << "a map gate shows its head, not rewards";

    ASSERT_TRUE(player.tap(first->getEnterBtn()));
    ASSERT_TRUE(fightToVictory("Pve_Activity"));
    EXPECT_EQ(map->getNowNumber(), 1);
    // A count stored by position could land on 2102, the first in the list. Matching by id gives 1
    // for gate 2101 and leaves 0 for gate 2102.
    EXPECT_EQ(usedOf(map->getGates(), kMapGate), 1) << "the gate fought, found by its id";
    EXPECT_EQ(usedOf(map->getGates(), kSecondMapGate), 0);
    ASSERT_TRUE(leaveVictory(CCBPagehomeTowerList::kPageId));
    ASSERT_TRUE(listRendered());
    // The list reply set above has a fixed nowNumber of 0, so the attempt is confirmed in the
    // account and not in the row's text.
    EXPECT_EQ(account()["towers"][std::to_string(kMapGate)]["nowNumber"].asInt(), 1);
    expectStoresAgree();
}

// --- a VIP's ten-fold sweep ----------------------------------------------------------------------

class SweepJourney : public TowerJourney {
protected:
    // A VIP above 7 who fought the first gate once today, with stamina for ten fights.
    Json::Value accountPatch() override {
        Json::Value patch;
        patch["userInfo"]["vipLevel"] = 8;
        patch["power"]["value"] = 400;
        // Without this earlier fight the gate would offer no sweep, whatever the VIP level.
        patch["towers"][std::to_string(kFirstGate)]["nowNumber"] = 1;
        return patch;
    }
};

TEST_F(SweepJourney, TenSweepsGoStraightToTheVictoryPage) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(enterRow(CCBPageHomeTower::kExpTower, CCBPageExpTower::kPageId));
    // The VIP level is the same for both gates, so only the missing fight of today can hide this
    // button.
    EXPECT_FALSE(gate(kSecondGate)->getTenBtn()->isVisible()) << "no sweep of a gate not fought today";
    CCBUnitButton* ten = gate(kFirstGate)->getTenBtn();
    ASSERT_TRUE(ten->isVisible());
    EXPECT_EQ(ten->getLabel()->getString(), "十连刷");

    // Too little stamina: the message box, and nothing is sent.
    const int stamina = PNUserData::getInstance()->getTotalPower();
    // Only the client's stamina is lowered; the account still holds 400. The refusal must
    // therefore come from the client, before any request goes out.
    PNUserData::getInstance()->setTotalPower(199);
    const int fights = sent("Pve_Activity", "fighting");
    ASSERT_TRUE(player.tap(ten));
    player.step(20);
    EXPECT_NE(PopupManager::getInstance()->getCurrentPopup(), nullptr) << "the no-stamina box";
    EXPECT_EQ(sent("Pve_Activity", "fighting"), fights);
    View::closePopup();
    player.step(10);
    // Put back so that the sweep below is allowed and the client's stamina matches the account
    // again at the end.
    PNUserData::getInstance()->setTotalPower(stamina);

    const double cashBefore = PNUserData::getInstance()->getcash();
    // A sweep skips the formation and the battle, so the tap itself sends the fight and
    // fightToVictory is not used.
    ASSERT_TRUE(tapAndWait(ten, "Pve_Activity", "fighting"));
    ASSERT_TRUE(player.waitForPage(kVictoryPage)) << "no battlefield for a sweep";
    EXPECT_EQ(lastSent("Pve_Activity", "fighting")["isRaids"].asString(), "1");
    EXPECT_EQ(PNUserData::getInstance()->getcash(), cashBefore + kSweeps * kGateCash);
    // One attempt for all ten fights: the count goes from 1 to 2, not to 11.
    EXPECT_EQ(account()["towers"][std::to_string(kFirstGate)]["nowNumber"].asInt(), 2);
    ASSERT_TRUE(leaveVictory(CCBPageExpTower::kPageId));
    ASSERT_TRUE(listRendered());
    EXPECT_EQ(gate(kFirstGate)->getTimesLabel()->getString(), Lang::format(gateText("limit_time"), 2, 5));
    expectStoresAgree();
}

// --- a reset bought back ---------------------------------------------------------------------------

class ResetJourney : public TowerJourney {
protected:
    // The second gate's five attempts are used up.
    Json::Value accountPatch() override {
        Json::Value patch;
        patch["towers"][std::to_string(kSecondGate)]["nowNumber"] = 5;
        return patch;
    }
};

TEST_F(ResetJourney, AUsedUpGateIsResetForIngotsAndReadsEnterAgain) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(enterRow(CCBPageHomeTower::kExpTower, CCBPageExpTower::kPageId));
    auto* tower = dynamic_cast<CCBPageExpTower*>(View::currentPage());
    ASSERT_NE(tower, nullptr);
    CCBUnitButton* button = gate(kSecondGate)->getEnterBtn();
    EXPECT_EQ(button->getLabel()->getString(), gateText("reset"));

    // The reset button first asks the server for the VIP status; the purchase popup opens only
    // once that reply is in.
    ASSERT_TRUE(tapAndWait(button, "Pve_Activity", "getVipStatus"));
    auto* popup = dynamic_cast<CCBPagePopupBuy*>(PopupManager::getInstance()->getCurrentPopup());
    ASSERT_NE(popup, nullptr) << "the purchase popup";
    EXPECT_EQ(tower->getBuyPopup(), popup);
    const double goldBefore = PNUserData::getInstance()->getgold();
    ASSERT_TRUE(tapAndWait(player.find("buyBtn"), "Pve_Activity", "buyPlayNumber"));
    EXPECT_EQ(lastSent("Pve_Activity", "buyPlayNumber")["gateConfId"].asString(), std::to_string(kSecondGate));
    EXPECT_EQ(PopupManager::getInstance()->getCurrentPopup(), nullptr) << "the popup closes";
    EXPECT_EQ(promptText(), Lang::getString("191", "resetsec"));
    EXPECT_EQ(PNUserData::getInstance()->getgold(), goldBefore - kResetPrice) << "the ingots shown are lowered";
    ASSERT_TRUE(listRendered());
    // The list has been built again after the purchase, so the button is looked up anew and the
    // earlier `button` is left alone.
    EXPECT_EQ(gate(kSecondGate)->getEnterBtn()->getLabel()->getString(), gateText("enter"));
    ASSERT_NE(tower->getGates().find(kSecondGate), nullptr);
    // A reset raises the maximum instead of being a separate allowance: 5 becomes 6, which leaves
    // one attempt above the 5 already used.
    EXPECT_EQ(tower->getGates().find(kSecondGate)->maxNumber, 6);
    expectStoresAgree();
}

class ResetsSpentJourney : public TowerJourney {
protected:
    // VIP 5 may buy two resets of a gate a day; both are bought and their attempts used too.
    Json::Value accountPatch() override {
        Json::Value patch;
        // The five attempts of the day plus one for each of the two resets bought, 5 + 2 = 7. With
        // a lower count the gate would still have an attempt left.
        patch["towers"][std::to_string(kSecondGate)]["nowNumber"] = 7;
        patch["towers"][std::to_string(kSecondGate)]["bought"] = 2;
        return patch;
    }
};

TEST_F(ResetsSpentJourney, WithEveryResetBoughtTheVipTipShowsInsteadOfThePopup) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(enterRow(CCBPageHomeTower::kExpTower, CCBPageExpTower::kPageId));
    const double goldBefore = PNUserData::getInstance()->getgold();
    // The same request as for a purchase that goes through; whether the popup or the tip follows
    // is settled after the reply.
    ASSERT_TRUE(tapAndWait(gate(kSecondGate)->getEnterBtn(), "Pve_Activity", "getVipStatus"));
    EXPECT_EQ(PopupManager::getInstance()->getCurrentPopup(), nullptr);
    EXPECT_EQ(promptText(), Lang::format(gateText("viptip"), 6, 3)) << "the next VIP level and its resets";
    EXPECT_EQ(sent("Pve_Activity", "buyPlayNumber"), 0);
    EXPECT_EQ(PNUserData::getInstance()->getgold(), goldBefore);
}

// --- the hub's list and its level gates ------------------------------------------------------------

TEST_F(TowerJourney, TheHubReadsItsNumberedListInOrderAndLeavesUnknownTowersOut) {
    // Members out of order, a gap, a key that is no number and a tower this game has no page for.
    ASSERT_TRUE(standIn.replace("Pve_Activity", "getList",
                                R"({"code":2001,"ts":1,"Pve_Activity":{"getList":{"data":{"list":{
                                    "2":{"id":2,"userLevel":30},"x":{"id":1,"userLevel":1},
                                    "0":{"id":1,"userLevel":20},"5":{"id":7,"userLevel":1}}}}}})"));
    // The reply above must be set before this call, because the hub asks for its list on opening.
    ASSERT_TRUE(openHub());
    auto* hub = dynamic_cast<CCBPageHomeTower*>(View::currentPage());
    ASSERT_NE(hub, nullptr);
    // Key "0" gives tower 1 and key "2" gives tower 2. The gap at "1" does not end the reading,
    // key "x" is skipped, and tower 7 under "5" is dropped.
    EXPECT_EQ(hub->getTowerIds(), (std::vector<int>{1, 2}));
    // Runs parallel to the ids: tower 1 opens at 20, tower 2 at 30. Had the entry under "x" been
    // read, tower 1 could have shown level 1.
    EXPECT_EQ(hub->getTowerLevels(), (std::vector<int>{20, 30}));
    EXPECT_EQ(hub->getRenderers().size(), 2u) << "no row for tower 7";
    // A tower left out has no level here, although the reply gave it level 1.
    EXPECT_EQ(hub->levelOf(7), -1);
}

class LowLevelJourney : public TowerJourney {
protected:
    // Above the hub's level, below the rebirth tower's.
    Json::Value accountPatch() override {
        Json::Value patch;
        // Between the two towers' levels: 25 passes the experience tower's 20 and falls short of
        // the rebirth tower's 30.
        patch["userInfo"]["level"] = 25;
        return patch;
    }
};

TEST_F(LowLevelJourney, ATowerAboveThePlayersLevelSaysWhenItOpensAndStaysShut) {
    ASSERT_TRUE(openHub());
    CCBListItem* rebirth = row(CCBPageHomeTower::kRebirthTower);
    ASSERT_NE(rebirth, nullptr);
    EXPECT_TRUE(rebirth->getLocked());
    EXPECT_EQ(rebirth->getBtn(), nullptr);
    ASSERT_NE(rebirth->getStateLabel(), nullptr);
    EXPECT_EQ(rebirth->getStateLabel()->getString(), Lang::format(Lang::getString("190", "open_tip"), 30));
    auto* hub = dynamic_cast<CCBPageHomeTower*>(View::currentPage());
    // Called directly because the locked row has no button to tap; the page must refuse by its own
    // level check as well.
    hub->itemSelector(rebirth);
    // Gives a wrongly started page change some frames to show before the current page is checked.
    player.step(5);
    EXPECT_EQ(View::currentPageTag(), CCBPageHomeTower::kPageId) << "below its level the tower does not open";
    EXPECT_NE(row(CCBPageHomeTower::kExpTower)->getBtn(), nullptr) << "the experience tower is open at 25";
}

TEST_F(LowLevelJourney, ATowersLevelIsItsOwnWhateverItsPlaceInTheList) {
    // The rebirth tower listed first: the experience tower still opens at its own level.
    ASSERT_TRUE(standIn.replace("Pve_Activity", "getList",
                                R"({"code":2001,"ts":1,"Pve_Activity":{"getList":{"data":{"list":{
                                    "0":{"id":2,"userLevel":30},"1":{"id":1,"userLevel":20}}}}}})"));
    ASSERT_TRUE(openHub());
    // At level 25, levels taken by place would swap the outcome: the experience tower would get 30
    // and be locked, the rebirth tower 20 and be open. Taken by id, tower 2 keeps 30 and tower 1
    // keeps 20.
    EXPECT_TRUE(row(CCBPageHomeTower::kRebirthTower)->getLocked());
    ASSERT_TRUE(enterRow(CCBPageHomeTower::kExpTower, CCBPageExpTower::kPageId));
}
