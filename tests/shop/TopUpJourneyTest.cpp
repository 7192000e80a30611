// Topping up as a player meets it: a ten-fold draw without the ingots for it opens the no-gold
// box, whose button leads to the top-up page; a refused order changes nothing; a gold pack paid
// through the desktop host is read back from the server once, announced once, and raises ingots
// and VIP level once. A payment the platform never reports changes nothing either, and the
// refresh button with nothing paid shows nothing. A check a logout drops leaves the next payment
// its own check; a balance that grew with no pack remembered is applied without a box; a payment
// from the offers popup is confirmed like one from the page. Items are bought in the shop with
// counts that rise exactly once, and an item the tables lack is not sold.
#include <gtest/gtest.h>

#include "Data/PNBagData.h"
#include "Data/PNUserData.h"
#include "JourneyFixture.h"
#include "List/CCBListContainer.h"
#include "List/CCBListItem.h"
#include "LogGuard.h"
#include "LoginRoad.h"
#include "Pages/Market/CCBPageMarketCallCard.h"
#include "Pages/Market/CCBPageMarketCard.h"
#include "Pages/Market/CCBPageMarketPayment.h"
#include "Pages/Market/CCBPageMarketProp.h"
#include "Pages/Market/PaymentConfirmer.h"
#include "Popup/CCBPagePopupBuy.h"
#include "Popup/CCBPagePopupRecharge.h"
#include "Popup/CCBPagePopupTip.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "engine/Label.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "platform/GamePlatform.h"

