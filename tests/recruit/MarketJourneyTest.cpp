// Recruiting as a player meets it: the market from the menu bar, a kind chosen from the list, a
// free single draw, a ten-fold draw stepped through card by card, a draw the server refuses, and
// the way back to the list even when its detail is refused, the list's rows and countdowns, and
// the checks made before a draw is sent. The heroes and ingots of the stores and of the
// stand-in's account agree after each.
#include <gtest/gtest.h>

#include "Conf/HeroConfig.h"
#include "Data/CallCardsModel.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "Data/VipPackModel.h"
#include "List/CCBListContainer.h"
#include "Pages/Market/CCBPageMarket.h"
#include "Pages/Market/CCBPageMarketCallCard.h"
#include "Pages/Market/CCBPageMarketCard.h"
#include "Pages/Market/CallHeroItemRenderer.h"
#include "Panels/CCBMenuPanel.h"
#include "Popup/CCBPagePopupTip.h"
#include "RecruitFixture.h"
#include "engine/LabelAtlas.h"
#include "frame/JsonUtil.h"
#include "frame/Lang.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"

namespace {

// The lowest level at which the ten-fold button shows, as the cases for VIP 6 and 7 check. It is
// every test's level at login.
constexpr int kTenVip = 7;
constexpr int kHeroLimit = 50;
constexpr int kSecond = 61;  // frames: a little over one tick

class MarketJourney : public RecruitFixture {
protected:
    // The VIP level is written to the account before login, so the client starts with it. The rows
    // depend on a reply, hence the wait for all three before a test taps one.
    void SetUp() override {
        Json::Value patch;
        patch["userInfo"]["vipLevel"] = kTenVip;
        ASSERT_FALSE(standIn.editAccount("veteran", patch).isNull());
        login("veteran");
        ASSERT_TRUE(player.tap(View::menuPanel()->getPageBtn(CCBPageMarket::kPageId)));
        ASSERT_TRUE(player.waitForPage(CCBPageMarket::kPageId));
        ASSERT_TRUE(player.waitUntil([] { return rows().size() == 3; }, kReplyWait, "the recruiting rows"));
        player.step(30);
    }
    static CCBPageMarketCard* list() { return dynamic_cast<CCBPageMarketCard*>(View::getSubPage()); }
    // Gives an empty list while another page is shown, so it can serve as a polling condition
    // during page changes. The pointers are borrowed from the list container and are looked up
    // afresh on each call.
    static std::vector<CCBListItem*> rows() {
        std::vector<CCBListItem*> out;
        if (!list() || !list()->getListContainer()) return out;
        for (const auto& node : list()->getListContainer()->getItems())
            if (auto* r = dynamic_cast<CCBListItem*>(node.get())) out.push_back(r);
        return out;
    }
    static CCBPageMarketCallCard* drawPage() { return dynamic_cast<CCBPageMarketCallCard*>(View::currentPage()); }
    bool chooseFirstKind() {
        if (!player.tap(rows()[0]->getBtn())) return false;
        if (!player.waitForPage(CCBPageMarketCallCard::kPageId)) return false;
        player.step(30);
        return true;
    }
    static int heroCount() { return static_cast<int>(PNAllHeroData::getInstance()->getAllHeros(5, 1).size()); }
    void expectHeroesAgree() { EXPECT_EQ(heroCount(), static_cast<int>(account()["heroes"].size())); }
    /// Taps through the presentation, one card at a time; the number of cards seen.
    int stepThroughCards() {
        if (!player.waitUntil([] { return movie() && movie()->isComplete(); }, kReplyWait, "the draw's movie"))
            return 0;
        // The first card is already up once the movie is complete, so counting starts at 1.
        int seen = 1;
        // A tap either brings the next card or closes the movie, and only a next card adds to the
        // count: ten cards take ten taps and count 1 + 9. The limit of 20 ends the loop if the
        // movie stays open, with a number that no caller expects.
        while (movie() && seen < 20) {
            player.tap(movie()->getSceneCover());
            player.step(20);
            if (movie()) ++seen;
        }
        return seen;
    }
};

}  // namespace

