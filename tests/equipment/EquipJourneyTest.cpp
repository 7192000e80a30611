// The equipment pages as a player uses them: putting a piece into an empty slot, taking one off
// through its card, feeding pieces into one with the preview first, and selling from the list.
// After each, the game's stores and the stand-in's account agree.
#include <gtest/gtest.h>

#include "Conf/PNEatCoastConf.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNEquipData.h"
#include "Data/PNUserData.h"
#include "EquipFixture.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/CCBPageCardsItemDetail.h"
#include "Pages/Cards/CCBPageCardsItemEquip.h"
#include "Pages/Cards/CCBPageCardsItemFeed.h"
#include "Pages/Cards/CCBPageCardsItemPick.h"
#include "Pages/Cards/CCBPageCardsItemSell.h"
#include "Pages/Cards/CCBPageCardsItemUpgrade.h"
#include "Units/CCBUnitRadioGroup.h"
#include "Units/CCBUnitTabBar.h"
#include "engine/Label.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

namespace {

constexpr int kArmour = 2;
// Armour that no team hero wears at the start, which makes it the one piece on offer both on the
// pick page and on the sale page.
constexpr int kSpareArmour = 106;
constexpr int kLeaderWeapon = 101;
// Base tag of the slots' marks: the slot's number is added, so the weapon's mark is child 51 and
// the armour's is child 52.
constexpr int kMark = 50;

class EquipJourney : public EquipFixture {
protected:
    // Taps a slot and returns the card that came up, with 20 frames to open it. Null means the tap
    // failed, no popup is up, or the popup is of another class, since dynamic_cast gives null for
    // a null pointer too.
    CCBPageCardsItemDetail* openCardOf(const std::string& slot) {
        if (!player.tap(slot)) return nullptr;
        player.step(20);
        return dynamic_cast<CCBPageCardsItemDetail*>(PopupManager::getInstance()->getCurrentPopup());
    }
};

}  // namespace

TEST_F(EquipJourney, WearAPieceInAnEmptySlot) {
    CCBPageCardsItem* page = openSlots(kSecond);
    ASSERT_NE(page, nullptr);
    // openSlots takes a place in the strip, not a hero id. The ids expected in the requests below
    // hold only if strip slot 2 shows hero 2.
    ASSERT_EQ(page->getHero()->hId, kSecond);
    CCBUnitHead* armour = page->getSlot(kArmour);
    ASSERT_NE(armour, nullptr);
    ASSERT_NE(armour->getEmptyLabel(), nullptr);
    EXPECT_EQ(armour->getEmptyLabel()->getString(), "防具");
    EXPECT_TRUE(page->getChildByTag(kMark + kArmour)->isVisible()) << "the empty slot's mark blinks";
    EXPECT_FALSE(page->getChildByTag(kMark + 1)->isVisible()) << "the worn weapon has no mark";

    ASSERT_TRUE(player.tap("armor"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsItemPick::kPageId));
    // waitForPage ends as soon as the page is current, while its rows still slide, so the rows get
    // time to reach their places before they are read and tapped.
    player.step(kRowsIn);
    auto* pick = dynamic_cast<CCBPageCardsItemPick*>(View::currentPage());
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->getType(), kArmour);
    // Only armour no team hero wears: the leader's 102 is not offered.
    EXPECT_EQ(listedIds(pick->getListed()), std::vector<int>{kSpareArmour});

    // Tapping the picked row again leaves nothing picked, and confirm only prompts.
    ASSERT_TRUE(tick(pick->getItemByIndex(0)));
    EXPECT_EQ(pick->getPickedId(), kSpareArmour);
    ASSERT_TRUE(tick(pick->getItemByIndex(0)));
    // An id of 0 stands for no pick, which is the state the confirm tap below has to meet.
    EXPECT_EQ(pick->getPickedId(), 0);
    ASSERT_TRUE(player.tap("confirmBtn"));
    player.step(5);
    EXPECT_EQ(promptText(), "请选择装备");
    ASSERT_TRUE(waitForPromptToGo());
    // Proves that the prompt came instead of a request, not along with one. It also makes the
    // later count of 1 belong to the second confirm alone.
    EXPECT_EQ(requestsOf("Hero", "wearBelong").size(), 0u);

    // The third tap on the same row picks it again, as the second had cleared the pick.
    ASSERT_TRUE(tick(pick->getItemByIndex(0)));
    ASSERT_TRUE(player.tap("confirmBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsItem::kPageId)) << "the pick page goes back at once";
    // The slots page is back before the answer is, so the hero's new armour can be expected only
    // after the replies have settled.
    ASSERT_TRUE(settleReplies());
    const Json::Value wear = requestsOf("Hero", "wearBelong");
    ASSERT_EQ(wear.size(), 1u);
    // asString turns a JSON number into text as well, so the check holds whether the id was sent
    // as a number or as a string.
    EXPECT_EQ(wear[0]["hId"].asString(), "2");
    EXPECT_EQ(wear[0]["eId"].asString(), "106");
    EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(kSecond)->clothes, kSpareArmour);
    EXPECT_EQ(storedHero(kSecond)["clothes"].asInt(), kSpareArmour);
    EXPECT_FALSE(page->getChildByTag(kMark + kArmour)->isVisible()) << "the slot shows the piece";
    EXPECT_TRUE(PNEquipData::isEquipInUse(kSpareArmour));
    expectStoresAgree();
}