namespace {

using game_test::JourneyFixture;
using testing_support::LogGuard;

constexpr int kPackRow = 3;  // 488 for 6000 ingots
// These two must stay in step with the pack at kPackRow, as the expected balance and the box text
// are worked out from them.
constexpr int kPackMoney = 488;
constexpr int kPackGold = 6000;
// 240 frames. Tests that expect no balance check step this long before counting requests, and
// those that expect a box add kReplyWait to it.
constexpr int kConfirmFrames = 4 * 60;

// The helpers look up the page, button and box afresh at each call, since a confirmed payment
// rebuilds the page and would leave a stored pointer dangling. Being static, they can be called
// from lambdas that capture nothing.
class TopUpJourney : public JourneyFixture {
protected:
    static CCBPageMarketPayment* payment() { return dynamic_cast<CCBPageMarketPayment*>(View::currentPage()); }
    // Rows are matched by tag and not by position, because the order changes once a monthly card
    // is bought. Null while another page is shown or the row is not there yet, which lets it
    // double as a wait condition.
    static CCBUnitButton* payButton(int row) {
        CCBPageMarketPayment* page = payment();
        if (!page) return nullptr;
        for (const auto& node : page->getListRows())
            if (node->getTag() == row) return dynamic_cast<CCBUnitButton*>(node->getChildByTag(5));
        return nullptr;
    }
    // Null both when no popup is up and when the top one is of another class.
    static CCBPagePopupTip* box() {
        return dynamic_cast<CCBPagePopupTip*>(PopupManager::getInstance()->getCurrentPopup());
    }
    // Showing the page is not enough: its rows may come later, and a tap before that would have no
    // button to hit.
    bool openPayment() {
        if (!show(CCBPageMarketPayment::kPageId)) return false;
        return player.waitUntil([] { return payButton(kPackRow) != nullptr; }, kReplyWait, "the pay rows");
    }
    void expectPurseAgrees() {
        const Json::Value user = account()["userInfo"];
        EXPECT_EQ(static_cast<int>(PNUserData::getInstance()->getgold()), user["mcash"].asInt());
        EXPECT_EQ(PNUserData::getInstance()->getVipLevel(), user["vipLevel"].asInt());
        EXPECT_EQ(PNUserData::getInstance()->getLeftVipExp(), user["leftVipExp"].asInt());
    }
};

TEST_F(TopUpJourney, ADrawWithoutIngotsLeadsToATopUpThatCountsOnce) {
    // Five ingots are too few for the draw, and VIP level 7 with 800 points is near enough to the
    // next level for one pack to reach 8. firstPay set to 1 means the first top-up is still to
    // come, so getFirstPay() reads false below.
    shapeAccount([](Json::Value& a) {
        a["userInfo"]["mcash"] = 5;
        a["userInfo"]["vipLevel"] = 7;
        a["userInfo"]["leftVipExp"] = 800;
        a["userInfo"]["firstPay"] = 1;
    });
    ASSERT_TRUE(login());
    ASSERT_FALSE(PNUserData::getInstance()->getFirstPay());
    View::toPage(CCBPageMarketCard::kPageId);
    ASSERT_TRUE(settle(500));
    auto* kinds = dynamic_cast<CCBPageMarketCard*>(View::getSubPage());
    ASSERT_TRUE(kinds && kinds->getListContainer() && !kinds->getListContainer()->getItems().empty());
    auto* firstKind = dynamic_cast<CCBListItem*>(kinds->getListContainer()->getItems()[0].get());
    ASSERT_TRUE(firstKind && player.tap(firstKind->getBtn()));
    ASSERT_TRUE(player.waitForPage(CCBPageMarketCallCard::kPageId));
    player.step(30);
    ASSERT_TRUE(player.tap("callTen"));
    // The same box class serves other messages, so the wait also asks for a visible buy button,
    // the one that leads to the top-up page.
    ASSERT_TRUE(player.waitUntil([] { return box() && box()->getBuyBtn() && box()->getBuyBtn()->isVisible(); },
                                 kReplyWait, "the no-gold box"));
    player.step(kOpening);
    ASSERT_TRUE(player.tap(box()->getBuyBtn()));
    ASSERT_TRUE(player.waitForPage(CCBPageMarketPayment::kPageId));
    ASSERT_TRUE(player.waitUntil([] { return payButton(kPackRow) != nullptr; }, kReplyWait, "the pay rows"));
    const int goldBefore = account()["userInfo"]["mcash"].asInt();

    // The order is refused: no payment, nothing changes.
    refuseNext("Pay", "getPayOrderId");
    ASSERT_TRUE(player.tap(payButton(kPackRow)));
    ASSERT_TRUE(waitForReply());
    // A payment would have been reported within this time, so the zero count that follows shows
    // that no check was started, not merely that it is late.
    player.step(kConfirmFrames);
    EXPECT_EQ(sent("User_Self", "getMcash"), 0);
    EXPECT_EQ(account()["userInfo"]["mcash"].asInt(), goldBefore);
    EXPECT_EQ(static_cast<int>(PNUserData::getInstance()->getgold()), 5);
    player.step(150);  // the refusal's prompt goes

    // The same row is tapped again, which also shows that a refused order does not leave the
    // button or the payment blocked.
    ASSERT_TRUE(player.tap(payButton(kPackRow)));
    ASSERT_TRUE(player.waitUntil([] { return box() != nullptr; }, kConfirmFrames + kReplyWait, "the success box"));
    EXPECT_EQ(sent("User_Self", "getMcash"), 1);
    // Before the first top-up the pack's gold comes on top of what the money buys.
    const std::string text = box()->getTextLabel()->getString();
    // 488 buys 4880 ingots at ten for one, and the box has to name that figure and the 6000 of the
    // pack separately.
    EXPECT_NE(text.find(std::to_string(kPackMoney * 10)), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(kPackGold)), std::string::npos) << text;
    EXPECT_EQ(static_cast<int>(PNUserData::getInstance()->getgold()), 5) << "nothing applied before the button";
    ASSERT_TRUE(player.tap(box()->getBtn()));
    player.step(kOpening);
    EXPECT_EQ(topPopup(), 0);
    // 5 + 4880 + 6000 = 10885. The refused order adds nothing, and a balance applied twice would
    // overshoot.
    EXPECT_EQ(static_cast<int>(PNUserData::getInstance()->getgold()), 5 + kPackMoney * 10 + kPackGold);
    EXPECT_EQ(PNUserData::getInstance()->getVipLevel(), 8);
    EXPECT_TRUE(PNUserData::getInstance()->getFirstPay());
    ASSERT_TRUE(payment() != nullptr) << "the page is rebuilt";
    expectPurseAgrees();

