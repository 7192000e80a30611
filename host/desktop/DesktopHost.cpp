/*
 * Runs the game in an SDL window: opens the display, starts the app, loops over events and frames,
 * and takes everything down again. SDL events become engine touches, wheel scrolls, back presses
 * and edit box input, with positions converted from window points through pixels to design units.
 * The loop sleeps until the director's next frame is due or an event arrives. Going to the
 * background and coming back are tracked by one flag, so repeated window events reach the app
 * once.
 */
#include "DesktopHost.h"

#include <algorithm>
#include <cmath>

#include "EditBoxInput.h"
#include "WindowFit.h"
#include "WindowRenderer.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/FileUtils.h"
#include "engine/HostBridge.h"
#include "engine/HostBridgeInProcess.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/ScrollView.h"
#include "engine/Time.h"
#include "engine/Touch.h"

namespace {
constexpr int kMouseTouchId = 0;
// Far from the mouse's id, so that a finger and the mouse can be down together without sharing a
// touch.
constexpr int kFirstFingerTouchId = 100;
/// Design units one notch of the wheel drags the content.
constexpr float kWheelStep = 60;
/// The longest step a frame is given, so a stall does not jump animations far ahead.
constexpr double kMaxFrameStep = 1.0;
}  // namespace

DesktopHost::DesktopHost(HostOptions options, AppFactory makeApp)
    : m_options(std::move(options)),
      m_makeApp(std::move(makeApp)),
      m_platform(m_options.dataDir, m_options.account),
      m_nextFingerId(kFirstFingerTouchId) {}

DesktopHost::~DesktopHost() { shutdown(); }

int DesktopHost::run() {
    // On failure the cleanup is left to the destructor, which also calls shutdown().
    if (!openWindow()) return 1;
    if (!startGame()) return 1;
    loop();
    shutdown();
    return 0;
}

bool DesktopHost::openWindow() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::logError("cannot open the display: {}", SDL_GetError());
        return false;
    }
    // Set as soon as SDL is up, so that shutdown() also cleans up when a later step here fails.
    m_sdlStarted = true;
    SDL_Point size{m_options.width, m_options.height};
    // A width of zero or less asks for a size fitted to the display, and the height option is then
    // ignored.
    if (size.x <= 0) {
        SDL_Rect usable{};
        // If the display cannot be measured, fitWindow gets an all-zero rectangle.
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {};
        size = fitWindow(usable);
    }
    const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    m_window = SDL_CreateWindow("Pelno", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!m_window) {
        engine::logError("cannot open a window: {}", SDL_GetError());
        return false;
    }
    m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Software drawing is the fallback when there is no accelerated renderer. Both ask for render
    // target support, which off-screen textures depend on.
    if (!m_sdlRenderer)
        m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!m_sdlRenderer) {
        engine::logError("cannot draw into the window: {}", SDL_GetError());
        return false;
    }
    SDL_StopTextInput();  // on only while an edit box has the focus
    engine::EditBox::setTextInputHook([this](bool on, engine::Rect box) { placeTextInput(on, box); });
    engine::Director::get().setMessageBoxHandler([this](const std::string& title, const std::string& text) {
        // Without a display this fails at once instead of waiting for a click.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), m_window);
    });
    engine::Director::get().setRenderer(createWindowRenderer(m_sdlRenderer));
    updateWindowSize();
    return true;
}

bool DesktopHost::startGame() {
    // Must come before useLaunchFolders(), which reads these options back from the bridge.
    engine::HostBridge::get().setLaunchOptions(
        {m_options.settingsFile, m_options.dataDir, m_options.account, m_options.page, m_options.packageDir});
    if (!useLaunchFolders()) return false;
    auto bridge = std::make_unique<engine::HostBridgeInProcess>();
    m_platform.install(*bridge);
    // The backend is in place before the app is created, so that the app can reach the host while
    // it launches.
    engine::HostBridge::get().setBackend(std::move(bridge));

    auto& director = engine::Director::get();
    // Only raises a flag; the loop notices it and returns, so nothing is torn down in the middle
    // of a frame.
    director.setEndHandler([this] { m_quit = true; });
    if (m_makeApp) m_app.reset(m_makeApp());
    if (!m_app || !m_app->applicationDidFinishLaunching()) {
        engine::logError("the game did not start");
        return false;
    }
    return true;
}