TEST_F(EquipJourney, TakeOffThroughTheCardAndARefusalChangesNothing) {
    CCBPageCardsItem* page = openSlots(1);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getHero()->hId, kLeader);

    // A refused take-off leaves the hero as it was.
    refuseNext("Hero", "takeOffBelong");
    CCBPageCardsItemDetail* card = openCardOf("weapon");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getEquipmentid(), kLeaderWeapon);
    ASSERT_TRUE(player.tap("unfixBtn"));
    ASSERT_TRUE(settleReplies());
    player.step(5);
    // The hero still names the weapon after the refusal, so the same slot can open the same card
    // for the second try.
    EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(kLeader)->weapon, kLeaderWeapon);
    EXPECT_FALSE(promptText().empty()) << "the refusal is told";
    ASSERT_TRUE(waitForPromptToGo());

    // A fresh card is opened and fetched again. The first pointer must not be reused, because a
    // card closes itself when its take-off button is tapped.
    card = openCardOf("weapon");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(player.tap("unfixBtn"));
    // Checked ahead of settleReplies, because closing the card is not meant to depend on the
    // answer.
    EXPECT_EQ(PopupManager::getInstance()->getCurrentPopup(), nullptr) << "the card closes itself";
    ASSERT_TRUE(settleReplies());
    const Json::Value off = requestsOf("Hero", "takeOffBelong");
    // The refused request counts too: off[0] is the one turned down and off[1] the one that went
    // through.
    ASSERT_EQ(off.size(), 2u);
    EXPECT_EQ(off[1]["eId"].asString(), "101");
    EXPECT_EQ(off[1]["hId"].asString(), "1");
    // A worn piece is kept as its id in the hero's field for that slot, and 0 means the slot is
    // empty.
    EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(kLeader)->weapon, 0);
    EXPECT_EQ(page->getSlot(1)->getEmptyLabel()->getString(), "武器");
    EXPECT_TRUE(page->getChildByTag(kMark + 1)->isVisible());
    EXPECT_FALSE(PNEquipData::isEquipInUse(kLeaderWeapon));
    expectStoresAgree();
}