    // Asking again names no pack: the same balance shows nothing and changes nothing.
    ASSERT_TRUE(player.waitUntil([] { return payment() && !payment()->getListRows().empty(); }, kReplyWait));
    ASSERT_TRUE(player.tap("refreshBtn"));
    ASSERT_TRUE(waitForReply());
    player.step(kOpening);
    EXPECT_EQ(topPopup(), 0);
    // One check for the payment and one for the refresh: the button does ask the server, and it is
    // the unchanged balance that keeps the box away.
    EXPECT_EQ(sent("User_Self", "getMcash"), 2);
    expectPurseAgrees();
}

TEST_F(TopUpJourney, APaymentThePlatformNeverReportsChangesNothing) {
    ASSERT_TRUE(login());
    ASSERT_TRUE(openPayment());
    const double gold = PNUserData::getInstance()->getgold();
    const int vip = PNUserData::getInstance()->getVipLevel();
    // The order itself is granted here; only the platform's report of the payment is held back,
    // unlike the refused order in the test above.
    refuseNext("Pay", "platformPaid");
    ASSERT_TRUE(player.tap(payButton(kPackRow)));
    // Waits for the order's reply first, so that the frames stepped next are counted from a point
    // where a report could have come.
    ASSERT_TRUE(answered("Pay", "getPayOrderId", 1));
    player.step(kConfirmFrames);
    EXPECT_EQ(sent("User_Self", "getMcash"), 0);
    EXPECT_EQ(topPopup(), 0);
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold);
    EXPECT_EQ(PNUserData::getInstance()->getVipLevel(), vip);
    expectPurseAgrees();
}

TEST_F(TopUpJourney, AVipLevelOutOfAllMeasureNamesNoLevelAfterIt) {
    ASSERT_TRUE(login());
    // As a spoilt balance reply would leave it; no digit is drawn for a level the game does not know.
    LogGuard::expect("font/font_2147483647.png");
    // The largest int, so a next level worked out by adding one would overflow. The label must
    // fall back to the max-level text instead. Both values are set before the page opens, as it
    // draws them while being built.
    PNUserData::getInstance()->setVipLevel(2147483647);
    PNUserData::getInstance()->setLeftVipExp(5);
    ASSERT_TRUE(openPayment());
    auto* next = player.find<engine::Label>("nextLevelLabel");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getString(), Lang::getStringWithFormat("vip", "max_level"));
}

TEST_F(TopUpJourney, AMonthlyCardIsAppliedWithoutABoxAndMovesToTheEnd) {
    ASSERT_TRUE(login());
    ASSERT_TRUE(openPayment());
    const double gold = PNUserData::getInstance()->getgold();
    ASSERT_TRUE(player.tap(payButton(0)));
    // Waits on the page's own state, since a monthly card brings no box to wait for. payment() is
    // tested too because the page is being replaced meanwhile.
    ASSERT_TRUE(player.waitUntil([] { return payment() && payment()->cardBought(0); }, kConfirmFrames + kReplyWait,
                                 "the page rebuilt with the card bought"));
    EXPECT_EQ(topPopup(), 0);
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold + 60);
    // The remembered pack must be cleared even though no box was confirmed, or a later refresh
    // could take it for a new purchase.
    EXPECT_EQ(GamePlatform::getInstance()->getPayIndex(), GamePlatform::kNoPayIndex);
    const auto& rows = payment()->getListRows();
    ASSERT_FALSE(rows.empty());
    // Row 0 no longer leads the list, so position and tag now differ.
    EXPECT_EQ(rows.front()->getTag(), 1);
    EXPECT_EQ(rows.back()->getTag(), 8);
    expectPurseAgrees();
}

