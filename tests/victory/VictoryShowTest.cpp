// The victory page's show as a player watches it, stepped frame by frame: the stars, the gains
// counting up, the bar, a level-up panel for each level, the rewards turning over, and the taps.
#include <gtest/gtest.h>

#include "Conf/ObjectConfig.h"
#include "Data/PNBagData.h"
#include "Data/PNEquipData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "LogGuard.h"
#include "Panels/CCBMenuPanel.h"
#include "StoresSeen.h"
#include "Tutorial/TutorialManager.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitPageTitle.h"
#include "VictoryFixture.h"
#include "engine/NotificationCenter.h"
#include "frame/View.h"

using testing_support::LogGuard;

namespace {

class VictoryShow : public VictoryFixture {};

/// Hears one notification.
class EventTap : public engine::Ref {
public:
    // The callback only counts, so a test can tell a notification heard once from one heard twice.
    explicit EventTap(const std::string& name) {
        engine::NotificationCenter::get().addObserver(
            engine::Callback<engine::Ref*>(this, [this](engine::Ref*) { ++heard; }), name);
    }
    int heard = 0;
};

// False both for a child that does not exist and for one that exists but is hidden, so
// EXPECT_FALSE cannot tell the two apart.
bool shown(CCBPageBattleVictory* page, int tag) {
    engine::Node* node = page->getChildByTag(tag);
    return node && node->isVisible();
}

}  // namespace

TEST_F(VictoryShow, TwoLevelsPlayTheirPanelsThenTheRewardsTurnAndATapReturns) {
    Fight fight;
    // Level 14 with 900 experience to level 16 with 250: two levels are gained, which asks for two
    // panels, and the lead goes from 50 to 56.
    fight.levelBefore = 14;
    fight.expBefore = 900;
    fight.levelAfter = 16;
    fight.expAfter = 250;
    fight.maxExpAfter = 1000;
    fight.leadBefore = 50;
    fight.leadAfter = 56;
    fight.expGain = 2350;
    fight.cashGain = 1800;
    fight.items = {1102, 1401};
    fight.treasure = 2305;
    CCBPageBattleVictory* page = showVictory(fight);
    ASSERT_NE(page, nullptr);
    // Holds a reference of the test's own, so the page object outlives the navigator leaving it on
    // the last tap.
    engine::RefPtr<CCBPageBattleVictory> keep(page);
    EXPECT_EQ(text(page, "levelLabel"), "14") << "the level before the fight";
    EXPECT_EQ(page->getBar()->getPercentage(), 90.f) << "the experience before, of the next level's";
    EXPECT_FALSE(page->getBar()->isVisible());

    play(1.0f);
    // Star 6 is three whole stars. Even tags are whole stars and odd tags are half stars, so 2, 4
    // and 6 show and no half does.
    for (int tag : {2, 4, 6}) EXPECT_TRUE(shown(page, tag)) << "whole star " << tag;
    for (int tag : {1, 3, 5}) EXPECT_FALSE(shown(page, tag)) << "half star " << tag;
    EXPECT_EQ(page->getChildByTag(6)->getScale(), 1.0f) << "the star has landed";

    ASSERT_TRUE(waitForTip(page));
    EXPECT_EQ(text(page, "reputationLabel"), "+2350");
    EXPECT_EQ(text(page, "cornLabel"), "+1800");
    EXPECT_EQ(page->getLevelUpsShown(), 2) << "one panel for each level gained";
    EXPECT_EQ(text(page, "levelLabel"), "16");
    EXPECT_TRUE(page->isLevelPanelShown());
    EXPECT_EQ(text(page, "leadOldLabel"), "50");
    EXPECT_EQ(text(page, "leadDeltaLabel"), "56");
    EXPECT_EQ(text(page, "heroOldnumLabel"), "3");
    EXPECT_EQ(text(page, "heroDeltanumLabel"), "4") << "level 15 opens a fourth team position";
    EXPECT_FALSE(shown(page, CCBPageBattleVictory::kFirstCardTag)) << "the rewards wait for the panel";
    // The bar is read a second after the tip, when it has come to rest: 250 of 1000 is 25 percent.
    play(1.0f);
    EXPECT_EQ(page->getBar()->getPercentage(), 25.f) << "the bar stops on the experience now";

    // The first tap only closes the level panel. The rewards start after it and bring the tip
    // again, hence the second wait before the cards are read.
    ASSERT_TRUE(tapPage(page));
    EXPECT_FALSE(page->isLevelPanelShown());
    ASSERT_TRUE(waitForTip(page));
    play(1.0f);
    const char* icons[] = {"item/icon_1102.png", "item/icon_1401.png", "item/icon_2305.png"};
    for (int i = 0; i < 3; ++i) {
        auto* head = page->getChildByTag<CCBUnitHead>(CCBPageBattleVictory::kFirstCardTag + i);
        ASSERT_NE(head, nullptr) << i;
        EXPECT_EQ(head->getIconFile(), icons[i]) << i;
        EXPECT_EQ(head->getYaw(), 180.f);
        EXPECT_LT(head->getScaleX(), 0.f) << "mirrored once more, it reads right";
    }
    EXPECT_EQ(page->getRewards()[2]->number, 0) << "a treasure reward counts 0";
    EXPECT_TRUE(View::menuPanel()->isVisible());
    auto* title = OffscreenGame::findByName(page, "title");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(dynamic_cast<CCBUnitPageTitle*>(title)->getLeftBtn()->getEnabled()) << "the back button is back";

    ASSERT_TRUE(tapPage(page));
    player.step(2);
    EXPECT_EQ(View::currentPageTag(), kHomePage);
}

