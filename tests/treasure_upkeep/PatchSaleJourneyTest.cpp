// Selling nirvana fragments as a player does it: from the bag's materials tab to the sale, where a
// fragment held three times is three rows, ticks count by fragment, a tick taken back sells
// nothing, one refusal changes nothing, and the sale pays drug points and coins. Ticks do not
// outlive the rows they were made on, and a row's stars stand clear of its name and check
// button. The stores end agreeing with the account.
#include <gtest/gtest.h>

#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/CCBPageHomeBagNirvanaPatchSell.h"
#include "Pages/Home/CCBPageHomeBag.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitHeroStars.h"
#include "Units/CCBUnitTabBar.h"
#include "UpkeepFixture.h"
#include "engine/Label.h"
#include "frame/Lang.h"
#include "frame/View.h"

namespace {

/// The veteran holds three of 8101, two of 8302 and one of 8501; a grade brings 10 drug points
/// and 50 coins.
constexpr int kFirst = 8101;
constexpr int kThird = 8302;
constexpr int kFifth = 8501;

class PatchSaleJourney : public UpkeepFixture {
protected:
    static CCBPageHomeBagNirvanaPatchSell* sale() {
        return dynamic_cast<CCBPageHomeBagNirvanaPatchSell*>(View::currentPage());
    }
    bool tick(std::size_t index) {
        CCBPageHomeBagNirvanaPatchSell* page = sale();
        if (!page || index >= page->getRenderers().size()) return false;
        ScrollListItemRenderer* wanted = page->getRenderers()[index].get();
        CCBListItem* row = rowWhere(page, [wanted](ScrollListItemRenderer* r) { return r == wanted; });
        return row && player.tap(row->getSelectBtn());
    }
    /// The row's stars sit after its name and before its check button, each star inside the row.
    static bool starsClear(CCBListItem* row) {
        const engine::Label* name = row ? row->getNameLabel() : nullptr;
        const engine::Node* check = row ? row->getSelectBtn() : nullptr;
        if (!name || !check) return false;
        for (engine::Node* child : row->getChildren()) {
            auto* stars = dynamic_cast<CCBUnitHeroStars*>(child);
            if (!stars) continue;
            for (int i = 1; i <= stars->getValue(); ++i) {
                const engine::Node* star = stars->getChildByTag(i);
                if (!star) return false;
                const engine::Rect box = star->getBoundingBox();
                const float left = stars->getPositionX() + stars->getScale() * box.minX();
                const float right = stars->getPositionX() + stars->getScale() * box.maxX();
                if (left < name->getBoundingBox().maxX() || right > check->getBoundingBox().minX()) return false;
            }
            return stars->getValue() > 0;
        }
        return false;
    }
    std::vector<int> rowTags() {
        std::vector<int> tags;
        for (const auto& r : sale()->getRenderers()) tags.push_back(r->getTag());
        return tags;
    }
    int storedFragments(int tag) {
        const Json::Value doc = account();
        for (const auto& entry : doc["rebirth"])
            if (entry["confId"].asInt() == tag) return entry["number"].asInt();
        return 0;
    }
};

}  // namespace

TEST_F(PatchSaleJourney, TickedFragmentsSellForDrugAndCoins) {
    ASSERT_TRUE(show(CCBPageHomeBag::kPageId));
    auto* bag = dynamic_cast<CCBPageHomeBag*>(View::currentPage());
    ASSERT_NE(bag, nullptr);
    CCBUnitTabBar* tabs = player.find<CCBUnitTabBar>("tabBar");
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(player.tap(tabs->getTabByTag(CCBPageHomeBag::kStuffTab)));
    player.step(kOpening);
    ASSERT_TRUE(player.tap("sellBtn"));
    ASSERT_TRUE(settle(CCBPageHomeBagNirvanaPatchSell::kPageId));
    CCBPageHomeBagNirvanaPatchSell* page = sale();
    EXPECT_EQ(rowTags(), (std::vector<int>{kFirst, kFirst, kFirst, kThird, kThird, kFifth}));

    ASSERT_TRUE(player.tap("confirmBtn"));
    EXPECT_EQ(promptText(), Lang::getString("183", "alert_noPatch"));
    player.step(150);

    ASSERT_TRUE(tick(0) && tick(1) && tick(3));
    ASSERT_TRUE(tick(5) && tick(5)) << "ticked and taken back";
    EXPECT_EQ(page->getPicks().at(kFifth), 0);
    for (std::size_t i : {0u, 3u, 5u}) {
        ScrollListItemRenderer* wanted = page->getRenderers()[i].get();
        EXPECT_TRUE(starsClear(rowWhere(page, [wanted](ScrollListItemRenderer* r) { return r == wanted; })))
            << "stars of row " << i;
    }
    EXPECT_EQ(page->saleList(), "8101:2,8302:1,");

    PNUserData* user = PNUserData::getInstance();
    const int drug = user->getDrug();
    const double cash = user->getcash();
    refuseNext("Operator_Drug", "sell");
    ASSERT_TRUE(player.tap("confirmBtn"));
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(promptText(), Lang::getErrorMsg(1018));
    EXPECT_EQ(user->getPatchCount(kFirst), 3);
    EXPECT_EQ(page->saleList(), "8101:2,8302:1,") << "the ticks stay";
    player.step(150);

    ASSERT_TRUE(player.tap("confirmBtn"));
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(standIn.requests()[standIn.requests().size() - 1]["confIds"].asString(), "8101:2,8302:1,");
    EXPECT_EQ(user->getDrug(), drug + 2 * 10 + 30);
    EXPECT_DOUBLE_EQ(user->getcash(), cash + 2 * 50 + 150);
    EXPECT_EQ(promptText(), Lang::getStringWithFormat("183", "reward", 250));
    ASSERT_TRUE(listBuilt(page));
    EXPECT_EQ(rowTags(), (std::vector<int>{kFirst, kThird, kFifth}));
    EXPECT_TRUE(page->getPicks().empty());
    for (int tag : {kFirst, kThird, kFifth}) EXPECT_EQ(user->getPatchCount(tag), storedFragments(tag)) << tag;
    EXPECT_EQ(account()["userInfo"]["drug"].asInt(), user->getDrug());
    EXPECT_DOUBLE_EQ(account()["userInfo"]["cash"].asDouble(), user->getcash());

    // Rows drawn again come unticked, and so nothing unseen is sold.
    player.step(150);
    ASSERT_TRUE(tick(0));
    page->reactivate();
    ASSERT_TRUE(listBuilt(page));
    EXPECT_TRUE(page->getPicks().empty());
    for (const auto& r : page->getRenderers()) EXPECT_FALSE(r->getSelected());
    ASSERT_TRUE(player.tap("confirmBtn"));
    EXPECT_EQ(promptText(), Lang::getString("183", "alert_noPatch"));
}
