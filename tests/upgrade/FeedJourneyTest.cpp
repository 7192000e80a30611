// Feeding heroes into one as a player does it: the pick page, the preview, the confirm and the
// furnace ceremony to its last tap; a refusal by the server; a refused preview; and leaving while
// the ceremony plays. After each, the game's stores and the stand-in's account agree.
#include <gtest/gtest.h>

#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "List/HeroRowRenderer.h"
#include "Pages/Cards/CCBCardUpgradePage.h"
#include "Pages/Cards/CCBPageCardsFeed.h"
#include "Units/CCBUnitCheckButton.h"
#include "UpgradeFixture.h"
#include "frame/PNCCBLoader.h"
#include "frame/View.h"

namespace {

/// The veteran's first reserve hero: low level, so feeding raises it.
constexpr int kTarget = 7;
// The limit given to waitUntil for the ceremony to reach its last tap; waiting for it to start
// takes a limit of 120.
constexpr int kShowFrames = 900;

// The helpers report failure by null or false instead of asserting, because a gtest ASSERT can
// only stand in a function that returns void. The tests wrap the calls in ASSERT_TRUE or
// ASSERT_NE.
class FeedJourney : public UpgradeFixture {
protected:
    CCBCardUpgradePage* openUpgrade() {
        auto* page = dynamic_cast<CCBCardUpgradePage*>(PNCCBLoader::loadPage(CCBCardUpgradePage::kPageId));
        if (!page) return nullptr;
        // The hero is given before the page is shown; the record comes from the client's store, so
        // a changed account must be logged in again before this helper runs.
        page->initWithHero(PNAllHeroData::getInstance()->getHeroInfobyID(kTarget));
        View::toPage(page);
        return player.waitForPage(CCBCardUpgradePage::kPageId) ? page : nullptr;
    }
    CCBPageCardsFeed* openFeed() {
        // Works from the upgrade page alone, since that is where the pick button is tapped.
        if (!player.tap("pickCardBtn") || !player.waitForPage(CCBPageCardsFeed::kPageId)) return nullptr;
        player.step(30);  // the rows build a frame at a time
        return dynamic_cast<CCBPageCardsFeed*>(View::currentPage());
    }
    // Taps the select button of a row, which toggles it: a second call on the same row takes the
    // pick back. A row past the end gives a null item, a recorded failure and false.
    bool tick(CCBPageCardsFeed* feed, int row) {
        const ListRenderers& rows = feed->getRenderers();
        CCBListItem* item = row < int(rows.size()) ? rows[row]->getItem() : nullptr;
        EXPECT_NE(item, nullptr) << "row " << row << " of " << rows.size();
        return item && player.tap(item->getSelectBtn());
    }
    /// Picks rows on the feed page and confirms; back on the upgrade page with the preview in.
    bool pickAndPreview(std::initializer_list<int> rows) {
        // Picks made earlier are still ticked when the feed page opens again, so the rows are
        // toggles and not a fresh choice: {0, 1} followed by {1, 2} leaves rows 0 and 2.
        CCBPageCardsFeed* feed = openFeed();
        if (!feed) return false;
        for (int row : rows)
            if (!tick(feed, row)) return false;
        // The confirm button of the feed page leads back to the upgrade page, where the reply to
        // the preview is then awaited.
        if (!player.tap("confirmBtn") || !player.waitForPage(CCBCardUpgradePage::kPageId)) return false;
        return settleReplies();
    }
    bool confirmAndWaitForTheLastTap(CCBCardUpgradePage* page) {
        if (!player.tap("confirmBtn")) return false;
        // getShow can still be null in the first frames after the confirm, so it is tested before
        // isAwaitingTap.
        return player.waitUntil([page] { return page->getShow() && page->getShow()->isAwaitingTap(); }, kShowFrames,
                                "the count-up's end");
    }
    static std::string fromHids(const Json::Value& request) { return request["fromHids"].asString(); }
    // Compares the client's hero ids, cash and target with the account. Replies have to be settled
    // first, or the two sides may differ for a moment.
    void expectStoresAgree() {
        EXPECT_EQ(clientHeroIds(), accountHeroIds());
        EXPECT_EQ(PNUserData::getInstance()->getcash(), account()["userInfo"]["cash"].asDouble());
        const PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(kTarget);
        // A failed ASSERT here leaves just this helper; the calling test goes on.
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->level, storedHero(kTarget)["level"].asInt());
        EXPECT_EQ(hero->exp, storedHero(kTarget)["exp"].asInt());
    }
    /// The hero as a reply describes it, from the client's record.
    static Json::Value described(const PNHeroDescInfo* hero) {
        Json::Value h;
        h["hId"] = hero->hId;
        h["confId"] = hero->confId;
        h["level"] = hero->level;
        h["exp"] = hero->exp;
        h["maxExp"] = hero->maxExp;
        h["position"] = hero->position;
        h["skill"] = hero->skill;
        h["skill3"] = hero->skill3;
        h["sellCash"] = hero->sellCash;
        h["addExp"] = hero->addExp;
        h["leader"] = hero->leader;
        h["hp"] = hero->hp;
        h["attack"] = hero->attack;
        h["defense"] = hero->defense;
        h["fightPower"] = hero->fightPower;
        h["potential"] = hero->potential;
        // Made an array explicitly, so a hero without treasures is described by [] and not by
        // null.
        h["treasureGroup"] = Json::Value(Json::arrayValue);
        for (int eId : hero->treasureGroup) h["treasureGroup"].append(eId);
        return h;
    }
    /// The next reply of Hero/`action` carries `data`, and the stand-in does not run it.
    bool replyNext(const std::string& action, const Json::Value& data) {
        // The envelope of a reply: the data sits under the module and then the action, as in
        // body["Hero"]["inherit"]["data"].
        Json::Value body;
        body["code"] = 2001;
        body["ts"] = 1;
        body["fv"].append(1);
        body["fv"].append(1);
        body["Hero"][action]["data"] = data;
        return standIn.replace("Hero", action, Json::writeString(Json::StreamWriterBuilder(), body));
    }
    static bool showLeftNothing() {
        // Walks the whole tag range from card to flash on the show's layer; one child left over is
        // enough for false.
        engine::Node* top = FurnaceShow::layer();
        for (int tag = FurnaceShow::kCardTag; tag <= FurnaceShow::kFlashTag; ++tag)
            if (top->getChildByTag(tag)) return false;
        return true;
    }
};

}  // namespace

