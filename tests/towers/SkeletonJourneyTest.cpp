// The skeleton challenge as the veteran plays it against the stand-in: a god called into the
// challenge's pool from the god-calling page, then the boss fought with the pool's own formation,
// won, and climbing a stage; a fight refused by the server, which leaves the page as it was; and a
// reset bought when the day's fights are used. Each journey ends with the game's stores agreeing
// with the stand-in's account.
#include <gtest/gtest.h>

#include "Battle/CCBPageBattleTeam.h"
#include "Data/PNUserData.h"
#include "Data/SkeletonModel.h"
#include "LogGuard.h"
#include "Pages/Home/CCBPageHome.h"
#include "Pages/Home/CCBPageHomeBitSkeleton.h"
#include "Pages/Home/CCBPageHomeLuck.h"
#include "Pages/Home/CCBPageHomePleaseGod.h"
#include "Popup/CCBPagePopupBuy.h"
#include "TowerFixture.h"
#include "Units/CCBUnitCard.h"
#include "Units/CCBUnitSelectorH.h"
#include "Units/SkillHeads.h"
#include "engine/Label.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

using testing_support::LogGuard;

namespace {

// Used both for the expected drop in gold and, in the last journey, as the whole purse.
constexpr int kGodPrice = 100;
constexpr int kResetPrice = 30;
// The second god in the strip; the first journey checks that this is the one shown before it
// calls.
constexpr int kCalledGod = 4501;
constexpr int kHomePage = 100;
constexpr int kSlideFrames = 40;

// Shared steps for the journeys below: the way to the challenge's tab and lookups on the current
// page. The derived classes change only the account the day starts with.
class SkeletonJourney : public TowerFixture {
protected:
    /// The town screen's fortune button, then the hall's skeleton tab, once its detail has come.
    bool openChallenge() {
        // Stops at the first step that fails and returns false, so callers wrap it in ASSERT_TRUE;
        // later lines use challenge() without a null check and depend on that.
        if (!player.waitForPage(kHomePage)) return false;
        if (!player.tap(View::currentPage()->getChildByTag(CCBPageHome::kFortuneBtn))) return false;
        if (!player.waitForPage(CCBPageHomeLuck::kPageId)) return false;
        CCBUnitSelectorH* tabs = nullptr;
        if (!player.waitUntil(
                [&tabs] {
                    // The hall and its bar are looked up again on each poll, and the bar is handed
                    // out through the captured reference. Items alone are not enough: the hall's
                    // own request must be answered too.
                    auto* hall = dynamic_cast<CCBPageHomeLuck*>(View::currentPage());
                    tabs = hall ? hall->getNaviBar() : nullptr;
                    return tabs && !tabs->getItems().empty() && !Server::isBusy();
                },
                kReplyWait, "the hall's tabs"))
            return false;
        // Lets the tabs come to rest before one of them is tapped.
        player.step(kSlideFrames);
        engine::Node* tab = nullptr;
        // A tab carries the id of the page it opens as its tag, so it is found by that and not by
        // its place in the bar.
        for (const auto& item : tabs->getItems())
            if (item->getTag() == CCBPageHomeBitSkeleton::kPageId) tab = item.get();
        if (!tab || !player.tap(tab)) return false;
        // challenge() stays null until the hall's current sub page is the skeleton one, so this
        // waits for the switch of tabs as well as for the reply.
        return player.waitUntil([] { return challenge() && !Server::isBusy(); }, kReplyWait, "the detail");
    }
    /// The challenge as the hall shows it in its tab.
    static CCBPageHomeBitSkeleton* challenge() {
        // Null on any other page or tab, which lets waits poll it while pages change.
        auto* hall = dynamic_cast<CCBPageHomeLuck*>(View::currentPage());
        return hall ? dynamic_cast<CCBPageHomeBitSkeleton*>(hall->getCurrentSubPage()) : nullptr;
    }
    /// The grey lock laid over a skill head of the god page, or null.
    static engine::Node* lockOver(const char* member) {
        // The lock is not a child of the head but its sibling, tagged with the head's tag plus
        // kTopMark. Null is also returned when the head itself is not found, so a check for no
        // lock needs a separate look at the head.
        engine::Node* head = OffscreenGame::findByName(View::currentPage(), member);
        engine::Node* parent = head ? head->getParent() : nullptr;
        return parent ? parent->getChildByTag(head->getTag() + SkillHeads::kTopMark) : nullptr;
    }
    static std::string label(const char* member) {
        // A label that is absent reads as empty text, so it fails the comparison with a number and
        // doesn't crash.
        auto* l = dynamic_cast<engine::Label*>(OffscreenGame::findByName(View::currentPage(), member));
        return l ? l->getString() : std::string();
    }
};

}  // namespace

