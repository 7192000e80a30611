// The treasure pages' rules on the veteran's real stores: how many lattices a hero's star shows,
// what a tap on a locked lattice offers or prompts (and that a lattice without a price is not
// offered), the prompts of the change and upgrade buttons, the list's order, the material choice,
// the locked rows of the replaced kind and the heroes that wear treasures.
#include <gtest/gtest.h>

#include <vector>

#include "Data/PNAllHeroData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "Data/TreasureModel.h"
#include "LatticeFixture.h"
#include "List/CCBListItem.h"
#include "List/HeroRowRenderer.h"
#include "LogGuard.h"
#include "Pages/Cards/CCBPageCardsTreasure.h"
#include "Pages/Cards/CCBPageCardsTreasureChoose.h"
#include "Pages/Cards/CCBPageCardsTreasureHero.h"
#include "Pages/Cards/CCBPageCardsTreasureList.h"
#include "Pages/Cards/CCBPageCardsTreasureReplace.h"
#include "Panels/CCBTeamPanel.h"
#include "Panels/CCBTeamPanelItem.h"
#include "Popup/CCBPagePopupOpenLattice.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitRadioButton.h"
#include "Units/CCBUnitRadioGroup.h"
#include "engine/Label.h"
#include "frame/JsonView.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

namespace {

// Both numbers serve as a slot of the team panel and as a hero id, so these tests need the two to
// agree in the veteran's team.
constexpr int kLeader = 1;
constexpr int kFourStarHero = 6;

class LatticeRules : public LatticeFixture {
protected:
    // Null when another page is current, so the tests call it only after showHero() has succeeded.
    static CCBPageCardsTreasure* lattices() { return dynamic_cast<CCBPageCardsTreasure*>(View::currentPage()); }
    static std::string lang(const char* key) { return Lang::getString("230", key); }
    static int shown(const CCBPageCardsTreasure* page) {
        int n = 0;
        for (int i = 1; i <= CCBPageCardsTreasure::kLatticeCount; ++i) n += page->lattice(i)->isVisible() ? 1 : 0;
        return n;
    }
    // Goes to the lattice page directly, without the hero hub, and then selects the slot. It
    // returns false at the first step that fails, so a caller's ASSERT_TRUE stops before
    // lattices() is dereferenced.
    bool showHero(int slot) {
        if (!show(CCBPageCardsTreasure::kPageId)) return false;
        if (!player.tap(View::teamPanel()->getItem(slot))) return false;
        player.step(kOpening);
        return true;
    }
    // Reduces the list to its ids, so that one comparison checks both which treasures are present
    // and their order.
    static std::vector<int> order(const TreasureList& list) {
        std::vector<int> ids;
        for (const auto& t : list) ids.push_back(t->eId);
        return ids;
    }
    // Lets the present prompt leave the screen, so that the next promptText() cannot read the old
    // text and pass or fail by mistake.
    void waitForPromptToGo() { player.step(150); }
};

}  // namespace

TEST_F(LatticeRules, TheHeroStarDecidesHowManyLatticesShow) {
    // Stars 2 and 3 share three lattices, 4 and 5 share four, and stars outside 1 to 5 show none.
    const std::vector<std::pair<int, int>> cases{{1, 2}, {2, 3}, {3, 3}, {4, 4}, {5, 4}, {0, 0}, {6, 0}};
    for (const auto& [star, lattices] : cases) EXPECT_EQ(CCBPageCardsTreasure::shownLattices(star), lattices) << star;
    ASSERT_TRUE(showHero(kLeader));
    EXPECT_EQ(shown(lattices()), 3) << "a three-star hero";
    ASSERT_TRUE(player.tap(View::teamPanel()->getItem(kFourStarHero)));
    player.step(kOpening);
    EXPECT_EQ(shown(lattices()), 4) << "a four-star hero";
}

TEST_F(LatticeRules, ALockedLatticeIsOfferedOnlyNextAndWithAPrice) {
    PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(kFourStarHero);
    ASSERT_NE(hero, nullptr);
    // The group has one entry for each opened lattice, with 0 for an empty one. Two entries make
    // lattice 3 the next to open and leave lattice 4 one too far. The hero is changed in the store
    // itself, before the page is shown.
    hero->treasureGroup = {0, 0};  // two opened
    ASSERT_TRUE(showHero(kFourStarHero));
    CCBPageCardsTreasure* page = lattices();

    ASSERT_TRUE(player.tap(page->lattice(3)));
    player.step(kOpening);
    auto* offer = dynamic_cast<CCBPagePopupOpenLattice*>(PopupManager::getInstance()->getCurrentPopupBase());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getPercentNum()->getString(), "20") << "the second price";
    EXPECT_EQ(page->getOpeningLattice(), 3);
    EXPECT_EQ(page->getOpeningItem(), 2498);
    ASSERT_TRUE(player.tap(offer->getPopupCloseBtn()));
    player.step(kOpening);

    // Lattice 4 cannot be opened before lattice 3, so the tap only brings a prompt that names 3,
    // and no popup.
    ASSERT_TRUE(player.tap(page->lattice(4)));
    EXPECT_EQ(promptText(), Lang::format(lang("treasure_tip"), 3));
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup());
    waitForPromptToGo();

    // Prices start with the second opening step: with two lattices open, lattice 3 takes the
    // second price. A list of one price therefore has none for it, and the tap must log this and
    // offer nothing.
    PNUserData::getInstance()->openBoxMcash = {10};
    testing_support::LogGuard::expect("no price for lattice 3");
    ASSERT_TRUE(player.tap(page->lattice(3)));
    player.step(kOpening);
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup()) << "no lattice without a price";
    // Covers the whole test: the first offer was closed without buying, so no request may have
    // gone out for it either.
    EXPECT_EQ(sent("Hero", "openTreasureBox"), 0);
}