TEST_F(TopUpJourney, AReportWhileAnotherPageIsShownIsStillConfirmed) {
    ASSERT_TRUE(login());
    ASSERT_TRUE(openPayment());
    ASSERT_TRUE(player.tap(payButton(kPackRow)));
    // The order has to be answered before the page is left, so that what is tested is the report
    // arriving elsewhere and not an order cut short.
    ASSERT_TRUE(answered("Pay", "getPayOrderId", 1));
    View::toPage(100);
    // The box comes up over the town with no payment page alive, so confirming must not depend on
    // that page.
    ASSERT_TRUE(player.waitUntil([] { return box() != nullptr; }, kConfirmFrames + kReplyWait, "the success box"));
    ASSERT_TRUE(player.tap(box()->getBtn()));
    player.step(kOpening);
    EXPECT_EQ(View::currentPageTag(), 100);
    EXPECT_EQ(sent("User_Self", "getMcash"), 1);
    expectPurseAgrees();
}

TEST_F(TopUpJourney, AfterALogoutDropsACheckTheNextPaymentIsStillConfirmed) {
    ASSERT_TRUE(login());
    ASSERT_TRUE(openPayment());
    // The balance reply is held so that the logout falls while the check is still out.
    ASSERT_TRUE(standIn.hold("User_Self", "getMcash"));
    ASSERT_TRUE(player.tap(payButton(kPackRow)));
    ASSERT_TRUE(player.waitUntil([this] { return standIn.heldCount("User_Self", "getMcash") == 1; },
                                 kConfirmFrames + kReplyWait, "the balance asked for"));
    View::logout(false);
    ASSERT_TRUE(player.waitForPage(game_test::Player::kEntryPage));
    // Released only once the entry page is up, so the reply comes too late for the session that
    // asked for it.
    ASSERT_TRUE(standIn.release("User_Self", "getMcash"));
    ASSERT_EQ(LoginRoad::enter(player.game()), "");
    player.step(kFirstPrompts);
    // The login brought the first pack's ingots; the second payment has a check of its own.
    expectPurseAgrees();
    ASSERT_TRUE(openPayment());
    ASSERT_TRUE(player.tap(payButton(kPackRow)));
    ASSERT_TRUE(player.waitUntil([] { return box() != nullptr; }, kConfirmFrames + kReplyWait, "the success box"));
    ASSERT_TRUE(player.tap(box()->getBtn()));
    player.step(kOpening);
    // One check dropped by the logout and one for the second payment. A count of 1 would mean the
    // dropped check still blocked new ones, and 3 that a payment was checked twice.
    EXPECT_EQ(sent("User_Self", "getMcash"), 2);
    expectPurseAgrees();
}

TEST_F(TopUpJourney, ABalanceThatGrewWithNoPackRememberedIsAppliedWithoutABox) {
    ASSERT_TRUE(login());
    ASSERT_TRUE(openPayment());
    // The 300 ingots are added on the server side alone, so the client learns of them only through
    // the refresh.
    const int credited = account()["userInfo"]["mcash"].asInt() + 300;
    Json::Value patch;
    patch["userInfo"]["mcash"] = credited;
    ASSERT_FALSE(standIn.editAccount(kAccount, patch).isNull());
    // A weak pointer taken before the refresh tells a rebuilt page from one merely updated in
    // place: it turns empty once the old page is destroyed.
    engine::WeakPtr<CCBPageMarketPayment> before(payment());
    ASSERT_TRUE(player.tap("refreshBtn"));
    ASSERT_TRUE(waitForReply());
    player.step(kOpening);
    EXPECT_EQ(topPopup(), 0);
    EXPECT_EQ(static_cast<int>(PNUserData::getInstance()->getgold()), credited);
    EXPECT_FALSE(before) << "the page is rebuilt";
    ASSERT_NE(payment(), nullptr);
}

