// The fairy teaching tab against the stand-in: the hero is taken with a teaching prop or the other
// way once the waiting is over, and the tab then leaves the hall; before that the button only
// tells the player to wait, and without a prop the box offers to buy one.
#include <gtest/gtest.h>

#include "Conf/HeroConfig.h"
#include "Data/PNAllHeroData.h"
#include "FortuneFixture.h"
#include "Pages/Home/CCBPageHomeLuck.h"
#include "Pages/Home/CCBPageHomeLuckTeach.h"
#include "Popup/CCBPagePopupTip.h"
#include "Popup/PopupBuyManager.h"
#include "Units/CCBUnitRadioButton.h"
#include "frame/Lang.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"

namespace {

using Teach = CCBPageHomeLuckTeach;

// Tests set the number of props or the award's reply, take the hero through the page, and then
// look at the hall, since a successful award removes the page under test from it.
class TeachJourney : public FortuneFixture {
protected:
    // Besides returning the page, this fills in the hall, so tests may use the hall only after a
    // successful call. It waits for the first getDetail and is therefore meant for one call a
    // test. The page is the hall's current sub page, and null comes back if the reply or either
    // cast fails.
    Teach* openTeach() {
        View::toPage(Teach::kPageId);
        player.step(kOpening);
        if (!answered("Operator_Fairy", "getDetail", 1)) return nullptr;
        player.step(5);
        hall = dynamic_cast<CCBPageHomeLuck*>(View::currentPage());
        return hall ? dynamic_cast<Teach*>(hall->getCurrentSubPage()) : nullptr;
    }
    // Changes the number in entries that the account already has; an account without this prop
    // would stay as it is. It is called before login so that the bag starts with that number.
    void setProps(int number) {
        shapeAccount([&](Json::Value& doc) {
            for (auto& entry : doc["stuff"])
                if (entry["confId"].asInt() == Teach::kTeachProp) entry["number"] = number;
        });
    }
    // The text is pasted in as the value of data, so it must be a complete JSON value by itself.
    // The three closing braces end getAward, the module and the whole reply.
    bool replaceAward(const std::string& data) {
        return standIn.replace("Operator_Fairy", "getAward",
                               R"({"code":2001,"ts":1,"Operator_Fairy":{"getAward":{"data":)" + data + "}}}");
    }
    // Kept apart from the page because the hall outlives the tab: tab order and selection are read
    // from it after the page has left.
    CCBPageHomeLuck* hall = nullptr;
};

}  // namespace

TEST_F(TeachJourney, TheHeroIsTakenWithAPropAndTheTabLeaves) {
    setProps(2);
    ASSERT_TRUE(login());
    Teach* page = openTeach();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getTimeLabel()->getString(), page->getLang("time_on"));
    EXPECT_TRUE(page->getActionBtn()->isVisible());
    EXPECT_EQ(page->getCountLabel()->getString(), page->getLangWithFormat("item_count", 2));
    // Counted before the tap, so that the check is on the one hero gained and not on the size of
    // the starting account.
    const std::size_t heroes = PNAllHeroData::getInstance()->getAllHeros(0, 0).size();

    ASSERT_TRUE(player.tap(page->getActionBtn()) && answered("Operator_Fairy", "getAward", 1));
    EXPECT_EQ(lastSent("Operator_Fairy", "getAward")["isProps"].asString(), "1");
    // Two props at the start, one spent.
    EXPECT_EQ(bagCount(Teach::kTeachProp), 1);
    EXPECT_EQ(PNAllHeroData::getInstance()->getAllHeros(0, 0).size(), heroes + 1);
    // Read before further frames are stepped, because the page leaves together with its tab.
    EXPECT_EQ(page->getHeroConfId(), 4301);
    player.step(3);
    EXPECT_EQ(hall->tabIds(), (std::vector<int>{112, 118, 111, 998, 123})) << "the fairy tab leaves";
    // With its own tab gone, the hall falls back to the first one, in the strip and in the sub
    // page alike.
    EXPECT_EQ(hall->getNaviBar()->getSelectedTag(), 112);
    ASSERT_NE(hall->getCurrentSubPage(), nullptr);
    EXPECT_EQ(hall->getCurrentSubPage()->getPageTag(), 112);
    closeMovies();
    EXPECT_EQ(account()["fortune"]["fairyCoaching"].asInt(), 0);
}

TEST_F(TeachJourney, TheOtherWayNeedsNoPropAndWithoutOneTheBoxOffersToBuy) {
    setProps(0);
    ASSERT_TRUE(login());
    Teach* page = openTeach();
    ASSERT_NE(page, nullptr);
    // Nothing has been chosen yet, and the prop is the way taken by default; with none in the bag
    // the tap opens the box and sends nothing.
    ASSERT_TRUE(player.tap(page->getActionBtn()));
    player.step(30);
    auto* box = dynamic_cast<CCBPagePopupTip*>(player.topScreen());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleLabel()->getString(), Lang::getString("711", "no_teach_item_title"));
    EXPECT_EQ(sent("Operator_Fairy", "getAward"), 0);
    // The box is closed by calling its handler directly, without a sender, so that the page can be
    // tapped again.
    box->closeBtnSelector(nullptr);
    player.step(30);

    ASSERT_TRUE(player.tap(page->getItemByTag(Teach::kOtherChoice)));
    ASSERT_TRUE(player.tap(page->getActionBtn()) && answered("Operator_Fairy", "getAward", 1));
    EXPECT_EQ(lastSent("Operator_Fairy", "getAward")["isProps"].asString(), "0");
    closeMovies();
}