TEST_F(LatticeRules, TheChangeAndUpgradeButtonsPromptWhenThereIsNothingToDo) {
    ASSERT_TRUE(showHero(kLeader));
    CCBPageCardsTreasure* page = lattices();
    // Lattice 1 holds the five-star treasure 201.
    ASSERT_TRUE(player.tap("upgradeBtn"));
    EXPECT_EQ(promptText(), lang("alert_max"));
    EXPECT_EQ(View::currentPageTag(), CCBPageCardsTreasure::kPageId);
    waitForPromptToGo();

    // With every treasure marked as worn, none is left to put into a lattice. The hero's own group
    // is not touched, so lattice 3 stays empty.
    for (const auto& t : PNTreasureGroupData::getInstance()->getTreasureList()) t->hId = kLeader;
    ASSERT_TRUE(player.tap(page->lattice(3)));  // open and empty
    EXPECT_EQ(promptText(), lang("alert_noTreasureReplace"));
    EXPECT_EQ(View::currentPageTag(), CCBPageCardsTreasure::kPageId);
    waitForPromptToGo();
    // The tap on lattice 3 also selected it, so the same button now speaks of a missing treasure,
    // where for lattice 1 it spoke of the highest star.
    ASSERT_TRUE(player.tap("upgradeBtn"));
    EXPECT_EQ(promptText(), lang("alert_noTreasure"));
}

TEST_F(LatticeRules, TheListShowsWornTreasuresFirstInEitherOrder) {
    ASSERT_TRUE(show(CCBPageCardsTreasureList::kPageId));
    auto* list = dynamic_cast<CCBPageCardsTreasureList*>(View::currentPage());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(order(list->getShown()), (std::vector<int>{201, 202, 210, 203, 208, 209, 205, 204, 206, 207}))
        << "by star";
    ASSERT_TRUE(player.tap(list->getSortRadio()->getItemByTag(2)));
    player.step(kOpening);
    // Only 205 changes place between the two orders: it follows 209 by star and 207 by kind.
    EXPECT_EQ(order(list->getShown()), (std::vector<int>{201, 202, 210, 203, 208, 209, 204, 206, 207, 205}))
        << "by kind";
    CCBListItem* row = treasureRow(list, 201);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getDescLabel()->getString(), "孙悟空") << "the wearer";
    ASSERT_TRUE(player.tap(row->getBtn()));
    EXPECT_EQ(promptText(), Lang::getString("234", "alert_max"));
}

TEST_F(LatticeRules, TheMaterialIsAnUnwornTreasureOfTheSameStarOwnKindFirst) {
    // The treasure to upgrade is itself left out: 204 does not appear among its own candidates.
    // 206 is of kind 2107 like 204 and comes before 207, which has the same star but another kind.
    EXPECT_EQ(order(CCBPageCardsTreasureChoose::candidates(204, 2107)), (std::vector<int>{206, 207}));
    EXPECT_EQ(order(CCBPageCardsTreasureChoose::candidates(203, 2303)), (std::vector<int>{208, 209}))
        << "the same kind before another of the star";
    EXPECT_TRUE(CCBPageCardsTreasureChoose::candidates(210, 2402).empty()) << "the worn one of the star is no material";

    // The page data names the treasure to upgrade, so the page should show the two candidates
    // found above for 204.
    View::toPage(CCBPageCardsTreasureChoose::kPageId, PageData(204));
    ASSERT_TRUE(settle(CCBPageCardsTreasureChoose::kPageId));
    auto* choose = dynamic_cast<CCBPageCardsTreasureChoose*>(View::currentPage());
    ASSERT_EQ(choose->getRenderers().size(), 2u);
    ASSERT_TRUE(player.tap(treasureRow(choose, 206)->getSelectBtn()));
    EXPECT_EQ(choose->getTreasureId(), 206);
    // The tick alone writes the pick into the shared TreasureModel, with no confirming button. A
    // second tap on the same row takes it back and must reset id and kind together, or a kind
    // would remain without its treasure.
    EXPECT_EQ(TreasureModel::getInstance()->getTreasureEids(), 206);
    EXPECT_EQ(TreasureModel::getInstance()->getTreasureConigId(), 2107);
    EXPECT_TRUE(treasureRow(choose, 207)->getLocked()) << "one pick at a time";
    ASSERT_TRUE(player.tap(treasureRow(choose, 206)->getSelectBtn()));
    EXPECT_EQ(TreasureModel::getInstance()->getTreasureEids(), 0);
    EXPECT_EQ(TreasureModel::getInstance()->getTreaChoseConfigId(), 0) << "cleared together";
    EXPECT_FALSE(treasureRow(choose, 207)->getLocked());
}