// Three draws share one page, and all sums are measured from the figures read before the first:
// heroes go up by 1, then by 10, and ingots fall by 0, then by 90. The refused draw must leave
// both where they are.
TEST_F(MarketJourney, AFreeSingleDrawThenATenfoldDrawThenARefusal) {
    ASSERT_TRUE(chooseFirstKind());
    EXPECT_EQ(drawPage()->getChildByTag(CCBPageMarketCallCard::kDrawBtnTag), player.find("callOne"))
        << "the guide's draw button is child 40";
    const double gold = PNUserData::getInstance()->getgold();
    const int heroes = heroCount();

    ASSERT_TRUE(player.tap("callOne"));
    ASSERT_TRUE(waitForSent("Market_Lottery", "getAward", 1));
    ASSERT_TRUE(player.waitUntil([] { return movie() && movie()->isComplete(); }, kReplyWait, "the draw's movie"));
    // at throws on an empty list, which fails the test, and the config is checked for null before
    // its name is read.
    const HeroConfig* drawn = HeroConfig::getByTag(drawPage()->getRewards().at(0));
    ASSERT_NE(drawn, nullptr);
    ASSERT_FALSE(drawn->getName().empty());
    EXPECT_EQ(movie()->getLabel()->getString(), Lang::getString("common", "receive") + " " + drawn->getName() + " x 1")
        << "the caption names the hero drawn";
    EXPECT_EQ(stepThroughCards(), 1);
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold) << "the first draw of the kind is free";
    EXPECT_EQ(heroCount(), heroes + 1);
    EXPECT_GT(drawPage()->getCountdown(), 0) << "the next free draw is counted down";
    expectPursesAgree();
    expectHeroesAgree();

    ASSERT_TRUE(player.tap("callTen"));
    ASSERT_TRUE(waitForSent("Market_Lottery", "getAward", 2));
    // Ten and not eleven: the new rewards replace the one from the single draw.
    EXPECT_EQ(drawPage()->getRewards().size(), 10u);
    EXPECT_EQ(stepThroughCards(), 10);
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold - 90);
    EXPECT_EQ(heroCount(), heroes + 11);
    expectPursesAgree();
    expectHeroesAgree();

    // The next free draw is still being counted down, so a charge made before the server agrees
    // would show in the ingots here.
    standIn.replace("Market_Lottery", "getAward", kRefusal);
    ASSERT_TRUE(player.tap("callOne"));
    ASSERT_TRUE(waitForSent("Market_Lottery", "getAward", 3));
    EXPECT_EQ(movie(), nullptr) << "a refused draw shows nothing";
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold - 90);
    EXPECT_EQ(heroCount(), heroes + 11);
    expectPursesAgree();
    expectHeroesAgree();
}