TEST_F(FeedJourney, FeedWithPreviewAndCeremony) {
    CCBCardUpgradePage* page = openUpgrade();
    ASSERT_NE(page, nullptr);
    // Kept as a number, since the page's hero has risen by the time the gain is checked.
    const int levelBefore = page->getHero()->level;
    const double cash = PNUserData::getInstance()->getcash();

    CCBPageCardsFeed* feed = openFeed();
    ASSERT_NE(feed, nullptr);
    ASSERT_TRUE(tick(feed, 0));
    ASSERT_TRUE(tick(feed, 1));
    const std::vector<int> picks = feed->getPickedHeros();
    ASSERT_EQ(picks.size(), 2u);
    int exp = 0;
    // Summed while the picked heroes are still in the store; after the feed their lookups give
    // null.
    for (int hId : picks) exp += PNAllHeroData::getInstance()->getHeroInfobyID(hId)->addExp;
    EXPECT_EQ(feed->getExpLabel()->getString(), std::to_string(exp));
    // The cost is twice the experience: picks worth 40 and 60 would show 100 and cost 200.
    EXPECT_EQ(feed->getCostLabel()->getString(), std::to_string(2 * exp));
    ASSERT_TRUE(player.tap("confirmBtn"));
    ASSERT_TRUE(player.waitForPage(CCBCardUpgradePage::kPageId));
    ASSERT_TRUE(settleReplies());

    const Json::Value previews = requestsOf("Hero", "inheritBefore");
    // Two ticks still make a single preview request, sent after the confirm with the ids in the
    // order they were picked.
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(fromHids(previews[0]), std::to_string(picks[0]) + "," + std::to_string(picks[1]));
    EXPECT_EQ(previews[0]["toHid"].asString(), std::to_string(kTarget));
    EXPECT_EQ(page->getCost(), 2 * exp);
    EXPECT_EQ(page->getCostLabel()->getString(), page->getLangWithFormat("text_cost", page->getCost()));
    EXPECT_EQ(page->getGroup()->materialCount(), 2u) << "the slots show the picks";

    // This second confirm button is the upgrade page's own; it sends the feed and starts the
    // ceremony.
    ASSERT_TRUE(confirmAndWaitForTheLastTap(page));
    EXPECT_FALSE(View::isLocked()) << "the finish step gave the touches back";
    EXPECT_FALSE(page->isCounting());
    const PNHeroDescInfo* hero = page->getHero();
    // The difference of two levels, so a hero going from 3 to 7 must count 4.
    EXPECT_EQ(page->getCountedLevels(), hero->level - levelBefore) << "the count-up counts the real gain";
    // The shown figures are a list in which 0 is the life, 1 the attack and 3 the fight power; the
    // count-up must end exactly on the hero's new values.
    EXPECT_EQ(page->getShownFigures().values[0], hero->hp);
    EXPECT_EQ(page->getShownFigures().values[3], hero->fightPower);
    // The cover takes the last tap, and that tap is what clears the show away.
    ASSERT_TRUE(player.tap(page->getShow()->getCover()));
    EXPECT_TRUE(showLeftNothing());
    EXPECT_EQ(requestsOf("Hero", "inherit").size(), 1u);
    EXPECT_EQ(PNUserData::getInstance()->getcash(), cash - 2 * exp);
    for (int hId : picks) EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(hId), nullptr);
    EXPECT_TRUE(page->getPicks().empty());
    expectStoresAgree();
}

