// The event popups that no page opens yet, opened by identifier as a caller would: the luck cat's
// result, the god call of the skeleton challenge, the devil king's last ranking and the rewards
// of an exploration.
#include <gtest/gtest.h>

#include <cmath>

#include "Data/DevilRankModel.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "Data/SkeletonModel.h"
#include "FortuneFixture.h"
#include "Pages/Home/CCBPageHomeLuck.h"
#include "Popup/CCBPagePopupCallGod.h"
#include "Popup/CCBPagePopupDevilLastRank.h"
#include "Popup/CCBPagePopupExploreResult.h"
#include "Popup/CCBPagePopupLuckCat.h"
#include "Units/CCBUnitRadioButton.h"
#include "frame/Lang.h"
#include "frame/View.h"

namespace {

// Each test logs in, brings up the page or model its popup depends on, opens the popup by
// identifier and then checks both what is shown and what reached the stores.
class EventPopups : public FortuneFixture {
protected:
    // The price goes in as a negative change and the gain as a positive one: catReply(3, -100,
    // 160) is the third use, which cost 100 and returned 160, a difference of 60.
    static Json::Value catReply(int number, int paid, int gained) {
        Json::Value reply;
        reply["nowNumber"] = number;
        reply["delta"]["delMcash"] = paid;
        reply["delta"]["addMcash"] = gained;
        return reply;
    }
    // Gives null when the screen on top is not a T, so callers assert on the result before they
    // use it. Popups that read a model are opened without data.
    template <class T>
    T* popup(int id, const PageData& data = PageData()) {
        View::popup(id, data);
        player.step(kOpening);
        return dynamic_cast<T*>(player.topScreen());
    }
    static double gold() { return PNUserData::getInstance()->getgold(); }
    // Returns void because the fatal assertions need it. A failure here ends only this helper, not
    // the test that called it.
    void openHall() {
        View::toPage(CCBPageHomeLuck::kPageId);
        player.step(kOpening);
        ASSERT_TRUE(answered("Operator", "getDetail", 1));
        player.step(5);
    }
    /// The skeleton challenge's tab fills the gods and their price.
    void openSkeleton() {
        View::toPage(118);
        player.step(kOpening);
        ASSERT_TRUE(answered("Operator_Skeleton", "getDetail", 1));
        player.step(10);
    }
};

}  // namespace

TEST_F(EventPopups, TheLuckCatResultShowsTheUseAndPaysTheDifference) {
    ASSERT_TRUE(login());
    openHall();
    // Read once the hall's detail has arrived, so that only the popups below can change the
    // amount.
    const double before = gold();
    auto* result = popup<CCBPagePopupLuckCat>(CCBPagePopupLuckCat::kPageId, PageData(catReply(3, -100, 160)));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->label("orignalGold")->getString(), "100");
    EXPECT_EQ(result->label("currentGold")->getString(), "160");
    EXPECT_EQ(result->label("getGold")->getString(), "60");
    // The difference is already paid when the popup has opened, before confirm is tapped: 160 -
    // 100 = 60.
    EXPECT_EQ(gold(), before + 60);
    EXPECT_FALSE(result->getPopupCloseBtn()->isVisible()) << "only confirm closes it";
    ASSERT_TRUE(player.tap(result->getInsure()));
    player.step(30);
    EXPECT_EQ(topPopup(), 0);
    EXPECT_EQ(View::currentPage()->getPageTag(), CCBPageHomeLuck::kPageId) << "a use before the last only closes";

    // A use that cost nothing still pays what came back.
    result = popup<CCBPagePopupLuckCat>(CCBPagePopupLuckCat::kPageId, PageData(catReply(4, 0, 80)));
    ASSERT_NE(result, nullptr);
    // The amount in before still dates from ahead of the first popup, so both payments add up: 60
    // + 80 = 140.
    EXPECT_EQ(gold(), before + 140);
    ASSERT_TRUE(player.tap(result->getInsure()));
    player.step(30);
    EXPECT_EQ(View::currentPage()->getPageTag(), CCBPageHomeLuck::kPageId);
}