bool DesktopHost::useLaunchFolders() {
    const auto& launch = engine::HostBridge::get().launchOptions();
    auto& files = engine::FileUtils::get();
    // An empty package folder keeps the root already set, whereas a writable folder that cannot be
    // used stops the start.
    if (!launch.packageDir.empty()) files.setPackageRoot(launch.packageDir);
    return files.setWritableDir(launch.dataDir);
}

void DesktopHost::loop() {
    auto& director = engine::Director::get();
    double last = engine::Clock::monotonic();
    while (!m_quit && !director.isEnding()) {
        syncTextInput();
        // The longer of the frame interval and the idle time decides. At 1/60 s per frame and an
        // idle time of 0.5 s, the next frame is due half a second after the last.
        const double due = last + std::max(director.getAnimationInterval(), director.idleTime());
        const double wait = due - engine::Clock::monotonic();
        SDL_Event e;
        // Rounded up because the timeout is in whole milliseconds: 0.4 ms left would become 0 and
        // the loop would spin until the frame was due.
        if (wait > 0 && SDL_WaitEventTimeout(&e, int(std::ceil(wait * 1000)))) {
            // After a long sleep the world first catches up with now, so that what the event
            // starts (a timer, an animation) is not credited with the time slept before it.
            const double woke = engine::Clock::monotonic();
            if (woke - last > director.getAnimationInterval()) {
                director.frame(std::min(woke - last, kMaxFrameStep));
                last = woke;
            }
            handleEvent(e);
        }
        while (SDL_PollEvent(&e)) handleEvent(e);
        // Leaves before another frame is run for an app that is closing.
        if (m_quit) break;
        const double now = engine::Clock::monotonic();
        // The next pass works out the due time afresh, since the event may have shortened the idle
        // time.
        if (now < due) continue;  // woken by an event: look again at what is due
        // After a stall of 5 s the game moves on by 1 s only.
        director.frame(std::min(now - last, kMaxFrameStep));
        last = now;
    }
}

void DesktopHost::shutdown() {
    // Makes a second call harmless: run() shuts down at its end and the destructor does so again.
    if (!m_sdlStarted) return;
    auto& director = engine::Director::get();
    // The handler captures this host, so it is removed before the teardown starts.
    director.setEndHandler(nullptr);
    // The scene goes first, while the app and the renderer still exist for anything its nodes do
    // as they die.
    director.runWithScene(nullptr);
    engine::AutoreleasePool::current().drain();
    m_app.reset();
    // Drained a second time for objects the app released while it was being destroyed.
    engine::AutoreleasePool::current().drain();
    director.setRenderer(nullptr);  // lets go of the video memory before the SDL renderer goes
    engine::Audio::get().shutdown();
    engine::HostBridge::get().setBackend(nullptr);
    // The renderer belongs to the window and is destroyed before it.
    if (m_sdlRenderer) SDL_DestroyRenderer(m_sdlRenderer);
    if (m_window) SDL_DestroyWindow(m_window);
    m_sdlRenderer = nullptr;
    m_window = nullptr;
    SDL_Quit();
    m_sdlStarted = false;
}

