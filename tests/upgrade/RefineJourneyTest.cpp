// Refining and nirvana as a player does them, against the stand-in: the refining page chooses
// the two lowest duplicates (never a locked or a team one), warns of a treasure in any slot,
// refines, and survives a refusal; the nirvana page counts its patches afresh, is refused once,
// then plays its show to the last tap, and leaving during the show takes it all away. After
// each, the game's stores and the stand-in's account agree.
#include <gtest/gtest.h>

#include "Conf/HeroConfig.h"
#include "Conf/ObjectConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "LogGuard.h"
#include "Pages/Cards/CBBPageCardsHeronefining.h"
#include "Pages/Cards/CCBPageCardsHeroNirvana.h"
#include "Popup/CCBPagePopupTip.h"
#include "Units/CCBUnitCard.h"
#include "Units/TreasureWarning.h"
#include "UpgradeFixture.h"
#include "frame/View.h"

namespace {

constexpr int kTarget = 7;
// The configuration of the target. Its star gives the level cap and the patch ids, and the
// duplicates made below carry it too.
constexpr int kConfId = 4401;
constexpr int kShowFrames = 900;

// The tests shape the account first, log in again and only then open a page, since the pages show
// what the client's stores hold after the login.
class RefineJourney : public UpgradeFixture {
protected:
    CBBPageCardsHeronefining* openRefining() {
        PNUserData* user = PNUserData::getInstance();
        // The refining page gets no hero as an argument: the hero and the refining count are put
        // into the user data before the page is shown.
        user->currentHero = PNAllHeroData::getInstance()->getHeroInfobyID(kTarget);
        user->refiningCount = storedHero(kTarget)["refiningCount"].asInt();
        View::toPage(CBBPageCardsHeronefining::kPageId);
        if (!player.waitForPage(242)) return nullptr;
        player.step(10);
        // The refining page is a sub-page, so it is looked up there and not as the current page.
        return dynamic_cast<CBBPageCardsHeronefining*>(View::getSubPage());
    }
    /// The target at its level cap with two patches of each kind, on the nirvana page.
    CCBPageCardsHeroNirvana* openNirvanaAtTheCap() {
        const int star = HeroConfig::getByTag(kConfId)->star;
        Json::Value heroes = account()["heroes"];
        // Changes a copy of the hero list; relogWith puts it into the account.
        for (auto& hero : heroes)
            if (hero["hId"].asInt() == kTarget) hero["level"] = ObjectConfig::heroMaxLv(star);
        Json::Value patch;
        patch["heroes"] = heroes;
        for (int k = 1; k <= 3; ++k) {
            Json::Value entry;
            // The kinds run from 1 to 3 and the ids depend on the star, so for star 3 they would
            // be 8301, 8302 and 8303.
            entry["confId"] = CCBPageCardsHeroNirvana::patchOf(star, k);
            entry["number"] = 2;
            patch["rebirth"].append(entry);
        }
        if (!relogWith(patch)) return nullptr;
        // Unlike the refining page, this one is given its hero by id in the page data.
        View::toPage(CCBPageCardsHeroNirvana::kPageId, PageData(kTarget));
        if (!player.waitForPage(CCBPageCardsHeroNirvana::kPageId) || !settleReplies()) return nullptr;
        return dynamic_cast<CCBPageCardsHeroNirvana*>(View::currentPage());
    }
    static bool showLeftNothing() {
        engine::Node* top = FurnaceShow::layer();
        for (int tag = FurnaceShow::kCardTag; tag <= FurnaceShow::kFlashTag; ++tag)
            if (top->getChildByTag(tag)) return false;
        return true;
    }
    // True means that the button was tapped and the replies have settled, not that anything was
    // refined: a confirm stopped by the warning gives true as well. Callers check the requests or
    // the count.
    bool refine(CBBPageCardsHeronefining* page) { return player.tap(page->getChildByTag(10)) && settleReplies(); }
    void expectStoresAgree() {
        EXPECT_EQ(clientHeroIds(), accountHeroIds());
        EXPECT_EQ(PNUserData::getInstance()->refiningCount, storedHero(kTarget)["refiningCount"].asInt());
    }
};

}  // namespace

