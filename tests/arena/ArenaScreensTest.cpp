// The arena's screens fed with replies of chosen shape, logged in as the veteran: the buy-times
// box's prices, its choice and that it closes only itself; the start tab; the reward rows; the
// exchange's rows and presenters; the ranking's crowns and medals.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Data/PNUserData.h"
#include "Pages/PVP/CCBPagePVPAward.h"
#include "Pages/PVP/CCBPagePVPFight.h"
#include "Pages/PVP/CCBPagePVPFightRewardList.h"
#include "Pages/PVP/CCBPagePVPRankFriends.h"
#include "Pages/PVP/PVPFightRewardItemRenderer.h"
#include "Popup/CCBPagePopupBuyTimes.h"
#include "Popup/CCBPagePopupTip.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"

namespace {

Json::Value prices(int one, int five, int ten, int oldOne, int oldFive, int oldTen) {
    Json::Value data;
    data["price"]["1"] = one;
    data["price"]["5"] = five;
    data["price"]["10"] = ten;
    data["oldPrice"]["1"] = oldOne;
    data["oldPrice"]["5"] = oldFive;
    data["oldPrice"]["10"] = oldTen;
    return data;
}

int greyCoins(engine::Node* box) {
    int n = 0;
    for (engine::Node* child : box->getChildren())
        if (child->getTag() == -1 && dynamic_cast<engine::Sprite*>(child) && child->getScale() < 0.75f &&
            child->getPositionX() == 0.0f)
            ++n;
    return n;
}

class ArenaScreens : public ArenaFixture {
protected:
    static CCBPagePopupBuyTimes* openBox(const Json::Value& data) {
        auto* box = dynamic_cast<CCBPagePopupBuyTimes*>(View::popup(CCBPagePopupBuyTimes::kPageId));
        if (box) box->prepareData(data);
        return box;
    }
    static std::vector<ReceiveMovie*> movies() {
        std::vector<ReceiveMovie*> out;
        for (engine::Node* n : QxTopLayer::getInstance()->getChildren())
            if (auto* m = dynamic_cast<ReceiveMovie*>(n)) out.push_back(m);
        return out;
    }

public:
    int chosen = 0;
    bool boxOpenWhenChosen = false;
    bool openAnother = false;
    void chose(engine::Node* sender) {
        auto* box = dynamic_cast<CCBPagePopupBuyTimes*>(sender);
        chosen = box ? box->getSelectedTag() : -1;
        boxOpenWhenChosen = PopupManager::getInstance()->getCurrentPopup() == sender;
        if (openAnother) View::popup(CCBPagePopupTip::kPageId);
    }
};

// Stands in for the page that opened the box: the handler's target.
class Opener : public engine::Ref {
public:
    explicit Opener(ArenaScreens* test) : m_test(test) {}
    void chose(engine::Node* sender) { m_test->chose(sender); }

private:
    ArenaScreens* m_test;
};

TEST_F(ArenaScreens, TheBoxShowsFormerPricesOnlyWhereTheyDiffer) {
    struct Case {
        Json::Value data;
        bool struck[3];
    };
    const Case cases[] = {{prices(20, 100, 200, 20, 100, 200), {false, false, false}},
                          {prices(20, 100, 180, 20, 100, 200), {false, false, true}},
                          {prices(20, 95, 180, 20, 100, 200), {false, true, true}}};
    for (const Case& c : cases) {
        CCBPagePopupBuyTimes* box = openBox(c.data);
        ASSERT_NE(box, nullptr);
        player.step(2);
        int struck = 0;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(box->getChildByTag(61 + i)->isVisible(), c.struck[i]) << i;
            EXPECT_EQ(dynamic_cast<engine::Label*>(box->getChildByTag(21 + i))->getString().empty(), !c.struck[i]);
            EXPECT_EQ(dynamic_cast<engine::Label*>(box->getChildByTag(11 + i))->getString(),
                      std::to_string(c.data["price"][std::to_string(CCBPagePopupBuyTimes::kPacks[i])].asInt()));
            struck += c.struck[i] ? 1 : 0;
        }
        EXPECT_EQ(greyCoins(box), struck);
        View::closePopup();
        player.step(30);
    }
}

TEST_F(ArenaScreens, ThePackIsReadWhileTheBoxIsOpenAndOnlyTheBoxCloses) {
    engine::RefPtr<Opener> opener(engine::makeWith<Opener>(this));
    CCBPagePopupBuyTimes* box = openBox(prices(20, 95, 180, 20, 100, 200));
    ASSERT_NE(box, nullptr);
    box->setSelector(opener.get(), &Opener::chose);
    player.step(30);
    ASSERT_TRUE(player.tap(box->getChildByTag(2)));
    player.step(30);
    EXPECT_EQ(chosen, 5);
    EXPECT_TRUE(boxOpenWhenChosen);
    EXPECT_EQ(PopupManager::getInstance()->getCurrentPopup(), nullptr);

    // A handler that opens another popup keeps it open.
    openAnother = true;
    box = openBox(prices(20, 95, 180, 20, 100, 200));
    box->setSelector(opener.get(), &Opener::chose);
    player.step(30);
    ASSERT_TRUE(player.tap(box->getChildByTag(3)));
    player.step(30);
    EXPECT_EQ(chosen, 10);
    EXPECT_NE(dynamic_cast<CCBPagePopupTip*>(PopupManager::getInstance()->getCurrentPopup()), nullptr);
}

