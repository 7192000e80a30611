// Raising treasures as a player does it: from the treasure list to the upgrade page, picking the
// material on its page, one refusal, the upgrade and its show, and the raised treasure lit in the
// catalogue where it was dark; a material of another kind that the page warns about; a missing
// upgrade item; and a four-star treasure raised to five, after which the page goes back by itself.
// Each ends with the stores agreeing with the account.
#include <gtest/gtest.h>

#include "Conf/TreasureConfig.h"
#include "Data/PNBagData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/TreasureModel.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/CCBPageCardsTreasureChoose.h"
#include "Pages/Cards/CCBPageCardsTreasureList.h"
#include "Pages/Cards/CCBPageCardsTreasureUpgrade.h"
#include "Pages/Cards/CCBPageTreasureIllustrations.h"
#include "Pages/Cards/CCBPageTreasureIllustrationsDetail.h"
#include "Popup/CCBPagePopupPatchDetail.h"
#include "Popup/CCBPagePopupTip.h"
#include "Units/CCBUnitCard.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "UpkeepFixture.h"
#include "engine/Label.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

namespace {

/// Two unworn three-star treasures of one kind, a third of another kind, and the leader's worn
/// four-star treasure with an unworn one of its kind.
constexpr int kBase = 203;
constexpr int kSameKind = 208;
constexpr int kOtherKind = 209;
constexpr int kWornFourStar = 202;
constexpr int kFourStarMaterial = 210;
constexpr int kLeader = 1;
constexpr int kUpgradeItem = 2802;
constexpr int kNextStar = 100;

class UpgradeJourney : public UpkeepFixture {
protected:
    static CCBPageCardsTreasureUpgrade* upgrade() {
        return dynamic_cast<CCBPageCardsTreasureUpgrade*>(View::currentPage());
    }
    static int confOf(int eId) {
        const PNTreasureGroupInfo* t = PNTreasureGroupData::getInstance()->getTreasureById(eId);
        return t ? t->confId : 0;
    }
    /// From the treasure list, the upgrade page of the treasure.
    bool openUpgrade(int eId) {
        if (View::currentPageTag() != CCBPageCardsTreasureList::kPageId && !show(CCBPageCardsTreasureList::kPageId))
            return false;
        CCBListItem* row = treasureRow(dynamic_cast<CCBPage_ScrollList*>(View::currentPage()), eId);
        if (!row || !player.tap(row->getBtn())) return false;
        return settle(CCBPageCardsTreasureUpgrade::kPageId) && upgrade()->getTreasure() &&
               upgrade()->getTreasure()->eId == eId;
    }
    /// Place 1, the material's row on its page, and back with the close button.
    bool pickMaterial(int eId) {
        if (!player.tap(upgrade()->place(CCBPageCardsTreasureUpgrade::kTreasurePlace))) return false;
        if (!settle(CCBPageCardsTreasureChoose::kPageId)) return false;
        CCBListItem* row = treasureRow(dynamic_cast<CCBPage_ScrollList*>(View::currentPage()), eId);
        if (!row || !player.tap(row->getSelectBtn()) || !player.tap("closeBtn")) return false;
        if (!settle(CCBPageCardsTreasureUpgrade::kPageId)) return false;
        return TreasureModel::getInstance()->getTreasureEids() == eId;
    }
    /// A tap on the catalogue's cell shows the treasure's card with its name; closed again.
    bool cardShowsName(engine::Node* cell, int confId) {
        if (!player.tap(cell)) return false;
        player.step(kOpening);
        auto* card = dynamic_cast<CCBPagePopupPatchDetail*>(popup());
        const bool named = card && card->getNameLabel() &&
                           card->getNameLabel()->getString() == TreasureConfig::getByTag(confId)->getName();
        EXPECT_TRUE(named) << "the card of " << confId;
        if (!card || !player.tap(card->getPopupCloseBtn())) return false;
        player.step(kOpening);
        return named;
    }
    /// From the list page's title, the catalogue's series: whether the treasure's cell is dark.
    bool darkInCatalogue(int confId, bool& dark, bool openCard = false) {
        auto* list = dynamic_cast<TreasureListPage*>(View::currentPage());
        if (!list || !player.tap(list->getTitle()->getRightBtn())) return false;
        if (!settle(CCBPageTreasureIllustrations::kPageId)) return false;
        const TreasureConfig* config = TreasureConfig::getByTag(confId);
        if (!config || !player.tap(View::currentPage()->getChildByTag(config->star))) return false;
        if (!settle(CCBPageTreasureIllustrationsDetail::kPageId)) return false;
        auto* grid = dynamic_cast<CCBPageTreasureIllustrationsDetail*>(View::currentPage());
        engine::Node* cell = grid && grid->getGrid() ? grid->getGrid()->getChildByTag(confId) : nullptr;
        if (!cell) return false;
        dark = cell->getChildByTag(CCBPageTreasureIllustrationsDetail::kCoverTag) != nullptr;
        if (openCard && !cardShowsName(cell, confId)) return false;
        // Back through the grid's title and the catalogue's close button.
        auto* title = player.find<CCBUnitPageTitle>("title");
        if (!title || !player.tap(title->getLeftBtn()) || !settle(CCBPageTreasureIllustrations::kPageId)) return false;
        return player.tap("closeBtn") && settle(CCBPageCardsTreasureList::kPageId);
    }
};

}  // namespace