TEST_F(VictoryShow, TheStarsDropByHalfStars) {
    // Each case gives a star value of the reply and the drops expected for it, as pairs of star
    // tag and delay in seconds. Value 3 is one whole star and a half one: tag 2 at 0.45, then tag
    // 3 at 0.6. A single star drops with no delay.
    struct Case {
        int star;
        std::vector<std::pair<int, float>> drops;
    };
    const Case cases[] = {
        {0, {}},
        {1, {{1, 0.f}}},
        {2, {{2, 0.f}}},
        {3, {{2, 0.45f}, {3, 0.6f}}},
        {5, {{2, 0.45f}, {4, 0.6f}, {5, 0.75f}}},
        {6, {{2, 0.45f}, {4, 0.6f}, {6, 0.75f}}},
    };
    for (const Case& c : cases) {
        const auto drops = CCBPageBattleVictory::droppingStars(c.star);
        ASSERT_EQ(drops.size(), c.drops.size()) << c.star;
        for (std::size_t i = 0; i < drops.size(); ++i) {
            EXPECT_EQ(drops[i].first, c.drops[i].first) << c.star;
            EXPECT_FLOAT_EQ(drops[i].second, c.drops[i].second) << c.star;
        }
    }

    Fight fight;
    fight.star = 5;
    CCBPageBattleVictory* page = showVictory(fight);
    ASSERT_NE(page, nullptr);
    // At 0.5 seconds the star due at 0.45 is there and the one due at 0.6 is not; a second in, the
    // last one, due at 0.75, has come too.
    play(0.5f);
    EXPECT_TRUE(shown(page, 2));
    EXPECT_FALSE(shown(page, 4)) << "not yet";
    play(0.5f);
    for (int tag : {2, 4, 5}) EXPECT_TRUE(shown(page, tag)) << tag;
    for (int tag : {1, 3, 6}) EXPECT_FALSE(shown(page, tag)) << tag;
}

TEST_F(VictoryShow, SevenRewardsStandFiveToARow) {
    const float top = 300;
    // Columns are 90 apart from 60, and rows 80 apart, the first 80 under top: card 6 is in the
    // second column of the second row, at 150 and 300 - 160 = 140.
    const float xs[] = {60, 150, 240, 330, 420, 60, 150};
    for (int i = 0; i < 7; ++i) {
        const engine::Vec2 at = CCBPageBattleVictory::cardPosition(i, 7, top);
        EXPECT_EQ(at.x, xs[i]) << i;
        EXPECT_EQ(at.y, i < 5 ? 220.f : 140.f) << i;
    }
    // Short rows do not use that grid: a lone card stands at 240, the middle of the 480 design
    // width, not at 60.
    EXPECT_EQ(CCBPageBattleVictory::cardPosition(0, 1, top).x, 240);
    EXPECT_EQ(CCBPageBattleVictory::cardPosition(0, 2, top).x, 300);
    EXPECT_EQ(CCBPageBattleVictory::cardPosition(2, 3, top).x, 360);
    EXPECT_EQ(CCBPageBattleVictory::cardPosition(1, 4, top).x, 200);
}

