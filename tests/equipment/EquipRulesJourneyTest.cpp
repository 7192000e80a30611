// What the equipment pages offer and refuse: the change list fits the hero's class and sorts by
// level on demand, a treasure is fed treasures only, a refused preview leaves the picks as the
// slots show them, the one-button card sends nothing, a slot whose piece is gone is empty, and without
// equipment the equipment button offers the campaign.
#include <algorithm>

#include <gtest/gtest.h>

#include "Data/PNAllHeroData.h"
#include "Data/PNEquipData.h"
#include "EquipFixture.h"
#include "List/CCBListItem.h"
#include "LogGuard.h"
#include "Pages/Cards/CCBPageCardsItemDetail.h"
#include "Pages/Cards/CCBPageCardsItemEquip.h"
#include "Pages/Cards/CCBPageCardsItemFeed.h"
#include "Pages/Cards/CCBPageCardsItemPick.h"
#include "Pages/Cards/CCBPageCardsItemUpgrade.h"
#include "Popup/CCBPagePopupTip.h"
#include "Units/CCBUnitRadioGroup.h"
#include "engine/Label.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

namespace {

// Checks the limits of the equipment pages: what a list leaves out and what a tap must not set
// off. Some states are reached by taps, others are written straight into the stores, such as a
// belt id that no piece has. That something did not happen is shown by request counts, an
// unchanged page or empty picks. Log lines a case provokes on purpose are announced to LogGuard
// before the step that causes them.
constexpr int kLeaderTreasure = 104;

class EquipRules : public EquipFixture {
protected:
    // Goes from the slots page through the weapon's card and its change button to the pick page,
    // and returns null at the first step that fails, so one ASSERT_NE covers the whole way. The
    // hero must wear a weapon: an empty slot opens the pick page directly and there is no card to
    // tap.
    CCBPageCardsItemPick* changeWeaponOf(int stripSlot) {
        if (!openSlots(stripSlot) || !player.tap("weapon")) return nullptr;
        player.step(20);
        if (!player.tap("shiftBtn") || !player.waitForPage(CCBPageCardsItemPick::kPageId)) return nullptr;
        player.step(kRowsIn);
        return dynamic_cast<CCBPageCardsItemPick*>(View::currentPage());
    }
};

}  // namespace

TEST_F(EquipRules, TheChangeListFitsTheHeroAndSortsByLevel) {
    // The second hero's class is not the one of piece 111: only 110 fits, and the weapons worn in
    // the team (101, and its own 105) are not offered.
    CCBPageCardsItemPick* pick = changeWeaponOf(2);
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(listedIds(pick->getListed()), std::vector<int>{110});
    View::back();
    ASSERT_TRUE(player.waitForPage(CCBPageCardsItem::kPageId));

    pick = changeWeaponOf(1);
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(listedIds(pick->getListed()), (std::vector<int>{110, 111})) << "equal stars keep the store's order";
    // Tag 2 sorts by level. The order turns from {110, 111} to {111, 110}, so the two pieces,
    // equal in stars, must differ in level.
    ASSERT_TRUE(player.tap(player.find<CCBUnitRadioGroup>("sortRadio")->getItemByTag(2)));
    EXPECT_EQ(listedIds(pick->getListed()), (std::vector<int>{111, 110})) << "highest level first";
}

