// The VIP packs as a player meets them: a level's pack shown in the VIP box and bought, once the
// server has refused the first try; what it holds reaches the bag and the purse once and the list
// comes again without it; a list reply with neither list keeps the packs and their buttons. The
// box pairs its entries and names a festival by its stage. The red package is bought in its
// one-unit box, and its tip then counts the purchase.
#include <gtest/gtest.h>

#include "Conf/VipPackConfig.h"
#include "Data/PNUserData.h"
#include "Data/VipPackModel.h"
#include "JourneyFixture.h"
#include "List/CCBListContainer.h"
#include "List/CCBListItem.h"
#include "Pages/Market/CCBPageMarketVipPack.h"
#include "Popup/CCBPagePopupBuy.h"
#include "Popup/CCBPagePopupVipBuy.h"
#include "Popup/VipItemRenderer.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

namespace {

using game_test::JourneyFixture;

// The id is checked as the text "3" in the requests, and the pack that follows it in the list is
// looked up as kPack + 1, so those checks have to move with this number.
constexpr int kPack = 3;
constexpr int kPackPrice = 150;

// The tests work on the sub-page the view shows at that moment. They look it up at every use
// instead of keeping a pointer, and openPacks() has to succeed before packs() can be dereferenced.
class VipPackJourney : public JourneyFixture {
protected:
    // The cast gives null while another sub-page, or none, is shown.
    static CCBPageMarketVipPack* packs() { return dynamic_cast<CCBPageMarketVipPack*>(View::getSubPage()); }
    /// The button of the pack with this id, built and in the list's window; null when none.
    CCBUnitButton* packButton(int id) {
        CCBPageMarketVipPack* page = packs();
        if (!page) return nullptr;
        // A button carries its pack's position in getGoods() as its tag, not the pack's id, so the
        // id is turned into a position first. Should several entries match, the last one wins.
        int index = -1;
        for (std::size_t i = 0; i < page->getGoods().size(); ++i)
            if (page->getGoods()[i]->id == id && page->getGoods()[i]->index == 0) index = static_cast<int>(i);
        if (index < 0 || !page->getListContainer()) return nullptr;
        // A row holds units, and a unit holds the button under the position tag. Rows not built
        // yet simply yield no match, which is why callers can poll this method until it returns a
        // button.
        for (const auto& row : page->getListContainer()->getItems())
            for (engine::Node* unit : row->getChildren())
                if (auto* b = dynamic_cast<CCBUnitButton*>(unit->getChildByTag(index))) {
                    // The row is brought into the window before the button is handed out, so that
                    // a tap lands on it even when the pack lies further down the list.
                    scrollTo(page, row.get());
                    return b;
                }
        return nullptr;
    }
    bool openPacks() {
        View::toPage(CCBPageMarketVipPack::kPageId);
        // Settling alone does not prove that the list is there. The second wait ends only when the
        // button of kPack has been built, which the tests tap next.
        return settle(500) && player.waitUntil([this] { return packButton(kPack) != nullptr; }, kReplyWait, "packs");
    }
};

TEST_F(VipPackJourney, AVipPackIsBoughtOnceAfterARefusal) {
    ASSERT_TRUE(login());
    ASSERT_TRUE(openPacks());
    // The balances before the purchase are kept because the later checks are differences: 150 less
    // gold, 3000 more coins and 6 more of item 1101.
    const double gold = PNUserData::getInstance()->getgold();
    const double coins = PNUserData::getInstance()->getcash();
    const int pills = bagCount(1101);
    ASSERT_TRUE(player.tap(packButton(kPack)));
    ASSERT_TRUE(player.waitUntil([] { return topPopup() == CCBPagePopupVipBuy::kPageId; }, kReplyWait, "the box"));
    player.step(kOpening);
    auto* box = dynamic_cast<CCBPagePopupVipBuy*>(PopupManager::getInstance()->getCurrentPopup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(lastSent("Market_Store", "getVipBoxInfo")["id"].asString(), "3");
    EXPECT_EQ(box->getContents().size(), 4u);

    // The refusal covers one request only, so the second tap on the same button further down goes
    // through.
    refuseNext("Market_Store", "buyCostVipBox");
    ASSERT_TRUE(player.tap(box->getSureBtn()));
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(topPopup(), CCBPagePopupVipBuy::kPageId) << "a refusal leaves the box open";
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold);
    EXPECT_EQ(bagCount(1101), pills);
    player.step(150);

    ASSERT_TRUE(player.tap(box->getSureBtn()));
    // The first answer belongs to the opening of the page. A second one can only come from the
    // reload that follows the purchase.
    ASSERT_TRUE(answered("Market_Store", "getCostVipBoxList", 2)) << "the list comes again";
    closeMovies();
    EXPECT_EQ(topPopup(), 0);
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold - kPackPrice);
    EXPECT_EQ(PNUserData::getInstance()->getcash(), coins + 3000);
    EXPECT_EQ(bagCount(1101), pills + 6);
    const Json::Value stored = account();
    // The model keeps its balances as doubles, hence the casts before they are compared with the
    // integers of the stored account. Equality here shows that the reward was not added twice on
    // the game's side.
    EXPECT_EQ(static_cast<int>(PNUserData::getInstance()->getgold()), stored["userInfo"]["mcash"].asInt());
    EXPECT_EQ(static_cast<int>(PNUserData::getInstance()->getcash()), stored["userInfo"]["cash"].asInt());
    for (int item : {1101, 1301, 1701}) EXPECT_EQ(bagCount(item), storedCount(stored["stuff"], item)) << item;
    // Waiting for the next pack's button proves that the new list has been built. Without this
    // wait, the missing button of kPack could just mean that no row exists yet.
    ASSERT_TRUE(player.waitUntil([this] { return packButton(kPack + 1) != nullptr; }, kReplyWait));
    EXPECT_EQ(packButton(kPack), nullptr) << "a bought pack is not offered again";
}

