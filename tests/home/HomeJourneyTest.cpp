// The town screen as a player meets it: what it shows, the locked buttons, the badges, the
// devil-king countdown and the two windows of the device's day.
#include <gtest/gtest.h>

#include "Data/DevilModel.h"
#include "Data/FriendsModel.h"
#include "Data/PNUserData.h"
#include "HomeFixture.h"
#include "LogGuard.h"
#include "Panels/CCBMenuPanel.h"
#include "Popup/CCBPagePopupTip.h"
#include "frame/Lang.h"
#include "frame/View.h"

using testing_support::LogGuard;

namespace {

class HomeJourney : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        player.step(150);  // the loading page's own prompt goes
    }
    // Gives null when the town screen is not the current page or has no such child, so callers
    // show the screen first.
    static engine::Node* child(int tag) { return home() ? home()->getChildByTag(tag) : nullptr; }
};

}  // namespace

TEST_F(HomeJourney, ButtonsBadgesAndNews) {
    // The reward flag is set before the screen is shown and the pet flag while it is up, which
    // covers both the first reading and a later change.
    PNUserData::getInstance()->setHasNewReward(true);
    ASSERT_TRUE(showHome());
    for (int id : {110, 120, 140, 160, 180, 190}) {
        auto* button = dynamic_cast<CCBUnitButton*>(child(id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->getLabel()->getString(), Lang::getPageName(id));
    }
    EXPECT_TRUE(child(CCBPageHome::kAwardBadge)->isVisible());
    EXPECT_FALSE(child(CCBPageHome::kPetBadge)->isVisible());
    PNUserData::getInstance()->setHasNewPet(true);
    EXPECT_TRUE(child(CCBPageHome::kPetBadge)->isVisible()) << "the badge follows its flag";
    ASSERT_NE(home()->getBroadcast()->movingLabel(), nullptr);
    EXPECT_EQ(home()->getBroadcast()->movingLabel()->getString(), "云中客在招贤馆招到了孙悟空！");
    EXPECT_FALSE(child(CCBPageHome::kTurntableBtn)->isVisible());
}

TEST_F(HomeJourney, LockedAreasPromptAndStay) {
    struct Case {
        int level;
        int button;
        int needed;
    };
    // Each level lies one below the needed one, 7 for 8 and 19 for 20, so a limit that is off by
    // one would let the tap through.
    for (const Case& c : {Case{7, 110, 8}, Case{19, 190, 20}}) {
        fillStores(c.level);
        ASSERT_TRUE(showHome());
        ASSERT_TRUE(player.tap(child(c.button)));
        EXPECT_EQ(promptText(), Lang::format(Lang::getString("common", "open_at_level"), c.needed));
        EXPECT_EQ(View::currentPageTag(), CCBPageHome::kPageId);
        // The old prompt must be gone before the next case, since promptText returns the first
        // visible one it finds.
        player.step(150);
    }
    // The pet area is locked by its own flag, not by level, and answers with a message box instead
    // of a prompt.
    PNUserData::getInstance()->setPetOpen(false);
    ASSERT_TRUE(player.tap(child(CCBPageHome::kPetBtn)));
    player.step(30);
    auto* box = dynamic_cast<CCBPagePopupTip*>(player.topScreen());
    ASSERT_NE(box, nullptr) << "the message box offers the way to the campaign";
    ASSERT_NE(box->getBtn(), nullptr);
    // The destination is read from the button's tag without following it.
    EXPECT_EQ(box->getBtn()->getTag(), CCBPageHome::kCampaignMap);
}

TEST_F(HomeJourney, TheDevilKingButtonAppearsWhenTheCountdownEnds) {
    // Level 10 is one short of the 11 that the prompt names, so the button can appear and still
    // refuse the tap. The countdown is set after this call because fillStores resets it.
    fillStores(10);
    DevilModel::getInstance()->setLeftTime(3);
    ASSERT_TRUE(showHome());
    CCBUnitButton* devil = home()->getDevilBtn();
    // At 60 frames a second this plays 2 of the 3 seconds, so the button must still be hidden. The
    // next 120 frames carry the countdown past its end.
    player.step(60 * 2);
    EXPECT_FALSE(devil->isVisible());
    player.step(60 * 2);
    ASSERT_TRUE(devil->isVisible());
    EXPECT_EQ(devil->getTag(), CCBPageHome::kDevilPage);
    ASSERT_TRUE(player.tap(devil));
    EXPECT_EQ(promptText(), Lang::format(home()->getLang("alert_lv"), 11));

    // The handler is called directly, first with an object that has no devilStatus and then with
    // one that holds -1. Only the state after the second is checked.
    home()->Activity_Devil_getStatusHandler(2001, JsonView(Json::Value(Json::objectValue)));
    player.step(90);
    home()->setDevilStatus(-1);
    Json::Value closed;
    closed["devilStatus"] = -1;
    home()->Activity_Devil_getStatusHandler(2001, JsonView(closed));
    player.step(90);
    EXPECT_FALSE(devil->isVisible()) << "a negative status hides it";
}

TEST_F(HomeJourney, TheBlessBadgeCountsAndTheButtonShakesWhileThereIsSomething) {
    FriendsModel::getInstance()->setIncomeBlessCount(0);
    ASSERT_TRUE(showHome());
    CCBUnitCountIcon* badge = home()->getBlessCountIcon();
    ASSERT_NE(badge, nullptr) << "the badge is the shared count unit";
    CountShakeNotifier* notifier = home()->getBlessNotifier();
    ASSERT_NE(notifier, nullptr);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_FALSE(notifier->isShaking());

    FriendsModel::getInstance()->setIncomeBlessCount(12);
    // Stands for a return to the screen. Badge and shaking are checked at once, with no frame
    // stepped, so both must change within this call.
    home()->reactivate();
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->getLabel()->getString(), "12");
    EXPECT_TRUE(notifier->isShaking());

    FriendsModel::getInstance()->setIncomeBlessCount(0);
    home()->reactivate();
    EXPECT_FALSE(badge->isVisible());
    EXPECT_FALSE(notifier->isShaking());
}

