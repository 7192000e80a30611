// The treasure lattices as a player meets them against the stand-in: opening the fourth lattice of
// a four-star hero for ingots (after finding that ingots equal to the price are too few), putting a
// treasure into it from the choice page, replacing it with another (which devours the first), and
// compounding fragments into a new treasure. Each journey ends with the stores agreeing with the
// account.
#include <gtest/gtest.h>

#include "Conf/TreasureConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "Data/TreasureModel.h"
#include "LatticeFixture.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/CCBPageCardsHero.h"
#include "Pages/Cards/CCBPageCardsTreasure.h"
#include "Pages/Cards/CCBPageCardsTreasureCompound.h"
#include "Pages/Cards/CCBPageCardsTreasureReplace.h"
#include "Panels/CCBTeamPanel.h"
#include "Panels/CCBTeamPanelItem.h"
#include "Popup/CCBPagePopupOpenLattice.h"
#include "Popup/CCBPagePopupTip.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitColorPopup.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitTabBar.h"
#include "Units/CCBUnitTabButton.h"
#include "engine/Label.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"

namespace {

/// The veteran's four-star hero, sixth in the team, with three opened lattices; the fourth costs 50.
constexpr int kFourStarHero = 6;
constexpr int kFourthPrice = 50;
constexpr int kFirstUnworn = 203;
constexpr int kSecondUnworn = 204;
constexpr int kVeteranFragments = 15;

class LatticeJourney : public LatticeFixture {
protected:
    static CCBPageCardsTreasure* lattices() { return dynamic_cast<CCBPageCardsTreasure*>(View::currentPage()); }

    /// The hero hub, then the strip's treasure tab, then the four-star hero's slot.
    bool openLatticesOfFourStarHero() {
        if (!show(CCBPageCardsHero::kPageId)) return false;
        CCBUnitTabBar* tabs = View::teamPanel() ? View::teamPanel()->getTabBar() : nullptr;
        if (!tabs || !player.tap(tabs->getTabByTag(CCBPageCardsTreasure::kPageId))) return false;
        if (!settle(CCBPageCardsTreasure::kPageId)) return false;
        if (!player.tap(View::teamPanel()->getItem(kFourStarHero))) return false;
        player.step(kOpening);
        return lattices() && lattices()->getHero() && lattices()->getHero()->hId == kFourStarHero;
    }
    /// Ticks the treasure's row on the choice page and confirms.
    bool chooseOnReplacePage(int eId) {
        if (!settle(CCBPageCardsTreasureReplace::kPageId)) return false;
        auto* pick = dynamic_cast<CCBPageCardsTreasureReplace*>(View::currentPage());
        CCBListItem* row = treasureRow(pick, eId);
        if (!row || !player.tap(row->getSelectBtn())) return false;
        if (pick->getTreasureId() != eId) return false;
        return player.tap("closeBtn");
    }
};

}  // namespace

TEST_F(LatticeJourney, TheFourthLatticeOpensThenTakesATreasureThatAnotherReplaces) {
    ASSERT_TRUE(openLatticesOfFourStarHero());
    CCBPageCardsTreasure* page = lattices();
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(page->lattice(n)->isVisible()) << "a four-star hero shows four: " << n;
    EXPECT_NE(page->lattice(4)->getChildByTag(4 + CCBPageCardsTreasure::kLockTagOffset), nullptr) << "locked";
    EXPECT_EQ(page->getSelectedIndex(), 0);

    // Ingots equal to the price are too few: the buy button leads to the no-ingot box.
    PNUserData* user = PNUserData::getInstance();
    const double ingots = user->getgold();
    user->setgold(kFourthPrice);
    ASSERT_TRUE(player.tap(page->lattice(4)));
    player.step(kOpening);
    auto* offer = dynamic_cast<CCBPagePopupOpenLattice*>(popup());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getPercentNum()->getString(), std::to_string(kFourthPrice));
    EXPECT_EQ(page->getOpeningItem(), 2598);
    ASSERT_TRUE(player.tap(offer->getBuyBtn()));
    player.step(kOpening);
    EXPECT_NE(dynamic_cast<CCBPagePopupTip*>(popup()), nullptr) << "the no-ingot box replaces the offer";
    EXPECT_EQ(sent("Hero", "openTreasureBox"), 0);
    ASSERT_TRUE(player.tap(popup()->getPopupCloseBtn()));
    player.step(kOpening);
    user->setgold(ingots);

    // With ingots to spare the offer sends the request and closes at once.
    ASSERT_TRUE(player.tap(page->lattice(4)));
    player.step(kOpening);
    ASSERT_NE(dynamic_cast<CCBPagePopupOpenLattice*>(popup()), nullptr);
    ASSERT_TRUE(player.tap("buyBtn"));
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup()) << "the offer closes when the request goes";
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(sent("Hero", "openTreasureBox"), 1);
    EXPECT_DOUBLE_EQ(user->getgold(), ingots - kFourthPrice);
    ASSERT_TRUE(player.waitUntil([] { return PopupManager::getInstance()->getColorPopup() != nullptr; }, kReplyWait,
                                 "the celebration"));
    player.step(kOpening);
    ASSERT_TRUE(player.tap(PopupManager::getInstance()->getColorPopup()->getButton()));
    player.step(kOpening);
    EXPECT_EQ(page->lattice(4)->getChildByTag(4 + CCBPageCardsTreasure::kLockTagOffset), nullptr) << "open now";
    EXPECT_EQ(account()["userInfo"]["mcash"].asDouble(), ingots - kFourthPrice);

    // An open, empty lattice goes straight to the choice, where a treasure is ticked and confirmed;
    // the kind kept out by an earlier replacement no longer is.
    const TreasureConfig* earlier = PNTreasureGroupData::getInstance()->getTreasureConfigById(kFirstUnworn);
    ASSERT_NE(earlier, nullptr);
    TreasureModel::getInstance()->setReplaceConfId(earlier->tag);
    ASSERT_TRUE(player.tap(page->lattice(4)));
    EXPECT_EQ(TreasureModel::getInstance()->getReplaceConfId(), 0) << "nothing is replaced";
    ASSERT_TRUE(chooseOnReplacePage(kFirstUnworn));
    ASSERT_TRUE(settle(CCBPageCardsTreasure::kPageId));
    ASSERT_TRUE(waitForReply());
    player.step(kOpening);
    page = lattices();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(PNTreasureGroupData::getInstance()->getTreasureById(kFirstUnworn)->hId, kFourStarHero);
    const TreasureConfig* worn = PNTreasureGroupData::getInstance()->getTreasureConfigById(kFirstUnworn);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(page->lattice(4)->getIconFile(), worn->getIcon());

    // Replacing it: the box warns, the choice keeps the worn kind locked, the first treasure goes.
    ASSERT_TRUE(player.tap(page->lattice(4)));
    player.step(kOpening);
    EXPECT_EQ(page->getSelectedIndex(), 3);
    ASSERT_TRUE(player.tap("changeBtn"));
    player.step(kOpening);
    auto* box = dynamic_cast<CCBPagePopupTip*>(popup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTextLabel()->getString(), Lang::getString("711", "alert_Treasure_text"));
    EXPECT_EQ(TreasureModel::getInstance()->getReplaceConfId(), worn->tag);
    ASSERT_TRUE(player.tap(box->getBtn()));
    ASSERT_TRUE(chooseOnReplacePage(kSecondUnworn));
    ASSERT_TRUE(settle(CCBPageCardsTreasure::kPageId));
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(PNTreasureGroupData::getInstance()->getTreasureById(kFirstUnworn), nullptr) << "devoured";
    EXPECT_EQ(PNTreasureGroupData::getInstance()->getTreasureById(kSecondUnworn)->hId, kFourStarHero);
    expectStoresAgree();
}