TEST_F(EquipRules, ATreasureEatsTreasuresAndARefusedPreviewKeepsWhatIsShown) {
    auto* upgrade = dynamic_cast<CCBPageCardsItemUpgrade*>(PNCCBLoader::loadPage(CCBPageCardsItemUpgrade::kPageId));
    ASSERT_NE(upgrade, nullptr);
    // The page is loaded by hand here instead of through the treasure's card, so it has to be
    // given its piece before it is shown.
    upgrade->initWithEquipInfo(PNEquipData::getInstance()->getEquipInfoByID(kLeaderTreasure));
    View::toPage(upgrade);
    ASSERT_TRUE(player.waitForPage(CCBPageCardsItemUpgrade::kPageId));
    EXPECT_EQ(upgrade->helpKey(), "225_2");

    ASSERT_TRUE(player.tap("pickCardBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsItemFeed::kPageId));
    player.step(kRowsIn);
    auto* feed = dynamic_cast<CCBPageCardsItemFeed*>(View::currentPage());
    ASSERT_NE(feed, nullptr);
    std::vector<int> offered = listedIds(feed->getListed());
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<int>{108, 109})) << "unworn treasures only";

    // Has to be set before the confirm tap, because that tap is what sends the preview request.
    refuseNext("Equipment", "inheritBefore");
    ASSERT_TRUE(tick(feed->getItemByIndex(0)));
    ASSERT_TRUE(player.tap("confirmBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsItemUpgrade::kPageId));
    ASSERT_TRUE(settleReplies());
    // One treasure had been ticked and confirmed. As its preview was refused, the picks return to
    // the last set shown, which here is the empty one.
    EXPECT_TRUE(upgrade->getPicks().empty()) << "the picks go back to those shown";
    EXPECT_EQ(upgrade->getGroup()->materialCount(), 0u);
    EXPECT_EQ(upgrade->getCostLabel()->getString(), "消耗铜钱:0");
    // The prompt about the refusal would take the next tap, and the check for no feeding would
    // then pass without the confirm button having been touched.
    ASSERT_TRUE(waitForPromptToGo());
    ASSERT_TRUE(player.tap("confirmBtn"));
    EXPECT_EQ(requestsOf("Equipment", "inherit").size(), 0u) << "nothing shown, nothing fed";
}

TEST_F(EquipRules, TheOneButtonCardOnlyCloses) {
    ASSERT_NE(openSlots(1), nullptr);
    ASSERT_TRUE(player.tap("equipmentBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsItemEquip::kPageId));
    player.step(kRowsIn);
    auto* list = dynamic_cast<CCBPageCardsItemEquip*>(View::currentPage());
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(player.tap(list->getItemByIndex(0)->getIcon()));
    player.step(20);
    auto* card = dynamic_cast<CCBPageCardsItemDetail*>(PopupManager::getInstance()->getCurrentPopup());
    ASSERT_NE(card, nullptr);
    // This card was opened from a list row and not from a slot, and it keeps only shiftBtn. On a
    // slot's card the same button leads to the pick page, here it may only close the card.
    EXPECT_TRUE(card->isOneButton());
    EXPECT_FALSE(player.find("unfixBtn")->isVisible());
    EXPECT_FALSE(player.find("upgradeBtn")->isVisible());
    // Counts requests of every kind, and only after the card is open, so whatever the page or the
    // card sent before does not matter.
    const std::size_t before = standIn.requests().size();
    ASSERT_TRUE(player.tap("shiftBtn"));
    player.step(20);
    EXPECT_EQ(PopupManager::getInstance()->getCurrentPopup(), nullptr);
    EXPECT_EQ(View::currentPageTag(), CCBPageCardsItemEquip::kPageId) << "no change of page";
    EXPECT_EQ(standIn.requests().size(), before);
}

TEST_F(EquipRules, ASlotWhosePieceIsGoneShowsEmpty) {
    CCBPageCardsItem* page = openSlots(2);
    ASSERT_NE(page, nullptr);
    // Once as the slot is drawn, once as it is tapped.
    testing_support::LogGuard::expect("equipment 999");
    testing_support::LogGuard::expect("equipment 999");
    // Written straight into the hero with no request, then drawn by the refresh call. No piece has
    // the id 999, so the slot names something the store cannot find.
    PNAllHeroData::getInstance()->getHeroInfobyID(kSecond)->belt = 999;
    page->refresh(nullptr);
    EXPECT_EQ(page->getSlot(3)->getEmptyLabel()->getString(), "腰带");
    // Child 53 is the belt's mark: the marks start at 50 and the belt is slot 3.
    EXPECT_TRUE(page->getChildByTag(53)->isVisible());
    ASSERT_TRUE(player.tap("belt"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsItemPick::kPageId)) << "an empty slot opens the pick list";
    EXPECT_EQ(dynamic_cast<CCBPageCardsItemPick*>(View::currentPage())->getType(), 3);
}

TEST_F(EquipRules, WithTreasuresOnlyTheEquipmentButtonLeadsToTheCampaign) {
    ASSERT_NE(openSlots(1), nullptr);
    // Nobody wears a weapon, armour or belt any more, and the store holds none.
    for (const auto& hero : PNAllHeroData::getInstance()->getEmbattleHeros())
        hero->weapon = hero->clothes = hero->belt = 0;
    // The heroes' fields are cleared before the pieces leave the store. The other way round, a
    // slot could name a missing piece, which is logged as in the case above.
    PNEquipData* store = PNEquipData::getInstance();
    // Types 1, 2 and 3 are weapon, armour and belt, the same numbers as their slots. Treasures
    // stay in the store.
    for (int type : {1, 2, 3}) {
        for (const auto& piece : store->getEquipByCondition(type, PNEquipData::kListAll, 0, 0, 0, 0))
            store->removeEquipByID(piece->eId);
    }
    // The treasure button goes first and still opens its list. That shows the box below comes from
    // the three missing kinds and not from a store that is empty altogether.
    ASSERT_TRUE(player.tap("treasureBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsItem::kTreasureListPage));
    View::back();
    ASSERT_TRUE(player.waitForPage(CCBPageCardsItem::kPageId));

    ASSERT_TRUE(player.tap("equipmentBtn"));
    player.step(20);
    auto* box = dynamic_cast<CCBPagePopupTip*>(PopupManager::getInstance()->getCurrentPopup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleLabel()->getString(), Lang::getString("711", "no_equip_title"));
    EXPECT_EQ(box->getTextLabel()->getString(), Lang::getString("711", "no_equip_text"));
    EXPECT_EQ(View::currentPageTag(), CCBPageCardsItem::kPageId);
    // The box lies over the slots page, and the page changes only when its button is tapped.
    ASSERT_TRUE(player.tap(box->getBtn()));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsItem::kCampaignMap));
}
