// The rules under the first hour's pages, on the real game without a server: what a draw's
// reply does to the stores and the guide, where the calendar puts a day and how a short calendar
// draws, and the player card's countdown texts.
#include <gtest/gtest.h>

#include "Data/CallCardsModel.h"
#include "Data/DailyRewardsModel.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "LogGuard.h"
#include "Pages/Market/CCBPageMarketCallCard.h"
#include "Player.h"
#include "Popup/CCBPagePopupDailyReward.h"
#include "Popup/CCBPagePopupDailyRewardDetail.h"
#include "Popup/CCBPagePopupUser.h"
#include "Tutorial/TutorialManager.h"
#include "frame/CalculateTime.h"
#include "frame/Event.h"
#include "frame/JsonUtil.h"
#include "frame/View.h"

namespace {

// The first draw test sets the guide to this index, and there one reply raises both recruiting
// events once. At 200, set later in that test, the market event stays silent.
constexpr int kGuideRunning = 112;
constexpr int kGrandHero = 4401;

/// Counts the guide's two recruiting events.
class GuideEars : public engine::Ref {
public:
    // Registers this object itself as the listener, so the destructor has to remove it, or an
    // event raised after the test would call into a freed object.
    GuideEars() {
        Event::add(this, &GuideEars::market, "tutorialMarketComplete");
        Event::add(this, &GuideEars::recruit, "tutorialRecruitComplete");
    }
    ~GuideEars() override { Event::remove(this); }
    void market(engine::Ref*) { ++markets; }
    void recruit(engine::Ref*) { ++recruits; }
    int markets = 0;
    int recruits = 0;
};

class RecruitRules : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(player.start()); }
    void TearDown() override { game_test::Player::stopActions(); }
    // The type is set before the page opens, and five frames pass before the page is looked up.
    // The cast gives null when some other page is up, so the caller has to check the result.
    CCBPageMarketCallCard* drawPage() {
        CallCardsModel::getInstance()->settype(1);
        View::toPage(CCBPageMarketCallCard::kPageId);
        player.step(5);
        return dynamic_cast<CCBPageMarketCallCard*>(View::currentPage());
    }
    // Text that does not parse becomes a null value instead of an error, so a slip in a test's
    // JSON shows up only as a failed expectation further on.
    static Json::Value parse(const std::string& text) { return JsonUtil::parse(text).value_or(Json::Value()); }
    /// A calendar of the given days, each giving coins, and day 25 a hero.
    static void fillCalendar(std::initializer_list<int> days, int signedDays) {
        Json::Value reply;
        reply["loginDays"] = signedDays;
        // Entries keep the order of the list given, whatever their day numbers. The tests rely on
        // this to put day 25 first, or an unknown day among the known ones.
        for (int day : days) {
            Json::Value entry;
            entry["id"] = day;
            entry["confId"] = day == CCBPagePopupDailyRewardDetail::kGrandDay ? kGrandHero : 2;
            entry["number"] = 100;
            reply["config"].append(entry);
        }
        DailyRewardsModel::getInstance()->parse(JsonView(reply));
    }
    game_test::Player player;
};

}  // namespace

// The handler is called directly with hand-made replies, so no request is involved and each code
// and body can be chosen freely.
TEST_F(RecruitRules, ADrawsRepliesCreditEachSoulNamedAndAnEmptyOneStillTellsTheGuide) {
    PNUserData* user = PNUserData::getInstance();
    user->setgold(500);
    user->setGoldSprite(1);
    user->setPurpleSprite(2);
    TutorialManager::getInstance()->setTotalStepIndex(kGuideRunning);
    CCBPageMarketCallCard* page = drawPage();
    ASSERT_NE(page, nullptr);
    // The listener is made after the page has opened, so its counts start from zero at the first
    // reply. The RefPtr keeps it alive to the end of the test.
    engine::RefPtr<GuideEars> ears(engine::makeWith<GuideEars>());

    // The amounts are changes, not totals: 500 - 90 = 410 gold, 1 + 3 = 4 gold souls and 2 + 4 = 6
    // purple souls. The empty hero list checks that the souls do not depend on a hero being won.
    const Json::Value empty =
        parse(R"({"userInfo":{"mcash":-90},"heroInfo":[],"delta":{"goldSoul":3,"purpleSoul":4}})");
    page->Market_Lottery_getAwardHandler(2001, JsonView(empty));
    EXPECT_EQ(user->getgold(), 410);
    EXPECT_EQ(user->getGoldSprite(), 4) << "both souls named are credited";
    EXPECT_EQ(user->getPurpleSprite(), 6);
    EXPECT_EQ(page->getMovie(), nullptr) << "nothing won, nothing shown";
    EXPECT_EQ(ears->markets, 1);
    EXPECT_EQ(ears->recruits, 1);

    // The refused reply carries the same -90 on purpose: a handler that overlooked the code would
    // bring the purse down to 320.
    const Json::Value refused = parse(R"({"userInfo":{"mcash":-90}})");
    testing_support::LogGuard::clear();
    page->Market_Lottery_getAwardHandler(1018, JsonView(refused));
    player.step(2);
    EXPECT_EQ(user->getgold(), 410) << "a refusal changes nothing";

    TutorialManager::getInstance()->setTotalStepIndex(200);
    // The temporary value lives until the end of this full expression, so the view on it stays
    // valid for the whole call.
    page->Market_Lottery_getAwardHandler(2001, JsonView(parse(R"({"heroInfo":[]})")));
    // The count runs over the whole test, so a 1 here also shows that the refusal before it raised
    // no market event.
    EXPECT_EQ(ears->markets, 1) << "a finished guide hears nothing";
}

