/*
 * Catches touches behind a dialog and passes a finished tap to invokeSelector. m_active mirrors
 * the registration with the touch dispatcher and setActive alone changes it, so the scene
 * callbacks, the destructor and direct callers can all use it in any order.
 */
#include "frame/SceneCover.h"

bool SceneCover::init(int priority) {
    engine::Size design = engine::Director::get().getDesignSize();
    if (!LayerColor::init({0, 0, 0, kOpacity}, design.width, design.height)) return false;
    setTouchPriority(priority);
    setSwallowsTouches(true);
    return true;
}

// The cover registers itself, whether or not it is on the scene: the navigator's lock is such a cover.
void SceneCover::setActive(bool active) {
    // This check keeps registrations paired: onExit followed by the destructor removes the handler
    // just once.
    if (active == m_active) return;
    m_active = active;
    auto& dispatcher = engine::TouchDispatcher::get();
    if (active)
        dispatcher.addTargetedDelegate(this, getTouchPriority(), true);
    else
        dispatcher.removeDelegate(static_cast<engine::TargetedTouchDelegate*>(this));
}

void SceneCover::setTouchPriority(int priority) {
    // The layer keeps the priority even while inactive, and setActive reads it from there on
    // registering.
    Layer::setTouchPriority(priority);
    if (m_active)
        engine::TouchDispatcher::get().setPriority(priority, static_cast<engine::TargetedTouchDelegate*>(this));
}

SceneCover::~SceneCover() { setActive(false); }

void SceneCover::onEnter() {
    LayerColor::onEnter();
    setActive(true);
}

void SceneCover::onExit() {
    setActive(false);
    LayerColor::onExit();
}

// A hidden cover stays registered but declines the touch.
bool SceneCover::ccTouchBegan(engine::Touch*) { return isVisible(); }

void SceneCover::ccTouchEnded(engine::Touch*) { invokeSelector(this); }
