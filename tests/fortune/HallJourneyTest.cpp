// The fortune hall against the stand-in: the tabs the server opens, the tab a caller asks for,
// the help of the tab shown, and the fairy tab that leaves once its hero is taken.
#include <gtest/gtest.h>

#include <vector>

#include "FortuneFixture.h"
#include "LogGuard.h"
#include "Pages/Home/CCBPageHomeLuck.h"
#include "Popup/CCBPagePopupHelp.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/PageTable.h"
#include "frame/View.h"

using testing_support::LogGuard;

namespace {

// The order counts as well as the content: tabs stand in this order, and the first one is the
// fallback.
const std::vector<int> kPlainTabs{112, 118, 111, 998};
// The optional tabs follow the plain ones: 123 depends on luckyCatStatus and 114 on fairyCoaching.
const std::vector<int> kAllTabs{112, 118, 111, 998, 123, 114};

// Opens the hall through the navigator and shapes the two account fields that decide its optional
// tabs.
class HallJourney : public FortuneFixture {
protected:
    /// Opens the hall as the navigator does, with the stored tab `start` (110: none), on the tab `shown`.
    CCBPageHomeLuck* openHall(int start = CCBPageHomeLuck::kPageId, int shown = 112, int detailsBefore = 0) {
        // Must come before the hall opens, since the missing page is announced while its tab is
        // being shown.
        expectMissingPage(shown);
        View::toPage(start);
        player.step(kOpening);
        // answered() counts from the start of the test, so a hall opened again needs the number of
        // earlier detail requests added.
        if (!answered("Operator", "getDetail", detailsBefore + 1)) return nullptr;
        player.step(5);
        return dynamic_cast<CCBPageHomeLuck*>(View::currentPage());
    }
    /// Tab pages that other parts of the game have not added yet are announced as missing.
    static void expectMissingPage(int id) {
        if (!PageTable::find(id)) LogGuard::expect("no page " + std::to_string(id));
    }
    // Has effect on the hall only if called before it asks for its details; the test here calls it
    // before login.
    void shapeHall(int luckyCat, int fairy) {
        shapeAccount([&](Json::Value& doc) {
            doc["fortune"]["luckyCatStatus"] = luckyCat;
            doc["fortune"]["fairyCoaching"] = fairy;
        });
    }
};

}  // namespace

TEST(HallTabs, TheReplyDecidesTheOptionalTabsAndTheStartFallsBackToTheFirst) {
    Json::Value none(Json::objectValue);
    EXPECT_EQ(CCBPageHomeLuck::tabsFor(JsonView(none)), kPlainTabs);
    Json::Value both;
    both["luckyCatStatus"] = 1;
    both["fairyCoaching"] = 1;
    EXPECT_EQ(CCBPageHomeLuck::tabsFor(JsonView(both)), kAllTabs);
    Json::Value fairyOnly;
    // Only the value 1 opens a tab. A status of 2 leaves 123 out just as a missing field does, and
    // 114 then follows the plain tabs directly.
    fairyOnly["luckyCatStatus"] = 2;
    fairyOnly["fairyCoaching"] = 1;
    EXPECT_EQ(CCBPageHomeLuck::tabsFor(JsonView(fairyOnly)), (std::vector<int>{112, 118, 111, 998, 114}));

    struct Case {
        int stored;
        int index;
    };
    // 111 stands at index 2 and 998 at index 3. The other ids, among them the hall's own 110 and
    // the closed tab 114, are not in the list and fall back to index 0.
    for (const Case& c : {Case{110, 0}, Case{111, 2}, Case{998, 3}, Case{115, 0}, Case{114, 0}, Case{0, 0}})
        EXPECT_EQ(CCBPageHomeLuck::startIndex(kPlainTabs, c.stored), c.index) << c.stored;
}

TEST_F(HallJourney, TheVeteranFindsEveryTabAndTheFirstIsShown) {
    ASSERT_TRUE(login());
    CCBPageHomeLuck* hall = openHall();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->tabIds(), kAllTabs);
    EXPECT_EQ(hall->getNaviBar()->getSelectedTag(), 112);
    // The tab bar can be checked in any case, but a sub page exists only if page 112 is in the
    // table.
    if (PageTable::find(112)) {
        ASSERT_NE(hall->getCurrentSubPage(), nullptr);
        EXPECT_EQ(hall->getCurrentSubPage()->getPageTag(), 112);
    }
}