TEST_F(TopUpJourney, APaymentFromTheOffersPopupIsConfirmedOnce) {
    ASSERT_TRUE(login());
    View::popup(CCBPagePopupRecharge::kPageId);
    player.step(kOpening);
    auto* offers = dynamic_cast<CCBPagePopupRecharge*>(PopupManager::getInstance()->getCurrentPopup());
    ASSERT_NE(offers, nullptr);
    EXPECT_EQ(offers->getShownRows(), CCBPagePopupRecharge::kRows);
    // Here the row is taken by its position in the list, and at() throws if the popup has fewer
    // rows than expected.
    engine::Node* row = offers->getListContainer()->getItems().at(kPackRow).get();
    ASSERT_TRUE(player.tap(row->getChildByTag(CCBPagePopupRecharge::kButtonTag)));
    ASSERT_TRUE(player.waitUntil([] { return box() != nullptr; }, kConfirmFrames + kReplyWait, "the success box"));
    ASSERT_TRUE(player.tap(box()->getBtn()));
    player.step(kOpening);
    EXPECT_EQ(sent("User_Self", "getMcash"), 1);
    expectPurseAgrees();
}

// Needs no login or page, because boxNumbers works from its arguments alone. The money buys ten
// ingots a unit: 198 gives 1980. Before the first payment the bonus is the pack's full 2200;
// afterwards it is what the pack holds beyond the bought part, 2200 - 1980 = 220, and likewise 65
// - 60 = 5.
TEST(TopUpNumbers, TheBoxNamesWhatTheMoneyBuysAndTheBonus) {
    struct Case {
        int money, gold;
        bool firstPayMade;
        int bought, bonus;
    } cases[] = {{198, 2200, false, 1980, 2200}, {198, 2200, true, 1980, 220}, {6, 65, true, 60, 5}};
    for (const Case& c : cases) {
        const auto [bought, bonus] = PaymentConfirmer::boxNumbers(c.money, c.gold, c.firstPayMade);
        EXPECT_EQ(bought, c.bought);
        EXPECT_EQ(bonus, c.bonus);
    }
}

// The shop is a sub page, so it is found through View::getSubPage() and not through the current
// page as the payment page is.
class ShopJourney : public JourneyFixture {
protected:
    static CCBPageMarketProp* shop() { return dynamic_cast<CCBPageMarketProp*>(View::getSubPage()); }
    // The button carries the item's id as its tag and sits two levels below the list: row, then
    // unit, then button. Null until the goods have arrived, so it can be waited on.
    static CCBUnitButton* goodsButton(int id) {
        CCBPageMarketProp* page = shop();
        if (!page || !page->getListContainer()) return nullptr;
        for (const auto& row : page->getListContainer()->getItems())
            for (engine::Node* unit : row->getChildren())
                if (auto* b = dynamic_cast<CCBUnitButton*>(unit->getChildByTag(id))) return b;
        return nullptr;
    }
};

