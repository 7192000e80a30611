#pragma once
/// The real game started in this process on a hidden window of a given size: the application
/// delegate's launch over a package folder, with the desktop platform's stand-in behind the host
/// calls. Frames are stepped at once, never waited for; the clock moves by the frame time.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"

struct SDL_Window;
struct SDL_Renderer;
class DesktopPlatform;

namespace engine {
class Application;
}

class OffscreenGame {
public:
    static constexpr double kFrameTime = 1.0 / 60;
    /// While a request is pending, each frame first waits this long for network news.
    static constexpr int kNetworkWaitMs = 20;

    struct Options {
        int width = 480;
        int height = 800;
        std::string packageDir;
        std::string settingsFile;
        std::string dataDir;
        std::string account = "new";
    };

    explicit OffscreenGame(Options options);
    ~OffscreenGame();
    OffscreenGame(const OffscreenGame&) = delete;
    OffscreenGame& operator=(const OffscreenGame&) = delete;

    /// Opens the window and launches the game; false (with a line on the log) when it cannot.
    bool start();
    [[nodiscard]] bool started() const { return m_app != nullptr; }
    /// Runs `frames` frames of kFrameTime each. While a request is out, each frame first gives its reply a
    /// moment to arrive, unless `waitForReplies` is false (time passing while a reply is held back).
    void step(int frames = 1, bool waitForReplies = true);
    /// Called after each frame that `step` runs (a test that watches what each frame sent); none by default.
    void setAfterFrame(std::function<void()> afterFrame) { m_afterFrame = std::move(afterFrame); }
    /// Steps until no request is pending and `frames` more have run, at most `maxFrames` in all.
    void settle(int frames, int maxFrames);
    /// Steps until `done` holds, at most `maxFrames` frames; whether it came to hold.
    bool waitUntil(const std::function<bool()>& done, int maxFrames);
    /// Waits until page `id` is the one shown.
    bool waitForPage(int id, int maxFrames);

    /// A finger's tap at the centre of `node` through the real touch dispatch. Empty when the
    /// node took it; else why a player could not have tapped it (then nothing is pressed).
    std::string tap(engine::Node* node);
    /// A tap on the member of that name on the topmost screen.
    std::string tap(const std::string& memberName);
    /// "screen 711 over page 100", or "nothing".
    [[nodiscard]] static std::string describeScreen();

    /// The screen a player sees on top: the open popup, else the current page.
    [[nodiscard]] static engine::Node* topScreen();
    /// The first node of that name under `root`, depth first; null when there is none.
    [[nodiscard]] static engine::Node* findByName(engine::Node* root, const std::string& name);
    /// The game going to the background and coming back, as the desktop host passes them on:
    /// touches in progress are cancelled, and while away no frame moves the game.
    void enterBackground();
    void enterForeground();
    [[nodiscard]] bool inBackground() const { return m_inBackground; }

    /// Draws the scene now and writes it as a PNG; false when it could not.
    bool screenshot(const std::filesystem::path& file);

    [[nodiscard]] const Options& options() const { return m_options; }
    /// The window's SDL renderer, for measures that draw beside the engine.
    [[nodiscard]] SDL_Renderer* sdl() const { return m_sdl; }
    /// The desktop platform behind the host calls; null before start.
    [[nodiscard]] DesktopPlatform* platform() const { return m_platform.get(); }

private:
    void stop();

    Options m_options;
    std::function<void()> m_afterFrame;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    std::unique_ptr<DesktopPlatform> m_platform;
    std::unique_ptr<engine::Application> m_app;
    bool m_inBackground = false;
};
