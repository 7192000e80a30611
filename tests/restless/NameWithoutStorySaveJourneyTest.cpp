// A player who names the hero and loses the link before the server has kept the story's next
// part comes back with a name but the story part of the first hero. Going home at once would
// start the guide with the story unfinished, and the guide's first fight would then skip the
// formation page its next step waits on: the guide would wait for ever, and every login would
// fight a stage again. The story goes on where the name left it instead.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "LoginRoad.h"
#include "Player.h"
#include "StandIn.h"
#include "Tutorial/CCBPageTutorialEnterAnimation.h"
#include "Tutorial/GuideStepBase.h"
#include "Tutorial/Guider.h"
#include "Tutorial/TutorialManager.h"
#include "frame/View.h"

using game_test::Player;
using game_test::StandIn;

namespace {

/// The story part the server keeps once the first hero is chosen, before the name.
constexpr int kStoryAtFirstHero = 2;
constexpr int kFormationPage = 701;
constexpr int kTeamStep = 3;
constexpr int kSettle = 120;

class NameWithoutStorySaveJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(standIn.running());
        Json::Value patch;
        patch["userInfo"]["name"] = "半途客";
        patch["userInfo"]["pic"] = "4357";
        patch["guide"]["enterAnimation"] = kStoryAtFirstHero;
        patch["guide"]["newUserGuide"] = 0;
        Json::Value hero;
        for (const auto& [key, value] : {std::pair{"hId", 1}, {"confId", 4357}, {"level", 1}, {"position", 1}})
            hero[key] = value;
        patch["heroes"].append(hero);
        ASSERT_FALSE(standIn.editAccount("halfway", patch).isNull());
    }
    void TearDown() override { Player::stopActions(); }

    static GuideStepBase* runner() { return TutorialManager::getInstance()->getRunner(); }
    static int index() { return runner() ? runner()->getCurrentIndex() : -1; }

    /// Waits for guide step `i` to point at its button and taps it.
    bool tapGuided(int i) {
        if (!player.waitUntil([i] { return index() == i && Guider::getInstance()->getGuidedButton(); },
                              Player::kDefaultWait, "guide step " + std::to_string(i)))
            return false;
        player.step(30);
        return player.tap(Guider::getInstance()->getGuidedButton());
    }

    StandIn standIn;
    Player player{[this] {
        Player::Options options;
        options.settingsFile = standIn.settingsFile();
        options.dataDir = standIn.gameDataDir();
        options.account = "halfway";
        return options;
    }()};
};

TEST_F(NameWithoutStorySaveJourney, TheStoryGoesOnAndTheGuidesFightComesWithItsFormation) {
    // The way in by hand: the login road of other journeys expects the story from its start.
    ASSERT_TRUE(player.start());
    ASSERT_EQ(LoginRoad::toEntry(player.game()), "");
    ASSERT_TRUE(player.tap("enterBtn"));
    constexpr int kStory = CCBPageTutorialEnterAnimation::kPageId;
    ASSERT_TRUE(player.waitUntil([] { return View::currentPageTag() == kStory || index() == 0; }, Player::kDefaultWait,
                                 "the story or the guide"));
    EXPECT_EQ(View::currentPageTag(), kStory) << "the story goes on after the name";
    if (View::currentPageTag() == kStory) {
        player.step(kSettle);
        // A player who has seen it once skips the rest.
        ASSERT_TRUE(player.tap("passBtn"));
        ASSERT_TRUE(player.waitForPage(CCBPageTutorialEnterAnimation::kHomePage));
    }
    EXPECT_TRUE(Guider::getInstance()->getAnimationComplete());
    for (int step = 0; step < kTeamStep; ++step) ASSERT_TRUE(tapGuided(step));
    ASSERT_TRUE(player.waitForPage(kFormationPage)) << "the guide's fight goes through the formation";
    EXPECT_EQ(index(), kTeamStep);
}

}  // namespace