TEST_F(TeachJourney, TheWaitingIsCountedDownAndAnEarlyTapOnlyTellsToWait) {
    ASSERT_TRUE(login());
    // Replaced after login but before the page opens, so that the page's first detail request gets
    // the 3 seconds of waiting.
    ASSERT_TRUE(standIn.replace("Operator_Fairy", "getDetail",
                                R"({"code":2001,"ts":1,"Operator_Fairy":{"getDetail":{"data":{"leftTime":3}}}})"));
    Teach* page = openTeach();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLeftTime(), 2) << "one tick runs at once";
    EXPECT_EQ(page->getTimeLabel()->getString(), page->getLangWithFormat("time_count", 0, 0, 2));
    ASSERT_TRUE(player.tap(page->getActionBtn()));
    player.step(2);
    EXPECT_EQ(promptText(), page->getLang("time_not"));
    EXPECT_EQ(sent("Operator_Fairy", "getAward"), 0);
    // The 2 seconds left take 120 steps; 20 more give the last tick room to arrive.
    player.step(60 * 2 + 20);
    EXPECT_EQ(page->getTimeLabel()->getString(), page->getLang("time_on"));
}

TEST_F(TeachJourney, AnAwardWithNeitherPropChangeNorHeroStillClosesTheTab) {
    setProps(2);
    ASSERT_TRUE(login());
    Teach* page = openTeach();
    ASSERT_NE(page, nullptr);
    // An empty object leaves out both the prop change and the hero list, so each must be treated
    // as optional.
    ASSERT_TRUE(replaceAward("{}"));
    const std::size_t heroes = PNAllHeroData::getInstance()->getAllHeros(0, 0).size();
    ASSERT_TRUE(player.tap(page->getActionBtn()) && answered("Operator_Fairy", "getAward", 1));
    player.step(3);
    EXPECT_EQ(PNAllHeroData::getInstance()->getAllHeros(0, 0).size(), heroes);
    // The client's bag follows the reply and not the tap, so both props are still there.
    EXPECT_EQ(bagCount(Teach::kTeachProp), 2);
    // A show that was closed may still be the current instance, so one without a parent counts as
    // nothing shown.
    const ReceiveMovie* movie = ReceiveMovie::currentInstance();
    EXPECT_TRUE(movie == nullptr || movie->getParent() == nullptr) << "no hero, nothing to show";
    EXPECT_EQ(hall->tabIds(), (std::vector<int>{112, 118, 111, 998, 123})) << "the tab leaves all the same";
}

TEST_F(TeachJourney, AnAwardOfTwoHeroesAddsBothAndNamesTheLast) {
    setProps(2);
    ASSERT_TRUE(login());
    // Held: the page goes with its tab once the award is in.
    const engine::RefPtr<Teach> page(openTeach());
    ASSERT_NE(page, nullptr);
    // The change list is present but empty, and two heroes come in one reply, 4301 and then 4302.
    ASSERT_TRUE(replaceAward(
        R"({"change":[],"heroInfo":[{"hId":900001,"confId":4301,"level":1},{"hId":900002,"confId":4302,"level":1}]})"));
    const std::size_t heroes = PNAllHeroData::getInstance()->getAllHeros(0, 0).size();
    ASSERT_TRUE(player.tap(page->getActionBtn()) && answered("Operator_Fairy", "getAward", 1));
    player.step(3);
    EXPECT_EQ(PNAllHeroData::getInstance()->getAllHeros(0, 0).size(), heroes + 2);
    EXPECT_EQ(bagCount(Teach::kTeachProp), 2) << "an empty change changes no prop";
    EXPECT_EQ(page->getHeroConfId(), 4302);
    const ReceiveMovie* movie = ReceiveMovie::currentInstance();
    ASSERT_NE(movie, nullptr);
    const HeroConfig* last = HeroConfig::getByTag(4302);
    ASSERT_NE(last, nullptr);
    // The text names the last hero, 4302, and gives the number received, 2.
    EXPECT_EQ(movie->getLabel()->getString(), page->getLangWithFormat("rewards", last->getName(), 2));
    closeMovies();
}

TEST_F(TeachJourney, APropBoughtFromTheBoxIsCountedAtOnceAndServesTheTeaching) {
    setProps(0);
    ASSERT_TRUE(login());
    Teach* page = openTeach();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(player.tap(page->getActionBtn()));
    player.step(kOpening);
    auto* box = dynamic_cast<CCBPagePopupTip*>(player.topScreen());
    ASSERT_NE(box, nullptr);
    // The box's main button leads to the purchase, which opens as a popup of its own.
    ASSERT_TRUE(player.tap(box->getBtn()));
    player.step(kOpening);
    ASSERT_EQ(topPopup(), PopupBuyManager::kBuyPage);
    ASSERT_TRUE(player.tap("buyBtn") && answered("Market_Store", "buy", 1));
    player.step(kOpening);
    EXPECT_EQ(lastSent("Market_Store", "buy")["confId"].asString(), std::to_string(Teach::kTeachProp));
    EXPECT_EQ(page->getCountLabel()->getString(), page->getLangWithFormat("item_count", 1)) << "without a reload";
    // Still the one request from opening the page, so the new count came from the purchase and not
    // from a fresh detail.
    EXPECT_EQ(sent("Operator_Fairy", "getDetail"), 1);
    player.step(150);  // the purchase's prompt goes

    ASSERT_TRUE(player.tap(page->getActionBtn()) && answered("Operator_Fairy", "getAward", 1));
    EXPECT_EQ(lastSent("Operator_Fairy", "getAward")["isProps"].asString(), "1");
    EXPECT_EQ(bagCount(Teach::kTeachProp), 0);
    // One prop bought and one used leaves 0, on the client as in the account.
    EXPECT_EQ(storedCount(account()["stuff"], Teach::kTeachProp), 0);
    closeMovies();
}