TEST_F(LatticeRules, TheReplacedKindIsLockedFromTheStart) {
    // Set before the page is shown, since the rows must be locked without any tap. 204 and 206 are
    // of this kind; 203 and 207 are not.
    TreasureModel::getInstance()->setReplaceConfId(2107);
    ASSERT_TRUE(show(CCBPageCardsTreasureReplace::kPageId));
    auto* pick = dynamic_cast<CCBPageCardsTreasureReplace*>(View::currentPage());
    EXPECT_TRUE(treasureRow(pick, 204)->getLocked());
    EXPECT_TRUE(treasureRow(pick, 206)->getLocked());
    EXPECT_FALSE(treasureRow(pick, 203)->getLocked());
    ASSERT_TRUE(player.tap(treasureRow(pick, 203)->getSelectBtn()));
    // Two locks meet here: one by kind, which lasts, and one by the current pick, which ends with
    // it. 207 is held by the second only, so unticking 203 frees it while 204 stays locked.
    EXPECT_TRUE(treasureRow(pick, 207)->getLocked()) << "the others lock while one is picked";
    ASSERT_TRUE(player.tap(treasureRow(pick, 203)->getSelectBtn()));
    EXPECT_FALSE(treasureRow(pick, 207)->getLocked());
    EXPECT_TRUE(treasureRow(pick, 204)->getLocked()) << "the replaced kind stays locked";
    EXPECT_EQ(pick->getTreasureId(), 0);
}

TEST_F(LatticeRules, AHeroWithTwoTreasuresIsListedOnceAndLeadsToTheRemoval) {
    ASSERT_TRUE(show(CCBPageCardsTreasureHero::kPageId));
    auto* heroes = dynamic_cast<CCBPageCardsTreasureHero*>(View::currentPage());
    ASSERT_NE(heroes, nullptr);
    EXPECT_EQ(heroes->getListed(), (std::set<int>{kLeader}));
    // getListed() is a set and would hide a hero listed twice, so the number of rows is checked as
    // well.
    ASSERT_EQ(heroes->getRenderers().size(), 1u);
    EXPECT_EQ(heroes->getSortKey(), 5);
    ASSERT_TRUE(player.tap("leftBtn"));
    EXPECT_TRUE(player.waitForPage(CCBPageCardsTreasure::kPageId)) << "back leads to the lattices";
}

TEST_F(LatticeRules, ATreasureMissingFromTheTablesIsListedByWhatExists) {
    // A treasure of a kind the tables do not know: its rows draw what exists and the pages go on.
    constexpr int kStray = 299;
    // An array with one entry, as the store takes new treasures. The wearer is 0, so the replace
    // page offers the stray as well.
    Json::Value stray(Json::arrayValue);
    stray[0]["eId"] = kStray;
    stray[0]["confId"] = 2999;
    stray[0]["hId"] = 0;
    PNTreasureGroupData::getInstance()->addNewTreasureByJson(JsonView(stray));
    constexpr const char* kRowLog = "no treasure or configuration for 299";

    // Announced before the page is shown, because drawing the row writes the line. The replace
    // page draws its own row for the stray, so the line is announced again for it below.
    testing_support::LogGuard::expect(kRowLog);
    ASSERT_TRUE(show(CCBPageCardsTreasureList::kPageId));
    auto* list = dynamic_cast<CCBPageCardsTreasureList*>(View::currentPage());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(order(list->getShown()).back(), kStray) << "an unknown star sorts last";
    CCBListItem* row = treasureRow(list, kStray);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(player.tap(row->getBtn()));
    EXPECT_EQ(View::currentPageTag(), CCBPageCardsTreasureList::kPageId) << "nothing to upgrade";

    testing_support::LogGuard::expect(kRowLog);
    ASSERT_TRUE(show(CCBPageCardsTreasureReplace::kPageId));
    auto* pick = dynamic_cast<CCBPageCardsTreasureReplace*>(View::currentPage());
    row = treasureRow(pick, kStray);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(player.tap(row->getSelectBtn()));
    // A missing configuration does not lock the row: the treasure can still be picked by its id.
    EXPECT_EQ(pick->getTreasureId(), kStray);
}