TEST_F(SkeletonJourney, AGodIsCalledAndTheBossFallsToThePoolsOwnTeam) {
    ASSERT_TRUE(openChallenge());
    ASSERT_TRUE(challenge()->getEnterBtn()->isVisible());
    EXPECT_FALSE(challenge()->getResetBtn()->isVisible());
    EXPECT_EQ(label("bitNum"), "0");
    EXPECT_EQ(label("bitMaxNum"), "5");
    const int peopleBefore = account()["skeleton"]["pool"].size();
    ASSERT_EQ(SkeletonModel::getInstance()->gods.size(), 3u);

    // The god-calling page: the second god chosen in the strip, then called.
    ASSERT_TRUE(player.tap("helpBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageHomePleaseGod::kPageId));
    auto* gods = dynamic_cast<CCBPageHomePleaseGod*>(View::currentPage());
    ASSERT_NE(gods, nullptr);
    EXPECT_EQ(label("pleaseGodNum"), "0 / 3");
    auto* strip = player.find<CCBUnitSelectorH>("naviBar");
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->getItems().size(), 3u);
    // This lock has to be seen first; without it, finding none after the switch to the second god
    // would prove nothing.
    EXPECT_NE(lockOver("skillIcon_22"), nullptr) << "the first god has not reached its second skill";
    ASSERT_TRUE(player.tap(strip->getItems()[1].get()));
    player.step(5);
    EXPECT_EQ(lockOver("skillIcon_22"), nullptr) << "no lock of the god shown before";
    EXPECT_TRUE(OffscreenGame::findByName(View::currentPage(), "skillIcon_22")->isVisible());
    ASSERT_NE(gods->getShownGod(), nullptr);
    EXPECT_EQ(gods->getShownGod()->confId, kCalledGod);
    const double goldBefore = PNUserData::getInstance()->getgold();
    // Requests are counted from the start of the journey, and opening the tab has already asked
    // for the detail, so the checks compare with these counts and not with zero.
    const int calls = sent("Operator_Skeleton", "pleaseGod");
    const int details = sent("Operator_Skeleton", "getDetail");
    ASSERT_TRUE(player.tap("pleaseBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageHomeLuck::kPageId)) << "the page goes back at once";
    // Calling a god sends two requests, the call and then a fresh detail. Waiting for the second
    // one and for the connection to fall idle means both replies are in before the stores are
    // read.
    ASSERT_TRUE(player.waitUntil([&] { return sent("Operator_Skeleton", "getDetail") > details && !Server::isBusy(); },
                                 kReplyWait, "the call and the detail after it"));
    player.step(2);
    EXPECT_EQ(sent("Operator_Skeleton", "pleaseGod"), calls + 1);
    // The detail is the last request, so the call is the one before it.
    EXPECT_EQ(standIn.requests()[static_cast<unsigned>(standIn.requests().size()) - 2]["confId"].asString(),
              std::to_string(kCalledGod));
    EXPECT_EQ(PNUserData::getInstance()->getgold(), goldBefore - kGodPrice);
    EXPECT_EQ(static_cast<int>(account()["skeleton"]["pool"].size()), peopleBefore + 1) << "the god joined the pool";
    bool called = false;
    for (const auto& hero : SkeletonModel::getInstance()->heroes) called = called || hero->confId == kCalledGod;
    EXPECT_TRUE(called) << "the pool the game keeps has the god in its team";
    EXPECT_EQ(SkeletonModel::getInstance()->getCallNum(), 1);
    EXPECT_EQ(SkeletonModel::getInstance()->gods.size(), 2u) << "a called god is not offered again";

    // The fight: the formation shows the challenge's pool, not the player's heroes.
    ASSERT_TRUE(player.tap("enterBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageBattleTeam::kPageId));
    auto* team = dynamic_cast<CCBPageBattleTeam*>(View::currentPage());
    ASSERT_NE(team, nullptr);
    player.step(20);
    bool godThere = false;
    // The formation has positions 1 to 6, and one without a card gives null.
    for (int position = 1; position <= 6; ++position) {
        const CCBUnitCard* card = team->cardAt(position);
        if (!card) continue;
        // A card knows only its hero's id, so the id is matched with the pool's heroes to reach
        // the configured god.
        for (const auto& hero : SkeletonModel::getInstance()->heroes)
            godThere = godThere || (hero->hId == card->getID() && hero->confId == kCalledGod);
    }
    EXPECT_TRUE(godThere) << "the called god stands in the formation's pool";
    ASSERT_TRUE(fightToVictory("Operator_Skeleton"));
    ASSERT_TRUE(leaveVictory(CCBPageHomeLuck::kPageId));
    // Returning to the hall asks for the detail again; the labels below show the new count only
    // once that reply is in.
    ASSERT_TRUE(player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the detail after the fight"));
    player.step(2);
    EXPECT_EQ(label("bitNum"), "1");
    EXPECT_EQ(account()["skeleton"]["order"].asInt(), 2) << "the boss climbed a stage";
    EXPECT_EQ(SkeletonModel::getInstance()->getBitNum(), 1);
    expectStoresAgree();
}

TEST_F(SkeletonJourney, ARefusedFightShowsItsErrorAndThePageStays) {
    ASSERT_TRUE(openChallenge());
    // Holding a reference keeps the page alive through the trip to the formation, so the pointer
    // compared at the end can't belong to a new page at a reused address.
    engine::RefPtr<CCBPageHomeBitSkeleton> page(challenge());
    // Set before the fight is asked for. Only the fighting reply is replaced, so the formation
    // page still loads as usual.
    ASSERT_TRUE(standIn.replace("Operator_Skeleton", "fighting", R"({"code":1018,"ts":1})"));
    ASSERT_TRUE(player.tap("enterBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageBattleTeam::kPageId));
    // Idle here means that the next wait for a reply is about the fight and not about a request
    // the page made on opening.
    ASSERT_TRUE(player.waitUntil([] { return !Server::isBusy(); }, kReplyWait, "the team's power"));
    ASSERT_TRUE(tapAndWait(player.find("enterBtn"), "Operator_Skeleton", "fighting"));
    player.step(5);
    EXPECT_EQ(promptText(), Lang::getErrorMsg(1018));
    EXPECT_EQ(View::currentPageTag(), CCBPageBattleTeam::kPageId) << "no battle starts";
    player.back();
    ASSERT_TRUE(player.waitForPage(CCBPageHomeLuck::kPageId));
    EXPECT_EQ(challenge(), page.get()) << "the hall still shows the challenge in its tab";
    EXPECT_TRUE(page->isVisible()) << "the challenge is there to go on with";
    EXPECT_TRUE(page->getEnterBtn()->isVisible());
    // A refused fight is not counted against the day.
    EXPECT_EQ(account()["skeleton"]["number"].asInt(), 0);
}

// The fixture applies this patch before it logs in, so the game first sees the challenge with 5 of
// 5 fights used and offers the reset in place of the fight.
class SkeletonResetJourney : public SkeletonJourney {
protected:
    // The day's five fights are used.
    Json::Value accountPatch() override {
        Json::Value patch;
        patch["skeleton"]["number"] = 5;
        return patch;
    }
};

TEST_F(SkeletonResetJourney, TheFirstResetOfTheDayIsBoughtAtOnce) {
    ASSERT_TRUE(openChallenge());
    ASSERT_FALSE(challenge()->getEnterBtn()->isVisible());
    ASSERT_TRUE(challenge()->getResetBtn()->isVisible()) << "only the reset shows";
    const double goldBefore = PNUserData::getInstance()->getgold();
    // tapAndWait returns true only if the request goes out from this one tap, which shows that no
    // popup stood in between.
    ASSERT_TRUE(tapAndWait(challenge()->getResetBtn(), "Operator_Skeleton", "buyPlayNumber"))
        << "the first reset of the day needs no popup";
    EXPECT_EQ(PNUserData::getInstance()->getgold(), goldBefore - kResetPrice);
    EXPECT_TRUE(challenge()->getEnterBtn()->isVisible());
    // One reset adds one fight to the day: 5 + 1.
    EXPECT_EQ(label("bitMaxNum"), "6");
    expectStoresAgree();
}

// With one reset bought, the day's limit is 5 + 1 = 6, so 6 fights used again leaves only the
// reset button.
class SkeletonSecondResetJourney : public SkeletonJourney {
protected:
    // One reset bought today, and its fight used too.
    Json::Value accountPatch() override {
        Json::Value patch;
        patch["skeleton"]["number"] = 6;
        patch["skeleton"]["bought"] = 1;
        return patch;
    }
};

TEST_F(SkeletonSecondResetJourney, TheSecondResetGoesThroughThePopupAtCountTwo) {
    ASSERT_TRUE(openChallenge());
    ASSERT_TRUE(challenge()->getResetBtn()->isVisible());
    // Taken before the tap on the reset, so the check after it can tell that opening the popup
    // sent nothing.
    const int purchases = sent("Operator_Skeleton", "buyPlayNumber");
    ASSERT_TRUE(player.tap(challenge()->getResetBtn()));
    player.step(10);
    EXPECT_EQ(sent("Operator_Skeleton", "buyPlayNumber"), purchases) << "nothing is bought before the popup";
    auto* popup = dynamic_cast<CCBPagePopupBuy*>(PopupManager::getInstance()->getCurrentPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPageTag(), CCBPageHomeBitSkeleton::kResetPopup);
    // One reset is already bought, so the popup stands at the second.
    EXPECT_EQ(popup->getCount(), 2);
    const double goldBefore = PNUserData::getInstance()->getgold();
    ASSERT_TRUE(tapAndWait(player.find("buyBtn"), "Operator_Skeleton", "buyPlayNumber"));
    EXPECT_EQ(PopupManager::getInstance()->getCurrentPopup(), nullptr) << "the popup closes after the reset";
    // Read straight after the reply, while the prompt is still up.
    EXPECT_EQ(promptText(), challenge()->getLang("resetsec"));
    EXPECT_EQ(PNUserData::getInstance()->getgold(), goldBefore - kResetPrice);
    EXPECT_TRUE(challenge()->getEnterBtn()->isVisible());
    // Five fights plus two resets.
    EXPECT_EQ(label("bitMaxNum"), "7");
    expectStoresAgree();
}

// The edge case of the price: the purse holds exactly 100 and the call costs 100, so the balance
// must reach 0 and the call must not be turned down.
class GodForTheWholePurseJourney : public SkeletonJourney {
protected:
    // Just the ingots one call costs.
    Json::Value accountPatch() override {
        Json::Value patch;
        patch["userInfo"]["mcash"] = kGodPrice;
        return patch;
    }
};

TEST_F(GodForTheWholePurseJourney, ACallThatTakesEveryIngotLeavesNone) {
    ASSERT_TRUE(openChallenge());
    // Makes sure the patched purse reached the game; otherwise the zero at the end could have
    // another cause.
    ASSERT_EQ(PNUserData::getInstance()->getgold(), kGodPrice);
    ASSERT_TRUE(player.tap("helpBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageHomePleaseGod::kPageId));
    const int calls = sent("Operator_Skeleton", "pleaseGod");
    // The strip is left alone, so the call goes to the god the page shows on opening.
    ASSERT_TRUE(player.tap("pleaseBtn"));
    // The count rises as soon as the request is sent, so the idle check is what waits for the
    // reply.
    ASSERT_TRUE(player.waitUntil([&] { return sent("Operator_Skeleton", "pleaseGod") > calls && !Server::isBusy(); },
                                 kReplyWait, "the call"));
    player.step(2);
    EXPECT_EQ(SkeletonModel::getInstance()->getCallNum(), 1);
    EXPECT_EQ(PNUserData::getInstance()->getgold(), 0) << "the price is taken also when it is the whole purse";
    expectStoresAgree();
}
