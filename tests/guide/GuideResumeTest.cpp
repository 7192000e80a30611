// A player who quit part-way through the guide comes back: the guide starts again at the
// checkpoint of the step last saved, pointing at its menu button, and a finished guide shows nothing.
#include <gtest/gtest.h>

#include "Player.h"
#include "StandIn.h"
#include "Tutorial/CCBLayerGuilder.h"
#include "Tutorial/GuideStepBase.h"
#include "Tutorial/Guider.h"
#include "Tutorial/TutorialManager.h"
#include "frame/View.h"

using game_test::Player;
using game_test::StandIn;

namespace {

constexpr int kStoryDone = 6;
constexpr int kSettle = 120;

struct Resume {
    int saved;
    /// The step shown again; -1 for a finished guide.
    int restartsAt;
};

class GuideResume : public ::testing::TestWithParam<Resume> {
protected:
    void SetUp() override { ASSERT_TRUE(standIn.running()); }
    void TearDown() override { Player::stopActions(); }

    StandIn standIn;
    Player player{standIn};
};

}  // namespace

TEST_P(GuideResume, StartsAgainAtTheCheckpoint) {
    const Resume c = GetParam();
    Json::Value patch;
    patch["userInfo"]["name"] = "归来客";
    patch["userInfo"]["pic"] = "4357";
    patch["guide"]["enterAnimation"] = kStoryDone;
    patch["guide"]["newUserGuide"] = c.saved;
    Json::Value hero;
    for (const auto& [key, value] : {std::pair{"hId", 1}, {"confId", 4357}, {"level", 1}, {"position", 1}})
        hero[key] = value;
    patch["heroes"].append(hero);
    ASSERT_FALSE(standIn.editAccount("returner", patch).isNull());
    ASSERT_TRUE(player.loginAs("returner"));
    player.step(kSettle);
    GuideStepBase* runner = TutorialManager::getInstance()->getRunner();
    if (c.restartsAt < 0) {
        // The last step was saved: the guide counts as complete and is not started again.
        EXPECT_TRUE(TutorialManager::getInstance()->isComplete(TutorialManager::kPlayerGuide));
        EXPECT_TRUE(runner == nullptr || runner->isFinished());
        EXPECT_EQ(Guider::getInstance()->getOverlay(), nullptr) << "a finished guide shows nothing";
        return;
    }
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->getCurrentIndex(), c.restartsAt);
    CCBLayerGuilder* overlay = Guider::getInstance()->getOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    ASSERT_NE(Guider::getInstance()->getGuidedButton(), nullptr) << "each checkpoint points at a menu button";
    // The guided button alone takes a tap, and it leads on.
    ASSERT_TRUE(player.tap(Guider::getInstance()->getGuidedButton()));
}

INSTANTIATE_TEST_SUITE_P(Checkpoints, GuideResume,
                         ::testing::Values(Resume{100, 0}, Resume{105, 6}, Resume{112, 10}, Resume{113, 14},
                                           Resume{125, 19}, Resume{126, 27}, Resume{134, 31}, Resume{135, -1}));
