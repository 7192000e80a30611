// The luck cat, a tab of the fortune hall, against the stand-in: a use pays its price at once and
// its gain when the show is confirmed, exactly once, also when the tab is left first; a refusal
// changes nothing; the last use leaves the hall; a repeated detail keeps one ticker.
#include <gtest/gtest.h>

#include "Data/LuckCatModel.h"
#include "Data/PNUserData.h"
#include "FortuneFixture.h"
#include "Pages/Home/CCBPageHomeLuck.h"
#include "Pages/Home/CCBPageHomeLuckCat.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"

namespace {

using Cat = CCBPageHomeLuckCat;

class LuckCatJourney : public FortuneFixture {
protected:
    /// The hall opened plainly, then its luck cat tab tapped.
    Cat* openCat() {
        // The hall's own detail must be answered before its tabs are tapped, and hall must be set
        // before tapTab runs. Any step that fails gives null, which the tests assert on.
        View::toPage(CCBPageHomeLuck::kPageId);
        player.step(kOpening);
        if (!answered("Operator", "getDetail", 1)) return nullptr;
        player.step(5);
        hall = dynamic_cast<CCBPageHomeLuck*>(View::currentPage());
        if (!hall || !tapTab(Cat::kPageId)) return nullptr;
        if (!answered("Operator_LuckyCat", "getDetail", 1)) return nullptr;
        player.step(5);
        return dynamic_cast<Cat*>(hall->getCurrentSubPage());
    }
    // Needs hall to be set. The opening steps run before the return, so the new tab is in place
    // when the caller goes on; a missing tab records a failure without ending the test.
    bool tapTab(int id) {
        for (const auto& item : hall->getNaviBar()->getItems())
            if (item->getTag() == id) {
                const bool tapped = player.tap(item.get());
                player.step(kOpening);
                return tapped;
            }
        ADD_FAILURE() << "no tab " << id;
        return false;
    }
    // usesBefore counts the getAward requests already made in this test, not the uses in the
    // account. A refused request counts too, while an account shaped to four uses still starts
    // from 0.
    bool use(Cat* cat, int usesBefore) {
        return player.tap(cat->getBowl()) && answered("Operator_LuckyCat", "getAward", usesBefore + 1);
    }
    static double gold() { return PNUserData::getInstance()->getgold(); }
    double storedGold() const { return account()["userInfo"]["mcash"].asDouble(); }
    static std::string text(Cat* cat, const char* member) { return cat->label(member)->getString(); }
    // Call this before login, so that the client loads the changed count.
    void shapeUses(int used) {
        shapeAccount([&](Json::Value& doc) { doc["luckyCat"]["used"] = used; });
    }
    /// Labels of the ticker now moving over the page.
    static int movingTickers(Cat* cat) {
        // Counts the visible labels beside the moving one whose text is one of the model's
        // messages. A second ticker in the same parent would raise the count to 2; without a
        // moving label, or with one that has no parent, the result is 0.
        int n = 0;
        const auto& lines = LuckCatModel::getInstance()->messages;
        const engine::Label* moving = cat->getBroadcast()->movingLabel();
        if (!moving || !moving->getParent()) return 0;
        for (engine::Node* child : moving->getParent()->getChildren())
            if (auto* l = dynamic_cast<engine::Label*>(child); l && l->isVisible())
                n += std::find(lines.begin(), lines.end(), l->getString()) != lines.end();
        return n;
    }

    // Null until openCat has found the hall.
    CCBPageHomeLuck* hall = nullptr;
};

}  // namespace

TEST_F(LuckCatJourney, AUsePaysItsPriceAtOnceAndItsGainOnceWhenTheShowIsConfirmed) {
    ASSERT_TRUE(login());
    Cat* cat = openCat();
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(text(cat, "goldnum"), "20");
    EXPECT_EQ(text(cat, "lucktime"), "0");
    EXPECT_EQ(text(cat, "luckmaxtime"), "5");
    EXPECT_EQ(text(cat, "lucktip"), Lang::getStringWithFormat(Cat::kBundle, "luck_tip5", 7));
    EXPECT_EQ(text(cat, "lefttime"), cat->getLangWithFormat("left_time", 3, 5, 20, 15));
    EXPECT_TRUE(cat->label("lefttime")->isVisible());
    // At about sixty steps a second, 130 steps take two whole seconds off the countdown: 278415
    // becomes 278413.
    player.step(130);
    EXPECT_EQ(cat->getLeftSeconds(), 3 * 86400 + 5 * 3600 + 20 * 60 + 15 - 2) << "the countdown runs each second";

    const double before = gold();
    ASSERT_TRUE(use(cat, 0));
    EXPECT_EQ(gold(), before - 20) << "the price goes with the reply";
    EXPECT_EQ(text(cat, "lucktime"), "1");
    EXPECT_EQ(text(cat, "goldnum"), "50");
    EXPECT_EQ(cat->getData()["delta"]["addMcash"].asInt(), 30);
    ASSERT_TRUE(player.waitUntil([&] { return cat->getMovie() != nullptr; }, kReplyWait, "the gain's show"));
    EXPECT_EQ(gold(), before - 20) << "the gain waits for the player";
    // A weak pointer does not keep the show alive, so it can prove that closing releases it.
    engine::WeakPtr<ReceiveMovie> movie(cat->getMovie());
    closeMovies();
    // The price of 20 is gone and the gain of 30 is now added: -20 + 30 = +10.
    EXPECT_EQ(gold(), before + 10);
    EXPECT_EQ(cat->getMovie(), nullptr);
    EXPECT_EQ(movie.get(), nullptr) << "the show is gone";
    // Calls the confirm handler directly once more, now that there is no show left to tap.
    cat->receiveMovie_btnSelector(nullptr);
    EXPECT_EQ(gold(), before + 10) << "a second tap pays nothing more";
    EXPECT_EQ(gold(), storedGold());
    EXPECT_EQ(account()["luckyCat"]["used"].asInt(), 1);
}