TEST_F(UpgradeJourney, ATreasureRaisedWithOneOfItsKindLightsUpInTheCatalogue) {
    const int raised = confOf(kBase) + kNextStar;
    ASSERT_TRUE(show(CCBPageCardsTreasureList::kPageId));
    bool dark = false;
    ASSERT_TRUE(darkInCatalogue(raised, dark, true));
    EXPECT_TRUE(dark) << "never owned";
    ASSERT_TRUE(darkInCatalogue(confOf(kWornFourStar), dark));
    EXPECT_FALSE(dark) << "a worn treasure counts as owned";

    ASSERT_TRUE(openUpgrade(kBase));
    CCBPageCardsTreasureUpgrade* page = upgrade();
    EXPECT_EQ(page->materialTag(), kUpgradeItem);
    EXPECT_EQ(page->materialPlaces(), 3);
    EXPECT_EQ(TreasureModel::getInstance()->getTreasureConigId(), confOf(kBase));
    ASSERT_TRUE(player.tap("actionBtn"));
    EXPECT_EQ(promptText(), Lang::getString("237", "treasure_tip")) << "nothing picked yet";
    player.step(150);

    ASSERT_TRUE(pickMaterial(kSameKind));
    page = upgrade();
    EXPECT_FALSE(player.find("addBtn")->isVisible());
    auto* next = player.find<CCBUnitCard>("newTreasureCard");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getNameLabel()->getString(), TreasureConfig::getByTag(raised)->getName());
    EXPECT_FALSE(player.find<engine::Label>("newDescLabel")->getString().empty());

    const int items = bagCount(kUpgradeItem);
    refuseNext("Treasure", "upLevel");
    ASSERT_TRUE(player.tap("actionBtn"));
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(promptText(), Lang::getErrorMsg(1018));
    EXPECT_NE(PNTreasureGroupData::getInstance()->getTreasureById(kSameKind), nullptr);
    EXPECT_EQ(bagCount(kUpgradeItem), items);
    player.step(150);

    ASSERT_TRUE(player.tap("actionBtn"));
    ASSERT_TRUE(waitForReply());
    ASSERT_TRUE(closeMovie());
    EXPECT_EQ(View::currentPageTag(), CCBPageCardsTreasureUpgrade::kPageId) << "four stars is not the top";
    EXPECT_EQ(confOf(kBase), raised);
    EXPECT_EQ(PNTreasureGroupData::getInstance()->getTreasureById(kSameKind), nullptr) << "the material is used up";
    EXPECT_EQ(bagCount(kUpgradeItem), items - 1);
    EXPECT_EQ(TreasureModel::getInstance()->getTreasureEids(), 0);
    EXPECT_EQ(TreasureModel::getInstance()->getTreaChoseConfigId(), 0);
    EXPECT_TRUE(player.find("addBtn")->isVisible());
    EXPECT_EQ(TreasureModel::getInstance()->getTreasureConigId(), raised) << "drawn again for the raised treasure";
    expectBagAgrees(kUpgradeItem);
    expectStoresAgree();

    // Back on the list, the catalogue now shows the raised treasure lit.
    ASSERT_TRUE(player.tap(player.find<CCBUnitPageTitle>("title")->getLeftBtn()));
    ASSERT_TRUE(settle(CCBPageCardsTreasureList::kPageId));
    ASSERT_TRUE(darkInCatalogue(raised, dark));
    EXPECT_FALSE(dark);
}

