// Soaring five heroes against the stand-in: each slot is filled through the picker and told to the
// server at once; a placement the server refuses puts the slot and the heroes' marks back; the
// five then compound into the target, and the client's stores agree with the stand-in's account.
#include <gtest/gtest.h>

#include "CultureFixture.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/CCBPageCardsHeroSoaring.h"
#include "Pages/Cards/CCBPageCardsHeroSoaringList.h"
#include "Popup/CCBPagePopupTip.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitSelectorH.h"
#include "frame/Lang.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"

using game_test::Player;

namespace {

/// The second target of the stand-in and its five materials, all of four stars (level 45).
constexpr int kTarget = 4502;
constexpr int kTargetIndex = 1;
constexpr int kMaterials[] = {4401, 4402, 4403, 4404, 4405};
constexpr int kFirstMaterialId = 50;
constexpr int kLevel = 45;

class SoaringJourney : public CultureFixture {
protected:
    void SetUp() override {
        CultureFixture::SetUp();
        shapeAccount([](Json::Value& doc) {
            for (int i = 0; i < 5; ++i) {
                Json::Value hero = doc["heroes"][6];  // a reserve hero to copy
                hero["hId"] = kFirstMaterialId + i;
                hero["confId"] = kMaterials[i];
                hero["level"] = kLevel;
                hero["skill"] = 3;
                hero["skill3"] = 3201 + i;
                doc["heroes"].append(hero);
            }
            // A locked material of the first kind is never offered.
            Json::Value locked = doc["heroes"][6];
            locked["hId"] = kFirstMaterialId + 9;
            locked["confId"] = kMaterials[0];
            locked["level"] = kLevel;
            locked["lock"] = 1;
            doc["heroes"].append(locked);
        });
        ASSERT_TRUE(login());
        page = dynamic_cast<CCBPageCardsHeroSoaring*>(open(CCBPageCardsHeroSoaring::kPageId));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(answered("Hero_HeroSoaring", "getDetail", 1));
        ASSERT_EQ(page->getTargets().size(), 3u);
        auto* bar = dynamic_cast<CCBUnitSelectorH*>(page->getChildByName("naviBar"));
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(player.tap(bar->getItems().at(kTargetIndex).get()));
        player.step(5);
        ASSERT_EQ(page->getCurrentTarget(), kTargetIndex);
    }
    /// Opens the picker of slot s and returns it once shown.
    CCBPageCardsHeroSoaringList* openPicker(int s) {
        engine::Node* button = page->getChildByName("heroBtn_" + std::to_string(s + 1));
        if (!button || !player.tap(button)) return nullptr;
        if (!player.waitForPage(CCBPageCardsHeroSoaringList::kPageId)) return nullptr;
        player.step(kOpening);
        return dynamic_cast<CCBPageCardsHeroSoaringList*>(View::currentPage());
    }
    /// Picks the hero in slot s through the picker and waits for the server's answer.
    bool place(int s, int hId, int answers) {
        CCBPageCardsHeroSoaringList* picker = openPicker(s);
        if (!picker) return false;
        CCBListItem* row = nullptr;
        for (const auto& r : picker->getItems())
            if (r->getData().getOr(0) == hId) row = r.get();
        if (!row) {
            ADD_FAILURE() << "hero " << hId << " not offered";
            return false;
        }
        if (!player.tap(row->getSelectBtn()) || !player.tap("confirmBtn")) return false;
        if (!player.waitForPage(CCBPageCardsHeroSoaring::kPageId)) return false;
        return answered("Hero_HeroSoaring", "selectedHero", answers);
    }
    static int mark(int hId) {
        PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(hId);
        return hero ? hero->heroSoaring : -1;
    }

    CCBPageCardsHeroSoaring* page = nullptr;
};

}  // namespace