// The market has already asked for its detail once on opening, so the request on return is number
// 2 and meets the refusal. The refusal names no kinds, so the three rows must outlive it.
TEST_F(MarketJourney, TheListComesBackOnReturnEvenWhenItsDetailIsRefused) {
    ASSERT_TRUE(chooseFirstKind());
    standIn.replace("Market_Lottery", "getDetail", kRefusal);
    ASSERT_TRUE(player.tap("leftBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageMarket::kPageId));
    ASSERT_TRUE(waitForSent("Market_Lottery", "getDetail", 2));
    ASSERT_EQ(rows().size(), 3u);
    for (CCBListItem* row : rows()) EXPECT_TRUE(row->isVisible());
    player.step(150);  // the refusal's prompt goes
    ASSERT_TRUE(player.tap(rows()[1]->getBtn())) << "the rows take taps again";
    EXPECT_TRUE(player.waitForPage(CCBPageMarketCallCard::kPageId));
}

// Five ingots are fewer than the 90 that a ten-fold draw costs. Only the client's purse is
// changed, so the client must stop the draw without asking the server.
TEST_F(MarketJourney, TooFewIngotsOpenTheNoGoldBoxAndSendNothing) {
    PNUserData::getInstance()->setgold(5);
    ASSERT_TRUE(chooseFirstKind());
    ASSERT_TRUE(player.tap("callTen"));
    player.step(kOpening);
    EXPECT_NE(PopupManager::getInstance()->getCurrentPopup(), nullptr);
    EXPECT_EQ(sent("Market_Lottery", "getAward"), 0);
}

// In these cases the number of rows equals the highest kind named, not the count of names: 1, 2, 3
// and 5 give five rows, one of them for the unnamed kind 4. The last case goes from five rows to
// four, so a surplus row must go.
TEST_F(MarketJourney, TheRowsFollowTheKindsTheDetailNames) {
    struct Case {
        const char* reply;
        int rows;
    };
    for (const Case& c : {Case{R"({"lotteryInfo":{"1":{"leftTime":5},"2":{"leftTime":0},"3":{"leftTime":0}}})", 3},
                          Case{R"({"lotteryInfo":{"1":{"leftTime":5},"2":{},"3":{},"5":{"leftTime":90000}}})", 5},
                          Case{R"({"lotteryInfo":{"1":{},"2":{},"3":{},"4":{"leftTime":7200}}})", 4}}) {
        // Calls the handler directly, with no request behind it. Text that fails to parse becomes
        // a null value, and the temporary lives until the statement ends, so it outlasts the call.
        list()->Market_Lottery_getDetailHandler(2001, JsonView(JsonUtil::parse(c.reply).value_or(Json::Value())));
        player.step(30);
        EXPECT_EQ(rows().size(), static_cast<std::size_t>(c.rows)) << c.reply;
        if (c.rows == 5) {
            EXPECT_EQ(list()->getCountdown(4), 0) << "a kind not named keeps its countdown";
        }
    }
}

TEST_F(MarketJourney, AFinalSecondShowsZeroThenFreeATickLater) {
    list()->Market_Lottery_getDetailHandler(
        2001, JsonView(JsonUtil::parse(R"({"lotteryInfo":{"1":{"leftTime":2},"2":{},"3":{}}})").value()));
    // Looked up afresh for each check. It gives null for an empty list, which the wait tests
    // before any check reads the row.
    auto row = [] { return rows().empty() ? nullptr : rows()[0]; };
    ASSERT_TRUE(player.waitUntil([&] { return row() && list()->getCountdown(1) == 0; }, 4 * kSecond, "0 left"));
    EXPECT_NE(dynamic_cast<engine::LabelAtlas*>(row()->getChildByTag(CallHeroItemRenderer::kTimeTag)), nullptr)
        << "the last second counts down to a time of 0";
    EXPECT_NE(row()->getChildByTag(CallHeroItemRenderer::kNextFreeTag), nullptr);
    player.step(kSecond);
    // One tag holds a LabelAtlas while time is counted and another kind of node once the draw is
    // free. The cast tells them apart, and the next check makes sure that a node is there at all.
    EXPECT_EQ(dynamic_cast<engine::LabelAtlas*>(row()->getChildByTag(CallHeroItemRenderer::kTimeTag)), nullptr)
        << "one tick later the row says free";
    EXPECT_NE(row()->getChildByTag(CallHeroItemRenderer::kTimeTag), nullptr);
    EXPECT_EQ(row()->getChildByTag(CallHeroItemRenderer::kNextFreeTag), nullptr);
}

TEST_F(MarketJourney, TheTenButtonNeedsVipSevenAndEveryDrawNeedsHeroRoom) {
    // On the first call no draw page is open, so the way back is skipped. Later calls leave the
    // page and open it again, so the button is judged on a page opened at the new VIP level.
    auto reopen = [&] {
        if (drawPage()) {
            ASSERT_TRUE(player.tap("leftBtn"));
            ASSERT_TRUE(player.waitForPage(CCBPageMarket::kPageId));
            ASSERT_TRUE(player.waitUntil([] { return rows().size() == 3; }, kReplyWait, "the rows again"));
            player.step(30);
        }
        ASSERT_TRUE(chooseFirstKind());
    };
    // Level 7 comes last, so the ten-fold button is visible for the hero-room cases that follow.
    for (const auto& [vip, shown] : {std::pair{6, false}, {7, true}}) {
        PNUserData::getInstance()->setVipLevel(vip);
        reopen();
        EXPECT_EQ(player.find("callTen")->isVisible(), shown) << "VIP " << vip;
    }
    // The room is counted from the heroes the stores hold; each case tops them up to its count.
    struct Case {
        int heroes;
        const char* button;
        bool sent;
    };
    VipPackModel::getInstance()->setMaxBagCardNum(kHeroLimit);
    int extra = 0;
    // The counts rise because heroes are added and never removed. With room for 50, 40 + 10 = 50
    // fits and 41 + 10 = 51 does not; 49 + 1 fits and 50 + 1 does not.
    for (const Case& c : {Case{40, "callTen", true}, Case{41, "callTen", false}, Case{49, "callOne", true},
                          Case{50, "callOne", false}}) {
        ASSERT_LE(heroCount(), c.heroes);
        while (heroCount() < c.heroes) {
            Json::Value hero;
            // extra runs on across the cases, so each added hero has its own hId. They go only
            // into the client's store, which is why this test does not compare heroes with the
            // account.
            hero["hId"] = 900000 + extra++;
            hero["confId"] = 4101;
            hero["level"] = 1;
            PNAllHeroData::getInstance()->addOneHeroByJson(JsonView(hero));
        }
        const int before = sent("Market_Lottery", "getAward");
        standIn.replace("Market_Lottery", "getAward", kRefusal);  // a sent draw changes nothing here
        ASSERT_TRUE(player.tap(c.button));
        // A fixed run of frames, because a draw that is held back gives nothing to wait for.
        player.step(kReplyWait / 2);
        EXPECT_EQ(sent("Market_Lottery", "getAward"), before + (c.sent ? 1 : 0)) << c.heroes << " " << c.button;
        auto* box = popup<CCBPagePopupTip>();
        EXPECT_EQ(box != nullptr, !c.sent) << "the hero-full box, at " << c.heroes;
        if (box) {
            box->closePopup();
            player.step(kOpening);
        }
        player.step(150);  // the refusal's prompt goes
    }
}
