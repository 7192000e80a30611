// Taking treasures off heroes as a player does it: from the lattice page through the heroes that
// wear treasures to the removal page, where an empty lattice is no choice, a missing paper is
// bought without leaving the page and one refusal of the server changes nothing; and from the
// feed page's warning about a picked hero who still wears a treasure. Each ends with the stores
// agreeing with the account.
#include <gtest/gtest.h>

#include "Data/PNAllHeroData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "List/HeroRowRenderer.h"
#include "Pages/Cards/CCBCardUpgradePage.h"
#include "Pages/Cards/CCBPageCardsFeed.h"
#include "Pages/Cards/CCBPageCardsHero.h"
#include "Pages/Cards/CCBPageCardsTreasure.h"
#include "Pages/Cards/CCBPageCardsTreasureHero.h"
#include "Pages/Cards/CCBPageCardsTreasureRemove.h"
#include "Panels/CCBTeamPanel.h"
#include "Popup/CCBPagePopupBuy.h"
#include "Popup/CCBPagePopupTip.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitTabBar.h"
#include "UpkeepFixture.h"
#include "engine/Label.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/View.h"

namespace {

/// The veteran's leader wears a five-star treasure in lattice 1 and a four-star one in lattice 2.
constexpr int kLeader = 1;
constexpr int kFiveStar = 201;
constexpr int kFourStar = 202;
constexpr int kFourStarPaper = 2499;
constexpr int kFiveStarPaper = 2599;
constexpr int kFourStarPaperPrice = 80;
/// A reserve hero, fed to another, who is made to wear the veteran's two-star treasure.
constexpr int kFedHero = 8;
constexpr int kFeedTarget = 7;
constexpr int kTwoStar = 205;
constexpr int kTwoStarPaper = 2299;

class RemovalJourney : public UpkeepFixture {
protected:
    static CCBPageCardsTreasureRemove* removal() {
        return dynamic_cast<CCBPageCardsTreasureRemove*>(View::currentPage());
    }
    std::string paperCount() {
        auto* label = player.find<engine::Label>("paperCountLabel");
        return label ? label->getString() : std::string();
    }
    CCBListItem* heroRow(CCBPage_ScrollList* list, int hId) {
        return rowWhere(list, [hId](ScrollListItemRenderer* r) {
            auto* hero = dynamic_cast<HeroRowRenderer*>(r);
            return hero && hero->getHeroId() == hId;
        });
    }
    /// The hub, the strip's treasure tab, the remove button, and the hero's row.
    bool openRemovalFromLattices(int hId) {
        if (!show(CCBPageCardsHero::kPageId)) return false;
        CCBUnitTabBar* tabs = View::teamPanel() ? View::teamPanel()->getTabBar() : nullptr;
        if (!tabs || !player.tap(tabs->getTabByTag(CCBPageCardsTreasure::kPageId))) return false;
        if (!settle(CCBPageCardsTreasure::kPageId) || !player.tap("removeBtn")) return false;
        if (!settle(CCBPageCardsTreasureHero::kPageId)) return false;
        CCBListItem* row = heroRow(dynamic_cast<CCBPage_ScrollList*>(View::currentPage()), hId);
        if (!row || !player.tap(row->getBtn())) return false;
        return settle(CCBPageCardsTreasureRemove::kPageId) && removal() && removal()->getHero() &&
               removal()->getHero()->hId == hId;
    }
    /// The hero wears the treasure in its first lattice, on the server and in the stores alike.
    void wear(int hId, int eId) {
        Json::Value stored = account();
        for (auto& hero : stored["heroes"])
            if (hero["hId"].asInt() == hId) hero["treasureGroup"][0] = eId;
        for (auto& piece : stored["treasures"])
            if (piece["eId"].asInt() == eId) piece["hId"] = hId;
        Json::Value patch;
        patch["heroes"] = stored["heroes"];
        patch["treasures"] = stored["treasures"];
        standIn.editAccount(kAccount, patch);
        PNAllHeroData::getInstance()->getHeroInfobyID(hId)->treasureGroup[0] = eId;
        PNTreasureGroupData::getInstance()->getTreasureById(eId)->hId = hId;
    }
};

}  // namespace

