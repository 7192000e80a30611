// The settings tab against the stand-in: sound off is kept in the local settings and still off
// after the game starts again; log out leads to the entry page and the player logs in again.
#include <gtest/gtest.h>

#include <memory>

#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "LoginRoad.h"
#include "OthersFixture.h"
#include "Pages/Others/CCBPageOthers.h"
#include "Pages/Others/CCBPageOthersSetting.h"
#include "Panels/CCBMenuPanel.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitTabBar.h"
#include "frame/Event.h"
#include "frame/LocalData.h"
#include "frame/View.h"

using game_test::Player;

namespace {

// settings() is static and reads whatever page is on screen, so it serves the fixture's own player
// as well as the ones a test creates itself.
class SettingsJourney : public OthersFixture {
protected:
    static CCBPageOthersSetting* settings() { return dynamic_cast<CCBPageOthersSetting*>(subPage()); }
    /// The sound row's check button, scrolled into view.
    CCBUnitCheckButton* soundCheck() {
        CCBPageOthersSetting* page = settings();
        CCBListItem* row = page ? page->rowOf("sound") : nullptr;
        if (!row) return nullptr;
        scrollTo(page, row);
        return row->getSelectBtn();
    }
};

}  // namespace

TEST_F(SettingsJourney, RowsFollowThePlatform) {
    ASSERT_TRUE(login());
    ASSERT_TRUE(enterOthers());
    CCBPageOthersSetting* page = settings();
    ASSERT_NE(page, nullptr);
    // This build's platform offers only its forum: no feedback and no binding.
    EXPECT_NE(page->rowOf("sound"), nullptr);
    EXPECT_NE(page->rowOf("BBS"), nullptr);
    EXPECT_EQ(page->rowOf("feedback"), nullptr);
    EXPECT_NE(page->rowOf("logout"), nullptr);
    EXPECT_NE(page->rowOf("exit"), nullptr);
    EXPECT_EQ(page->rowOf("bind"), nullptr);
    // The count rules out rows not named above: sound, BBS, logout and exit make four.
    EXPECT_EQ(shownTags(page).size(), 4u);
}

// enterOthers itself waits for the settings tab, so the second call fails if the area reopens on
// the messages.
TEST_F(SettingsJourney, TheAreaOpensOnTheSettingsWhicheverTabWasShownLast) {
    ASSERT_TRUE(login());
    ASSERT_TRUE(enterOthers());
    ASSERT_TRUE(showTab(CCBPageOthers::kMessagePage));
    ASSERT_TRUE(player.tap(View::menuPanel()->getPageBtn(Player::kHomePage)));
    ASSERT_TRUE(player.waitForPage(Player::kHomePage));
    player.step(kOpening);
    ASSERT_TRUE(enterOthers()) << "the settings tab again";
    // The tab bar's mark is checked apart from the sub page, as the two could disagree.
    EXPECT_EQ(others()->getTabBar()->getSelectedTag(), CCBPageOthers::kSettingPage);
}

TEST_F(SettingsJourney, AFinishedBindingRemovesTheBindRowAtOnce) {
    ASSERT_TRUE(login());
    ASSERT_TRUE(enterOthers());
    CCBPageOthersSetting* page = settings();
    ASSERT_NE(page, nullptr);
    // The row a platform that can bind shows, appended after the page's own rows.
    page->addBindRow();
    // The list is drawn again to show the added row, and must be built before the tags are
    // counted: four rows and the new one make five.
    page->renderList(false);
    ASSERT_TRUE(listBuilt(page));
    player.step(kOpening);
    ASSERT_NE(page->rowOf("bind"), nullptr);
    ASSERT_EQ(shownTags(page).size(), 5u);
    Event::post(CCBPageOthersSetting::kBoundEvent);
    player.step();
    EXPECT_EQ(shownTags(page).size(), 4u);
    for (const char* key : {"sound", "BBS", "logout", "exit"}) EXPECT_NE(page->rowOf(key), nullptr) << key;
    // Only the first report removes a row.
    Event::post(CCBPageOthersSetting::kBoundEvent);
    player.step();
    EXPECT_EQ(shownTags(page).size(), 4u);
}

TEST_F(SettingsJourney, SoundOffSurvivesARestartAndTurnsOnAgain) {
    {
        Player first{standIn};
        ASSERT_TRUE(first.loginAs(kAccount));
        first.step(kFirstPrompts);
        // The taps are written out here because enterOthers drives the fixture's player, not this
        // one.
        ASSERT_TRUE(first.tap(View::menuPanel()->getPageBtn(CCBPageOthers::kPageId)));
        ASSERT_TRUE(first.waitUntil([] { return settings() != nullptr; }, kReplyWait, "the settings"));
        first.step(kOpening);
        ASSERT_TRUE(PNUserData::getInstance()->getMusic()) << "sound is on for a first start";
        CCBListItem* row = settings()->rowOf("sound");
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->getSelected());
        ASSERT_NE(row->getSelectBtn(), nullptr);
        ASSERT_TRUE(first.tap(row->getSelectBtn()));
        first.step();
        // The change must reach three places: the row, the user data in memory and the local
        // settings that the next start reads.
        EXPECT_FALSE(row->getSelected());
        EXPECT_FALSE(PNUserData::getInstance()->getMusic());
        EXPECT_FALSE(LocalData::getMusic());
    }
    Player second{standIn};
    ASSERT_TRUE(second.loginAs(kAccount));
    second.step(kFirstPrompts);
    // This is read before the settings tab is opened, so the value comes from the start of the
    // game and not from the page.
    EXPECT_FALSE(PNUserData::getInstance()->getMusic()) << "the setting is read back at start";
    ASSERT_TRUE(second.tap(View::menuPanel()->getPageBtn(CCBPageOthers::kPageId)));
    ASSERT_TRUE(second.waitUntil([] { return settings() != nullptr; }, kReplyWait, "the settings"));
    second.step(kOpening);
    CCBListItem* row = settings()->rowOf("sound");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->getSelected());
    // The second tap proves that the switch works both ways after a restart, and leaves sound on
    // in the local settings.
    ASSERT_TRUE(second.tap(row->getSelectBtn()));
    second.step();
    EXPECT_TRUE(PNUserData::getInstance()->getMusic());
    EXPECT_TRUE(LocalData::getMusic());
}

TEST_F(SettingsJourney, LogOutLeadsToTheEntryPageAndThePlayerComesBack) {
    ASSERT_TRUE(login());
    ASSERT_TRUE(enterOthers());
    CCBPageOthersSetting* page = settings();
    ASSERT_NE(page, nullptr);
    CCBListItem* row = page->rowOf("logout");
    ASSERT_NE(row, nullptr);
    // The row may lie outside the visible part of the list, so it is scrolled into view before the
    // tap.
    scrollTo(page, row);
    ASSERT_TRUE(player.tap(row->getBtn()));
    ASSERT_TRUE(player.waitForPage(Player::kEntryPage));
    // The count is taken once the entry page is up, so the logins made before logging out cannot
    // satisfy the last check.
    const int logins = sent("User_Self", "login");
    ASSERT_EQ(LoginRoad::enter(player.game()), "");
    player.step(kFirstPrompts);
    EXPECT_EQ(View::currentPageTag(), Player::kHomePage);
    EXPECT_GT(sent("User_Self", "login"), logins) << "the way back in asks the server again";
}
