/*
 * Sets up the scene for popup tests and steps the engine's frames by hand, so animations advance
 * without waiting for real time.
 */
#include "PopupFixture.h"

#include "PackageFolder.h"
#include "Tutorial/TutorialManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Touch.h"
#include "frame/PopupManager.h"

namespace {
// 45 frames of 1/60 s give popups 0.75 s to finish opening.
constexpr int kSettleFrames = 45;
constexpr int kGuideDone = 200;
}  // namespace

void PopupFixture::SetUp() {
    RenderFixture::SetUp();
    testing_support::usePackageFolder();
    engine::FileUtils::get().setWritableDir((packageDir() / "data").string());
    // The guide is marked as done, since a running one makes a page title refuse the back key.
    TutorialManager::getInstance()->setTotalStepIndex(kGuideDone);
    scene()->addChild(PopupManager::getInstance());
}

void PopupFixture::settle() {
    for (int i = 0; i < kSettleFrames; ++i) engine::Director::get().frame(1 / 60.0);
}

void PopupFixture::tapOn(const engine::Node* button) {
    // The node's own origin is the centre of a button's ground.
    const engine::Vec2 at = button->convertToWorldSpace({0, 0});
    engine::TouchDispatcher::get().touchBegan(0, at);
    engine::TouchDispatcher::get().touchEnded(0, at);
}

bool PopupFixture::backKey() { return engine::KeypadDispatcher::get().dispatchBack(); }
