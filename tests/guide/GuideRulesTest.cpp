// The guide position's rules: when a guide counts as complete, when the formation's arrows show,
// and which positions start a runner at all.
#include <gtest/gtest.h>

#include "Tutorial/GuideStepBase.h"
#include "Tutorial/Guider.h"
#include "Tutorial/TutorialManager.h"

namespace {

// Puts the shared manager at a position from a clean state. The reference is to the singleton, so
// a later call moves the manager that an earlier call returned.
TutorialManager& at(int position) {
    TutorialManager* m = TutorialManager::getInstance();
    m->reset();
    m->initialize(position);
    return *m;
}

}  // namespace

TEST(GuideRules, CompleteFromTheLastStepOnAndForLaterKinds) {
    constexpr int kPlayer = TutorialManager::kPlayerGuide;
    // A position is the kind times 100 plus the step: 134 is step 34 of the player guide and still
    // open, 135 is its last step and complete. 200 belongs to the next kind, which leaves the
    // player guide behind.
    for (const auto& [position, complete] :
         {std::pair{0, false}, {100, false}, {134, false}, {135, true}, {199, true}, {200, true}}) {
        EXPECT_EQ(at(position).isComplete(kPlayer), complete) << position;
    }
    EXPECT_FALSE(at(200).isComplete(TutorialManager::kUpgradeGuide));
    EXPECT_FALSE(at(205).isComplete(TutorialManager::kUpgradeGuide));
    // The upgrade guide's border lies between 205 and 206, its last step.
    EXPECT_TRUE(at(206).isComplete(TutorialManager::kUpgradeGuide));
    EXPECT_TRUE(at(300).isComplete(TutorialManager::kUpgradeGuide)) << "a later kind is reached";
}

TEST(GuideRules, TheArrowsShowNearTheStart) {
    // The border lies between 106 and 107; position 0, before any saved step, counts as near the
    // start too.
    for (const auto& [position, ahead] : {std::pair{0, true}, {100, true}, {106, true}, {107, false}, {200, false}})
        EXPECT_EQ(at(position).isCompleteAhead(TutorialManager::kPlayerGuide), ahead) << position;
}

TEST(GuideRules, OnlyThePositionsOwnKindStartsARunner) {
    at(200).activate(TutorialManager::kPlayerGuide);
    EXPECT_EQ(TutorialManager::getInstance()->getRunner(), nullptr) << "200 belongs to the next kind";
    // The opposite mismatch: the position is still in the player guide while the later kind is
    // asked for.
    at(135).activate(TutorialManager::kUpgradeGuide);
    EXPECT_EQ(TutorialManager::getInstance()->getRunner(), nullptr);
    TutorialManager::getInstance()->initStep(4);
    EXPECT_EQ(TutorialManager::getInstance()->getRunner(), nullptr) << "no fourth kind";
    // On the last step the runner is finished at once and shows nothing.
    at(135).activate(TutorialManager::kPlayerGuide);
    // Position 135 matches its kind, so a runner is made, unlike in the cases above; it just has
    // no step left to show.
    GuideStepBase* runner = TutorialManager::getInstance()->getRunner();
    ASSERT_NE(runner, nullptr);
    EXPECT_TRUE(runner->isFinished());
    EXPECT_EQ(Guider::getInstance()->getOverlay(), nullptr);
    EXPECT_FALSE(Guider::getInstance()->getActive());
    // Dropping the runner and the step index here also keeps them from the tests that follow,
    // since the manager is shared.
    TutorialManager::getInstance()->reset();
    EXPECT_EQ(TutorialManager::getInstance()->getRunner(), nullptr);
    EXPECT_EQ(TutorialManager::getInstance()->getTotalStepIndex(), 0);
}
