// The team strip: heroes packed in position order, locked and open slots, selection kept or
// reset by where the player comes from, taps on slots and tabs, and the slot-unlock animation.
#include <gtest/gtest.h>

#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "PanelFixture.h"
#include "Panels/CCBTeamPanel.h"
#include "frame/Event.h"
#include "frame/View.h"

namespace {

// The strip is a single shared object, and its slots are numbered from 1.
class TeamPanelTest : public PanelFixture {
protected:
    static CCBTeamPanel* strip() { return CCBTeamPanel::getInstance(); }
    static CCBTeamPanelItem* slot(int n) { return strip()->getItem(n); }
};

// One move from page `previous` to page `page`, and whether the strip should drop its selection
// and scroll position.
struct ResetCase {
    int page, previous;
    bool reset;
};

}  // namespace

TEST(TeamPanelRule, WhenTheStripStartsAfresh) {
    // The home page 100 resets from both pages tried, even from itself. Pages 210 and 220 keep the
    // state when the player comes from 100 or 210, while arriving from 214, 150, 300 or 500 starts
    // afresh.
    for (const ResetCase& c :
         {ResetCase{100, 210, true}, ResetCase{100, 100, true}, ResetCase{210, 100, false}, ResetCase{220, 210, false},
          ResetCase{230, 214, true}, ResetCase{210, 300, true}, ResetCase{220, 150, true}, ResetCase{210, 500, true}}) {
        EXPECT_EQ(CCBTeamPanel::checkResetScroller(c.page, c.previous), c.reset) << c.page << " from " << c.previous;
    }
}

TEST_F(TeamPanelTest, HeroesArePackedInPositionOrderAndClosedSlotsSayWhenTheyOpen) {
    PNUserData::getInstance()->setLv(15);  // four slots open
    // Listed out of order and with gaps: positions 2, 5 and 6 must land in slots 1, 2 and 3. The
    // slot number is thus the rank among the filled positions, not the position itself.
    setTeam({{4301, 6}, {4101, 2}, {4201, 5}});
    View::toPage(100);
    EXPECT_EQ(slot(1)->getHeroInfo()->confId, 4101);
    EXPECT_EQ(slot(2)->getHeroInfo()->confId, 4201);
    EXPECT_EQ(slot(3)->getHeroInfo()->confId, 4301);
    EXPECT_EQ(CCBTeamPanel::getHeroMap(3)->confId, 4301);
    EXPECT_EQ(slot(4)->getHeroInfo(), nullptr);
    EXPECT_TRUE(slot(4)->getAddIcon()->isVisible());
    EXPECT_EQ(slot(4)->getAddIcon()->getNumberOfRunningActions(), 1u) << "the add mark blinks";
    // Level 15 is below the 20 and 25 that these two slots need, so they are disabled and show the
    // lock picture in place of a head.
    for (int n : {5, 6}) {
        EXPECT_FALSE(slot(n)->getEnabled());
        EXPECT_FALSE(slot(n)->getAddIcon()->isVisible());
        EXPECT_EQ(slot(n)->getHead()->getIconFile(), CCBTeamPanel::kLockPicture);
    }
    EXPECT_EQ(slot(5)->getNameLabel()->getString(), "20级开放");
    EXPECT_EQ(slot(6)->getNameLabel()->getString(), "25级开放");
    // The label is squeezed by its x scale, so the drawn width is content width times scale. The
    // limit is 60, with a hundredth left for float rounding.
    EXPECT_LE(slot(5)->getNameLabel()->getContentSize().width * slot(5)->getNameLabel()->getScaleX(), 60.01f);

    // Leaving and returning draws the slots again. A blink started without stopping the old one
    // would make the count 2.
    View::toPage(210);
    View::toPage(100);
    EXPECT_EQ(slot(4)->getAddIcon()->getNumberOfRunningActions(), 1u) << "drawing again never doubles the blink";
}

TEST_F(TeamPanelTest, TheHeroPageSelectsTheFirstSlotAndHearsOnlyThatItWasShown) {
    setTeam({{4101, 1}, {4102, 2}});
    View::toPage(100);
    EXPECT_EQ(strip()->getSelectedHero(), nullptr) << "the home page shows no selection";
    // Tab 210 is already marked on the home page although no hero is selected there.
    EXPECT_EQ(strip()->getTabBar()->getSelectedTag(), 210);
    View::toPage(210);
    AreaPage* page = currentArea();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(strip()->getSelectedTag(), 1);
    // The automatic selection of slot 1 is not reported as a choice: the page gets the one
    // onTeamPanelShown call and no hero.
    EXPECT_EQ(page->shown, 1);
    EXPECT_TRUE(page->selected.empty());
    // If setting the tab had navigated, a new page object would stand here.
    EXPECT_EQ(currentArea(), page) << "the tab's selection did not navigate";
}

TEST_F(TeamPanelTest, AStripWithoutTabsStillSelectsTheFirstSlotOnAHeroPage) {
    setTeam({{4101, 1}, {4102, 2}});
    // The tab bar is taken out of the tree, and after one frame the getter must give null rather
    // than a stale pointer. The strip may therefore not depend on the tabs for its first
    // selection.
    strip()->getTabBar()->removeFromParent();
    frames(1);
    ASSERT_EQ(strip()->getTabBar(), nullptr);
    View::toPage(100);
    View::toPage(210);
    EXPECT_EQ(strip()->getSelectedTag(), 1);
    EXPECT_EQ(strip()->getSelectedHero()->confId, 4101);
}