TEST_F(EquipJourney, UpgradeAPieceFromItsCard) {
    CCBPageCardsItem* page = openSlots(1);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(openCardOf("weapon"), nullptr);
    ASSERT_TRUE(player.tap("upgradeBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsItemUpgrade::kPageId));
    auto* upgrade = dynamic_cast<CCBPageCardsItemUpgrade*>(View::currentPage());
    ASSERT_NE(upgrade, nullptr);
    ASSERT_EQ(upgrade->getPiece()->eId, kLeaderWeapon);
    EXPECT_EQ(upgrade->getRow(0)->getTitleLabel()->getString(), "攻击");

    ASSERT_TRUE(player.tap("confirmBtn"));
    player.step(5);
    EXPECT_EQ(promptText(), upgrade->getLang("alert_noSelect"));
    ASSERT_TRUE(waitForPromptToGo());

    ASSERT_TRUE(player.tap("pickCardBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsItemFeed::kPageId));
    player.step(kRowsIn);
    auto* feed = dynamic_cast<CCBPageCardsItemFeed*>(View::currentPage());
    ASSERT_NE(feed, nullptr);
    // Any unworn weapon, armour or belt, never a treasure, a worn piece or the piece itself.
    std::vector<int> offered = listedIds(feed->getListed());
    // Only membership matters here, so the ids are sorted before the comparison and the page may
    // list them in its own order.
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<int>{106, 107, 110, 111}));

    ASSERT_TRUE(player.tap("confirmBtn"));
    player.step(5);
    EXPECT_EQ(promptText(), "请选择从卡!");
    ASSERT_TRUE(waitForPromptToGo());
    // Row 1 is ticked before row 0, and the picks are then read back from the page. The expected
    // request is built from that order and not from the order of the rows.
    ASSERT_TRUE(tick(feed->getItemByIndex(1)));
    ASSERT_TRUE(tick(feed->getItemByIndex(0)));
    const std::vector<int> picks = feed->getPicks();
    ASSERT_EQ(picks.size(), 2u);
    int exp = 0;
    for (int eId : picks) exp += PNEquipData::getInstance()->getEquipInfoByID(eId)->addExp;
    const PNEquipInfo* weapon = upgrade->getPiece();
    // The price of one eaten piece at the weapon's present level, so two picks cost twice as much.
    // It is read before the feeding, as that may raise the level while the expected sums still
    // need the old price.
    const int price = PNEatCoastConf::getValue(PNEatCoastConf::kEquipment, 5, weapon->level);
    EXPECT_EQ(feed->getExpLabel()->getString(), std::to_string(exp));
    EXPECT_EQ(feed->getCostLabel()->getString(), std::to_string(2 * price));
    // Sorting again keeps the sums: they are made from the picks.
    ASSERT_TRUE(player.tap(player.find<CCBUnitRadioGroup>("sortRadio")->getItemByTag(2)));
    EXPECT_EQ(feed->getExpLabel()->getString(), std::to_string(exp));

    ASSERT_TRUE(player.tap("confirmBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsItemUpgrade::kPageId));
    // Confirming on the feed page returns to the upgrade page and asks for a preview. The cost,
    // the experience and the material pictures are checked only after that reply.
    ASSERT_TRUE(settleReplies());
    const Json::Value previews = requestsOf("Equipment", "inheritBefore");
    ASSERT_EQ(previews.size(), 1u);
    // The ids travel as one text joined by a comma, in the order of the picks: picks 107 and 106
    // would give "107,106".
    EXPECT_EQ(previews[0]["fromEids"].asString(), std::to_string(picks[0]) + "," + std::to_string(picks[1]));
    EXPECT_EQ(previews[0]["toEid"].asString(), "101");
    EXPECT_EQ(upgrade->getCost(), 2 * price) << "the stand-in charges what the feed page showed";
    EXPECT_EQ(upgrade->getCostLabel()->getString(), "消耗铜钱:" + std::to_string(2 * price));
    EXPECT_EQ(upgrade->getExpLabel()->getString(), "增加经验:" + std::to_string(exp));
    EXPECT_EQ(upgrade->getGroup()->materialCount(), 2u);

    const double cash = PNUserData::getInstance()->getcash();
    ASSERT_TRUE(player.tap("confirmBtn"));
    // Between the feeding's reply and the finish step the eaten pieces are still shown: a
    // second confirm then must not feed them again.
    const double fed = cash - 2 * price;
    // Waits for the coins and not for settled replies, which might run past the short finishing
    // stage that this part needs to catch. The == on doubles works because whole amounts below
    // 2^53 are held exactly.
    ASSERT_TRUE(player.waitUntil([fed] { return PNUserData::getInstance()->getcash() == fed; }, kReplyWait,
                                 "the feeding's reply"));
    ASSERT_TRUE(upgrade->isFinishing());
    // Calls the handler directly, so the second confirm reaches the page's own check whatever
    // happens to touches at this stage.
    upgrade->confirmBtnSelector(nullptr);
    ASSERT_TRUE(player.waitUntil([upgrade] { return !upgrade->isFinishing(); }, 300, "the finish step"));
    ASSERT_TRUE(settleReplies());
    EXPECT_FALSE(View::isLocked());
    // Still one feeding request, although confirm ran twice.
    EXPECT_EQ(requestsOf("Equipment", "inherit").size(), 1u);
    EXPECT_EQ(PNUserData::getInstance()->getcash(), cash - 2 * price);
    for (int eId : picks) EXPECT_TRUE(storedPiece(eId).isNull()) << eId;
    EXPECT_TRUE(upgrade->getPicks().empty());
    EXPECT_EQ(upgrade->getGroup()->materialCount(), 0u);
    EXPECT_EQ(upgrade->getCostLabel()->getString(), "消耗铜钱:0");
    expectStoresAgree();
}

TEST_F(EquipJourney, SellFromTheEquipmentList) {
    CCBPageCardsItem* page = openSlots(1);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(player.tap("equipmentBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsItemEquip::kPageId));
    player.step(kRowsIn);
    auto* list = dynamic_cast<CCBPageCardsItemEquip*>(View::currentPage());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(listedIds(list->getListed()), (std::vector<int>{101, 105, 110, 111})) << "worn first, best first";
    ASSERT_TRUE(player.tap(player.find<CCBUnitTabBar>("tabBar")->getTabByTag(kArmour)));
    EXPECT_EQ(listedIds(list->getListed()), (std::vector<int>{102, 106}));

    ASSERT_TRUE(player.tap("sellBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsItemSell::kPageId));
    player.step(kRowsIn);
    auto* sale = dynamic_cast<CCBPageCardsItemSell*>(View::currentPage());
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->getType(), kArmour);
    EXPECT_EQ(listedIds(sale->getListed()), std::vector<int>{kSpareArmour}) << "worn pieces are not for sale";
    // Worked out while the piece is still in the store, since the sale removes it and there would
    // be nothing left to price.
    const int value = CCBPageCardsItemSell::saleValue(PNEquipData::getInstance()->getEquipInfoByID(kSpareArmour));
    ASSERT_GT(value, 0);
    ASSERT_TRUE(tick(sale->getItemByIndex(0)));
    EXPECT_EQ(sale->getTipLabel()->getString(), std::to_string(value));

    const double cash = PNUserData::getInstance()->getcash();
    ASSERT_TRUE(player.tap("confirmBtn"));
    ASSERT_TRUE(settleReplies());
    player.step(5);
    const Json::Value sold = requestsOf("Equipment", "sell");
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0]["eIds"].asString(), "106");
    EXPECT_EQ(PNUserData::getInstance()->getcash(), cash + value);
    EXPECT_EQ(promptText(), "出售成功，金钱加" + std::to_string(value) + "!");
    EXPECT_TRUE(sale->getListed().empty());
    EXPECT_EQ(sale->getTipLabel()->getString(), "0");
    EXPECT_TRUE(storedPiece(kSpareArmour).isNull());

    // Leads back to the same list page object, so `list` from before the sale can be read again.
    // It still stands on the armour tab, where {102, 106} has become {102}.
    View::back();
    ASSERT_TRUE(player.waitForPage(CCBPageCardsItemEquip::kPageId));
    player.step(kRowsIn);
    EXPECT_EQ(listedIds(list->getListed()), std::vector<int>{102}) << "the list follows the store";
    expectStoresAgree();
}
