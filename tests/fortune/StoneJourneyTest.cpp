// The stone page, built by the loader as nothing in the game opens it, against the stand-in: the six
// fragments merge into a stone once all six kinds are held; with fewer the message box offers where
// to find them, and nothing reaches the server.
#include <gtest/gtest.h>

#include "Data/PNUserData.h"
#include "FortuneFixture.h"
#include "Pages/Home/CCBPageHomeLuckStone.h"
#include "Popup/CCBPagePopupTip.h"
#include "engine/HostBridge.h"
#include "frame/Lang.h"
#include "frame/LaunchPage.h"
#include "frame/PopupManager.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"

namespace {

using Stone = CCBPageHomeLuckStone;
// Added to 1600 it gives the fragment's confId, here 1604, and it also numbers the head that is
// tapped. The prompt key alert_noPatch_4 spells the same number out, so the two must change
// together.
constexpr int kMissingKind = 4;

class StoneJourney : public FortuneFixture {
protected:
    // The sample is built first and the frames are stepped afterwards, so that the page has opened
    // before a test touches it. No detail reply is awaited here. A null result means that the page
    // is not a stone page.
    Stone* openStone() {
        PageBase* page = Stone::gallerySample();
        player.step(kOpening);
        return dynamic_cast<Stone*>(page);
    }
    [[nodiscard]] Json::Value fragments() const { return account()["stoneFragments"]; }
};

}  // namespace

TEST_F(StoneJourney, SixKindsMergeIntoAStoneAfterARefusal) {
    ASSERT_TRUE(login());
    Stone* page = openStone();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(View::currentPage(), page) << "shown as itself, not as the fortune hall";
    EXPECT_EQ(page->getOwnedKinds(), 6);
    EXPECT_TRUE(page->isFloating());
    PNUserData* user = PNUserData::getInstance();
    const int stones = user->getStoneCount();

    // The refusal is set for one request only: the first merge meets it and the second goes
    // through, which is why the second waits for a count of 2.
    refuseNext("Operator_Stone", "merge");
    ASSERT_TRUE(player.tap(page->getActionBtn()) && answered("Operator_Stone", "merge", 1));
    player.step(2);
    EXPECT_FALSE(promptText().empty()) << "the refusal is told";
    EXPECT_EQ(user->getStoneCount(), stones);
    // A refused merge must not use up fragments on the client either.
    EXPECT_GT(user->getStonePatchCount(1601), 0);
    // Gives the refusal's prompt time to go before the button is tapped again.
    player.step(150);

    ASSERT_TRUE(player.tap(page->getActionBtn()) && answered("Operator_Stone", "merge", 2));
    player.step(2);
    EXPECT_EQ(user->getStoneCount(), stones + 1);
    // All six kinds, 1601 to 1606, drop to 0 together.
    for (int kind = 1601; kind <= 1606; ++kind) EXPECT_EQ(user->getStonePatchCount(kind), 0) << kind;
    EXPECT_EQ(page->getOwnedKinds(), 0) << "every head is grey again";
    EXPECT_TRUE(page->isFloating()) << "the stone floats on until the page is built again";
    EXPECT_EQ(account()["stone"].asInt(), user->getStoneCount()) << "the client agrees with the server";
    // The used fragments leave the stored list altogether; entries with a count of 0 would still
    // add to its size.
    EXPECT_EQ(fragments().size(), 0u);

    ReceiveMovie* movie = ReceiveMovie::currentInstance();
    ASSERT_NE(movie, nullptr);
    EXPECT_FALSE(movie->getBtn()->isVisible());
    EXPECT_TRUE(movie->getreturnLabel()->isVisible());
    // The tap may destroy the show, so a plain pointer could not be asked afterwards. The weak one
    // lets the check accept both endings: the object is gone, or it lives on without a parent.
    engine::WeakPtr<ReceiveMovie> shown(movie);
    player.step(120);
    ASSERT_TRUE(player.tap(movie->getSceneCover()));
    player.step(2);
    EXPECT_TRUE(!shown || !shown->getParent()) << "a tap anywhere takes the show away";
}

TEST_F(StoneJourney, FiveKindsOfferTheWaysToTheMissingFragment) {
    shapeAccount([](Json::Value& doc) {
        Json::Value kept(Json::arrayValue);
        // The list is rebuilt without confId 1604, so five of the six kinds remain, which is the
        // number that the page must count.
        for (const auto& e : doc["stoneFragments"])
            if (e["confId"].asInt() != 1600 + kMissingKind) kept.append(e);
        doc["stoneFragments"] = kept;
    });
    ASSERT_TRUE(login());
    Stone* page = openStone();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getOwnedKinds(), 5);
    EXPECT_FALSE(page->isFloating());

    // Tapping the head of a missing kind only prompts; the box comes from the action button below.
    ASSERT_TRUE(player.tap(page->getHead(kMissingKind)));
    player.step(2);
    EXPECT_EQ(promptText(), Lang::getString("115", "alert_noPatch_4"));
    player.step(150);

    ASSERT_TRUE(player.tap(page->getActionBtn()));
    player.step(2);
    auto* box = dynamic_cast<CCBPagePopupTip*>(PopupManager::getInstance()->getCurrentPopup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleLabel()->getString(), Lang::getString("711", "no_stonePatch_title"));
    EXPECT_EQ(sent("Operator_Stone", "merge"), 0) << "missing fragments never reach the server";
    ASSERT_TRUE(player.tap(box->getBtn2()));
    // Two page tags are accepted as the campaign, so the wait ends on whichever of them comes up.
    EXPECT_TRUE(player.waitUntil([] { return View::currentPageTag() == 300 || View::currentPageTag() == 310; },
                                 kReplyWait, "the campaign"));
}

TEST_F(StoneJourney, TheHostsPageOptionBuildsItThroughTheLoader) {
    ASSERT_TRUE(login());
    // The current options are taken and only the page is changed, so whatever else they hold stays
    // as it was.
    engine::HostLaunchOptions options = engine::HostBridge::get().launchOptions();
    options.page = "115";
    engine::HostBridge::get().setLaunchOptions(options);
    EXPECT_EQ(LaunchPage::requested(), Stone::kPageId);
    LaunchPage::openRequested();
    player.step(kOpening);
    EXPECT_NE(dynamic_cast<Stone*>(View::currentPage()), nullptr) << "the stone page itself, not the fortune hall";
    // A second call with the same request still pending in the options must leave the stone page
    // in place.
    LaunchPage::openRequested();
    EXPECT_NE(dynamic_cast<Stone*>(View::currentPage()), nullptr) << "opened once only";
    // A refused value reads as 0. For 115x this means that leading digits are not enough: the
    // whole text has to be a number.
    for (const char* bad : {"", "abc", "115x", "-3"}) {
        options.page = bad;
        engine::HostBridge::get().setLaunchOptions(options);
        EXPECT_EQ(LaunchPage::requested(), 0) << bad;
    }
    EXPECT_FALSE(LaunchPage::open(12345)) << "no such page";
}