TEST_F(RecruitRules, TheSinglePricesAreFixedInTheGame) {
    struct Case {
        int kind, price;
    };
    // Kinds 3 and 4 share a price, and kind 5 costs nothing. The kind is printed on failure,
    // because the loop hides which case it was.
    for (const Case& c : {Case{1, 10}, Case{2, 100}, Case{3, 300}, Case{4, 300}, Case{5, 0}})
        EXPECT_EQ(CCBPageMarketCallCard::onePrice(c.kind), c.price) << c.kind;
}

// The seven entries cover the edges: day 3 gives nothing, so six pictures remain, and 30 signed
// days exceed the list, so the stamps stop at seven.
TEST_F(RecruitRules, TheCalendarPlacesDaysOnFiveColumnsAndDrawsAShortMonth) {
    auto* calendar = dynamic_cast<CCBPagePopupDailyReward*>(View::popup(CCBPagePopupDailyReward::kPageId));
    ASSERT_NE(calendar, nullptr);
    // The calendar's own request has no server here; the model's fill draws it.
    DailyRewardsModel::getInstance()->parse(JsonView(parse(
        R"({"loginDays":30,"config":[{"id":1,"confId":2,"number":100},{"id":2,"confId":3,"number":5},
            {"id":3,"confId":0,"number":0},{"id":4,"confId":1101,"number":1},{"id":5,"confId":2,"number":9},
            {"id":6,"confId":2,"number":9},{"id":7,"confId":4401,"number":1}]})")));
    player.step(30);
    EXPECT_EQ(calendar->pictureCount(), 6) << "a day that gives nothing has no picture";
    EXPECT_EQ(calendar->stampCount(), 7) << "a short calendar stamps the days it has";
    // Cells fill row by row. Counted from zero, day 7 is index 6, and 6 % 5 = 1 with 6 / 5 = 1 put
    // it in the second column of the second row.
    const engine::Vec2 first = calendar->cellOf(1);
    const engine::Vec2 second = calendar->cellOf(2);
    const engine::Vec2 sixth = calendar->cellOf(6);
    const engine::Vec2 seventh = calendar->cellOf(7);
    EXPECT_FLOAT_EQ(seventh.x, second.x) << "day 7 is in the second column";
    EXPECT_FLOAT_EQ(seventh.y, sixth.y) << "and on the second row";
    // Heights grow upwards here, so a lower row has the smaller y.
    EXPECT_LT(sixth.y, first.y);
}

TEST_F(RecruitRules, TheCalendarLeavesOutDaysItHasNoCellFor) {
    auto* calendar = dynamic_cast<CCBPagePopupDailyReward*>(View::popup(CCBPagePopupDailyReward::kPageId));
    ASSERT_NE(calendar, nullptr);
    // Both messages are announced before the fill that brings them about.
    testing_support::LogGuard::expect("unknown day 0");
    testing_support::LogGuard::expect("unknown day 26");
    // The signed days count entries, not day numbers: the first four are 0, 1, 2 and 26. Day 3
    // stands fifth, so it gets a picture but no stamp.
    fillCalendar({0, 1, 2, 26, 3}, 4);
    player.step(30);
    EXPECT_EQ(calendar->pictureCount(), 3) << "days 0 and 26 have no cell";
    EXPECT_EQ(calendar->stampCount(), 2) << "of the first four entries, days 1 and 2 are stamped";
}

TEST_F(RecruitRules, TheListShowsTheGrandRewardOnlyWhenDay25IsThereAndRedrawsOnEachFill) {
    auto* list = dynamic_cast<CCBPagePopupDailyRewardDetail*>(View::popup(CCBPagePopupDailyRewardDetail::kPageId));
    ASSERT_NE(list, nullptr);
    // Both nodes are looked up once and checked again after the second fill, so a redraw must keep
    // them and change only their visibility.
    engine::Node* card = player.find("awardCard");
    engine::Node* caption = player.find("awardLabel");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(caption, nullptr);
    fillCalendar({1, 2, 3}, 1);
    player.step(10);
    EXPECT_EQ(list->getRows().size(), 3u);
    EXPECT_FALSE(card->isVisible()) << "a short calendar has no grand reward to show";
    EXPECT_FALSE(caption->isVisible());
    EXPECT_FALSE(list->getChildByTag(CCBPagePopupDailyRewardDetail::kShownTag)->isVisible());

    // The grand reward is the entry of day 25, wherever it stands in the list.
    fillCalendar({25, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, 1);
    player.step(10);
    // Rows added to the old ones instead of replacing them would make 3 + 25 = 28.
    EXPECT_EQ(list->getRows().size(), 25u) << "a later fill draws the list again";
    EXPECT_TRUE(card->isVisible());
    EXPECT_TRUE(caption->isVisible());
}

// The time to full is the time to the next point plus one interval for each point after it. With 3
// of 10, that is 10 + 6 * 300 = 1810 seconds, or 00:30:10. With 9 of 10 the next point is the
// last, so both texts agree, and a full value gives zero.
TEST_F(RecruitRules, TheCardCountsDownToTheNextPointAndToFull) {
    struct Case {
        int value, maximum, interval, toNext;
        const char* next;
        const char* full;
    };
    for (const Case& c : {Case{9, 10, 300, 125, "00:02:05", "00:02:05"}, Case{3, 10, 300, 10, "00:00:10", "00:30:10"},
                          Case{10, 10, 300, 0, "00:00:00", "00:00:00"}}) {
        EXPECT_EQ(calculateTime(c.toNext), c.next);
        EXPECT_EQ(calculateTime(CCBPagePopupUser::secondsToFull(c.value, c.maximum, c.interval, c.toNext)), c.full);
    }
}