TEST_F(ShopJourney, AnItemBoughtTwiceCountsEachPurchaseOnce) {
    constexpr int kItem = 1103;
    // Takes the item out of the stored bag before login, so that counts start from 0 whatever the
    // account came with.
    shapeAccount([](Json::Value& a) {
        Json::Value kept(Json::arrayValue);
        for (const auto& s : a["stuff"])
            if (s["confId"].asInt() != kItem) kept.append(s);
        a["stuff"] = kept;
    });
    ASSERT_TRUE(login());
    View::toPage(CCBPageMarketProp::kPageId);
    ASSERT_TRUE(settle(500));
    ASSERT_TRUE(player.waitUntil([] { return goodsButton(kItem) != nullptr; }, kReplyWait, "the goods"));
    EXPECT_EQ(bagCount(kItem), 0);
    // The head sits beside the button in the same unit. It is kept and read again after the
    // purchases, so the row has to be updated in place for the last checks to hold.
    auto* head = dynamic_cast<CCBUnitHead*>(goodsButton(kItem)->getParent()->getChildByTag(2));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getCountIcon(), nullptr) << "an item never owned shows no count";
    const double gold = PNUserData::getInstance()->getgold();
    // True means the purchase was sent and a reply came, not that it was granted: the refused
    // purchase below returns true as well. The caller has to check the bag and the purse.
    auto buyOne = [&] {
        if (!player.tap(goodsButton(kItem))) return false;
        if (!player.waitUntil([] { return topPopup() == 712; }, kReplyWait, "the purchase box")) return false;
        player.step(kOpening);
        auto* popup = dynamic_cast<CCBPagePopupBuy*>(PopupManager::getInstance()->getCurrentPopup());
        return popup && player.tap(popup->getBuyBtn()) && waitForReply();
    };
    refuseNext("Market_Store", "buy");
    ASSERT_TRUE(buyOne());
    EXPECT_EQ(bagCount(kItem), 0);
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold);
    // After the refusal the test closes the popup itself, then lets the prompt go so that it
    // cannot stand in the way of the next tap.
    View::closePopup();
    player.step(150);
    ASSERT_TRUE(buyOne());
    EXPECT_EQ(bagCount(kItem), 1);
    player.step(150);  // the success prompt goes
    ASSERT_TRUE(buyOne());
    EXPECT_EQ(bagCount(kItem), 2);
    ASSERT_NE(head->getCountIcon(), nullptr);
    // Two purchases of one must show as 2 on the row that was there from the start, not as a
    // second entry or a stale 1.
    EXPECT_EQ(head->getCountIcon()->getCount(), 2) << "the row shows the summed count";
    EXPECT_EQ(storedCount(account()["stuff"], kItem), 2);
    EXPECT_EQ(static_cast<int>(PNUserData::getInstance()->getgold()), account()["userInfo"]["mcash"].asInt());
    // Two granted purchases at 30 each take 60 from the balance read at the start; the refused one
    // must cost nothing.
    EXPECT_EQ(static_cast<int>(gold) - 2 * 30, account()["userInfo"]["mcash"].asInt());
}

TEST_F(ShopJourney, AnItemTheTablesLackIsSkippedAndTheRestArePairedInRows) {
    LogGuard::expect("no item 999999");
    // Replaced before login so that the shop's first request already gets this list. The unknown
    // id stands second, between known ones, so that skipping it has to close a gap.
    ASSERT_TRUE(standIn.replace("Market_Store", "getStuffList",
                                R"({"code":2001,"ts":1,"fv":[1,1],"Market_Store":{"getStuffList":{"data":[)"
                                R"({"id":1101,"money":20,"discount":10},{"id":999999,"money":5,"discount":0},)"
                                R"({"id":1102,"money":60,"discount":10},{"id":1103,"money":30,"discount":0}]}}})"));
    ASSERT_TRUE(login());
    View::toPage(CCBPageMarketProp::kPageId);
    ASSERT_TRUE(settle(500));
    ASSERT_TRUE(player.waitUntil([] { return goodsButton(1103) != nullptr; }, kReplyWait, "the goods"));
    std::vector<int> sold;
    for (const auto& goods : shop()->getGoods()) sold.push_back(goods->tag);
    // The known items keep the order of the reply.
    EXPECT_EQ(sold, (std::vector<int>{1101, 1102, 1103}));
    const auto& rows = shop()->getListContainer()->getItems();
    // Four offered less one skipped leaves three, two to a row, hence two rows. A blank left for
    // the skipped item would shift the pairs checked below.
    ASSERT_EQ(rows.size(), 2u);
    // Lists the item ids on one row. Units without a head at tag 2 are passed over, and heads are
    // left out of the buttons because a head may pass the button cast too and its tag is no item
    // id.
    auto goodsOn = [](engine::Node* row) {
        std::vector<int> tags;
        for (engine::Node* unit : row->getChildren())
            if (dynamic_cast<CCBUnitHead*>(unit->getChildByTag(2)))
                for (engine::Node* part : unit->getChildren())
                    if (dynamic_cast<CCBUnitButton*>(part) && !dynamic_cast<CCBUnitHead*>(part))
                        tags.push_back(part->getTag());
        return tags;
    };
    EXPECT_EQ(goodsOn(rows[0].get()), (std::vector<int>{1101, 1102}));
    EXPECT_EQ(goodsOn(rows[1].get()), (std::vector<int>{1103})) << "the odd one out stands alone on the last row";
}

}  // namespace