TEST_F(LuckCatJourney, ARefusedUseChangesNothingAndTheNextOneGoesThrough) {
    ASSERT_TRUE(login());
    Cat* cat = openCat();
    ASSERT_NE(cat, nullptr);
    const double before = gold();
    // Must be set before the tap, as it applies to the next getAward.
    refuseNext("Operator_LuckyCat", "getAward");
    ASSERT_TRUE(use(cat, 0));
    player.step(10);
    EXPECT_FALSE(promptText().empty()) << "the refusal is told";
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(text(cat, "lucktime"), "0");
    EXPECT_EQ(cat->getMovie(), nullptr);
    EXPECT_FALSE(cat->gainOwed());
    player.step(150);
    // The refused request was the first, so this one is the second. The price is still 20, because
    // the refusal did not count as a use.
    ASSERT_TRUE(use(cat, 1)) << "the bowl still answers";
    EXPECT_EQ(gold(), before - 20);
}

TEST_F(LuckCatJourney, LeavingTheTabBeforeTheShowStillPaysTheGainOnce) {
    ASSERT_TRUE(login());
    Cat* cat = openCat();
    ASSERT_NE(cat, nullptr);
    const double before = gold();
    ASSERT_TRUE(use(cat, 0));
    // Without a gain still owed here, leaving the tab would have nothing to pay and the test would
    // prove nothing.
    ASSERT_TRUE(cat->gainOwed());
    // The tab is destroyed when another is opened, so the raw pointer must not be used after
    // tapTab.
    engine::WeakPtr<Cat> gone(cat);
    ASSERT_TRUE(tapTab(CCBPageHomeLuck::kWealthPage));
    player.step(60);
    EXPECT_EQ(gone.get(), nullptr);
    EXPECT_EQ(gold(), before + 10);
    EXPECT_EQ(ReceiveMovie::currentInstance(), nullptr) << "no show is left behind";
    EXPECT_EQ(gold(), storedGold());
}

TEST_F(LuckCatJourney, TheLastUseLeavesTheHallWithItsTip) {
    // With four of five uses spent, the next is the last.
    shapeUses(4);
    ASSERT_TRUE(login());
    Cat* cat = openCat();
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(text(cat, "goldnum"), "500");
    const double before = gold();
    ASSERT_TRUE(use(cat, 0));
    ASSERT_TRUE(player.waitUntil([&] { return cat->getMovie() != nullptr; }, kReplyWait, "the gain's show"));
    closeMovies();
    player.step(30);
    EXPECT_NE(View::currentPage()->getPageTag(), CCBPageHomeLuck::kPageId);
    EXPECT_EQ(promptText(), Lang::getString(Cat::kBundle, "luck_tip4"));
    // The price of 500 is taken and 750 comes back, which leaves +250.
    EXPECT_EQ(gold(), before + 250);
    EXPECT_EQ(gold(), storedGold());
}

TEST_F(LuckCatJourney, ARepeatedDetailKeepsOneTickerAndOneCountdown) {
    ASSERT_TRUE(login());
    Cat* cat = openCat();
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(movingTickers(cat), 1);
    // The event makes the open tab ask for its detail again, hence the second getDetail.
    Event::post("netReload");
    ASSERT_TRUE(answered("Operator_LuckyCat", "getDetail", 2));
    player.step(5);
    EXPECT_EQ(movingTickers(cat), 1);
    // Read after the repeated detail, which may set the countdown anew. In 61 steps one timer
    // takes off a single second; two timers would take off 2.
    const int left = cat->getLeftSeconds();
    player.step(61);
    EXPECT_EQ(cat->getLeftSeconds(), left - 1) << "one second a second, not two";
}

TEST_F(LuckCatJourney, AReplyThatComesAfterTheTabWasLeftStillPaysBothWays) {
    ASSERT_TRUE(login());
    Cat* cat = openCat();
    ASSERT_NE(cat, nullptr);
    const double before = gold();
    // The hold is set before the tap, so the reply cannot slip through; heldCount then shows that
    // the request has arrived while the client still waits.
    ASSERT_TRUE(standIn.hold("Operator_LuckyCat", "getAward"));
    ASSERT_TRUE(player.tap(cat->getBowl()));
    ASSERT_TRUE(player.waitUntil([&] { return standIn.heldCount("Operator_LuckyCat", "getAward") == 1; }, kReplyWait,
                                 "the held use"));
    // From here on cat and hall belong to a page that has been left and must not be touched.
    View::toPage(game_test::Player::kHomePage);  // as the menu bar goes home
    player.step(5);
    ASSERT_EQ(View::currentPageTag(), game_test::Player::kHomePage);
    ASSERT_TRUE(standIn.release("Operator_LuckyCat", "getAward"));
    // This is the same single request, now answered. The page is no longer current, yet price and
    // gain are both booked: -20 + 30 = +10.
    ASSERT_TRUE(answered("Operator_LuckyCat", "getAward", 1));
    player.step(60);
    EXPECT_EQ(gold(), before + 10);
    EXPECT_EQ(gold(), storedGold());
    EXPECT_EQ(ReceiveMovie::currentInstance(), nullptr);
}