TEST_F(ArenaScreens, ASubPageOpensItsTabOnceAndTheMenuBarTheFirst) {
    ASSERT_NE(View::toPage(430), nullptr);
    player.step(2);
    ASSERT_NE(arena(), nullptr);
    EXPECT_EQ(arena()->getCurrentSubPageTag(), 430);
    View::toPage(100);
    player.step(2);
    ASSERT_TRUE(openArena());
    EXPECT_EQ(arena()->getCurrentSubPageTag(), 410);
}

TEST_F(ArenaScreens, RewardRowsShowWhatTheyPayAndOnlyAClaimableOneHasAButton) {
    ASSERT_NE(View::toPage(CCBPagePVPFightRewardList::kPageId), nullptr);
    auto* page = dynamic_cast<CCBPagePVPFightRewardList*>(View::currentPage());
    ASSERT_TRUE(rowsBuilt(page));
    Json::Value reply;
    reply["leftTime"] = 0;
    Json::Value both;
    both["rankId"] = 1;
    both["title"] = "第一名";
    both["award"][0]["confId"] = 5;
    both["award"][0]["number"] = 300;
    both["award"][1]["confId"] = 2;
    both["award"][1]["number"] = 50;
    reply["rankList"].append(both);
    Json::Value claim = both;
    claim["rankId"] = 2;
    claim["id"] = 7;
    claim["awardId"] = 8;
    reply["rankList"].append(claim);
    page->Arena_getRankConfListHandler(2001, JsonView(reply));
    ASSERT_TRUE(rowsBuilt(page));
    EXPECT_EQ(page->getLeftTimeLabel()->getString(), "00:00:00");
    player.step(120);
    EXPECT_EQ(page->getLeftTime(), 0) << "no tick below zero";
    CCBListItem* first = rowAt(page, 0);
    EXPECT_EQ(first->getDescLabel()->getString(), "积分  + 300");
    EXPECT_EQ(first->getTipLabel()->getString(), "+ 50");
    EXPECT_EQ(first->getBtn(), nullptr);
    ASSERT_NE(rowAt(page, 1)->getBtn(), nullptr);
    const Json::Value* data = rowAt(page, 1)->getData().get<Json::Value>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ((*data)["id"].asString(), "7");
    EXPECT_EQ((*data)["awardId"].asString(), "8");
}

TEST_F(ArenaScreens, ExchangeRowsPairTheGoodsAndEveryPresenterOfAReplyGoesByItsCover) {
    ASSERT_NE(View::toPage(430), nullptr);
    auto* page = tab<CCBPagePVPAward>();
    ASSERT_TRUE(rowsBuilt(page));
    Json::Value list;
    for (int id : {1102, 1202, 1302}) {
        Json::Value e;
        e["confId"] = id;
        e["pointNumber"] = id / 2;
        list["list"].append(e);
    }
    page->Arena_getPointListHandler(2001, JsonView(list));
    ASSERT_TRUE(rowsBuilt(page));
    EXPECT_EQ(page->getRenderers().size(), 3u) << "the pill's row, a full row and a row of one";
    EXPECT_EQ(page->getPriceTable().size(), 3u);
    EXPECT_EQ(page->getPriceTable().at(1302), 651);

    // One reply with two items and a card: the first item and the card are presented, each dismissed.
    Json::Value reply;
    reply["pointInfo"]["countNumber"] = 1234;
    reply["change"][0]["confId"] = 1102;
    reply["change"][0]["number"] = 2;
    reply["change"][1]["confId"] = 1202;
    reply["change"][1]["number"] = 1;
    reply["treasureCard"][0]["confId"] = 1302;
    reply["treasureCard"][0]["number"] = 3;
    page->Arena_pointExchangeHandler(2001, JsonView(reply));
    EXPECT_EQ(PNUserData::getInstance()->getpoint(), 1234);
    std::vector<ReceiveMovie*> shown = movies();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->getLabel()->getString(), "获得大还丹 ×2");
    player.step(200);
    for (std::size_t left = shown.size(); left > 0; --left) {
        ASSERT_TRUE(player.tap(movies().back()->getSceneCover()));
        player.step(2);
        EXPECT_EQ(movies().size(), left - 1);
    }
}

TEST_F(ArenaScreens, FriendsRankingMedals) {
    EXPECT_STREQ(CCBPagePVPRankFriends::medalOf(0), "list/icon_440_1.png");
    EXPECT_STREQ(CCBPagePVPRankFriends::medalOf(2), "list/icon_440_2.png");
    EXPECT_STREQ(CCBPagePVPRankFriends::medalOf(3), "list/icon_440_3.png");
}

}  // namespace
