#include "frame/SceneCover.h"

bool SceneCover::init(int priority) {
    engine::Size design = engine::Director::get().getDesignSize();
    if (!LayerColor::init({0, 0, 0, kOpacity}, design.width, design.height)) return false;
    setTouchPriority(priority);
    setSwallowsTouches(true);
    return true;
}

void SceneCover::setActive(bool active) {
    if (active == m_active) return;
    m_active = active;
    setTouchEnabled(active);
}

void SceneCover::onEnter() {
    LayerColor::onEnter();
    setActive(true);
}

void SceneCover::onExit() {
    setActive(false);
    LayerColor::onExit();
}

bool SceneCover::ccTouchBegan(engine::Touch*) { return isShownOnScreen(); }

void SceneCover::ccTouchEnded(engine::Touch*) { invokeSelector(this); }