TEST_F(LatticeJourney, AWornTreasureIsNotOfferedAndARefusedWearChangesNothing) {
    ASSERT_TRUE(openLatticesOfFourStarHero());
    ASSERT_TRUE(player.tap(lattices()->lattice(2)));
    ASSERT_TRUE(settle(CCBPageCardsTreasureReplace::kPageId));
    auto* pick = dynamic_cast<CCBPageCardsTreasureReplace*>(View::currentPage());
    EXPECT_EQ(treasureRow(pick, 201), nullptr) << "a worn treasure is not offered";
    ASSERT_NE(treasureRow(pick, kFirstUnworn), nullptr);
    refuseNext("Hero", "wearTreasure");
    ASSERT_TRUE(chooseOnReplacePage(kFirstUnworn));
    ASSERT_TRUE(settle(CCBPageCardsTreasure::kPageId));
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(promptText(), Lang::getErrorMsg(1018));
    EXPECT_EQ(PNTreasureGroupData::getInstance()->getTreasureById(kFirstUnworn)->hId, 0);
    expectStoresAgree();
}

TEST_F(LatticeJourney, FiveFragmentsMakeATreasure) {
    // Nothing opens the compound page; the journey starts by its identifier.
    ASSERT_TRUE(show(CCBPageCardsTreasureCompound::kPageId));
    auto* page = dynamic_cast<CCBPageCardsTreasureCompound*>(View::currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getCountLabel()->getString(), "15/5");
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(page->placeLit(i));
    const std::size_t before = PNTreasureGroupData::getInstance()->getTreasureList().size();

    refuseNext("Treasure", "compound");
    ASSERT_TRUE(player.tap("actionBtn"));
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(PNUserData::getInstance()->getTreasurePatchCount(), kVeteranFragments) << "a refusal costs nothing";
    player.step(150);  // the error prompt goes

    ASSERT_TRUE(player.tap("actionBtn"));
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(page->getCountLabel()->getString(), "10/5");
    EXPECT_EQ(PNTreasureGroupData::getInstance()->getTreasureList().size(), before + 1);
    ASSERT_TRUE(player.waitUntil([] { return ReceiveMovie::currentInstance() != nullptr; }, kReplyWait, "the movie"));
    player.step(60);
    ASSERT_TRUE(player.tap(ReceiveMovie::currentInstance()->getBtn()));
    player.step(2);
    EXPECT_EQ(account()["treasurePatch"].asInt(), kVeteranFragments - 5);
    expectStoresAgree();

    // Short of fragments: below level 8 a prompt, from level 8 the box that points to the challenge.
    PNUserData::getInstance()->setTreasurePatchCount(4);
    page->resetPatchIcon();
    EXPECT_FALSE(page->placeLit(5));
    PNUserData::getInstance()->setLv(7);
    ASSERT_TRUE(player.tap("actionBtn"));
    EXPECT_EQ(promptText(), Lang::getString("235", "alert_noPatch"));
    player.step(150);
    PNUserData::getInstance()->setLv(8);
    ASSERT_TRUE(player.tap("actionBtn"));
    player.step(kOpening);
    auto* box = dynamic_cast<CCBPagePopupTip*>(popup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleLabel()->getString(), Lang::getString("711", "no_treasurePatch_title"));
    EXPECT_EQ(sent("Treasure", "compound"), 2);
}