TEST_F(RemovalJourney, ATreasureComesOffForAPaperBoughtOnThePageAfterOneRefusal) {
    ASSERT_TRUE(openRemovalFromLattices(kLeader));
    CCBPageCardsTreasureRemove* page = removal();
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(page->lattice(n)->isVisible()) << "a three-star hero shows three: " << n;
    EXPECT_FALSE(page->lattice(4)->isVisible());
    EXPECT_EQ(page->getSelectedLattice(), 1) << "the first lattice with a treasure";
    EXPECT_EQ(page->neededPaper(), kFiveStarPaper);
    EXPECT_EQ(paperCount(), "0/1");

    // An open, empty lattice can be chosen, but it is no choice for a removal.
    ASSERT_TRUE(player.tap(page->lattice(3)));
    EXPECT_EQ(page->getSelectedLattice(), 3);
    ASSERT_TRUE(player.tap("actionBtn"));
    EXPECT_EQ(promptText(), Lang::getString("232", "alert_noChoice"));
    player.step(150);

    // The four-star treasure needs a paper the player has not got: the box sells one.
    ASSERT_TRUE(player.tap(page->lattice(2)));
    EXPECT_EQ(page->neededPaper(), kFourStarPaper);
    EXPECT_EQ(paperCount(), "0/1");
    ASSERT_TRUE(player.tap("actionBtn"));
    player.step(kOpening);
    auto* box = dynamic_cast<CCBPagePopupTip*>(popup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleLabel()->getString(), Lang::getString("711", "no_treasurePaper_title"));
    EXPECT_EQ(sent("Treasure", "pullAway"), 0);
    ASSERT_TRUE(player.tap(box->getBtn()));
    player.step(kOpening);
    ASSERT_NE(dynamic_cast<CCBPagePopupBuy*>(popup()), nullptr);
    const double ingots = PNUserData::getInstance()->getgold();
    ASSERT_TRUE(player.tap("buyBtn"));
    ASSERT_TRUE(waitForReply());
    player.step(kOpening);
    EXPECT_EQ(View::currentPageTag(), CCBPageCardsTreasureRemove::kPageId) << "the page stays";
    EXPECT_EQ(paperCount(), "1/1");
    EXPECT_DOUBLE_EQ(PNUserData::getInstance()->getgold(), ingots - kFourStarPaperPrice);
    EXPECT_DOUBLE_EQ(account()["userInfo"]["mcash"].asDouble(), ingots - kFourStarPaperPrice);
    expectBagAgrees(kFourStarPaper);
    player.step(150);

    refuseNext("Treasure", "pullAway");
    ASSERT_TRUE(player.tap("actionBtn"));
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(promptText(), Lang::getErrorMsg(1018));
    EXPECT_EQ(PNTreasureGroupData::getInstance()->getTreasureById(kFourStar)->hId, kLeader);
    EXPECT_EQ(bagCount(kFourStarPaper), 1) << "a refusal costs nothing";
    player.step(150);

    ASSERT_TRUE(player.tap("actionBtn"));
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(sent("Treasure", "pullAway"), 2);
    EXPECT_EQ(PNTreasureGroupData::getInstance()->getTreasureById(kFourStar)->hId, 0);
    EXPECT_EQ(page->getHero()->treasureGroup, (std::vector<int>{kFiveStar, 0, 0}));
    EXPECT_EQ(page->getSelectedLattice(), 1) << "drawn again: the five-star treasure is chosen";
    EXPECT_EQ(page->lattice(2)->getIconFile(), CCBUnitHead::kNonePicture);
    EXPECT_EQ(bagCount(kFourStarPaper), 0);
    expectBagAgrees(kFourStarPaper);
    expectStoresAgree();
}

TEST_F(RemovalJourney, TheFeedWarningOpensTheRemovalPageForThePickedHero) {
    wear(kFedHero, kTwoStar);
    auto* upgrade = dynamic_cast<CCBCardUpgradePage*>(PNCCBLoader::loadPage(CCBCardUpgradePage::kPageId));
    ASSERT_NE(upgrade, nullptr);
    upgrade->initWithHero(PNAllHeroData::getInstance()->getHeroInfobyID(kFeedTarget));
    View::toPage(upgrade);
    ASSERT_TRUE(settle(CCBCardUpgradePage::kPageId));
    ASSERT_TRUE(player.tap("pickCardBtn"));
    ASSERT_TRUE(settle(CCBPageCardsFeed::kPageId));
    CCBListItem* row = heroRow(dynamic_cast<CCBPage_ScrollList*>(View::currentPage()), kFedHero);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(player.tap(row->getSelectBtn()));
    player.step(kOpening);
    auto* box = dynamic_cast<CCBPagePopupTip*>(popup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleLabel()->getString(), Lang::getString("711", "heroFeedWithTreasure_title"));
    ASSERT_TRUE(player.tap(box->getBtn()));
    ASSERT_TRUE(settle(CCBPageCardsTreasureRemove::kPageId));
    CCBPageCardsTreasureRemove* page = removal();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getHero(), nullptr);
    EXPECT_EQ(page->getHero()->hId, kFedHero);
    EXPECT_EQ(page->getSelectedLattice(), 1);
    EXPECT_EQ(page->neededPaper(), kTwoStarPaper);
    const int papers = bagCount(kTwoStarPaper);
    EXPECT_EQ(paperCount(), Lang::format("%d/%d", papers, 1));

    ASSERT_TRUE(player.tap("actionBtn"));
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(PNTreasureGroupData::getInstance()->getTreasureById(kTwoStar)->hId, 0);
    EXPECT_EQ(bagCount(kTwoStarPaper), papers - 1);
    EXPECT_EQ(page->getSelectedLattice(), CCBPageCardsTreasureRemove::kNoSelection) << "nothing left to choose";
    EXPECT_FALSE(player.find("descLabel")->isVisible());
    player.step(150);
    ASSERT_TRUE(player.tap("actionBtn"));
    EXPECT_EQ(promptText(), Lang::getString("232", "alert_noTreasure"));
    EXPECT_EQ(sent("Treasure", "pullAway"), 1);
    expectBagAgrees(kTwoStarPaper);
    expectStoresAgree();
}