void DesktopHost::handleEvent(const SDL_Event& e) {
    auto& touches = engine::TouchDispatcher::get();
    switch (e.type) {
        case SDL_QUIT:
            m_quit = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(e.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            enterForeground();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(e.button);
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only during a drag. SDL also reports touches as an imitated mouse,
            // which is ignored because the same touch arrives as finger events.
            if (m_mouseDown && e.motion.which != SDL_TOUCH_MOUSEID)
                touches.touchMoved(kMouseTouchId, pointToDesign(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(e.tfinger);
            break;
        case SDL_MOUSEWHEEL:
            handleWheel(e.wheel);
            break;
        case SDL_KEYDOWN:
            handleKey(e.key);
            break;
        case SDL_TEXTINPUT:
            editBoxInsertText(e.text.text);
            break;
        case SDL_TEXTEDITING:
            editBoxSetComposition(e.edit.text);
            break;
        default:
            break;
    }
}

void DesktopHost::handleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            updateWindowSize();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            engine::Director::get().setNeedsRedraw();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            enterForeground();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may be released over another window, where no event reaches this one, so
            // the drag is cancelled now. Finger touches are cancelled with it.
            if (m_mouseDown) engine::TouchDispatcher::get().cancelAll();
            m_mouseDown = false;
            break;
        default:
            break;
    }
}

void DesktopHost::handleMouseButton(const SDL_MouseButtonEvent& e) {
    if (e.button != SDL_BUTTON_LEFT || e.which == SDL_TOUCH_MOUSEID) return;  // touches come as fingers
    auto& touches = engine::TouchDispatcher::get();
    const engine::Vec2 at = pointToDesign(float(e.x), float(e.y));
    // Presses and releases are kept in pairs. A release that follows a cancelled drag finds
    // m_mouseDown false and is dropped.
    if (e.type == SDL_MOUSEBUTTONDOWN && !m_mouseDown) {
        m_mouseDown = true;
        SDL_CaptureMouse(SDL_TRUE);  // a drag that leaves the window still ends
        touches.touchBegan(kMouseTouchId, at);
    } else if (e.type == SDL_MOUSEBUTTONUP && m_mouseDown) {
        m_mouseDown = false;
        SDL_CaptureMouse(SDL_FALSE);
        touches.touchEnded(kMouseTouchId, at);
    }
}

int DesktopHost::fingerTouchId(SDL_FingerID finger) {
    auto it = m_fingers.find(finger);
    if (it != m_fingers.end()) return it->second;
    // SDL's finger ids are 64-bit, so they are mapped to small numbers: the first finger gets 100,
    // the next 101.
    return m_fingers[finger] = m_nextFingerId++;
}

void DesktopHost::handleFinger(const SDL_TouchFingerEvent& e) {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    // SDL gives finger positions as fractions of the window: 0.5 in a window 800 points wide is
    // 400.
    const engine::Vec2 at = pointToDesign(e.x * float(w), e.y * float(h));
    auto& touches = engine::TouchDispatcher::get();
    const int id = fingerTouchId(e.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        touches.touchBegan(id, at);
    } else if (e.type == SDL_FINGERMOTION) {
        touches.touchMoved(id, at);
    } else {
        touches.touchEnded(id, at);
        m_fingers.erase(e.fingerId);
        // Numbering restarts only when no finger is left. If 100 lifts while 101 is down, the next
        // finger gets 102, so an id still in use is not given out again.
        if (m_fingers.empty()) m_nextFingerId = kFirstFingerTouchId;
    }
}

void DesktopHost::handleWheel(const SDL_MouseWheelEvent& e) {
    // The wheel is ignored during a drag, so the two do not move the content against each other.
    if (m_mouseDown || e.which == SDL_TOUCH_MOUSEID) return;
    const float flip = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
    // Rolling up shows what is above: the content moves down, and the same sideways.
    const engine::Vec2 delta{-e.preciseX * flip * kWheelStep, -e.preciseY * flip * kWheelStep};
    if (delta.x == 0 && delta.y == 0) return;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    engine::ScrollView::scrollWheel(pointToDesign(float(x), float(y)), delta);
}

void DesktopHost::handleKey(const SDL_KeyboardEvent& e) {
    const SDL_Keycode key = e.keysym.sym;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        // Back is handled ahead of the edit box, so it works while typing. Key repeats are
        // skipped, or holding the key would close one layer after another.
        if (!e.repeat) engine::KeypadDispatcher::get().dispatchBack();
        return;
    }
    if (!editBoxWantsText()) return;
    if (key == SDLK_BACKSPACE) {
        editBoxDeleteBackward();
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        editBoxReturn();
    } else if (key == SDLK_v && (e.keysym.mod & KMOD_CTRL)) {
        // The text SDL returns belongs to the caller and has to be released with SDL_free.
        if (char* text = SDL_GetClipboardText()) {
            editBoxPaste(text);
            SDL_free(text);
        }
    }
}

