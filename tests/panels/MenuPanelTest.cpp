// The menu bar: six evenly spread page buttons that open their areas, a locked one that says
// when it opens, and the arena badge of the first levels.
#include <gtest/gtest.h>

#include <array>

#include "Data/PNUserData.h"
#include "PanelFixture.h"
#include "Panels/CCBMenuPanel.h"
#include "frame/View.h"

namespace {

// The expected x of the six button centres, from left to right, on a screen `width` units wide.
struct CentreCase {
    float width;
    std::array<float, 6> centres;
};

class MenuPanelTest : public PanelFixture {};
class MenuPanelWideTest : public PanelFixture {
protected:
    // 540 is wider than the 480 design, so positions that ignored the screen width would be off
    // here.
    void SetUp() override { launch(540); }
};

}  // namespace

TEST(MenuPanelGeometry, ButtonsAreSpreadWithEqualGaps) {
    // The numbers fit buttons 55 wide with seven equal gaps, the two outer edges included. At 540
    // the gaps take 540 - 6 * 55 = 210, so each is 30, the first centre is 30 + 27.5 = 57.5 and
    // the next ones follow 85 apart. At 480 each gap is 150 / 7, about 21.43.
    for (const CentreCase& c : {CentreCase{480, {48.93f, 125.36f, 201.79f, 278.21f, 354.64f, 431.07f}},
                                CentreCase{540, {57.5f, 142.5f, 227.5f, 312.5f, 397.5f, 482.5f}}}) {
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(CCBMenuPanel::buttonCentreX(i, c.width), c.centres[i], 0.01f) << c.width << " button " << i;
    }
}

TEST_F(MenuPanelWideTest, ButtonsStandWhereTheRuleSaysAcrossTheWholeWidth) {
    CCBMenuPanel* menu = View::menuPanel();
    // Index i serves both kPages and buttonCentreX, so the order of kPages is also the order of
    // the buttons from left to right.
    for (int i = 0; i < 6; ++i) {
        CCBUnitButton* button = menu->getPageBtn(CCBMenuPanel::kPages[i]);
        ASSERT_NE(button, nullptr);
        EXPECT_NEAR(button->getPositionX(), CCBMenuPanel::buttonCentreX(i, 540), 0.01f);
        EXPECT_FLOAT_EQ(button->getPositionY(), CCBMenuPanel::kButtonY);
        EXPECT_FALSE(button->getLabel()->isVisible()) << "the icon carries the name";
    }
    // A page without a button gives nullptr, which callers have to check for.
    EXPECT_EQ(menu->getPageBtn(700), nullptr);
}

TEST_F(MenuPanelTest, EachButtonOpensItsArea) {
    // Level 10 is high enough for each area in kPages; at a lower level a tap may only bring the
    // prompt tested below.
    PNUserData::getInstance()->setLv(10);
    for (int page : CCBMenuPanel::kPages) {
        SCOPED_TRACE(page);
        tapOn(View::menuPanel()->getPageBtn(page)->getBG());
        frames(2);
        // Button 200 is the exception: its area opens on page 210, so the page shown differs from
        // the button's tag.
        EXPECT_EQ(View::currentPageTag(), page == 200 ? 210 : page);
    }
    // The button of the page shown is no selection: it opens the page again.
    tapOn(View::menuPanel()->getPageBtn(600)->getBG());
    EXPECT_EQ(View::currentPageTag(), 600);
}

TEST_F(MenuPanelTest, ALockedAreaSaysAtWhichLevelItOpens) {
    // One level short of the 6 that area 400 asks for. The page must stay at 100 and the prompt
    // must name the level.
    PNUserData::getInstance()->setLv(5);
    View::toPage(100);
    tapOn(View::menuPanel()->getPageBtn(400)->getBG());
    frames(2);
    EXPECT_EQ(View::currentPageTag(), 100);
    EXPECT_TRUE(shows("6级"));
}

TEST_F(MenuPanelTest, TheArenaBadgeShowsBelowLevelSix) {
    CCBMenuPanel* menu = View::menuPanel();
    engine::Node* badge = menu->getPageBtn(400)->getChildByTag(CCBMenuPanel::kBadgeTag);
    ASSERT_NE(badge, nullptr);
    // The fixture logs in at level 12, well past the limit.
    EXPECT_FALSE(badge->isVisible());
    PNUserData::getInstance()->setLv(5);
    // The badge is checked after an explicit changeStatus for its page. Levels 5 and 6 are the two
    // sides of the limit: shown at 5, gone at 6.
    menu->changeStatus(400);
    EXPECT_TRUE(badge->isVisible());
    PNUserData::getInstance()->setLv(6);
    menu->changeStatus(400);
    EXPECT_FALSE(badge->isVisible());
    menu->changeStatus(700);  // no such button: nothing happens
}