TEST_F(VipPackJourney, TheRedPackageTipCountsThePurchase) {
    ASSERT_TRUE(login());
    ASSERT_TRUE(openPacks());
    const double gold = PNUserData::getInstance()->getgold();
    // Null stands for a tap that failed as well as for a popup of another type, so the caller
    // needs a single check.
    auto openBox = [&]() -> CCBPagePopupBuy* {
        if (!player.tap(packButton(0))) return nullptr;
        player.step(kOpening);
        return dynamic_cast<CCBPagePopupBuy*>(PopupManager::getInstance()->getCurrentPopup());
    };
    CCBPagePopupBuy* popup = openBox();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(player.tap(popup->getBuyBtn()));
    ASSERT_TRUE(waitForReply());
    player.step(kOpening);
    EXPECT_EQ(topPopup(), 0);
    // The package costs 100 and pays 42 back at once, so the purse ends 58 lower.
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold - 100 + 42);
    EXPECT_EQ(static_cast<int>(PNUserData::getInstance()->getgold()), account()["userInfo"]["mcash"].asInt());
    // The pack is searched again after the purchase, as its counters are what changed. The list
    // owns the object, so this pointer is good only while the list stays as it is.
    const VipPackConfig* red = nullptr;
    for (const auto& pack : packs()->getGoods())
        if (pack->id == 0 && pack->index == 0) red = pack.get();
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->haveBuy, 1);
    EXPECT_EQ(red->haveBuyDays, 1);
    EXPECT_EQ(CCBPageMarketVipPack::daysLeft(*red), 6);
}

TEST_F(VipPackJourney, AListReplyWithNeitherListKeepsThePacksShownAndTheirButtons) {
    ASSERT_TRUE(login());
    ASSERT_TRUE(openPacks());
    // The number of packs before the empty reply is the measure for "kept" below.
    const std::size_t shown = packs()->getGoods().size();
    // The code is the one for success and only the content is missing, so this goes through the
    // parsing of a list and not through the handling of a refusal.
    ASSERT_TRUE(standIn.replace("Market_Store", "getCostVipBoxList",
                                R"({"code":2001,"ts":1,"fv":[1,1],"Market_Store":{"getCostVipBoxList":{"data":{}}}})"));
    packs()->relink();
    ASSERT_TRUE(answered("Market_Store", "getCostVipBoxList", 2));
    player.step(kOpening);
    EXPECT_EQ(packs()->getGoods().size(), shown);
    // A count alone would not show that the buttons still work. The tap has to open the box and
    // send id 3, which proves that the tags still point at the right packs.
    ASSERT_TRUE(player.tap(packButton(kPack)));
    ASSERT_TRUE(player.waitUntil([] { return topPopup() == CCBPagePopupVipBuy::kPageId; }, kReplyWait, "the box"));
    EXPECT_EQ(lastSent("Market_Store", "getVipBoxInfo")["id"].asString(), "3");
}

