/*
 * Runs the main loop's single step and holds what it needs: the current scene, the renderer, the
 * window and design sizes, and a dirty flag that says whether a redraw is due. frame advances the
 * scheduler, then the actions, and draws only if something set the flag; idleTime tells the caller
 * how long it may wait before the next step.
 */
#include "engine/Director.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/FreeMemory.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {
Application* g_app = nullptr;
}

Application::Application() { g_app = this; }

Application* Application::instance() { return g_app; }

Director& Director::get() {
    static Director d;
    return d;
}

void Director::setAnimationInterval(double seconds) { m_interval = seconds > 0 ? seconds : 1.0 / 60; }

void Director::stopAnimation() { m_animating = false; }

void Director::startAnimation() {
    m_animating = true;
    m_dirty = true;
}

void Director::end() {
    m_ending = true;
    if (m_onEnd) m_onEnd();
}

void Director::setDesignResolution(float w, float h, ResolutionPolicy) {
    m_design = {w, h};
    m_dirty = true;
}

void Director::setWindowSizeInPixels(Size s) {
    m_window = s;
    m_dirty = true;
}

// The smaller ratio wins, so the whole design area fits: 960×640 in a 1920×1080 window gives
// min(2, 1.6875) = 1.6875. An unset design size yields 1 instead of a division by zero.
float Director::contentScale() const {
    if (m_design.width <= 0 || m_design.height <= 0) return 1;
    return std::min(m_window.width / m_design.width, m_window.height / m_design.height);
}

Vec2 Director::windowToDesign(Vec2 px) const {
    // The area is centred and y flips, since window pixels count down from the top. In the
    // 1920×1080 example offX is 150 and offY 0, so pixel (150, 0) maps to (0, 640).
    const float s = contentScale();
    const float offX = (m_window.width - m_design.width * s) * 0.5f;
    const float offY = (m_window.height - m_design.height * s) * 0.5f;
    return {(px.x - offX) / s, (m_window.height - px.y - offY) / s};
}

Vec2 Director::designToWindow(Vec2 p) const {
    const float s = contentScale();
    const float offX = (m_window.width - m_design.width * s) * 0.5f;
    const float offY = (m_window.height - m_design.height * s) * 0.5f;
    return {p.x * s + offX, m_window.height - (p.y * s + offY)};
}

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
    // The old scene exits while it is still the current one; the new scene is already current when
    // it enters.
    if (m_scene) m_scene->onExit();
    m_scene = scene;
    if (m_scene) m_scene->onEnter();
    m_dirty = true;
}

bool Director::frame(double dt) {
    bool drew = false;
    if (m_animating) {
        const float step = static_cast<float>(dt);
        Scheduler::get().update(step);
        ActionManager::get().update(step);
        if (m_dirty) {
            drawScene();
            drew = true;
        }
    }
    // Drained after drawing, so objects autoreleased during the updates last through the draw.
    // This happens even while animation is stopped.
    AutoreleasePool::current().drain();
    releaseFreeMemoryIfDue(dt);
    return drew;
}

void Director::drawScene() {
    // Cleared first, so a redraw requested during the visit stays pending for the next frame.
    m_dirty = false;
    if (!m_renderer) return;
    m_renderer->beginFrame();
    if (m_scene) m_scene->visit(*m_renderer, Affine::identity(), true);
    m_renderer->endFrame();
    ++m_framesDrawn;
}

double Director::idleTime() const {
    if (!m_animating) return 1.0;
    // Running actions need every frame. Otherwise the wait lasts until the next scheduler
    // deadline, at most one second.
    if (m_dirty || ActionManager::get().runningCount() > 0) return 0;
    return std::min<double>(Scheduler::get().nextDeadline(), 1.0);
}

void Director::setRenderer(std::unique_ptr<Renderer> r) {
    m_renderer = std::move(r);
    m_dirty = true;
}

void Director::messageBox(const std::string& title, const std::string& text) {
    logInfo("[message box] {}: {}", title, text);
    if (m_messageBox) m_messageBox(title, text);
}

}  // namespace engine
