// The campaign as a veteran plays it against the stand-in: the map with its progress, locks,
// swords, ingots and countdowns; a stage fought from the stage list, a sweep, a bought attempt,
// the star reward and the taxes, one at a time and all at once. Each journey meets one refusal
// by the server that changes nothing and leaves the page usable, and ends with the game's stores
// agreeing with the stand-in's account.
#include <gtest/gtest.h>

#include "Battle/BattleController.h"
#include "Battle/CCBLayerBattleDialog.h"
#include "CampaignFixture.h"
#include "Data/PNMissionData.h"
#include "Data/PNUserData.h"
#include "List/CCBListContainer.h"
#include "LogGuard.h"
#include "Pages/PVE/CampaignCounters.h"
#include "Pages/PVE/PNMissionBtn.h"
#include "Popup/CCBPagePopupBuy.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Time.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"
#include "net/Server.h"

using testing_support::LogGuard;

namespace {
constexpr int kVictoryPage = 703;
constexpr int kHomePage = 100;

// The veteran's campaign: maps 1 and 2 at full stars (map 2's reward taken), 3 and 4 cleared,
// 5 half way with its tax ready, 6 locked; map 1's tax is ready too.
constexpr int kFullMap = 1, kClearedMap = 4, kHalfMap = 5, kLockedMap = 6;
// The stage numbers here carry their map: 503 is looked up in the list of map 5, 103 in that of
// map 1 and 305 in that of map 3.
constexpr int kNextStage = 503, kStageAfter = 504;
constexpr int kSweptStage = 103, kLimitedStage = 104;

class CampaignJourney : public CampaignFixture {
protected:
    // A null row, button or label gives an empty string, so a comparison fails with a message
    // instead of crashing the test.
    static std::string caption(CCBListItemPVE* row) {
        CCBUnitButton* enter = row ? row->getEnterBtn() : nullptr;
        return enter && enter->getLabel() ? enter->getLabel()->getString() : std::string();
    }
    /// The stage's enter button, and the formation's fight button when the formation comes first;
    /// true once the stand-in has answered the fight.
    bool fight(int tag) {
        // Counted before the first tap, because without a formation page that tap alone sends the
        // fight. The row itself must exist: it is used below without a null check.
        const int before = sent("fighting");
        if (!player.tap(row(tag)->getEnterBtn())) return false;
        player.step(30);
        // Decided by the page that is in front after 30 frames. If it is not the formation page,
        // no second tap is made and the wait below covers the fight already sent.
        if (View::currentPageTag() == BattleController::kFormationPage) {
            player.step(60);
            if (!player.tap("enterBtn")) return false;
        }
        if (!player.waitUntil([&] { return sent("fighting") > before; }, kReplyWait, "Pve/fighting")) return false;
        if (!player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the fight's reply")) return false;
        player.step(2);
        return true;
    }
    static std::string text310(const char* key) { return Lang::getString("310", key); }
    static double cash() { return PNUserData::getInstance()->getcash(); }
    double storedCash() const { return account()["userInfo"]["cash"].asDouble(); }
};

}  // namespace

TEST_F(CampaignJourney, TheMapShowsProgressLocksAndTaxesAndItsCountdownRuns) {
    ASSERT_TRUE(openMap());
    CCBPagePVE* page = map();
    ASSERT_EQ(page->getMapButtons().size(), 6u);
    PNMissionBtn* full = page->getMissionBtnByConfId(kFullMap);
    PNMissionBtn* cleared = page->getMissionBtnByConfId(kClearedMap);
    PNMissionBtn* half = page->getMissionBtnByConfId(kHalfMap);
    ASSERT_TRUE(full && cleared && half);
    EXPECT_NE(full->getChildByTag(PNMissionBtn::kIngotTag), nullptr) << "a finished map with its tax ready";
    EXPECT_EQ(full->getChildByTag(PNMissionBtn::kSwordTag), nullptr);
    EXPECT_NE(half->getChildByTag(PNMissionBtn::kIngotTag), nullptr);
    EXPECT_EQ(half->getChildByTag(PNMissionBtn::kSwordTag), nullptr) << "the ingot stands in for the sword";
    // No map has this number, and the lookup answers null rather than some other button.
    EXPECT_EQ(page->getMissionBtnByConfId(9), nullptr);
    EXPECT_TRUE(page->getTaxBtn()->isVisible()) << "VIP 5 may collect every tax at once";

    auto* countdown = cleared->getChildByTag<engine::Label>(PNMissionBtn::kCountdownTag);
    ASSERT_NE(countdown, nullptr) << "a finished map waiting for its tax counts down";
    // Copied before stepping, since the countdown changes lastTime in place. The 130 frames must
    // take off at least 2.
    const int left = cleared->getInfo()->lastTime;
    player.step(130);
    EXPECT_LE(cleared->getInfo()->lastTime, left - 2);
    // Read again with no frame stepped before the label is compared, so both show the same moment.
    // A value of 3725 reads 01:02:05: 3725 / 3600 is 1, the remaining 125 / 60 is 2, and 3725 % 60
    // is 5.
    const int t = cleared->getInfo()->lastTime;
    EXPECT_EQ(countdown->getString(), Lang::format("%02d:%02d:%02d", t / 3600, t % 3600 / 60, t % 60));

    // A locked map still takes the tap, but answers with a prompt and stays on the map page.
    ASSERT_TRUE(player.tap(page->getMissionBtnByConfId(kLockedMap)));
    EXPECT_EQ(promptText(), page->getLang("alert_unfulfil"));
    EXPECT_EQ(View::currentPageTag(), CCBPagePVE::kPageId);
}

TEST_F(CampaignJourney, ATaxIsCollectedOnceAndTheSwordComesBack) {
    ASSERT_TRUE(openMap());
    PNMissionBtn* half = map()->getMissionBtnByConfId(kHalfMap);
    PNMissionBtn* full = map()->getMissionBtnByConfId(kFullMap);

    // Refused: nothing moves, and no cover is left over the map.
    standIn.replace("Pve", "taxes", kRefusal);
    // Taken ahead of the refusal, so it serves twice: to show that the refusal paid nothing, and
    // as the base for the sum gained from the second map.
    const double before = cash();
    LogGuard::lines();
    ASSERT_TRUE(tapAndWait(full, "taxes"));
    EXPECT_EQ(promptText(), Lang::getString("error", "1018"));
    EXPECT_EQ(cash(), before);
    EXPECT_EQ(full->getInfo()->taxes, 1);
    EXPECT_NE(full->getChildByTag(PNMissionBtn::kIngotTag), nullptr);
    // Either no cover was made yet or it is hidden; both count as uncovered.
    EXPECT_TRUE(!map()->getCover() || !map()->getCover()->isVisible());
    clearPrompt();

    ASSERT_TRUE(tapAndWait(half, "taxes"));
    ASSERT_NE(map()->getCover(), nullptr);
    EXPECT_TRUE(map()->getCover()->getActive()) << "the cover blocks while the coins come in";
    const double gained = cash() - before;
    EXPECT_GT(gained, 0);
    // The prompt must name exactly the sum by which the store grew, so the amount is derived from
    // cash and not written into the test.
    EXPECT_EQ(promptText(), Lang::format(map()->getLang("pay_taxes"), gained));
    EXPECT_EQ(half->getChildByTag(PNMissionBtn::kIngotTag), nullptr);
    EXPECT_NE(half->getChildByTag(PNMissionBtn::kSwordTag), nullptr);
    EXPECT_EQ(half->getInfo()->taxes, 0);
    player.step(60);
    EXPECT_FALSE(map()->getCover()->getActive()) << "and goes after 0.6 s";
    EXPECT_EQ(cash(), storedCash());
    clearPrompt();

    // The next tap on the same map opens its stages: the cover does not stand in the way.
    ASSERT_TRUE(player.tap(half));
    EXPECT_TRUE(player.waitForPage(CCBPagePVEList::kPageId));
}

TEST_F(CampaignJourney, AnUnfinishedMapsTaxComesDueInPlaceOfItsSword) {
    ASSERT_TRUE(openMap());
    PNMissionBtn* half = map()->getMissionBtnByConfId(kHalfMap);
    // This map starts with its tax ready, so it is collected first to bring the sword back and
    // start a new countdown.
    ASSERT_TRUE(tapAndWait(half, "taxes"));
    clearPrompt();
    ASSERT_NE(half->getChildByTag(PNMissionBtn::kSwordTag), nullptr);
    // Shortens the wait to 2 so that the 130 frames below carry the countdown past its end.
    half->getInfo()->lastTime = 2;
    player.step(130);
    EXPECT_EQ(half->getInfo()->taxes, 1);
    EXPECT_NE(half->getChildByTag(PNMissionBtn::kIngotTag), nullptr);
    EXPECT_EQ(half->getChildByTag(PNMissionBtn::kSwordTag), nullptr) << "the ingot stands in for the sword";
}

TEST_F(CampaignJourney, TheCountdownTakesOffTheTimeSpentOnTheStageList) {
    constexpr int kAway = 600;
    ASSERT_TRUE(openMap());
    // Holds the clock at the present moment, so that the jump made by advance is not mixed with
    // the real time the test takes to run.
    engine::Clock::setFixed(engine::Clock::now());
    PNMissionBtn* cleared = map()->getMissionBtnByConfId(kClearedMap);
    auto* countdown = cleared->getChildByTag<engine::Label>(PNMissionBtn::kCountdownTag);
    ASSERT_NE(countdown, nullptr);
    const int left = cleared->getInfo()->lastTime;
    EXPECT_EQ(countdown->getString(), Lang::format("%02d:%02d:%02d", left / 3600, left % 3600 / 60, left % 60))
        << "the server's value shows at once";
    ASSERT_TRUE(openList(kClearedMap));
    engine::Clock::advance(kAway);
    // The map page stays on the stack under the list, which is why the button and label pointers
    // taken earlier are still used after the return.
    View::back();
    ASSERT_TRUE(player.waitForPage(CCBPagePVE::kPageId));
    const int t = cleared->getInfo()->lastTime;
    // The whole absence must come off, with up to 10 more for the frames stepped on the way. From
    // 5000, a value between 4390 and 4400 passes.
    EXPECT_LE(t, left - kAway);
    EXPECT_GE(t, left - kAway - 10);
    EXPECT_EQ(countdown->getString(), Lang::format("%02d:%02d:%02d", t / 3600, t % 3600 / 60, t % 60));
    // The clock is set through static calls and not owned by the fixture, so it is given back
    // before the next test.
    engine::Clock::useSystem();
}

TEST_F(CampaignJourney, ATaxReplyAfterTheMapHasGoneLeavesNoCover) {
    ASSERT_TRUE(openMap());
    // Keeps the reply back so that the page can change between the request and its answer.
    ASSERT_TRUE(standIn.hold("Pve", "taxes"));
    const double before = cash();
    // A plain tap, because tapAndWait also waits for the server to be idle, which cannot happen
    // while the reply is held.
    ASSERT_TRUE(player.tap(map()->getMissionBtnByConfId(kHalfMap)));
    // One held request proves that the tax was asked for before the map is left.
    ASSERT_TRUE(player.waitUntil([&] { return standIn.heldCount("Pve", "taxes") == 1; }, kReplyWait, "the tax"));
    View::toPage(kHomePage);  // as the menu bar goes home
    player.step(5);
    ASSERT_EQ(View::currentPageTag(), kHomePage);
    ASSERT_TRUE(standIn.release("Pve", "taxes"));
    ASSERT_TRUE(player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the tax's reply"));
    player.step(60);
    EXPECT_GT(cash(), before) << "the tax still reaches the stores";
    // The search goes through the top layer because map() is null once the home page is in front.
    // An inactive cover may remain there; only an active one fails.
    for (engine::Node* child : QxTopLayer::getInstance()->getChildren()) {
        auto* cover = dynamic_cast<SceneCover*>(child);
        EXPECT_FALSE(cover && cover->getActive()) << "no cover is left over the page in front";
    }
}

TEST_F(CampaignJourney, EveryTaxAtOnceWithItsPresentation) {
    ASSERT_TRUE(openMap());
    CCBUnitButton* all = map()->getTaxBtn();
    standIn.replace("Pve", "taxesAll", kRefusal);
    const double before = cash();
    ASSERT_TRUE(tapAndWait(all, "taxesAll"));
    EXPECT_EQ(cash(), before);
    EXPECT_TRUE(all->isVisible()) << "a refusal leaves the button";
    EXPECT_NE(map()->getMissionBtnByConfId(kFullMap)->getChildByTag(PNMissionBtn::kIngotTag), nullptr);
    clearPrompt();

    ASSERT_TRUE(tapAndWait(all, "taxesAll"));
    QxTopLayer* top = QxTopLayer::getInstance();
    top->ShowWaiting();  // a spinner that belongs to someone else, up while the bag opens
    EXPECT_FALSE(all->isVisible());
    // The page keeps the sum as a whole number, so the difference of the two doubles is cut to int
    // before comparing.
    EXPECT_EQ(map()->getCollectedCash(), static_cast<int>(cash() - before));
    EXPECT_GT(map()->getCollectedCash(), 0);
    for (const auto& button : map()->getMapButtons()) {
        EXPECT_EQ(button->getInfo()->taxes, 0);
        EXPECT_EQ(button->getChildByTag(PNMissionBtn::kIngotTag), nullptr);
        int swords = 0;
        // Adds 1 for each matching child. Counting finds a sword added twice, which a lookup by
        // tag would not show.
        for (engine::Node* child : button->getChildren()) swords += child->getTag() == PNMissionBtn::kSwordTag;
        EXPECT_EQ(swords, button->unfinished() ? 1 : 0) << button->getTag();
    }
    ASSERT_TRUE(player.waitUntil([] { return ReceiveMovie::currentInstance() != nullptr; }, 200, "the movie"));
    EXPECT_TRUE(top->getIsWating()) << "the presentation takes away only its own nodes";
    // The test's own spinner goes only after the check above, and before the movie's button is
    // tapped.
    top->RemoveWaiting();
    player.step(60);
    ASSERT_TRUE(player.tap(ReceiveMovie::currentInstance()->getBtn()));
    player.step(2);
    EXPECT_EQ(ReceiveMovie::currentInstance(), nullptr);
    EXPECT_EQ(cash(), storedCash());
    // The map is usable again.
    ASSERT_TRUE(player.tap(map()->getMissionBtnByConfId(kClearedMap)));
    EXPECT_TRUE(player.waitForPage(CCBPagePVEList::kPageId));
}

TEST_F(CampaignJourney, AStageIsFoughtThroughTheBattleControllerAndTheListMovesOn) {
    ASSERT_TRUE(openMap());
    ASSERT_TRUE(openList(kHalfMap));
    // Holds a reference, because the battle pages may come in front of the list and list() would
    // then give null while the page is still needed.
    engine::RefPtr<CCBPagePVEList> page(list());
    ASSERT_EQ(caption(row(kNextStage)), text310("enter"));
    ASSERT_NE(row(kStageAfter), nullptr);
    EXPECT_FALSE(row(kStageAfter)->getEnterBtn()->isVisible()) << "the stage beyond is locked";
    // Only one stage beyond the open one is listed: 503 can be entered, 504 is shown locked and
    // 505 has no row yet.
    EXPECT_EQ(row(kStageAfter + 1), nullptr);
    PNMissionInfo* info = page->getMissionInfo();
    // Kept as a number because info is the live record: it must be unchanged after the refusal and
    // one higher after the win.
    const int achieved = info->achieve;

    // Refused: the stage stays as it was and can be tried again.
    standIn.replace("Pve", "fighting", kRefusal);
    expectMissingBattlePages(false);
    ASSERT_TRUE(fight(kNextStage));
    EXPECT_EQ(info->achieve, achieved);
    clearPrompt();
    // Where a formation page exists the refusal leaves it in front, so it is closed first;
    // otherwise the list is already there.
    if (View::currentPageTag() == BattleController::kFormationPage) player.back();
    player.step(30);
    ASSERT_EQ(View::currentPage(), page.get()) << "the list is shown again";
    EXPECT_EQ(row(kNextStage)->getCopyInfo()->star, 0);

    // Set again for the second attempt, this time including the page that comes with a granted
    // fight.
    expectMissingBattlePages(true);
    ASSERT_TRUE(fight(kNextStage));
    BattleController* battle = BattleController::getInstance();
    // The reply alone is not enough: the battle model may be set later, and isWin is read from the
    // controller after it.
    ASSERT_TRUE(player.waitUntil([&] { return battle->getBattleModel() != nullptr; }, 300, "the record"));
    EXPECT_EQ(CampaignCounters::m_enterMissonID, kNextStage);
    EXPECT_EQ(battle->getModule(), "Pve");
    ASSERT_TRUE(battle->isWin()) << "the veteran's team wins a stage of map 5";

    // One copy of the account, taken after the win, serves all the star checks below.
    const Json::Value stored = account();
    const int star = stage(stored, kNextStage)["star"].asInt();
    EXPECT_GT(star, 0);
    EXPECT_EQ(info->achieve, achieved + 1);
    ASSERT_TRUE(page->getListContainer());
    // The battle pages hand the list back.
    while (View::currentPage() != page.get() && View::stackSize() > 1) {
        View::back();
        player.step(5);
    }
    ASSERT_EQ(View::currentPage(), page.get());
    ASSERT_TRUE(listRendered());
    EXPECT_EQ(row(kNextStage)->getStar(), star);
    EXPECT_EQ(caption(row(kStageAfter)), text310("enter")) << "the next stage opens";
    EXPECT_TRUE(row(kStageAfter)->getEnterBtn()->isVisible());
    // The window has moved on by one: 504 can now be entered and 505 has appeared behind it.
    EXPECT_NE(row(kStageAfter + 1), nullptr);
    int halfStars = 0;
    // The account stores half-stars for each stage, so they are summed over the map before
    // halving. A sum of 7 gives 3, since the integer division drops the odd half.
    for (const auto& copy : info->copies) halfStars += stage(stored, copy->confId)["star"].asInt();
    EXPECT_EQ(info->currStar, halfStars / 2) << "half-stars are halved";
    // The bar shows the share of the map's stars in percent: 3 of 15 would be 20. The float factor
    // keeps the division from being cut to a whole number.
    EXPECT_FLOAT_EQ(page->getStarBar()->getPercentage(), info->currStar * 100.f / info->maxStar);
    EXPECT_EQ(page->getTaxNum()->getString(), std::to_string(info->cash));
    EXPECT_EQ(cash(), storedCash());
}

TEST_F(CampaignJourney, AStageAtFullStarsIsSwept) {
    ASSERT_TRUE(openMap());
    ASSERT_TRUE(openList(kFullMap));
    ASSERT_EQ(caption(row(kSweptStage)), text310("explore"));

    standIn.replace("Pve", "fighting", kRefusal);
    const double before = cash();
    ASSERT_TRUE(tapAndWait(row(kSweptStage)->getEnterBtn(), "fighting"));
    EXPECT_EQ(cash(), before);
    EXPECT_EQ(View::currentPageTag(), CCBPagePVEList::kPageId);
    clearPrompt();

    // Read after the refusal, so the rise by one below belongs to the granted sweep alone.
    const int enters = stage(account(), kSweptStage)["enter"].asInt();
    // A value other than 0 is put in first, so that the 0 found afterwards shows the sweep has
    // reset it.
    CampaignCounters::m_enterMissonID = 77;
    ASSERT_TRUE(tapAndWait(row(kSweptStage)->getEnterBtn(), "fighting"));
    EXPECT_EQ(CampaignCounters::m_enterMissonID, 0) << "a sweep is no entered stage";
    EXPECT_EQ(View::currentPageTag(), kVictoryPage) << "a sweep shows its result at once";
    // The newest entry in the log, which has to be the sweep itself; its isRaids field sets it
    // apart from an ordinary fight.
    const Json::Value requestSent = standIn.requests()[standIn.requests().size() - 1];
    EXPECT_EQ(requestSent["isRaids"].asString(), "1");
    EXPECT_EQ(stage(account(), kSweptStage)["enter"].asInt(), enters + 1);
    EXPECT_GT(cash(), before);
    EXPECT_EQ(cash(), storedCash());
}

TEST_F(CampaignJourney, AUsedUpStageIsBoughtOneMoreAttempt) {
    ASSERT_TRUE(openMap());
    ASSERT_TRUE(openList(kFullMap));
    CCBListItemPVE* limited = row(kLimitedStage);
    ASSERT_EQ(caption(limited), text310("reset")) << "five of five attempts used";
    // The button does not buy at once: it asks for the VIP status first, and the box opens after
    // that reply.
    ASSERT_TRUE(tapAndWait(limited->getEnterBtn(), "getVipStatus"));
    player.step(40);
    auto* box = dynamic_cast<CCBPagePopupBuy*>(game_test::Player::topScreen());
    ASSERT_NE(box, nullptr) << "the purchase box";
    EXPECT_EQ(box->getCount(), 1);

    standIn.replace("Pve", "buyPlayNumber", kRefusal);
    const double gold = PNUserData::getInstance()->getgold();
    ASSERT_TRUE(tapAndWait(player.find("buyBtn"), "buyPlayNumber"));
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold);
    // The row is looked up again rather than through the earlier pointer, since rows can be
    // replaced when the list is rebuilt.
    EXPECT_EQ(row(kLimitedStage)->getCopyInfo()->vipEnter, 0);
    clearPrompt();

    // The box is still open after the refusal, so the same button is tapped again without
    // reopening it.
    ASSERT_TRUE(tapAndWait(player.find("buyBtn"), "buyPlayNumber"));
    player.step(40);
    // Only the address is compared; the closed box is not read any more. Having no screen on top
    // passes too.
    EXPECT_NE(dynamic_cast<CCBPagePopupBuy*>(game_test::Player::topScreen()), box) << "the box closes";
    EXPECT_EQ(promptText(), Lang::getString("310", "resetsec"));
    const Json::Value stored = account();
    EXPECT_EQ(PNUserData::getInstance()->getgold(), stored["userInfo"]["mcash"].asDouble());
    EXPECT_LT(PNUserData::getInstance()->getgold(), gold);
    EXPECT_EQ(stage(stored, kLimitedStage)["vipEnter"].asInt(), 1);
    ASSERT_TRUE(listRendered());
    EXPECT_EQ(caption(row(kLimitedStage)), text310("explore")) << "one more sweep is allowed";
    clearPrompt();

    ASSERT_TRUE(tapAndWait(row(kLimitedStage)->getEnterBtn(), "fighting"));
    // The five attempts used before plus this sweep make 6. The purchase does not lower enter but
    // is counted apart in vipEnter.
    EXPECT_EQ(stage(account(), kLimitedStage)["enter"].asInt(), 6);
    EXPECT_EQ(View::currentPageTag(), kVictoryPage);
}

TEST_F(CampaignJourney, TheStarRewardIsTakenOnce) {
    ASSERT_TRUE(openMap());
    ASSERT_TRUE(openList(kFullMap));
    CCBListItem* reward = topRow();
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(reward->getBtn(), nullptr) << "every stage has full stars";
    // Present while the reward can be taken and gone once it has been, as checked again below.
    ASSERT_NE(reward->getChildByTag(10), nullptr);

    standIn.replace("Pve", "getStarAward", kRefusal);
    const int power = PNUserData::getInstance()->getTotalPower();
    ASSERT_TRUE(tapAndWait(reward->getBtn(), "getStarAward"));
    EXPECT_EQ(PNUserData::getInstance()->getTotalPower(), power);
    EXPECT_TRUE(reward->getBtn()->isVisible());
    clearPrompt();

    ASSERT_TRUE(tapAndWait(reward->getBtn(), "getStarAward"));
    EXPECT_GT(PNUserData::getInstance()->getTotalPower(), power);
    EXPECT_EQ(PNUserData::getInstance()->getTotalPower(), account()["power"]["value"].asInt());
    EXPECT_TRUE(list()->getStarAwardTaken());
    // In the map's record, 2 stands for a reward already taken.
    EXPECT_EQ(list()->getMissionInfo()->starAward, 2);
    EXPECT_EQ(reward->getChildByTag(10), nullptr);
    ASSERT_NE(reward->getStateLabel(), nullptr);
    EXPECT_EQ(reward->getStateLabel()->getString(), text310("list_state"));
    ASSERT_TRUE(player.waitUntil([] { return ReceiveMovie::currentInstance() != nullptr; }, 60, "the movie"));
    player.step(60);
    ASSERT_TRUE(player.tap(ReceiveMovie::currentInstance()->getBtn()));
    player.step(2);
    EXPECT_EQ(ReceiveMovie::currentInstance(), nullptr);
    // The list is usable: the reward row now reads as taken after a rebuild too.
    list()->addTableJourney(nullptr);
    ASSERT_TRUE(listRendered());
    // Fetched afresh with topRow, because the rebuild may have replaced the row that reward points
    // to.
    EXPECT_NE(topRow()->getStateLabel(), nullptr);
}

TEST_F(CampaignJourney, ABossStageOpensWithItsStoryAndFightsAfterTheLastLine) {
    constexpr int kBossStage = 305;
    ASSERT_TRUE(openMap());
    ASSERT_TRUE(openList(3));
    engine::RefPtr<CCBPagePVEList> page(list());
    // The number of fights before the stage is entered; it must hold through the whole story and
    // rise only afterwards.
    const int fights = sent("fighting");
    ASSERT_TRUE(player.tap(row(kBossStage)->getEnterBtn()));
    player.step(30);
    // Looks among the children of the held page, so it works even when another page has come in
    // front.
    auto storyShown = [&] {
        for (engine::Node* child : page->getChildren())
            if (dynamic_cast<CCBLayerBattleDialog*>(child)) return true;
        return false;
    };
    ASSERT_TRUE(storyShown()) << "the stage's story comes first";
    EXPECT_EQ(CampaignCounters::m_enterMissonID, kBossStage);
    // Registered before the story is tapped through, because its last line sends the fight on.
    expectMissingBattlePages(true);
    // The limit of 8 ends the loop if the story never closes, and the check after it then fails.
    for (int line = 0; line < 8 && storyShown(); ++line) {
        EXPECT_EQ(sent("fighting"), fights) << "no fight while the story is told";
        // Start and end are the same point, so this is a press on the story that moves it on by a
        // line.
        player.drag({240, 400}, {240, 400}, 1);
        player.step(20);
    }
    EXPECT_FALSE(storyShown());
    if (View::currentPageTag() == BattleController::kFormationPage) {
        player.step(60);
        ASSERT_TRUE(player.tap("enterBtn"));
    }
    EXPECT_TRUE(player.waitUntil([&] { return sent("fighting") > fights; }, kReplyWait, "the fight"));
    player.step(30);
}