TEST_F(FeedJourney, ARefusedFeedChangesNothingAndThePageStaysUsable) {
    CCBCardUpgradePage* page = openUpgrade();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pickAndPreview({0, 1}));
    // These three are copies taken before the refusal, so they can be compared with the state
    // after it.
    const std::vector<int> ids = clientHeroIds();
    const double cash = PNUserData::getInstance()->getcash();
    const std::vector<int> shown = page->getShownPicks();

    // Has to be set before the tap, as it acts on the next request of this action.
    refuseNext("Hero", "inherit");
    ASSERT_TRUE(player.tap("confirmBtn"));
    ASSERT_TRUE(settleReplies());
    EXPECT_NE(promptText(), "");
    EXPECT_FALSE(View::isLocked());
    EXPECT_EQ(clientHeroIds(), ids);
    EXPECT_EQ(PNUserData::getInstance()->getcash(), cash);
    EXPECT_EQ(page->getShownPicks(), shown) << "picks and preview stay";
    // Passes both when no show was ever made and when one exists but is not running.
    EXPECT_FALSE(page->getShow() && page->getShow()->isRunning());
    expectStoresAgree();

    // Gives the refusal's prompt time to go before the button is tapped again.
    player.step(150);
    // No new pick or preview is made in between, so this also shows that the kept ones are enough
    // for a feed.
    ASSERT_TRUE(confirmAndWaitForTheLastTap(page)) << "a second confirm goes through";
    ASSERT_TRUE(player.tap(page->getShow()->getCover()));
    expectStoresAgree();
}

