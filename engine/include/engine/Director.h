#pragma once
/// The frame loop: runs the scene, drives timers and actions, draws when something changed,
/// and maps the design resolution onto the window.

#include <functional>
#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Scene;
class Renderer;

/// The three callbacks of the program that the host starts.
class Application {
public:
    virtual ~Application() = default;
    /// The drawing surface exists; returns false when the program cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    static Application* instance();

protected:
    Application();
};

enum class ResolutionPolicy { ShowAll };

class Director {
public:
    static Director& get();

    void setAnimationInterval(double seconds);
    [[nodiscard]] double getAnimationInterval() const { return m_interval; }
    /// Stops and restarts the frame loop (background and foreground).
    void stopAnimation();
    void startAnimation();
    [[nodiscard]] bool isAnimating() const { return m_animating; }
    /// Asks the host to end the program after this frame.
    void end();
    [[nodiscard]] bool isEnding() const { return m_ending; }

    void setDesignResolution(float w, float h, ResolutionPolicy policy = ResolutionPolicy::ShowAll);
    [[nodiscard]] Size getDesignSize() const { return m_design; }
    /// The window in pixels.
    [[nodiscard]] Size getWindowSizeInPixels() const { return m_window; }
    void setWindowSizeInPixels(Size s);
    /// Pixels per design unit under show-all.
    [[nodiscard]] float contentScale() const;
    /// Window pixel (origin top left) to design point (origin bottom left), and back.
    [[nodiscard]] Vec2 windowToDesign(Vec2 px) const;
    [[nodiscard]] Vec2 designToWindow(Vec2 p) const;

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    [[nodiscard]] Scene* getRunningScene() const { return m_scene.get(); }

    /// One frame: timers, actions, drawing if needed, then the autorelease pool is drained.
    /// dt is the frame time; tests pass the interval. Returns true when a picture was drawn.
    bool frame(double dt);
    /// Whether the next frame must draw (something changed since the last).
    [[nodiscard]] bool needsRedraw() const { return m_dirty; }
    void setNeedsRedraw() { m_dirty = true; }
    /// Draws the scene now, whether dirty or not.
    void drawScene();
    [[nodiscard]] std::size_t framesDrawn() const { return m_framesDrawn; }
    /// Seconds the loop may sleep before something is due (0 = draw next frame).
    [[nodiscard]] double idleTime() const;

    void setRenderer(std::unique_ptr<Renderer> r);
    [[nodiscard]] Renderer* renderer() const { return m_renderer.get(); }

    /// A message box from the system, never blocking when there is no display.
    void messageBox(const std::string& title, const std::string& text);
    void setMessageBoxHandler(std::function<void(const std::string&, const std::string&)> h) {
        m_messageBox = std::move(h);
    }
    /// What the host does on end() and on the renderer's begin/end of a frame.
    void setEndHandler(std::function<void()> h) { m_onEnd = std::move(h); }

private:
    Director() = default;
    double m_interval = 1.0 / 60;
    bool m_animating = true;
    bool m_ending = false;
    bool m_dirty = true;
    Size m_design{480, 800};
    Size m_window{480, 800};
    RefPtr<Scene> m_scene;
    std::unique_ptr<Renderer> m_renderer;
    std::size_t m_framesDrawn = 0;
    std::function<void(const std::string&, const std::string&)> m_messageBox;
    std::function<void()> m_onEnd;
};

}  // namespace engine