TEST_F(RefineJourney, RefineTheTwoLowestThenARefusalChangesNothing) {
    constexpr int kTeamDuplicate = 6;
    constexpr int kTreasure = 204;
    Json::Value heroes = account()["heroes"];
    for (auto& hero : heroes) {
        // Turns the team hero into a duplicate at level 1. By level alone it would be the first
        // choice, so its absence shows that team heroes are left out.
        if (hero["hId"].asInt() != kTeamDuplicate) continue;
        hero["confId"] = kConfId;  // a team hero of the kind, at the lowest level: never taken on its own
        hero["level"] = 1;
    }
    heroes.append(heroRecord(50, kConfId, 5));
    heroes.append(heroRecord(51, kConfId, 3));
    Json::Value wearing = heroRecord(52, kConfId, 3);
    wearing["treasureGroup"][2] = kTreasure;  // in the last slot
    heroes.append(wearing);
    heroes.append(heroRecord(53, kConfId, 1, 0, true));  // locked: never a material
    heroes.append(heroRecord(54, kConfId, 4));
    Json::Value treasures = account()["treasures"];
    // The wearing is written on both sides, in the hero's slot and on the treasure itself, so that
    // the two records agree.
    for (auto& piece : treasures)
        if (piece["eId"].asInt() == kTreasure) piece["hId"] = 52;
    Json::Value patch;
    patch["heroes"] = heroes;
    patch["treasures"] = treasures;
    ASSERT_TRUE(relogWith(patch));
    CBBPageCardsHeronefining* page = openRefining();
    ASSERT_NE(page, nullptr);
    // Heroes 50, 51, 52 and 54 remain; 53 is locked and 6 is in the team.
    EXPECT_EQ(page->getMaterialCount(), 4u) << "the locked and the team duplicates are left out";
    // The levels are 5, 3, 3 and 4, so 51 and 52 are taken, and of these equals the later one
    // leads.
    EXPECT_EQ(page->getChosen(), (std::vector<int>{52, 51})) << "lowest first, the later of equals first";
    // Label 30 shows the present bonus and label 40 the next one; after one refining label 30 has
    // moved up to +2%.
    EXPECT_EQ(page->getChildByTag<engine::Label>(30)->getString(), "+0%");
    EXPECT_EQ(page->getChildByTag<engine::Label>(40)->getString(), "+2%");

    // A treasure in any slot of a material stops the first confirm; going on lets the next one through.
    ASSERT_TRUE(refine(page));
    player.step(10);
    EXPECT_TRUE(requestsOf("Hero", "refining").empty());
    auto* box = dynamic_cast<CCBPagePopupTip*>(game_test::Player::topScreen());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleLabel()->getString(), box->getLang(TreasureWarning::kTitle));
    // The second button means going on: it closes the matter by switching the treasure check off,
    // and the page has to be confirmed again.
    ASSERT_TRUE(player.tap(box->getBtn2()));
    player.step(10);
    EXPECT_FALSE(page->getTreasureCheck());
    ASSERT_TRUE(refine(page));
    const Json::Value sentNow = requestsOf("Hero", "refining");
    ASSERT_EQ(sentNow.size(), 1u);
    // The ids go out in the order of the choice, joined by a comma.
    EXPECT_EQ(sentNow[0]["hIds"].asString(), "52,51");
    EXPECT_EQ(promptText(), page->getLang("refiningSuccess"));
    EXPECT_EQ(page->getCount(), 1);
    EXPECT_EQ(page->getChildByTag<engine::Label>(30)->getString(), "+2%");
    EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(51), nullptr);
    // Heroes 54 and 50 are the last two free duplicates, at levels 4 and 5.
    EXPECT_EQ(page->getChosen(), (std::vector<int>{54, 50})) << "the next two are chosen at once";
    EXPECT_TRUE(page->getTreasureCheck()) << "the warning is armed again";
    expectStoresAgree();

    player.step(150);
    const std::vector<int> ids = clientHeroIds();
    // The refusal hits the second request; the ids, the count of 1 and the chosen pair must come
    // through it unchanged.
    refuseNext("Hero", "refining");
    ASSERT_TRUE(refine(page));
    EXPECT_NE(promptText(), page->getLang("refiningSuccess"));
    EXPECT_EQ(clientHeroIds(), ids);
    EXPECT_EQ(page->getCount(), 1);
    expectStoresAgree();

    player.step(150);
    // The same pair, 54 and 50, is still there to be used, which brings the count to 2.
    ASSERT_TRUE(refine(page)) << "the page stays usable";
    EXPECT_EQ(page->getCount(), 2);
    expectStoresAgree();
    player.step(150);
    ASSERT_TRUE(refine(page));
    EXPECT_EQ(promptText(), page->getLang("text_low")) << "only the locked and the team duplicates are left";
    // Of five confirms three sent a request: the first success, the refusal and the second
    // success. The warning and the lack of materials stopped the other two on the page.
    EXPECT_EQ(requestsOf("Hero", "refining").size(), 3u);
}