void DesktopHost::placeTextInput(bool on, const engine::Rect& box) {
    if (!on) {
        SDL_StopTextInput();
        return;
    }
    // Design units to the window's own coordinates, which on a sharp screen are not pixels.
    int pixelsWide = 0, pointsWide = 0, unused = 0;
    SDL_GetRendererOutputSize(m_sdlRenderer, &pixelsWide, &unused);
    SDL_GetWindowSize(m_window, &pointsWide, &unused);
    // With 1600 pixels across 800 points the factor is 0.5, so a box edge at pixel 300 lies at
    // point 150.
    const float toPoints = pixelsWide > 0 ? float(pointsWide) / float(pixelsWide) : 1.f;
    const auto& director = engine::Director::get();
    // Design y grows upwards and window y downwards, so the top left corner is taken from maxY.
    const engine::Vec2 topLeft = director.designToWindow({box.minX(), box.maxY()});
    const engine::Vec2 bottomRight = director.designToWindow({box.maxX(), box.minY()});
    SDL_Rect rect{int(topLeft.x * toPoints), int(topLeft.y * toPoints), int((bottomRight.x - topLeft.x) * toPoints),
                  int((bottomRight.y - topLeft.y) * toPoints)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void DesktopHost::syncTextInput() {
    const bool wanted = editBoxWantsText();
    // Compares against SDL's real state, so a change made elsewhere is corrected on the next pass
    // and nothing is called when both agree.
    if (wanted == bool(SDL_IsTextInputActive())) return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void DesktopHost::updateWindowSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_sdlRenderer, &w, &h) != 0) SDL_GetWindowSizeInPixels(m_window, &w, &h);
    // A window without area, as when minimized, keeps the last size.
    if (w > 0 && h > 0) engine::Director::get().setWindowSizeInPixels({float(w), float(h)});
}

engine::Vec2 DesktopHost::pointToDesign(float x, float y) const {
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(m_window, &pointsW, &pointsH);
    const engine::Size px = engine::Director::get().getWindowSizeInPixels();
    // The reverse of the factor in placeTextInput(): with 1600 pixels across 800 points, x 100
    // becomes pixel 200 before the director converts it. A window reported as zero wide falls back
    // to 1 and avoids the division.
    const float sx = pointsW > 0 ? px.width / float(pointsW) : 1;
    const float sy = pointsH > 0 ? px.height / float(pointsH) : 1;
    return engine::Director::get().windowToDesign({x * sx, y * sy});
}

void DesktopHost::enterBackground() {
    if (m_inBackground || !m_app) return;
    m_inBackground = true;
    // Touches are cancelled before the app is told, so their handlers finish while the game still
    // counts as active.
    engine::TouchDispatcher::get().cancelAll();
    m_mouseDown = false;
    m_app->applicationDidEnterBackground();
}

void DesktopHost::enterForeground() {
    // The window's first "shown" event has no background before it, so it ends here and the app
    // gets no false return.
    if (!m_inBackground || !m_app) return;
    m_inBackground = false;
    m_app->applicationWillEnterForeground();
    engine::Director::get().setNeedsRedraw();
}