TEST_F(HomeJourney, TheTickKeepsTheArenaMarkWithThePlayersLevel) {
    ASSERT_TRUE(showHome());
    // The mark hangs on the menu panel's arena button, not on the town screen, so child() would
    // not find it.
    engine::Node* mark = View::menuPanel()->getPageBtn(CCBPageHome::kArenaBtn)->getChildByTag(CCBMenuPanel::kBadgeTag);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible());
    PNUserData::getInstance()->setLv(5);
    // A little over one second at 60 frames a second. Nothing reactivates the page here, so the
    // tick alone has to bring the change from level 30 to 5.
    player.step(75);
    EXPECT_TRUE(mark->isVisible()) << "a tick later the mark shows the new level";
}

TEST_F(HomeJourney, TheTwoWindowsOfTheDevicesDay) {
    // This time lies inside the devil window, yet showing the screen for the first time must send
    // neither request.
    setClock(12, 30, 0);
    ASSERT_TRUE(showHome());
    EXPECT_EQ(sentCount("Activity_Devil", "getStatus") + sentCount("Message_System", "getList"), 0)
        << "the devil window is checked on returns only";
    // The last two fields are the number of requests expected from one return at that time.
    struct Case {
        int h, m, s;
        int devil, news;
    };
    // The cases sit on the edges. The devil request goes at 12:00:00 and still at 12:50:00, the
    // news request from 12:51:00 up to 13:20:00. 12:50:30 falls between the two windows, and
    // 13:20:01 is one second too late.
    for (const Case& c : {Case{12, 50, 30, 0, 0}, Case{12, 51, 0, 0, 1}, Case{13, 20, 0, 0, 1}, Case{13, 20, 1, 0, 0},
                          Case{12, 0, 0, 1, 0}, Case{12, 50, 0, 1, 0}}) {
        SCOPED_TRACE(Lang::format("%02d:%02d:%02d", c.h, c.m, c.s));
        // Cleared before the return, so that the counts cover this case alone.
        LogGuard::clear();
        setClock(c.h, c.m, c.s);
        home()->reactivate();
        player.step(30);
        EXPECT_EQ(sentCount("Activity_Devil", "getStatus"), c.devil);
        EXPECT_EQ(sentCount("Message_System", "getList"), c.news);
        // Requests logged during these frames are wiped by the next case's clear and cannot be
        // counted there.
        player.step(150);
    }
}