TEST_F(EventPopups, TheFifthLuckCatResultLeavesThePageWithItsTip) {
    ASSERT_TRUE(login());
    openHall();
    // Number 5 is what sets this case apart from uses 3 and 4 above: confirming it changes the
    // page as well as closing the popup.
    auto* result = popup<CCBPagePopupLuckCat>(CCBPagePopupLuckCat::kPageId, PageData(catReply(5, -500, 750)));
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(player.tap(result->getInsure()));
    player.step(30);
    EXPECT_EQ(topPopup(), 0);
    EXPECT_NE(View::currentPage()->getPageTag(), CCBPageHomeLuck::kPageId);
    EXPECT_EQ(promptText(), Lang::getString("746", "luck_tip4"));
}

TEST_F(EventPopups, AGodIsCalledIntoThePoolAndAPurseOfExactlyThePricePaysIt) {
    // The purse is set before login, so the client starts with it. As getMcash() is also 100, this
    // is the boundary where the balance equals the price, and a comparison that demanded more than
    // the price would fail here.
    shapeAccount([](Json::Value& doc) { doc["userInfo"]["mcash"] = 100; });
    ASSERT_TRUE(login());
    openSkeleton();
    SkeletonModel* model = SkeletonModel::getInstance();
    // The second place is chosen below, so at least two gods must be on offer.
    ASSERT_GE(model->gods.size(), 2u);
    ASSERT_EQ(model->getMcash(), 100);
    const int calls = model->getCallNum();
    auto* call = popup<CCBPagePopupCallGod>(CCBPagePopupCallGod::kPageId);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->getSelectedTag(), 1);
    EXPECT_EQ(call->getCallNum()->getString(), std::to_string(calls));
    // Read before the tap, because the called god leaves the offer once the reply is in. godOn
    // gives 0 where no god stands, which would make the later checks meaningless.
    const int chosen = call->godOn(2);
    ASSERT_NE(chosen, 0);
    ASSERT_TRUE(player.tap(call->getChildByTag<CCBUnitRadioButton>(2)));
    EXPECT_EQ(call->getSelectedTag(), 2);
    ASSERT_TRUE(player.tap(call->getSureBtn()));
    player.step(2);
    // Checked before the reply is awaited: closing does not depend on the answer.
    EXPECT_EQ(topPopup(), 0) << "the popup closes at once";
    ASSERT_TRUE(answered("Operator_Skeleton", "pleaseGod", 1));
    player.step(2);
    // asString() turns a number into text as well, so the check holds whichever way the identifier
    // was sent.
    EXPECT_EQ(lastSent("Operator_Skeleton", "pleaseGod")["confId"].asString(), std::to_string(chosen));
    EXPECT_EQ(model->getCallNum(), calls + 1);
    for (const auto& god : model->gods) EXPECT_NE(god->confId, chosen) << "the called god is offered no more";
    bool inPool = false;
    // A called god moves from one list to the other: gone from gods, present in heroes under the
    // same confId.
    for (const auto& hero : model->heroes) inPool = inPool || hero->confId == chosen;
    EXPECT_TRUE(inPool);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(account()["userInfo"]["mcash"].asInt(), 0);
}

