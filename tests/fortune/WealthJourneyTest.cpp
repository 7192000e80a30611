// The wealth bowl, the fortune hall's first tab, against the stand-in: a common shake pays coins
// and uses a mark that comes back on the countdown; a VIP shake pays for ingots; the limits and a
// short purse are told before anything is sent.
#include <gtest/gtest.h>

#include "Data/PNUserData.h"
#include "FortuneFixture.h"
#include "Pages/Home/CCBPageHomeLuck.h"
#include "Pages/Home/CCBPageHomeLuckWealth.h"
#include "Popup/CCBPagePopupTip.h"
#include "Units/CCBUnitRadioButton.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/View.h"

namespace {

using Bowl = CCBPageHomeLuckWealth;

// A shake is either common, sent as type 2, or VIP, sent as type 1 after its choice is tapped.
// Tests prepare the bowl through the account before login, or replace a reply whole when they need
// a countdown of a few seconds, and then compare labels, marks and purse.
class WealthJourney : public FortuneFixture {
protected:
    /// The hall opened plainly, on its first tab.
    Bowl* openBowl(int detailsBefore = 0) {
        View::toPage(CCBPageHomeLuck::kPageId);
        player.step(kOpening);
        // The count is a running total, so a test that has already had bowl details passes their
        // number and the wait is for the next one.
        if (!answered("Operator_Bowl", "getDetail", detailsBefore + 1)) return nullptr;
        player.step(5);
        auto* hall = dynamic_cast<CCBPageHomeLuck*>(View::currentPage());
        return hall ? dynamic_cast<Bowl*>(hall->getCurrentSubPage()) : nullptr;
    }
    // Sets the VIP shakes used and the marks hidden. A refill time is stored only when a mark is
    // hidden, and 0 means that none is due. It is written as a 64-bit value because 4102444800
    // does not fit a 32-bit int.
    void shapeBowl(int vipUsed, int hidden) {
        shapeAccount([&](Json::Value& doc) {
            doc["fortune"]["bowl"]["vipUsed"] = vipUsed;
            doc["fortune"]["bowl"]["hidden"] = hidden;
            doc["fortune"]["bowl"]["refillAt"] = hidden > 0 ? Json::Int64(4102444800) : Json::Int64(0);
        });
    }
    static bool markShown(Bowl* bowl, int tag) { return bowl->getChildByTag(tag)->isVisible(); }
    // Labels are looked up by their member name, so the strings in the tests must match the names
    // that the page knows.
    static std::string text(Bowl* bowl, const char* member) { return bowl->label(member)->getString(); }
    bool tapChoice(Bowl* bowl, int tag) { return player.tap(bowl->getItemByTag(tag)); }
};

}  // namespace

TEST_F(WealthJourney, ACommonShakePaysCoinsRocksTheBowlAndUsesAMark) {
    ASSERT_TRUE(login());
    Bowl* bowl = openBowl();
    ASSERT_NE(bowl, nullptr);
    EXPECT_EQ(text(bowl, "leftTimes"), "0/6");
    EXPECT_EQ(text(bowl, "price"), "20");
    EXPECT_EQ(text(bowl, "vipAlert"), bowl->getLangWithFormat("VIP_condition", 5, 6, 7));
    EXPECT_EQ(text(bowl, "count_down_time"), "00:00:00");
    // The five marks have consecutive tags, beginning at the first mark's.
    for (int tag = Bowl::kFirstMarkTag; tag < Bowl::kFirstMarkTag + 5; ++tag) EXPECT_TRUE(markShown(bowl, tag));

    PNUserData* user = PNUserData::getInstance();
    const double coins = user->getcash();
    ASSERT_TRUE(player.tap(bowl->getActionBtn()) && answered("Operator_Bowl", "getAward", 1));
    EXPECT_EQ(lastSent("Operator_Bowl", "getAward")["type"].asString(), "2");
    // A common shake here pays 1000 + 50 * 60 = 4000 coins.
    EXPECT_EQ(user->getcash(), coins + 1000 + 50 * 60);
    // Marks are used from the lowest tag upwards, and the first one used starts the countdown.
    EXPECT_FALSE(markShown(bowl, Bowl::kFirstMarkTag));
    EXPECT_TRUE(bowl->ticking());
    EXPECT_TRUE(bowl->getChildByTag(Bowl::kShakingBowlTag)->isVisible());
    EXPECT_FALSE(bowl->getActionBtn()->getEnabled()) << "nothing is touched while the bowl rocks";
    ASSERT_NE(bowl->getCover(), nullptr);
    EXPECT_TRUE(bowl->getCover()->isVisible());
    // The rocking is over within 100 steps. Tests that shake again wait as long, since the button
    // is disabled until then.
    player.step(100);
    EXPECT_TRUE(bowl->getActionBtn()->getEnabled());
    EXPECT_TRUE(bowl->getChildByTag(Bowl::kRestingBowlTag)->isVisible());
    EXPECT_FALSE(bowl->getChildByTag(Bowl::kShakingBowlTag)->isVisible());
    EXPECT_FALSE(bowl->getCover()->isVisible());
    EXPECT_EQ(account()["fortune"]["bowl"]["hidden"].asInt(), 1);
}

