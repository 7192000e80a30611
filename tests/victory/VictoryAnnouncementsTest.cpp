// The announcements that close the victory page: which level brings which, and their buttons,
// which still answer after the page has gone back.
#include <gtest/gtest.h>

#include "Battle/VictoryFeaturePopups.h"
#include "Data/PNUserData.h"
#include "Pages/PVE/CampaignCounters.h"
#include "Units/CCBUnitColorPopup.h"
#include "VictoryFixture.h"
#include "frame/PageTable.h"
#include "frame/PopupManager.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"

namespace {

// The announcement popup carries this number as its tag, while the page reported after the tap is
// the container's.
constexpr int kArenaPage = 410;
/// The arena's container page, which shows the arena page.
constexpr int kArenaContainer = 400;
constexpr int kPetStage = 205;

/// The arena's container, which the level-6 announcement opens on the arena page.
class ArenaStandIn : public PageBase {
public:
    ArenaStandIn() : PageBase(kArenaContainer) {}
    static ArenaStandIn* create() { return engine::make<ArenaStandIn>(); }
};

// Adds to the fixture a way to gain one level, leave the victory page and prove it destroyed, so
// that what the tests tap afterwards cannot depend on the page.
class VictoryAnnouncements : public VictoryFixture {
protected:
    // Gives the container both things it is opened from here: a minimal layout file in the overlay
    // and a row in the page table that creates the class above.
    void addArena() {
        overlay.write(PageRow::fileOf(kArenaContainer) + ".json", R"({ "class": "Page400" })");
        PageTable::addRow(pageRow<ArenaStandIn>(kArenaContainer));
    }
    /// A level gained and no reward: the tap that closes the level-up panel leaves the page.
    static Fight levelUpTo(int level) {
        Fight fight;
        // For level 6 this is a gain from 5 to 6; the fields not set keep the defaults of Fight.
        fight.levelBefore = level - 1;
        fight.levelAfter = level;
        return fight;
    }
    /// Shows the fight, closes its level-up panel with a tap and lets the page go.
    bool closeThePanel(const Fight& fight) {
        CCBPageBattleVictory* page = showVictory(fight);
        if (!page) return false;
        // Turns null when the page is destroyed. The bare pointer must not be used once play() has
        // let the page go.
        engine::WeakPtr<CCBPageBattleVictory> gone(page);
        // The order matters: the panel is checked once the tip blinks, and the tap comes last
        // because it closes the panel.
        if (!waitForTip(page) || !page->isLevelPanelShown() || !tapPage(page)) return false;
        play(1.0f);
        EXPECT_EQ(View::currentPageTag(), kHomePage) << "the page went back";
        EXPECT_EQ(gone.get(), nullptr) << "and is no more";
        // The two expectations above record a failure without ending the call, so true means only
        // that the panel was shown and tapped.
        return true;
    }
};

}  // namespace

TEST(VictoryFeatures, WhichLevelBringsWhich) {
    struct Case {
        int level;
        int page;
        bool turntable;
    };
    // Page 0 stands for no announcement. The turntable is a separate answer: level 5 opens it
    // without a page, level 6 has a page without it, and level 80 has neither.
    const Case cases[] = {{6, 410, false},  {8, 111, false}, {9, 118, false}, {11, 998, false},
                          {12, 100, false}, {5, 0, true},    {10, 0, true},   {70, 0, true},
                          {80, 0, false},   {7, 0, false},   {61, 0, false}};
    for (const Case& c : cases) {
        const auto* feature = VictoryFeaturePopups::featureAt(c.level);
        EXPECT_EQ(feature ? feature->page : 0, c.page) << c.level;
        EXPECT_EQ(VictoryFeaturePopups::opensTurntable(c.level), c.turntable) << c.level;
    }
}

TEST_F(VictoryAnnouncements, TheColourPopupOfLevelSixLeadsToTheArenaAfterThePageHasGone) {
    // The page has to be registered before the popup's button is tapped, as that tap opens it.
    addArena();
    ASSERT_TRUE(closeThePanel(levelUpTo(6)));
    CCBUnitColorPopup* popup = PopupManager::getInstance()->getColorPopup();
    ASSERT_NE(popup, nullptr) << "level 6 announces the arena";
    EXPECT_EQ(popup->getTag(), kArenaPage);
    ASSERT_TRUE(player.tap(popup->getButton()));
    player.step(2);
    EXPECT_EQ(View::currentPageTag(), kArenaContainer);
    EXPECT_EQ(PopupManager::getInstance()->getColorPopup(), nullptr);
}

TEST_F(VictoryAnnouncements, TheEggOfThePetStageHatchesAfterThePageHasGone) {
    // Set after the fixture's SetUp, which zeroes both counters, and before the victory page is
    // shown.
    CampaignCounters::m_enterMissonID = kPetStage;
    CampaignCounters::m_lastMissonID = kPetStage;
    // Closed first, so that the open flag found later must have been set in the course of the
    // show.
    PNUserData::getInstance()->setPetOpen(false);
    ASSERT_TRUE(closeThePanel(levelUpTo(4)));
    EXPECT_TRUE(PNUserData::getInstance()->getPetOpen()) << "the stage opens the pet page";
    ReceiveMovie* egg = ReceiveMovie::currentInstance();
    ASSERT_NE(egg, nullptr) << "the egg is shown";
    // The button is tapped only once the movie has played to its end.
    ASSERT_TRUE(player.waitUntil([egg] { return egg->isComplete(); }));
    ASSERT_TRUE(player.tap(egg->getBtn()));
    player.step(1);
    EXPECT_TRUE(PopupManager::getInstance()->isPetAnimationShown());
    EXPECT_EQ(ReceiveMovie::currentInstance(), nullptr) << "the egg's show goes";
    // The popup manager is shared through getInstance(), so the animation is ended here and not
    // left for a later test.
    PopupManager::getInstance()->endPetAnimation();
}

TEST_F(VictoryAnnouncements, AFightWithoutALevelAnnouncesNothing) {
    Fight fight;
    // Level 6 would announce the arena if it were gained; equal levels show that the gain counts
    // and not the level itself.
    fight.levelBefore = fight.levelAfter = 6;
    CCBPageBattleVictory* page = showVictory(fight);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitForTip(page));
    play(1.0f);
    EXPECT_EQ(PopupManager::getInstance()->getColorPopup(), nullptr);
    // With no level-up panel to close and no reward, a single tap leaves the page.
    ASSERT_TRUE(tapPage(page));
    player.step(2);
    EXPECT_EQ(View::currentPageTag(), kHomePage);
}