/// The entries a row of the VIP box shows: the units with a head.
std::vector<engine::Node*> entriesOf(engine::Node* row) {
    // The units keep the order of the row's children, so at(0) is the left entry and at(1) the
    // right one.
    std::vector<engine::Node*> units;
    for (engine::Node* unit : row->getChildren())
        if (unit->getChildByTag(VipItemRenderer::kHeadTag)) units.push_back(unit);
    return units;
}

// A missing child, a child that is no label and a hidden label all give an empty text. A match
// with a non-empty text therefore also proves that the label is visible.
std::string textAt(engine::Node* unit, int tag) {
    auto* label = dynamic_cast<engine::Label*>(unit->getChildByTag(tag));
    return label && label->isVisible() ? label->getString() : "";
}

TEST_F(VipPackJourney, TheBoxPairsItsEntriesAndNamesAFestivalByItsStage) {
    constexpr int kName = 12, kPriceMark = 16, kPrice = 17;
    ASSERT_TRUE(login());
    // Seven entries: the level's digit, four rows, the last with one entry.
    auto* box = dynamic_cast<CCBPagePopupVipBuy*>(CCBPagePopupVipBuy::gallerySample());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(listBuilt(box));
    EXPECT_NE(box->getChildByTag(CCBPagePopupVipBuy::kStagePictureTag), nullptr);
    const auto& rows = box->getListContainer()->getItems();
    // Two entries share a row, so seven need (7 + 1) / 2 = 4 rows.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(entriesOf(rows.back().get()).size(), 1u);
    engine::Node* coins = entriesOf(rows[0].get()).at(0);  // 3000 coins, price -1
    EXPECT_EQ(textAt(coins, kName), "铜钱x3000");
    EXPECT_EQ(textAt(coins, kPrice), "超值");
    // The mark belongs to a price in figures, so it is hidden where words stand in the price's
    // place.
    EXPECT_FALSE(coins->getChildByTag(kPriceMark)->isVisible());
    engine::Node* pills = entriesOf(rows[0].get()).at(1);
    EXPECT_EQ(textAt(pills, kPrice), "20");
    EXPECT_GT(pills->getPositionX(), coins->getPositionX());
    EXPECT_EQ(textAt(entriesOf(rows[1].get()).at(1), kPrice), "超值") << "a random hero is always worth it";

    // A festival box: no digit, its title and its own name.
    VipPackModel::getInstance()->setVipStage(101);
    // The stage was set in the model beforehand because the box takes its title and name from it
    // while it opens.
    auto* festival = dynamic_cast<CCBPagePopupVipBuy*>(View::popup(CCBPagePopupVipBuy::kPageId));
    ASSERT_NE(festival, nullptr);
    player.step(kOpening);
    EXPECT_EQ(festival->getChildByTag(CCBPagePopupVipBuy::kStagePictureTag), nullptr);
    EXPECT_FALSE(festival->getChildByTag(CCBPagePopupVipBuy::kStagePartTag)->isVisible());
    EXPECT_EQ(player.find<engine::Label>("title")->getString(), "节日礼盒");
    EXPECT_EQ(player.find<engine::Label>("desc")->getString(), "元宵礼盒");
}

TEST(VipPackRules, TheRedPackageCountsItsDaysLeft) {
    struct Case {
        int days, passDay, haveBuy, left;
    } cases[] = {{7, 2, 0, 6}, {7, 2, 1, 5}, {7, 7, 1, 0}};
    // The rows agree with days - passDay + 1 - haveBuy: 7 - 2 + 1 - 0 = 6, one less once today's
    // purchase is made, and 7 - 7 + 1 - 1 = 0 on the last day.
    for (const Case& c : cases) {
        auto* pack = VipPackConfig::create();
        pack->days = c.days;
        pack->passDay = c.passDay;
        pack->haveBuy = c.haveBuy;
        EXPECT_EQ(CCBPageMarketVipPack::daysLeft(*pack), c.left);
    }
}

}  // namespace
