/*
 * Lays the waiting spinner, the touch cover and the text prompt over a scene whose bottom layer
 * counts taps, and checks which taps still reach it. SetUp runs a new scene with a new Floor at
 * priority 0, so the count starts at zero in each test. tap() sends a touch down and up at one
 * point through the shared dispatcher, and frames() advances the director in fixed steps, so
 * time-outs are tested by counting frames.
 */
#include <gtest/gtest.h>

#include "LogGuard.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "frame/PromptView.h"
#include "frame/QxTopLayer.h"
#include "frame/SceneCover.h"

namespace {

using testing_support::LogGuard;

/// Records taps that reach the bottom of the scene.
class Floor : public engine::Layer {
public:
    bool init() override {
        Layer::init();
        setTouchPriority(0);
        setTouchEnabled(true);
        return true;
    }
    bool ccTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

// Keeps the sender of the last call, so a test can tell both that the selector ran and what it was
// given.
class Tapper : public engine::Node {
public:
    void tapped(engine::Node* sender) { last = sender; }
    engine::Node* last = nullptr;
};

class Overlays : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::get().runWithScene(scene);
        floor = engine::make<Floor>();
        scene->addChild(floor);
    }
    void tap() {
        engine::TouchDispatcher::get().touchBegan(1, {240, 400});
        engine::TouchDispatcher::get().touchEnded(1, {240, 400});
    }
    /// The package sources carry the layout but not its drawn frame.
    static void expectPromptGround() {
        // The missing picture is announced to LogGuard only if the package really lacks it, so the
        // test runs with or without the drawn frame.
        if (!engine::FileUtils::get().exists("p01_common/bg_prompt.png")) LogGuard::expect("bg_prompt.png");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::get().frame(1 / 60.0);
    }
    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<Floor> floor;
};

TEST_F(Overlays, SpinnerIsAFlagAndSwallowsTouchesWhileUp) {
    QxTopLayer* top = QxTopLayer::getInstance();
    scene->addChild(top, 50);
    // The top layer is a shared instance, so the spinner is taken down first to start from a known
    // state.
    top->RemoveWaiting();
    EXPECT_FALSE(top->getIsWating());
    top->ShowWaiting();
    // A second call must not stack another spinner: the child count stays 1, and a single
    // RemoveWaiting takes it down.
    top->ShowWaiting();
    EXPECT_TRUE(top->getIsWating());
    EXPECT_EQ(top->getChildrenCount(), 1u);
    tap();
    EXPECT_EQ(floor->touches, 0);
    top->RemoveWaiting();
    EXPECT_EQ(top->getChildByTag(QxTopLayer::kWaitingTag), nullptr);
    tap();
    EXPECT_EQ(floor->touches, 1);  // the top layer claims but does not swallow
}

TEST_F(Overlays, CoverSwallowsWhileVisibleAndCallsItsSelector) {
    engine::RefPtr<Tapper> tapper = engine::makeWith<Tapper>();
    SceneCover* cover = SceneCover::create(SceneCover::kPopupPriority);
    cover->setSelector(tapper.get(), &Tapper::tapped);
    scene->addChild(cover);
    EXPECT_TRUE(cover->getActive());
    tap();
    EXPECT_EQ(floor->touches, 0);
    EXPECT_EQ(tapper->last, cover);
    cover->setVisible(false);
    tap();
    EXPECT_EQ(floor->touches, 1);
    cover->removeFromParent();
    EXPECT_FALSE(cover->getActive());
}

TEST_F(Overlays, PromptGoesOnATapOrAfterTwoSeconds) {
    expectPromptGround();
    // Holding a reference keeps the prompt alive after it leaves the scene, so its parent can
    // still be read.
    engine::RefPtr<PromptView> prompt = PromptView::create();
    prompt->show("体力不足");
    EXPECT_EQ(prompt->label()->getString(), "体力不足");
    scene->addChild(prompt, 60);
    // 110 frames are about 1.83 seconds, just short of the limit; the 15 after them make 125,
    // about 2.08 seconds, just past it.
    frames(110);
    EXPECT_NE(prompt->getParent(), nullptr);
    frames(15);
    EXPECT_EQ(prompt->getParent(), nullptr);

    engine::RefPtr<PromptView> second = PromptView::create();
    scene->addChild(second, 60);
    tap();
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(floor->touches, 0);
}

}  // namespace