TEST_F(EventPopups, TheLastDevilRankingListsEachPlayerAndConfirmCloses) {
    ASSERT_TRUE(login());
    Json::Value list(Json::arrayValue);
    const char* names[] = {"青子虚", "灵听雪", "金望舒"};
    for (int i = 0; i < 3; ++i) {
        Json::Value e;
        e["rankId"] = i + 1;
        e["name"] = names[i];
        // Gives 15000, 12000 and 9000, so the list is already in rank order.
        e["killHp"] = 15000 - 3000 * i;
        list.append(e);
    }
    // The model has to be filled before the popup opens, since no data is passed along with the
    // identifier.
    DevilRankModel::getInstance()->parseLastRank(JsonView(list));
    auto* rank = popup<CCBPagePopupDevilLastRank>(CCBPagePopupDevilLastRank::kPageId);
    ASSERT_NE(rank, nullptr);
    ASSERT_EQ(rank->getNames().size(), 3u);
    EXPECT_EQ(rank->getNames()[0]->getString(), "青子虚");
    // The y axis points upwards, so the first rank has the greater y.
    EXPECT_GT(rank->getNames()[0]->getPositionY(), rank->getNames()[2]->getPositionY()) << "the first stands on top";
    ASSERT_TRUE(player.tap(rank->getSureBtn()));
    player.step(30);
    EXPECT_EQ(topPopup(), 0);
}

TEST_F(EventPopups, ExplorationRewardsReachTheStoresInACentredRow) {
    ASSERT_TRUE(login());
    Json::Value reply;
    // Here the rewards lie under awardInfo; the second half of the test passes exp and cash at the
    // top level, and the popup has to read both forms.
    reply["awardInfo"]["exp"] = 320;
    reply["awardInfo"]["cash"] = 5000;
    Json::Value hero;
    // This identifier is how the hero is found again in the hero store below.
    hero["hId"] = 990001;
    hero["confId"] = 4404;
    hero["level"] = 1;
    reply["awardInfo"]["heroInfo"].append(hero);
    for (int confId : {1703, 1409}) {
        Json::Value item;
        item["confId"] = confId;
        item["number"] = 2;
        reply["awardInfo"]["change"].append(item);
    }
    // The bag may already hold some of this item, so the check is for an increase of 2 and not for
    // a total.
    const int props = bagCount(1703);
    auto* result = popup<CCBPagePopupExploreResult>(CCBPagePopupExploreResult::kPageId, PageData(reply));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getPopupTitleLabel()->getString(), CCBPagePopupExploreResult::kTitle);
    EXPECT_EQ(result->getChildByTag<engine::Label>(CCBPagePopupExploreResult::kExpTag)->getString(), "+320");
    EXPECT_EQ(result->getChildByTag<engine::Label>(CCBPagePopupExploreResult::kCashTag)->getString(), "+5000");
    EXPECT_EQ(bagCount(1703), props + 2);
    EXPECT_NE(PNAllHeroData::getInstance()->getHeroInfobyID(990001), nullptr);
    // One hero and two kinds of item make three heads; the number of 2 per item adds no head.
    ASSERT_EQ(result->getHeads().size(), 3u);
    // In a row centred on x = 0 the positions cancel out: -d + 0 + d = 0. Heads stacked on one
    // spot at 0 would pass too, which is why the first is also required to stand left of the
    // second.
    float sum = 0;
    for (const auto& head : result->getHeads()) {
        ASSERT_NE(head.get(), nullptr);
        EXPECT_TRUE(head->isVisible());
        sum += head->getPositionX();
    }
    EXPECT_LT(std::abs(sum), 0.5f) << "the row is centred";
    EXPECT_LT(result->getHeads()[0]->getPositionX(), result->getHeads()[1]->getPositionX());

    // Nothing found: both templates stay hidden.
    Json::Value plain;
    plain["exp"] = 10;
    plain["cash"] = 20;
    result = popup<CCBPagePopupExploreResult>(CCBPagePopupExploreResult::kPageId, PageData(plain));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->getHeads().empty());
    EXPECT_FALSE(result->getChildByTag(CCBPagePopupExploreResult::kFirstHeadTag)->isVisible());
    EXPECT_FALSE(result->getChildByTag(CCBPagePopupExploreResult::kSecondHeadTag)->isVisible());
    EXPECT_EQ(result->getChildByTag<engine::Label>(CCBPagePopupExploreResult::kExpTag)->getString(), "+10");
}