TEST_F(FeedJourney, ARefusedPreviewKeepsThePicksThatAreShown) {
    CCBCardUpgradePage* page = openUpgrade();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pickAndPreview({0, 1}));
    const std::vector<int> shown = page->getShownPicks();
    ASSERT_EQ(shown.size(), 2u);

    // Just the second preview is refused; the first has already filled the slots with the picks in
    // shown.
    refuseNext("Hero", "inheritBefore");
    ASSERT_TRUE(pickAndPreview({1, 2}));  // unticks the second, ticks a third
    // The player had rows 0 and 2 ticked when the refusal came, yet the picks must be rows 0 and 1
    // again.
    EXPECT_EQ(page->getPicks(), shown) << "the picks go back to those the slots show";
    EXPECT_EQ(page->getShownPicks(), shown);

    player.step(150);  // the refusal's prompt goes
    ASSERT_TRUE(confirmAndWaitForTheLastTap(page));
    const Json::Value feeds = requestsOf("Hero", "inherit");
    // One feed in all, and its ids are those of the slots, not of the refused choice.
    ASSERT_EQ(feeds.size(), 1u);
    EXPECT_EQ(fromHids(feeds[0]), std::to_string(shown[0]) + "," + std::to_string(shown[1]))
        << "confirm eats the cards the player sees";
    ASSERT_TRUE(player.tap(page->getShow()->getCover()));
    expectStoresAgree();
}

TEST_F(FeedJourney, LeavingDuringTheCeremonyTakesItAway) {
    // The second round starts from what the first one left in the account, so its row 0 need not
    // be the same hero.
    for (int frames : {10, 200}) {  // while the lock is held, and later in the show
        SCOPED_TRACE(frames);
        engine::RefPtr<CCBCardUpgradePage> page(openUpgrade());  // kept to look at after it has gone
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(pickAndPreview({0}));
        ASSERT_TRUE(player.tap("confirmBtn"));
        // Leaving is tested from a show that really runs, so the frames are counted from its
        // start.
        ASSERT_TRUE(player.waitUntil([&page] { return page->getShow() && page->getShow()->isRunning(); }, 120));
        player.step(frames);
        View::back();
        player.step(5);
        // Three things must be undone by leaving: the nodes on the show's layer, the touch lock
        // and the running count.
        EXPECT_TRUE(showLeftNothing());
        EXPECT_FALSE(View::isLocked());
        EXPECT_FALSE(page->isCounting());
        player.step(60);
        EXPECT_TRUE(showLeftNothing()) << "no timer brings anything back";
        ASSERT_TRUE(settleReplies());
        expectStoresAgree();
    }
}

TEST_F(FeedJourney, SixPicksLockTheRestAndTheOneTapButtonFillsOrClears) {
    ASSERT_NE(openUpgrade(), nullptr);
    CCBPageCardsFeed* feed = openFeed();
    ASSERT_NE(feed, nullptr);
    // Six rows fill the hand and the row at index 6 is the spare one, so fewer than seven would
    // leave nothing to look at.
    ASSERT_GE(feed->getRenderers().size(), 7u) << "the veteran has seven heroes to spare";
    for (int row : {0, 1}) ASSERT_TRUE(tick(feed, row));
    EXPECT_FALSE(feed->isFull());
    // Two rows are ticked already, so the button adds four.
    ASSERT_TRUE(player.tap("sixCardsbtn"));
    const std::vector<int> six = feed->getPickedHeros();
    ASSERT_EQ(six.size(), 6u) << "the button fills the hand to six";
    EXPECT_EQ(six[0], heroRowId(feed->getRenderers()[0]->getItem())) << "the player's own picks stay first";
    EXPECT_TRUE(feed->isFull());
    CCBListItem* spare = feed->getRenderers()[6]->getItem();
    EXPECT_TRUE(spare->getLocked()) << "a full hand locks the rows not ticked";

    // Five picks remain, the hand is no longer full and the spare row opens.
    ASSERT_TRUE(tick(feed, 0));  // untick one
    EXPECT_FALSE(spare->getLocked());
    // Brings the hand back to six, because with fewer the button would fill it instead of clearing
    // it.
    ASSERT_TRUE(tick(feed, 0));
    ASSERT_TRUE(player.tap("sixCardsbtn"));
    EXPECT_TRUE(feed->getPickedHeros().empty()) << "with six the button clears them all";
    EXPECT_EQ(feed->getExperience(), 0);
    EXPECT_EQ(feed->getCostLabel()->getString(), "0");
}

