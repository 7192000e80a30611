#pragma once
/// The desktop host: a portrait window that fits the screen, the frame loop that sleeps while
/// nothing changes, and the mouse, touch, wheel, keys and text fed to the engine.

#include <functional>
#include <map>
#include <memory>

#include <SDL.h>

#include "DesktopPlatform.h"
#include "HostOptions.h"
#include "engine/Geometry.h"

namespace engine {
class Application;
}

class DesktopHost {
public:
    /// Makes the game's application object (the game library's pelnoCreateApplication).
    using AppFactory = std::function<engine::Application*()>;

    DesktopHost(HostOptions options, AppFactory makeApp);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    /// Opens the window, starts the game and runs until it ends; the process's exit code.
    int run();

private:
    bool openWindow();
    bool startGame();
    /// The package and writable folders of the launch options become those of the files.
    bool useLaunchFolders();
    void loop();
    void shutdown();

    void handleEvent(const SDL_Event& e);
    void handleWindowEvent(const SDL_WindowEvent& e);
    void handleMouseButton(const SDL_MouseButtonEvent& e);
    void handleFinger(const SDL_TouchFingerEvent& e);
    void handleWheel(const SDL_MouseWheelEvent& e);
    void handleKey(const SDL_KeyboardEvent& e);
    void syncTextInput();
    /// Starts or stops text input for an edit box, placing the input method's window by it.
    void placeTextInput(bool on, const engine::Rect& box);
    void updateWindowSize();
    void enterBackground();
    void enterForeground();

    /// Window points (origin top left) to design units.
    [[nodiscard]] engine::Vec2 pointToDesign(float x, float y) const;
    int fingerTouchId(SDL_FingerID finger);

    HostOptions m_options;
    AppFactory m_makeApp;
    DesktopPlatform m_platform;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdlRenderer = nullptr;
    std::unique_ptr<engine::Application> m_app;
    std::map<SDL_FingerID, int> m_fingers;
    int m_nextFingerId;
    bool m_sdlStarted = false;
    bool m_quit = false;
    bool m_mouseDown = false;
    bool m_inBackground = false;
};