TEST_F(TeamPanelTest, TapsOnSlots) {
    setTeam({{4101, 1}, {4102, 2}});
    View::toPage(210);
    AreaPage* page = currentArea();
    // Entering page 210 has already selected slot 1, so this tap is a repeat and must not reach
    // the page.
    tapOn(slot(1)->getSlotBG());
    EXPECT_TRUE(page->selected.empty()) << "the selected slot does nothing";
    tapOn(slot(2)->getSlotBG());
    ASSERT_EQ(page->selected.size(), 1u);
    EXPECT_EQ(page->selected[0]->confId, 4102);
    EXPECT_EQ(strip()->getSelectedHero()->confId, 4102);
    // At the login level of 12 slots 1 to 3 are open. Slot 6 therefore ignores the tap, while the
    // empty slot 3 leads to page 214.
    tapOn(slot(6)->getSlotBG());  // locked
    EXPECT_EQ(View::currentPageTag(), 210);
    tapOn(slot(3)->getSlotBG());  // open and empty
    frames(1);
    EXPECT_EQ(View::currentPageTag(), 214);
}

TEST_F(TeamPanelTest, SelectionSurvivesAmongHeroPagesAndTheTabsNavigate) {
    setTeam({{4101, 1}, {4102, 2}});
    View::toPage(210);
    tapOn(slot(2)->getSlotBG());
    // Going from 210 to 220 is one of the moves that do not reset, so slot 2 stays selected.
    View::toPage(220);
    EXPECT_EQ(strip()->getSelectedTag(), 2);
    tapOn(strip()->getTabBar()->getTabByTag(230)->getBG());
    frames(1);
    EXPECT_EQ(View::currentPageTag(), 230);
    EXPECT_EQ(strip()->getTabBar()->getSelectedTag(), 230);
    View::toPage(300);
    EXPECT_FALSE(strip()->isVisible());
    // Page 300 has no strip. Clearing the delegate along with hiding the strip keeps it from
    // calling a page that is gone.
    EXPECT_EQ(strip()->getDelegate(), nullptr);
}

TEST_F(TeamPanelTest, TheStripKeepsTheHeroesItShowsWhenTheStoreDropsThem) {
    setTeam({{4101, 1}});
    View::toPage(210);
    // An empty list drops the heroes from the store while the slot still shows one. The strip has
    // to hold its own reference for the pointer to stay valid.
    setTeam({});
    PNHeroDescInfo* kept = strip()->getSelectedHero();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->confId, 4101);  // a freed record would be caught by the address checker
    EXPECT_EQ(slot(1)->getHeroInfo(), kept);
}

TEST_F(TeamPanelTest, ALongNameIsSqueezedToTheSlot) {
    slot(1)->showName("齐天大圣孙悟空");
    engine::Label* name = slot(1)->getNameLabel();
    EXPECT_NEAR(name->getContentSize().width * name->getScaleX(), 60, 0.01);
    // A short name after a long one must bring the scale back to 1, or it would inherit the
    // squeeze.
    slot(1)->showName("天兵");
    EXPECT_FLOAT_EQ(name->getScaleX(), 1);
}

TEST_F(TeamPanelTest, ASlotOpenedInPlayWaitsForTheAnimationOnTheNextHomeOrHeroPage) {
    PNUserData* user = PNUserData::getInstance();
    // The order matters: with the login flag still set, the level change would open the slot at
    // once, as the last test shows. From 12 to 15 exactly one threshold is crossed.
    user->setIsLogin(false);
    user->setLv(15);  // the fourth slot opens in play
    EXPECT_TRUE(user->getIsOpenNewItem());
    View::toPage(220);
    EXPECT_FALSE(slot(4)->getEnabled()) << "still locked on a page that does not animate";
    // The event is posted on page 220, yet the animation runs only once page 210 is shown. Until
    // it ends the slot stays disabled.
    Event::post("playItemAnimation");
    View::toPage(210);
    EXPECT_TRUE(strip()->isUnlocking());
    EXPECT_FALSE(slot(4)->getEnabled());
    // One and a half seconds, enough for the animation to finish. Its end enables the slot and
    // clears the store's flag, so the unlocking does not play again.
    frames(90);
    EXPECT_FALSE(strip()->isUnlocking());
    EXPECT_TRUE(slot(4)->getEnabled());
    EXPECT_TRUE(slot(4)->getAddIcon()->isVisible());
    EXPECT_FALSE(user->getIsOpenNewItem());
}

TEST_F(TeamPanelTest, ASlotOpenedAtLoginIsOpenAtOnce) {
    PNUserData::getInstance()->setLv(15);  // logged in: no animation
    EXPECT_FALSE(PNUserData::getInstance()->getIsOpenNewItem());
    // The slot opens with no page change in between, so the strip must react to the level event
    // itself.
    EXPECT_TRUE(slot(4)->getEnabled());
}