TEST_F(WealthJourney, AVipShakePaysForIngotsAndItsLimitIsTold) {
    // Five of the six VIP shakes are used, so the first tap takes the last one and the second tap
    // meets the limit.
    shapeBowl(5, 0);
    ASSERT_TRUE(login());
    Bowl* bowl = openBowl();
    ASSERT_NE(bowl, nullptr);
    ASSERT_TRUE(tapChoice(bowl, Bowl::kVipChoice));
    PNUserData* user = PNUserData::getInstance();
    const double gold = user->getgold();
    const double coins = user->getcash();
    ASSERT_TRUE(player.tap(bowl->getActionBtn()) && answered("Operator_Bowl", "getAward", 1));
    EXPECT_EQ(lastSent("Operator_Bowl", "getAward")["type"].asString(), "1");
    // The 20 ingots are the price that the label shows.
    EXPECT_EQ(user->getgold(), gold - 20);
    EXPECT_EQ(user->getcash(), coins + 8000);
    EXPECT_EQ(text(bowl, "leftTimes"), "6/6");
    player.step(100);
    ASSERT_TRUE(player.tap(bowl->getActionBtn()));
    player.step(2);
    EXPECT_EQ(promptText(), bowl->getLang("VIP_times_max"));
    // Still the one request from before: the limit is checked on the client.
    EXPECT_EQ(sent("Operator_Bowl", "getAward"), 1);
}

TEST_F(WealthJourney, AShortPurseOpensTheBoxAndAnExactOneShakes) {
    ASSERT_TRUE(login());
    Bowl* bowl = openBowl();
    ASSERT_NE(bowl, nullptr);
    ASSERT_TRUE(tapChoice(bowl, Bowl::kVipChoice));
    PNUserData* user = PNUserData::getInstance();
    // One ingot below the price of 20. It is set after the page is open, so the purse is compared
    // at the moment of the tap and not when the page loads.
    user->setgold(19);
    user->setFirstPay(true);
    ASSERT_TRUE(player.tap(bowl->getActionBtn()));
    player.step(30);
    auto* box = dynamic_cast<CCBPagePopupTip*>(player.topScreen());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleLabel()->getString(), Lang::getString("711", "no_gold_title"));
    EXPECT_EQ(sent("Operator_Bowl", "getAward"), 0);
    ASSERT_NE(box->getBtn(), nullptr);
    EXPECT_EQ(box->getBtn()->getTag(), Bowl::kTopUpPage) << "the box leads to the top-up page";
}

TEST_F(WealthJourney, ExactIngotsAreEnoughForTheVipShake) {
    ASSERT_TRUE(login());
    Bowl* bowl = openBowl();
    ASSERT_NE(bowl, nullptr);
    ASSERT_TRUE(tapChoice(bowl, Bowl::kVipChoice));
    // The other side of the same limit: 19 opens the box, 20 is enough and leaves 0.
    PNUserData::getInstance()->setgold(20);
    ASSERT_TRUE(player.tap(bowl->getActionBtn()) && answered("Operator_Bowl", "getAward", 1));
    EXPECT_EQ(PNUserData::getInstance()->getgold(), 0);
}

TEST_F(WealthJourney, UsedUpMarksAreRefusedAndComeBackOnTheCountdown) {
    ASSERT_TRUE(login());
    ASSERT_TRUE(standIn.replace(
        "Operator_Bowl", "getDetail",
        R"({"code":2001,"ts":1,"Operator_Bowl":{"getDetail":{"data":{"mcash":20,"number":0,"maxNumber":6,"nextNum":7,)"
        R"("info":{"leftTime":2,"number":3,"maxNumber":3,"intervalTime":600}}}}})"));
    Bowl* bowl = openBowl();
    ASSERT_NE(bowl, nullptr);
    // The reply says 3 marks used out of 3, which hides tags 10, 11 and 12.
    for (int tag : {10, 11, 12}) EXPECT_FALSE(markShown(bowl, tag)) << tag;
    ASSERT_TRUE(player.tap(bowl->getActionBtn()));
    player.step(2);
    EXPECT_EQ(promptText(), bowl->getLang("common_times_max"));
    EXPECT_EQ(sent("Operator_Bowl", "getAward"), 0);
    // Two seconds and a little more, enough for the countdown to run out once and start again.
    player.step(60 * 2 + 20);
    EXPECT_TRUE(markShown(bowl, 12)) << "the highest used mark comes back";
    EXPECT_FALSE(markShown(bowl, 11));
    // Marks come back in the reverse order of their use: with three hidden, tag 12 returns first
    // and two stay hidden.
    EXPECT_EQ(bowl->info().hiddenMarks, 2);
    // It restarts at 600, and up to two ticks may have passed by now.
    EXPECT_GE(bowl->info().leftTime, 598) << "the countdown restarts at the interval";
}