TEST_F(RefineJourney, NirvanaWithARefusalThenTheShow) {
    const int star = HeroConfig::getByTag(kConfId)->star;
    const int cap = ObjectConfig::heroMaxLv(star);
    CCBPageCardsHeroNirvana* page = openNirvanaAtTheCap();
    ASSERT_NE(page, nullptr);
    // One for each kind of patch that is there in sufficient number.
    EXPECT_EQ(page->getReadyCount(), 3);
    // Displays the page again without leaving it; a count that was added to instead of restarted
    // would come to 6.
    page->reactivate();
    EXPECT_EQ(page->getReadyCount(), 3) << "counted afresh at each display";
    EXPECT_EQ(page->getPatchList().size(), 3u);

    refuseNext("Hero", "rebirth");
    ASSERT_TRUE(player.tap("nirvanaBtn"));
    ASSERT_TRUE(settleReplies());
    EXPECT_FALSE(page->getShow() && page->getShow()->isRunning());
    // After the refusal the hero is still at its cap and the first kind still has its two patches.
    EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(kTarget)->level, cap);
    EXPECT_EQ(PNUserData::getInstance()->getPatchCount(CCBPageCardsHeroNirvana::patchOf(star, 1)), 2);

    player.step(150);
    ASSERT_TRUE(player.tap("nirvanaBtn"));
    ASSERT_TRUE(player.waitUntil([page] { return page->getShow() && page->getShow()->isRunning(); }, 120));
    // The card goes into the furnace at the cap and comes out reborn at level 1.
    engine::RefPtr<CCBUnitCard> card(
        dynamic_cast<CCBUnitCard*>(FurnaceShow::layer()->getChildByTag(FurnaceShow::kCardTag)));
    ASSERT_NE(card, nullptr);
    // Read right after the start, while the card still shows the old level; a later look might
    // find it reborn.
    EXPECT_EQ(card->getLevelLabel()->getString(), std::to_string(cap));
    // Watches the label of the same card, which is relabelled during the show and not replaced by
    // a new one.
    ASSERT_TRUE(
        player.waitUntil([&] { return card->getLevelLabel()->getString() == "1"; }, kShowFrames, "the reborn card"));
    ASSERT_TRUE(player.waitUntil([page] { return page->getShow() && page->getShow()->isAwaitingTap(); }, kShowFrames,
                                 "the end of the show"));
    const PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(kTarget);
    EXPECT_EQ(hero->level, 1);
    EXPECT_EQ(hero->skill, 2);
    const Json::Value stored = storedHero(kTarget);
    EXPECT_EQ(stored["level"].asInt(), hero->level);
    EXPECT_EQ(stored["skill"].asInt(), hero->skill);
    const Json::Value doc = account();
    // Goes through the patches left in the account and asks the client for the same numbers, so
    // what the rebirth used up must match on both sides.
    for (const auto& entry : doc["rebirth"])
        EXPECT_EQ(PNUserData::getInstance()->getPatchCount(entry["confId"].asInt()), entry["number"].asInt());
    engine::RefPtr<FurnaceShow> show(page->getShow());  // the page goes with the tap
    ASSERT_TRUE(player.tap(show->getCover()));
    EXPECT_TRUE(player.waitForPage(CCBPageCardsHeroNirvana::kHeroHub)) << "the show ends on the hero page";
    player.step(5);
    EXPECT_TRUE(showLeftNothing());
}

TEST_F(RefineJourney, LeavingDuringTheNirvanaShowTakesItAway) {
    engine::RefPtr<CCBPageCardsHeroNirvana> page(openNirvanaAtTheCap());  // kept to look at after it has gone
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(player.tap("nirvanaBtn"));
    ASSERT_TRUE(player.waitUntil([&page] { return page->getShow() && page->getShow()->isRunning(); }, 120));
    // Held on its own, because the show and its cover are examined after the page has been left.
    engine::RefPtr<FurnaceShow> show(page->getShow());
    player.step(120);  // the card is in the furnace
    View::back();
    player.step(5);
    EXPECT_TRUE(showLeftNothing());
    // The stopped show and the detached cover are checked apart from the layer's children: a cover
    // still in the scene would go on catching taps.
    EXPECT_FALSE(show->isRunning());
    EXPECT_EQ(show->getCover()->getParent(), nullptr) << "the cover no longer takes the touches";
    // A much longer wait than the 5 steps above, so that actions still under way would have time
    // to show up.
    player.step(300);
    EXPECT_TRUE(showLeftNothing()) << "no action brings anything back";
    EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(kTarget)->level, 1) << "the rebirth itself stands";
}