TEST_F(UpgradeJourney, AnotherKindIsWarnedAboutAndAFiveStarTreasureGoesBackToTheList) {
    ASSERT_TRUE(openUpgrade(kOtherKind));
    ASSERT_TRUE(pickMaterial(kBase));
    auto* next = player.find<CCBUnitCard>("newTreasureCard");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->getNameLabel() && next->getNameLabel()->isVisible()) << "the outcome is not known";
    EXPECT_TRUE(player.find<engine::Label>("newDescLabel")->getString().empty());

    // Without the upgrade item the box points to where it is won; nothing is sent.
    const int items = bagCount(kUpgradeItem);
    PNBagData::getInstance()->addBag(kUpgradeItem, -items);
    ASSERT_TRUE(player.tap("actionBtn"));
    player.step(kOpening);
    auto* box = dynamic_cast<CCBPagePopupTip*>(popup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleLabel()->getString(), Lang::getString("711", "treasure_water_title"));
    ASSERT_TRUE(player.tap(box->getPopupCloseBtn()));
    player.step(kOpening);
    PNBagData::getInstance()->addBag(kUpgradeItem, items);

    ASSERT_TRUE(player.tap("actionBtn"));
    player.step(kOpening);
    box = dynamic_cast<CCBPagePopupTip*>(popup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleLabel()->getString(), Lang::getString("711", "treasure_unsame_title"));
    EXPECT_EQ(sent("Treasure", "upLevel"), 0);
    ASSERT_TRUE(player.tap(box->getBtn()));
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup());
    ASSERT_TRUE(waitForReply());
    ASSERT_TRUE(closeMovie());
    EXPECT_EQ(sent("Treasure", "upLevel"), 1);
    EXPECT_EQ(PNTreasureGroupData::getInstance()->getTreasureById(kBase), nullptr);
    EXPECT_EQ(TreasureConfig::getByTag(confOf(kOtherKind))->star, 4);
    expectStoresAgree();

    // The leader's four-star treasure reaches five stars: the page goes back, the hero still wears it.
    ASSERT_TRUE(player.tap(player.find<CCBUnitPageTitle>("title")->getLeftBtn()));
    ASSERT_TRUE(settle(CCBPageCardsTreasureList::kPageId));
    ASSERT_TRUE(openUpgrade(kWornFourStar));
    ASSERT_TRUE(pickMaterial(kFourStarMaterial));
    ASSERT_TRUE(player.tap("actionBtn"));
    ASSERT_TRUE(waitForReply());
    ASSERT_TRUE(closeMovie());
    ASSERT_TRUE(settle(CCBPageCardsTreasureList::kPageId));
    EXPECT_EQ(TreasureConfig::getByTag(confOf(kWornFourStar))->star, 5);
    EXPECT_EQ(PNTreasureGroupData::getInstance()->getTreasureById(kWornFourStar)->hId, kLeader);
    EXPECT_EQ(TreasureModel::getInstance()->getTreasureEids(), 0);
    expectBagAgrees(kUpgradeItem);
    expectStoresAgree();
}