TEST_F(WealthJourney, TheLastMarkStopsTheCountdownAndAReplyWithoutCoinsDoesNotRock) {
    // At this level the text beside the bowl changes from the condition for the next level to the
    // rank reached.
    shapeAccount([](Json::Value& doc) { doc["userInfo"]["vipLevel"] = 10; });
    ASSERT_TRUE(login());
    ASSERT_TRUE(standIn.replace(
        "Operator_Bowl", "getDetail",
        R"({"code":2001,"ts":1,"Operator_Bowl":{"getDetail":{"data":{"mcash":20,"number":0,"maxNumber":11,"nextNum":12,)"
        R"("info":{"leftTime":1,"number":1,"maxNumber":5,"intervalTime":600}}}}})"));
    Bowl* bowl = openBowl();
    ASSERT_NE(bowl, nullptr);
    EXPECT_EQ(text(bowl, "vipAlert"), bowl->getLangWithFormat("VIP_rank", 10));
    // The reply hides a single mark with 1 second left, so this wait brings it back.
    player.step(60 + 20);
    EXPECT_TRUE(markShown(bowl, 10));
    // With no mark hidden there is nothing left to wait for, so the countdown ends at zero and
    // does not restart at 600.
    EXPECT_FALSE(bowl->ticking());
    EXPECT_EQ(text(bowl, "count_down_time"), "00:00:00");

    ASSERT_TRUE(standIn.replace(
        "Operator_Bowl", "getAward",
        R"({"code":2001,"ts":1,"Operator_Bowl":{"getAward":{"data":{"mcash":20,"number":0,"maxNumber":11,"nextNum":12,)"
        R"("info":{"leftTime":0,"number":0,"maxNumber":5,"intervalTime":600},"userInfo":{}}}}})"));
    // The replaced award carries an empty userInfo. The rocking depends on coins in the reply, so
    // here the button must stay enabled right after the answer.
    ASSERT_TRUE(player.tap(bowl->getActionBtn()) && answered("Operator_Bowl", "getAward", 1));
    player.step(2);
    EXPECT_TRUE(bowl->getActionBtn()->getEnabled());
    EXPECT_FALSE(bowl->getChildByTag(Bowl::kShakingBowlTag)->isVisible());
    // The cover is made only when the bowl first rocks, so on a page that never rocked it is null
    // and not merely hidden.
    EXPECT_EQ(bowl->getCover(), nullptr);
}

TEST_F(WealthJourney, ARepeatedReplyRedrawsTheMarksAndKeepsOneCountdown) {
    ASSERT_TRUE(login());
    Bowl* bowl = openBowl();
    ASSERT_NE(bowl, nullptr);
    ASSERT_TRUE(player.tap(bowl->getActionBtn()) && answered("Operator_Bowl", "getAward", 1));
    player.step(100);
    ASSERT_FALSE(markShown(bowl, Bowl::kFirstMarkTag));
    // The countdown has to be running before the second reply arrives; otherwise the test could
    // not tell whether that reply adds another one.
    ASSERT_TRUE(bowl->ticking());

    // Back from the background, the stand-in has refilled the mark and counts down another.
    ASSERT_TRUE(standIn.replace(
        "Operator_Bowl", "getDetail",
        R"({"code":2001,"ts":1,"Operator_Bowl":{"getDetail":{"data":{"mcash":20,"number":0,"maxNumber":6,"nextNum":7,)"
        R"("info":{"leftTime":10,"number":0,"maxNumber":5,"intervalTime":600}}}}})"));
    // The event makes the open page ask for its details again, which is why a second getDetail is
    // awaited without the page being reopened.
    Event::post("netReload");
    ASSERT_TRUE(answered("Operator_Bowl", "getDetail", 2));
    player.step(2);
    // The shake hid the first mark, and the new reply says that 0 are used, so marks must be shown
    // again as well as hidden.
    for (int tag = Bowl::kFirstMarkTag; tag < Bowl::kFirstMarkTag + 5; ++tag)
        EXPECT_TRUE(markShown(bowl, tag)) << "mark " << tag << " follows the latest reply";
    // Read after the reply has been applied, so the drop is measured within the new countdown
    // alone.
    const int left = bowl->info().leftTime;
    player.step(60 * 3);
    // Three seconds take away 3; a second countdown beside the first would take away 6.
    EXPECT_EQ(bowl->info().leftTime, left - 3) << "one second a second, not one per reply";
}
