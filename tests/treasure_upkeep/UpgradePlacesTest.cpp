// The upgrade item's places on the upgrade page follow the rules of the treasure's star: unused
// places are covered by grey rims, places the bag cannot fill are marked short, and rules that
// hold no entry for a star leave every place unused instead of failing. Every return to the page
// draws it again, and a pick that is no longer there is dropped whole.
#include <gtest/gtest.h>

#include "Data/PNBagData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/TreasureModel.h"
#include "Data/TreasureUpgradeModel.h"
#include "Pages/Cards/CCBPageCardsTreasureUpgrade.h"
#include "UpkeepFixture.h"
#include "frame/View.h"

namespace {

/// Unworn treasures of the veteran: one star (one place) and three stars (three places).
constexpr int kOneStar = 204;
constexpr int kThreeStar = 209;
constexpr int kUpgradeItem = 2802;

class UpgradePlaces : public UpkeepFixture {
protected:
    CCBPageCardsTreasureUpgrade* open(int eId) {
        View::toPage(CCBPageCardsTreasureUpgrade::kPageId, PageData(eId));
        if (!settle(CCBPageCardsTreasureUpgrade::kPageId)) return nullptr;
        return dynamic_cast<CCBPageCardsTreasureUpgrade*>(View::currentPage());
    }
    static bool grey(CCBPageCardsTreasureUpgrade* page, int place) {
        return page->getChildByTag(place + CCBPageCardsTreasureUpgrade::kGreyRimTagDelta) != nullptr;
    }
    static bool shown(CCBPageCardsTreasureUpgrade* page, int tag) {
        engine::Node* node = page->getChildByTag(tag);
        return node && node->isVisible();
    }
};

}  // namespace

TEST_F(UpgradePlaces, UnusedPlacesAreGreyAndShortOnesMarked) {
    CCBPageCardsTreasureUpgrade* page = open(kOneStar);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->materialPlaces(), 1);
    EXPECT_TRUE(page->place(2)->getEnabled());
    EXPECT_FALSE(grey(page, 2));
    for (int place : {3, 4}) {
        EXPECT_TRUE(grey(page, place)) << place;
        EXPECT_FALSE(page->place(place)->getEnabled()) << place;
    }

    // Three places and one unit in the bag: the second and third are short.
    const PNBagInfo* owned = PNBagData::getInstance()->getBagInfoByID(kUpgradeItem);
    ASSERT_NE(owned, nullptr);
    PNBagData::getInstance()->addBag(kUpgradeItem, 1 - owned->number);
    page = open(kThreeStar);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->materialPlaces(), 3);
    for (int place : {2, 3, 4}) EXPECT_FALSE(grey(page, place)) << "drawn afresh: " << place;
    EXPECT_FALSE(shown(page, CCBPageCardsTreasureUpgrade::kShortMarkTag));
    EXPECT_TRUE(shown(page, CCBPageCardsTreasureUpgrade::kShortMarkTag + 1));
    EXPECT_TRUE(shown(page, CCBPageCardsTreasureUpgrade::kShortLabelTag + 2));
}

TEST_F(UpgradePlaces, RulesWithoutAnEntryForTheStarLeaveEveryPlaceUnused) {
    TreasureUpgradeModel* rules = TreasureUpgradeModel::getInstance();
    rules->confId.resize(2);  // a short list: stars one and two only
    CCBPageCardsTreasureUpgrade* page = open(kThreeStar);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->materialTag(), 0);
    EXPECT_EQ(page->materialPlaces(), 0);
    for (int place : {2, 3, 4}) EXPECT_TRUE(grey(page, place)) << place;
    EXPECT_FALSE(shown(page, CCBPageCardsTreasureUpgrade::kShortMarkTag));
}

TEST_F(UpgradePlaces, EveryReturnDrawsAgainAndAPickThatIsGoneIsDroppedWhole) {
    constexpr int kBase = 203;
    constexpr int kSameKind = 208;
    PNBagData* bag = PNBagData::getInstance();
    const PNBagInfo* owned = bag->getBagInfoByID(kUpgradeItem);
    ASSERT_NE(owned, nullptr);
    bag->addBag(kUpgradeItem, 3 - owned->number);
    CCBPageCardsTreasureUpgrade* page = open(kBase);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(shown(page, CCBPageCardsTreasureUpgrade::kShortMarkTag));

    // Back with nothing picked, the bag emptied meanwhile: the places show it.
    bag->addBag(kUpgradeItem, -3);
    page->reactivate();
    EXPECT_TRUE(shown(page, CCBPageCardsTreasureUpgrade::kShortMarkTag));

    TreasureModel* model = TreasureModel::getInstance();
    PNTreasureGroupData* treasures = PNTreasureGroupData::getInstance();
    model->setTreasureEids(kSameKind);
    model->setTreaChoseConfigId(treasures->getTreasureById(kSameKind)->confId);
    page->reactivate();
    engine::Node* add = player.find("addBtn");
    ASSERT_NE(add, nullptr);
    EXPECT_FALSE(add->isVisible()) << "the pick is shown";

    // The picked treasure went elsewhere: id and kind are dropped together, and place 1 asks again.
    treasures->removeTreasure(kSameKind);
    page->reactivate();
    EXPECT_EQ(model->getTreasureEids(), 0);
    EXPECT_EQ(model->getTreaChoseConfigId(), 0);
    EXPECT_TRUE(add->isVisible());
}