TEST_F(VictoryShow, WithoutALevelTheRewardsFollowTheBarAndAFragmentShowsByItsId) {
    Fight fight;
    const int fragment = ObjectConfig::getPatchByTag(3);  // no record of its own
    fight.items = {1101, fragment};
    CCBPageBattleVictory* page = showVictory(fight);
    ASSERT_NE(page, nullptr);
    LogGuard::expect(fmt::format("{}.png", fragment));
    ASSERT_TRUE(waitForTip(page));
    play(1.0f);
    // The level is 20 before and after, so no panel comes between the bar and the rewards.
    EXPECT_EQ(page->getLevelUpsShown(), 0);
    EXPECT_FALSE(page->isLevelPanelShown());
    auto* head = page->getChildByTag<CCBUnitHead>(CCBPageBattleVictory::kFirstCardTag + 1);
    ASSERT_NE(head, nullptr);
    EXPECT_NE(head->getIconFile().find(std::to_string(fragment)), std::string::npos) << "its own picture by id";
    EXPECT_EQ(page->getBar()->getPercentage(), 50.f);
    ASSERT_TRUE(tapPage(page));
    player.step(2);
    EXPECT_EQ(View::currentPageTag(), kHomePage) << "one tap returns";
}

TEST_F(VictoryShow, WhileTheGuideRunsTheTapStaysAndTheGuideHearsTheEnd) {
    // Listens before the page exists, so no post is missed. The name includes two escaped bytes
    // and must stay spelled exactly like the posted one.
    engine::RefPtr<EventTap> done = engine::makeWith<EventTap>("tutorialBa\xC6\x92ttleComplete");
    Fight fight;
    CCBPageBattleVictory* page = showVictory(fight);
    ASSERT_NE(page, nullptr);
    TutorialManager::getInstance()->setTotalStepIndex(104);  // the first guide, at its fourth step
    ASSERT_TRUE(waitForTip(page));
    play(1.0f);
    EXPECT_EQ(done->heard, 1);
    ASSERT_TRUE(tapPage(page));
    player.step(2);
    EXPECT_EQ(View::currentPageTag(), CCBPageBattleVictory::kPageId);
}

// The gallery's sample plays a made-up win: the page shows it, and once the page is left every
// store is as it was, down to the very records and the bag's counts.
TEST_F(VictoryShow, TheSampleWinIsTakenBackWhenThePageIsLeft) {
    Fight fight;
    fillStores(fight);
    PNUserData* user = PNUserData::getInstance();
    PNBagData* bag = PNBagData::getInstance();
    // Counts above zero, so that taking the win back has to bring these numbers back, not just
    // empty the bag.
    bag->addBag(1102, 3);
    bag->addBag(1401, 1);
    user->setStoneCount(2);
    // The snapshot is taken on the home page, the same page as the comparison at the end, so that
    // the change of page does not account for a difference.
    View::toPage(kHomePage);
    ASSERT_TRUE(player.waitForPage(kHomePage));
    const game_test::StoresSeen before = game_test::StoresSeen::now();

    auto* page = dynamic_cast<CCBPageBattleVictory*>(CCBPageBattleVictory::gallerySample());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLevelUpsShown(), 1);
    EXPECT_EQ(page->getRewards().size(), 5u) << "the piece, three kinds of items and the treasure";
    EXPECT_GT(user->getLv(), fight.levelBefore) << "the show reads the win from the stores";
    EXPECT_NE(game_test::StoresSeen::now(), before);

    // Leaving the page is what triggers the restoring; nothing else is called for it here.
    View::toPage(kHomePage);
    ASSERT_TRUE(player.waitForPage(kHomePage));
    EXPECT_EQ(user->getLv(), fight.levelBefore);
    EXPECT_EQ(game_test::StoresSeen::now(), before);
}