TEST_F(FeedJourney, TheCountUpTakesItsGainFromTheFeedNotFromThePreview) {
    CCBCardUpgradePage* page = openUpgrade();
    ASSERT_NE(page, nullptr);
    const int levelBefore = page->getHero()->level;
    Json::Value preview;  // a preview that promises no level at all
    preview["cash"] = 0;
    preview["inheritExp"] = 0;
    // The hero exactly as it is now, so the preview's gain is 0 levels.
    preview["heroInfo"] = described(page->getHero());
    // Queued before the picks are confirmed, as that confirm sends the preview request.
    ASSERT_TRUE(replyNext("inheritBefore", preview));
    ASSERT_TRUE(pickAndPreview({0, 1, 2}));
    EXPECT_EQ(page->getLevelGain(), 0);

    ASSERT_TRUE(confirmAndWaitForTheLastTap(page));
    const PNHeroDescInfo* hero = page->getHero();
    // Without a real rise the next check could pass with 0 on both sides and prove nothing.
    ASSERT_GT(hero->level, levelBefore) << "three heroes raise the hero's level";
    EXPECT_EQ(page->getCountedLevels(), hero->level - levelBefore);
    EXPECT_EQ(page->getShownFigures().values[1], hero->attack);
    ASSERT_TRUE(player.tap(page->getShow()->getCover()));
    expectStoresAgree();
}

TEST_F(FeedJourney, TheCountUpEndsWhenTheFeedLowersTheFigures) {
    Json::Value heroes = account()["heroes"];
    // Edits a copy of the hero list; the account has the new experience once relogWith has taken
    // the patch.
    for (auto& stored : heroes)
        if (stored["hId"].asInt() == kTarget) stored["exp"] = 30;
    Json::Value patch;
    patch["heroes"] = heroes;
    ASSERT_TRUE(relogWith(patch));
    CCBCardUpgradePage* page = openUpgrade();
    ASSERT_NE(page, nullptr);
    // Makes sure the hero starts at 30, so that the 5 in the reply is truly a fall.
    ASSERT_EQ(page->getHero()->exp, 30);
    ASSERT_TRUE(pickAndPreview({0}));

    // The server answers with less experience and life than before, on the same level, twice over.
    Json::Value after = described(page->getHero());
    after["exp"] = 5;
    // Life falls by 100 as well, so a count-up that only waited to climb to its goal would never
    // end.
    after["hp"] = page->getHero()->hp - 100;
    Json::Value feed;
    feed["heroInfo"].append(after);
    // Empty lists: by this reply no hero and no treasure is used up.
    feed["delHero"] = Json::Value(Json::arrayValue);
    feed["delTreasure"] = Json::Value(Json::arrayValue);
    feed["userInfo"]["cash"] = 0;
    feed["isDoubleExp"] = 1;
    ASSERT_TRUE(replyNext("inherit", feed));
    ASSERT_TRUE(confirmAndWaitForTheLastTap(page)) << "the count-up ends";
    // The level is the same before and after, so no level is counted although the figures changed.
    EXPECT_EQ(page->getCountedLevels(), 0);
    EXPECT_EQ(page->getShownFigures().values[0], after["hp"].asInt());
    EXPECT_FALSE(View::isLocked());
    // The account never ran this feed and still has the old hero, so the stores are not compared
    // at the end.
    ASSERT_TRUE(player.tap(page->getShow()->getCover()));
    EXPECT_TRUE(showLeftNothing());
}