TEST_F(HallJourney, ClosedTabsStayAwayAndAnAskedTabThatIsAbsentOpensTheFirst) {
    shapeHall(0, 0);
    ASSERT_TRUE(login());
    // Tab 114 is asked for, yet the page expected to be shown keeps its default of 112, because
    // both optional tabs are closed.
    CCBPageHomeLuck* hall = openHall(114);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->tabIds(), kPlainTabs);
    EXPECT_EQ(hall->getNaviBar()->getSelectedTag(), 112) << "the fairy tab is absent";
    // The stored tab returns to 110, which means none, even though the asked tab was not found.
    EXPECT_EQ(CCBPageHomeLuck::getInitSubPage(), CCBPageHomeLuck::kPageId) << "the choice is used once";
}

TEST_F(HallJourney, TheAskedTabOpensOnceAndTheHelpFollowsTheShownTab) {
    ASSERT_TRUE(login());
    CCBPageHomeLuck* hall = openHall(111, 111);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->getNaviBar()->getSelectedTag(), 111);
    ASSERT_TRUE(player.tap(hall->getTitle()->getRightBtn()));
    player.step(30);
    auto* help = dynamic_cast<CCBPagePopupHelp*>(player.topScreen());
    ASSERT_NE(help, nullptr);
    // The title is built from the id of the shown tab, so the text for 111 proves that the help
    // did not stay with the first tab.
    EXPECT_EQ(help->getHelpTitle()->getTitleLabel()->getString(), Lang::getString("help_title", "111"));
}

TEST_F(HallJourney, AFailedDetailLeavesNoTabsAndKeepsTheAskedTab) {
    ASSERT_TRUE(login());
    refuseNext("Operator", "getDetail");
    // The choice is stored by hand and the hall opened by its own id, so that the value can be
    // compared at the end.
    CCBPageHomeLuck::setInitSubPage(111);
    View::toPage(CCBPageHomeLuck::kPageId);
    player.step(kOpening);
    ASSERT_TRUE(answered("Operator", "getDetail", 1));
    player.step(5);
    auto* hall = dynamic_cast<CCBPageHomeLuck*>(View::currentPage());
    ASSERT_NE(hall, nullptr);
    EXPECT_TRUE(hall->tabIds().empty());
    EXPECT_FALSE(promptText().empty()) << "the error is told";
    // The choice is used up only when a reply brings the tabs. After a failure it is still there
    // for the next opening.
    EXPECT_EQ(CCBPageHomeLuck::getInitSubPage(), 111);
}

TEST_F(HallJourney, TheFairyTabLeavesWhenItsTeachingIsTaken) {
    ASSERT_TRUE(login());
    CCBPageHomeLuck* hall = openHall(114, 114);
    ASSERT_NE(hall, nullptr);
    ASSERT_EQ(hall->getNaviBar()->getSelectedTag(), 114);
    // openHall() prepared only for tab 114. Removing it makes the hall show 112, whose page may be
    // missing too, so this has to be said before the event is posted.
    expectMissingPage(112);
    Event::post(CCBPageHomeLuck::kTeachRemoveEvent);
    player.step(3);
    // Only 114 goes; the other optional tab, 123, keeps its place.
    EXPECT_EQ(hall->tabIds(), (std::vector<int>{112, 118, 111, 998, 123}));
    EXPECT_EQ(hall->getNaviBar()->getSelectedTag(), 112);
}

TEST_F(HallJourney, ALateFairyAwardTakesOnlyTheFairyTabAndLeavesTheShownOne) {
    ASSERT_TRUE(login());
    CCBPageHomeLuck* hall = openHall(111, 111);
    ASSERT_NE(hall, nullptr);
    ASSERT_EQ(hall->getNaviBar()->getSelectedTag(), 111);
    // A weak pointer turns null when the page is freed. A raw pointer could equal a rebuilt page
    // that happened to get the same address.
    engine::WeakPtr<PageBase> peach(hall->getCurrentSubPage());
    // The award of a fairy page that is no longer shown.
    Event::post(CCBPageHomeLuck::kTeachRemoveEvent);
    player.step(3);
    EXPECT_EQ(hall->tabIds(), (std::vector<int>{112, 118, 111, 998, 123}));
    EXPECT_EQ(hall->getNaviBar()->getSelectedTag(), 111);
    EXPECT_TRUE(peach && peach.get() == hall->getCurrentSubPage()) << "the shown tab is not rebuilt";
    // Once the fairy tab is gone, another such award changes nothing.
    Event::post(CCBPageHomeLuck::kTeachRemoveEvent);
    player.step(3);
    EXPECT_EQ(hall->tabIds(), (std::vector<int>{112, 118, 111, 998, 123}));
    EXPECT_EQ(hall->getNaviBar()->getSelectedTag(), 111);
}