TEST_F(SoaringJourney, FiveHeroesSoarAfterARefusedPlacement) {
    CCBPageCardsHeroSoaringList* picker = openPicker(0);
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->getItems().size(), 1u) << "the locked material is not offered";
    View::back();
    ASSERT_TRUE(player.waitForPage(CCBPageCardsHeroSoaring::kPageId));
    player.step(kOpening);

    ASSERT_TRUE(place(0, kFirstMaterialId, 1));
    ASSERT_TRUE(place(1, kFirstMaterialId + 1, 2));

    // The server refuses the third: the slot is empty again and the hero carries no mark.
    refuseNext("Hero_HeroSoaring", "selectedHero");
    ASSERT_TRUE(place(2, kFirstMaterialId + 2, 3));
    EXPECT_EQ(promptText(), Lang::getErrorMsg(1018));
    EXPECT_EQ(page->slotHero(2), 0);
    EXPECT_EQ(mark(kFirstMaterialId + 2), 0);
    EXPECT_EQ(storedHero(kFirstMaterialId + 2)["heroSoaring"].asInt(), 0);
    player.step(150);

    // Four filled slots are not enough.
    ASSERT_TRUE(place(2, kFirstMaterialId + 2, 4));
    ASSERT_TRUE(place(3, kFirstMaterialId + 3, 5));
    ASSERT_TRUE(player.tap("actionBtn"));
    player.step(5);
    EXPECT_EQ(promptText(), Lang::getPageString(201, "alert_deletion"));
    EXPECT_EQ(sent("Hero_HeroSoaring", "compound"), 0);
    player.step(150);
    ASSERT_TRUE(place(4, kFirstMaterialId + 4, 6));
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(page->slotHero(s), kFirstMaterialId + s);
        EXPECT_EQ(mark(kFirstMaterialId + s), kTarget);
        EXPECT_EQ(storedHero(kFirstMaterialId + s)["heroSoaring"].asInt(), kTarget);
    }
    EXPECT_EQ(page->compoundIds(), "50,51,52,53,54");

    const double gold = PNUserData::getInstance()->getgold();
    ASSERT_TRUE(player.tap("actionBtn"));
    ASSERT_TRUE(answered("Hero_HeroSoaring", "compound", 1));
    const Json::Value doc = account();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(kFirstMaterialId + i), nullptr);
        EXPECT_TRUE(heroOf(doc, kFirstMaterialId + i).isNull());
        EXPECT_EQ(page->slotHero(i), 0);
    }
    int made = 0;
    for (const auto& hero : doc["heroes"])
        if (hero["confId"].asInt() == kTarget) made = hero["hId"].asInt();
    ASSERT_NE(made, 0);
    ASSERT_NE(PNAllHeroData::getInstance()->getHeroInfobyID(made), nullptr) << "the new hero reaches the store";
    EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(made)->confId, kTarget);
    EXPECT_LT(PNUserData::getInstance()->getgold(), gold);
    EXPECT_EQ(static_cast<int>(PNUserData::getInstance()->getgold()), doc["userInfo"]["mcash"].asInt());
    closeMovies();
}

TEST_F(SoaringJourney, TakingAHeroOutAndASlotNobodyCanFill) {
    ASSERT_TRUE(place(0, kFirstMaterialId, 1));
    // Confirming the picker with nothing picked takes the hero out.
    CCBPageCardsHeroSoaringList* picker = openPicker(0);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getHeroHId(), kFirstMaterialId) << "the hero in the slot starts picked";
    ASSERT_TRUE(player.tap(picker->getItems().front()->getSelectBtn()));
    ASSERT_TRUE(player.tap("confirmBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsHeroSoaring::kPageId));
    ASSERT_TRUE(answered("Hero_HeroSoaring", "moveHero", 1));
    EXPECT_EQ(page->slotHero(0), 0);
    EXPECT_EQ(mark(kFirstMaterialId), 0);
    EXPECT_EQ(storedHero(kFirstMaterialId)["heroSoaring"].asInt(), 0);

    // The first target's materials are nowhere among the player's heroes: the box shows the ways to get them.
    auto* bar = dynamic_cast<CCBUnitSelectorH*>(page->getChildByName("naviBar"));
    ASSERT_TRUE(player.tap(bar->getItems().at(0).get()));
    player.step(5);
    ASSERT_TRUE(player.tap(page->getChildByName("heroBtn_1")));
    player.step(kOpening);
    auto* box = dynamic_cast<CCBPagePopupTip*>(Player::topScreen());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBtn()->getTag(), CCBPageCardsHeroSoaring::kCampaignPage);
    EXPECT_EQ(box->getBtn2()->getTag(), CCBPageCardsHeroSoaring::kRecruitPage);
}
