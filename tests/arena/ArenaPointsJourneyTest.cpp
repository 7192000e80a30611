// Points with real taps against the stand-in: the gathered points taken on the ladder, the rank
// reward that waits claimed (and gone afterwards), the culture pill exchanged for points with its
// presenter dismissed, an exchange the points do not cover refused, and a touched goods showing its
// own detail; each step ends with the stores agreeing with the account.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Data/PNBagData.h"
#include "Data/PNBagInfo.h"
#include "Data/PNUserData.h"
#include "Pages/PVP/CCBPagePVPAward.h"
#include "Pages/PVP/CCBPagePVPFight.h"
#include "Pages/PVP/CCBPagePVPFightRewardList.h"
#include "Popup/CCBPagePopupBuy.h"
#include "Popup/CCBPagePopupProp.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "engine/Label.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"

namespace {

constexpr int kPill = 1701;
constexpr int kPillPoints = 2000;
constexpr int kBigPill = 1102;

class ArenaPointsJourney : public ArenaFixture {
protected:
    static CCBPagePVPFightRewardList* rewards() {
        return dynamic_cast<CCBPagePVPFightRewardList*>(View::currentPage());
    }
    /// The goods button of the exchange with that tag, and its head.
    static CCBUnitButton* goods(CCBPagePVPAward* page, int tag) {
        for (std::size_t i = 0;; ++i) {
            CCBListItem* row = rowAt(page, i);
            if (!row) return nullptr;
            for (engine::Node* unit : row->getChildren())
                for (engine::Node* n : unit->getChildren())
                    if (auto* b = dynamic_cast<CCBUnitButton*>(n);
                        b && b->getTag() == tag && b->getParent() == unit && !dynamic_cast<CCBUnitHead*>(n))
                        return b;
        }
    }
    static CCBUnitHead* headOf(CCBUnitButton* goodsButton) {
        return goodsButton ? dynamic_cast<CCBUnitHead*>(goodsButton->getParent()->getChildByTag(2)) : nullptr;
    }
    static std::vector<ReceiveMovie*> movies() {
        std::vector<ReceiveMovie*> out;
        for (engine::Node* n : QxTopLayer::getInstance()->getChildren())
            if (auto* m = dynamic_cast<ReceiveMovie*>(n)) out.push_back(m);
        return out;
    }
    static int held(int id) {
        PNBagInfo* info = PNBagData::getInstance()->getBagInfoByID(id);
        return info ? info->number : 0;
    }
};

TEST_F(ArenaPointsJourney, PointsAreTakenARewardClaimedAndPillsExchanged) {
    ASSERT_TRUE(openArena());
    auto* fight = tab<CCBPagePVPFight>();
    const int held0 = account()["userInfo"]["point"].asInt();
    ASSERT_TRUE(tapAndWait(player.find("getAward"), "takePoint"));
    const int held1 = account()["userInfo"]["point"].asInt();
    EXPECT_GT(held1, held0) << "the gathered points join those held";
    EXPECT_EQ(fight->getInfoBar()->getPointLabel()->getString(), "0/2000");
    expectStoresAgree();

    // The rank reward: rank 12 is paid as the eleventh to fiftieth, and it waits.
    ASSERT_TRUE(player.tap(player.find("awardListBtn")));
    ASSERT_TRUE(player.waitForPage(CCBPagePVPFightRewardList::kPageId));
    ASSERT_TRUE(rowsBuilt(rewards()));
    CCBListItem* band = rowAt(rewards(), 4);
    ASSERT_NE(band, nullptr);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(rowAt(rewards(), i)->getBtn() != nullptr, i == 4) << "only the waiting band can be claimed: " << i;
    ASSERT_TRUE(reveal(rewards(), band->getBtn()));
    const double coins = PNUserData::getInstance()->getcash();
    ASSERT_TRUE(tapAndWait(band->getBtn(), "getAward", "Reward"));
    EXPECT_EQ(PNUserData::getInstance()->getcash(), coins + 10000);
    EXPECT_EQ(account()["userInfo"]["point"].asInt(), held1 + 100);
    ASSERT_EQ(movies().size(), 1u);
    ASSERT_TRUE(rowsBuilt(rewards()));
    EXPECT_EQ(rowAt(rewards(), 4)->getBtn(), nullptr) << "claimed once";
    expectStoresAgree();
    player.step(200);
    ASSERT_TRUE(player.tap(movies().front()->getBtn()));
    player.step(2);
    EXPECT_TRUE(movies().empty());

    // The exchange tab: one pill for 2000 points.
    player.back();
    ASSERT_TRUE(player.waitForPage(CCBPagePVP::kPageId));
    ASSERT_TRUE(openTab(3));
    auto* exchange = tab<CCBPagePVPAward>();
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(player.find<engine::Label>("pointLabel")->getString(), std::to_string(held1 + 100));
    ASSERT_TRUE(player.tap(goods(exchange, -1)));
    player.step(30);
    auto* box = dynamic_cast<CCBPagePopupBuy*>(player.topScreen());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCount(), 1);
    EXPECT_EQ(box->getBuyBtn()->getLabel()->getString(), Lang::getString("712", "btn_exchange"));
    const int pills = held(kPill);
    ASSERT_TRUE(tapAndWait(box->getBuyBtn(), "pointExchange"));
    player.step(30);
    EXPECT_EQ(held(kPill), pills + 1);
    EXPECT_EQ(account()["userInfo"]["point"].asInt(), held1 + 100 - kPillPoints);
    EXPECT_EQ(PopupManager::getInstance()->getCurrentPopup(), nullptr) << "the box goes with the reply";
    ASSERT_EQ(movies().size(), 1u);
    ReceiveMovie* shown = movies().front();
    EXPECT_FALSE(shown->getBtn()->isVisible());
    player.step(200);
    ASSERT_TRUE(player.tap(shown->getSceneCover()));
    player.step(2);
    EXPECT_TRUE(movies().empty()) << "a tap on the cover takes the presenter away";
    expectStoresAgree();

    // Ten pills in one go cost more points than are left: refused, nothing changes.
    const Json::Value before = account();
    ASSERT_TRUE(player.tap(goods(exchange, -2)));
    player.step(30);
    box = dynamic_cast<CCBPagePopupBuy*>(player.topScreen());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCount(), 10);
    ASSERT_TRUE(tapAndWait(box->getBuyBtn(), "pointExchange"));
    player.step(30);
    EXPECT_EQ(account()["userInfo"]["point"], before["userInfo"]["point"]);
    EXPECT_EQ(held(kPill), pills + 1);
    EXPECT_TRUE(movies().empty());
    View::closePopup();
    clearPrompt();

    // A goods' icon shows that goods, not the pill.
    CCBUnitHead* head = headOf(goods(exchange, kBigPill));
    ASSERT_NE(head, nullptr);
    ASSERT_TRUE(reveal(exchange, head));
    ASSERT_TRUE(player.tap(head));
    player.step(30);
    auto* card = dynamic_cast<CCBPagePopupProp*>(player.topScreen());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getNameLabel()->getString(), "大还丹");
    expectStoresAgree();
}

}  // namespace
