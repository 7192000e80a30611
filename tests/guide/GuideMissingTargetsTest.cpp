// Steps run where what they expect is not there: no page, no menu bar, no team strip, no heroes.
// A step that names a button then shows its text alone, a side action on a missing thing is
// skipped, and a step whose hero is missing shows nothing and stays where it is.
#include <gtest/gtest.h>

#include "PackageFolder.h"
#include "RenderFixture.h"
#include "Tutorial/CCBLayerGuilder.h"
#include "Tutorial/Guider.h"
#include "Tutorial/PlayerStep.h"
#include "Tutorial/TutorialManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "frame/Event.h"
#include "frame/View.h"

namespace {

// Step indexes counted from 0, in line with runAt, which takes stepCount - 1 as the last index.
// They must follow the guide's step table: a step inserted earlier shifts them, and just 20 is
// tied to a name below.
constexpr int kPveTeam = 3;
constexpr int kPveTeamChange = 4;
constexpr int kRecruit = 12;
constexpr int kHeroChoose = 20;
constexpr int kHeroUpgradeConfirm = 25;
constexpr int kHero3 = 27;
constexpr int kPve2Team = 34;

/// The player guide's runner, put straight onto one step.
class StepAt : public PlayerStep {
public:
    static StepAt* create() { return engine::make<StepAt>(); }
    void runAt(int index) {
        // Both indexes are set after initGuider and before stepRun, so the chosen step runs
        // directly, without the steps that lead up to it.
        initGuider(TutorialManager::kPlayerGuide);
        m_lastIndex = TutorialManager::stepCount(TutorialManager::kPlayerGuide) - 1;
        m_currentIndex = index;
        stepRun();
    }
};

class GuideMissingTargets : public testing_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        testing_support::usePackageFolder();
        engine::FileUtils::get().setWritableDir((packageDir() / "data").string());
        // No page is opened here, so the guide's layer is put into the scene by hand.
        scene()->addChild(View::showGuilder(), View::kZGuide);
        runner = StepAt::create();
    }
    void TearDown() override {
        // The runner is taken out of the event list while it is still alive, and before the base
        // fixture is torn down.
        Event::remove(runner.get());
        Guider::getInstance()->reset();
        RenderFixture::TearDown();
    }
    // A hidden overlay counts as none, so a null result means that nothing is shown, not that no
    // overlay exists.
    static CCBLayerGuilder* shownOverlay() {
        CCBLayerGuilder* o = Guider::getInstance()->getOverlay();
        return o && o->isVisible() ? o : nullptr;
    }

    engine::RefPtr<StepAt> runner;
};

}  // namespace

TEST_F(GuideMissingTargets, AStepWithoutItsButtonOrPageShowsItsTextAndSkipsTheSideAction) {
    // The preconditions of the whole loop: with a page or menu bar present, the steps could find
    // their buttons.
    ASSERT_EQ(View::currentPage(), nullptr);
    ASSERT_EQ(View::menuPanel(), nullptr);
    for (int step : {kPveTeam, kPveTeamChange, kHeroUpgradeConfirm, kHero3}) {
        SCOPED_TRACE(step);
        runner->runAt(step);
        EXPECT_EQ(runner->getCurrentIndex(), step);
        CCBLayerGuilder* overlay = shownOverlay();
        ASSERT_NE(overlay, nullptr) << "the step's text stands alone";
        EXPECT_EQ(overlay->getButton(), nullptr);
        EXPECT_EQ(Guider::getInstance()->getGuidedButton(), nullptr);
        EXPECT_FALSE(overlay->getTextLabel()->getString().empty());
        // Clears what this step showed, so that the next turn cannot pass on the overlay left by
        // the one before.
        Guider::getInstance()->resetGuider();
    }
}

TEST_F(GuideMissingTargets, WithNoHeroToFeedNothingShowsAndTheStepStays) {
    runner->runAt(kHeroChoose);
    EXPECT_EQ(shownOverlay(), nullptr);
    EXPECT_EQ(runner->getCurrentIndex(), kHeroChoose);
    EXPECT_EQ(runner->getCurrentStepName(), "hero_choose");
}

TEST_F(GuideMissingTargets, TheDrawStepWaitsForItsPageAndFallsBackToTextWithoutTheButton) {
    runner->runAt(kRecruit);
    EXPECT_EQ(shownOverlay(), nullptr) << "nothing before the draw page is in";
    // The two events play the arrival of the draw page, though no page is opened. The step
    // therefore goes on, finds no button and shows its text.
    Event::post("pageIn512");
    Event::post("pageReady512");
    CCBLayerGuilder* overlay = shownOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getButton(), nullptr);
    EXPECT_EQ(runner->getAwaitedEvent(), "tutorialMarketComplete");
}

TEST_F(GuideMissingTargets, TheSecondBattleWaitsForItsEndWithNoTitleOrMenuBar) {
    runner->runAt(kPve2Team);
    EXPECT_EQ(shownOverlay(), nullptr);
    // With nothing shown there is nothing to tap, so the battle's end is what the runner waits
    // for.
    EXPECT_EQ(runner->getAwaitedEvent(), PlayerStep::kBattleComplete);
    EXPECT_EQ(runner->getCurrentIndex(), kPve2Team);
}
