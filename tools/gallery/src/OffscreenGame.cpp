/*
 * Runs the game in a hidden window on a fixed clock, so the caller decides how much game time
 * passes. start connects window, renderer, folders and host bridge before creating the
 * application, and stop takes them down again. Waiting, settling and tapping all go through step,
 * which moves the clock on and runs one frame at a time. Members are looked up by name on the
 * popup on top, or else on the current page.
 */
#include "OffscreenGame.h"

#include <cstdlib>
#include <filesystem>

#include <SDL.h>

#include "DesktopPlatform.h"
#include "GameEntry.h"
#include "TapProbe.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HostBridge.h"
#include "engine/HostBridgeInProcess.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Touch.h"
#include "engine/platform/SdlBackend.h"
#include "frame/PageBase.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

OffscreenGame::OffscreenGame(Options options) : m_options(std::move(options)) {}

OffscreenGame::~OffscreenGame() { stop(); }

bool OffscreenGame::start() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::logError("offscreen game: no video: {}", SDL_GetError());
        return false;
    }
    m_window = SDL_CreateWindow("pelno", 0, 0, m_options.width, m_options.height, SDL_WINDOW_HIDDEN);
    if (m_window) m_sdl = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!m_sdl) {
        engine::logError("offscreen game: no renderer: {}", SDL_GetError());
        return false;
    }
    int w = 0, h = 0;
    // The size is asked from the renderer because its output in pixels can differ from the window
    // size requested.
    SDL_GetRendererOutputSize(m_sdl, &w, &h);
    auto& director = engine::Director::get();
    director.setWindowSizeInPixels({float(w), float(h)});
    director.setRenderer(engine::createSdlRenderer(m_sdl));

    if (!m_options.packageDir.empty()) {
        engine::FileUtils::get().setPackageRoot(m_options.packageDir);
    }
    if (m_options.dataDir.empty()) {
        // Each run gets a data folder of its own, so settings and downloads never leak between runs.
        std::string pattern = (std::filesystem::temp_directory_path() / "pelno-gallery-XXXXXX").string();
        // mkdtemp writes the folder's real name over the X characters in place, so pattern holds
        // the path afterwards.
        if (mkdtemp(pattern.data())) m_options.dataDir = pattern;
    }
    engine::FileUtils::get().setWritableDir(m_options.dataDir);
    engine::HostBridge::get().setLaunchOptions(
        {m_options.settingsFile, m_options.dataDir, m_options.account, std::string()});
    m_platform = std::make_unique<DesktopPlatform>(m_options.dataDir, m_options.account);
    auto bridge = std::make_unique<engine::HostBridgeInProcess>();
    m_platform->install(*bridge);
    engine::HostBridge::get().setBackend(std::move(bridge));

    // With a fixed clock, game time stands still between steps, whatever the machine's speed. A
    // clock that is already fixed is kept, so a second game in the process goes on from the same
    // time.
    if (!engine::Clock::isFixed()) engine::Clock::setFixed(engine::Clock::now());
    m_app.reset(pelnoCreateApplication());
    if (!m_app || !m_app->applicationDidFinishLaunching()) {
        engine::logError("offscreen game: the game did not start");
        m_app.reset();
        return false;
    }
    return true;
}

void OffscreenGame::stop() {
    auto& director = engine::Director::get();
    // The scene and the pool are emptied while the application and the renderer still exist, so
    // nodes are released before what they may use is gone.
    director.runWithScene(nullptr);
    engine::AutoreleasePool::current().drain();
    m_app.reset();
    director.setRenderer(nullptr);
    engine::HostBridge::get().setBackend(nullptr);
    m_platform.reset();
    // The window stays until the process ends: closing the GL driver early unloads it with
    // allocations that the leak checker could not name.
    m_sdl = nullptr;
    m_window = nullptr;
}

void OffscreenGame::step(int frames, bool waitForReplies) {
    auto& http = engine::HttpClient::get();
    for (int i = 0; i < frames; ++i) {
        // Waits in real time, not game time: a pending request gets up to kNetworkWaitMs before
        // the frame, so game time does not race ahead of the replies.
        if (waitForReplies && http.pendingCount() > 0) http.waitForActivity(kNetworkWaitMs);
        engine::Clock::advance(kFrameTime);
        engine::Director::get().frame(kFrameTime);
        if (m_afterFrame) m_afterFrame();
    }
}

void OffscreenGame::settle(int frames, int maxFrames) {
    auto& http = engine::HttpClient::get();
    int quiet = 0;
    for (int i = 0; i < maxFrames && quiet < frames; ++i) {
        step();
        // A pending request sets the count back to 0: with 60 frames asked, a request open after
        // frame 40 means 60 more quiet frames from when it ends.
        quiet = http.pendingCount() > 0 ? 0 : quiet + 1;
    }
}

bool OffscreenGame::waitUntil(const std::function<bool()>& done, int maxFrames) {
    // Tested before each step, so a condition already met costs no frame, and once more after the
    // last step.
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        step();
    }
    return done();
}

bool OffscreenGame::waitForPage(int id, int maxFrames) {
    return waitUntil([id] { return View::currentPageTag() == id && View::currentPage(); }, maxFrames);
}

void OffscreenGame::enterBackground() {
    if (m_inBackground || !m_app) return;
    m_inBackground = true;
    engine::TouchDispatcher::get().cancelAll();
    m_app->applicationDidEnterBackground();
}

void OffscreenGame::enterForeground() {
    if (!m_inBackground || !m_app) return;
    m_inBackground = false;
    m_app->applicationWillEnterForeground();
    engine::Director::get().setNeedsRedraw();
}

std::string OffscreenGame::tap(engine::Node* node) {
    const std::string name = node ? "\"" + node->getName() + "\"" : "a null node";
    if (std::string why = TapProbe::whyNotTappable(node); !why.empty()) return "cannot tap " + name + ": " + why;
    const engine::Vec2 centre = TapProbe::centreOf(node);
    auto& touches = engine::TouchDispatcher::get();
    touches.touchBegan(TapProbe::kTouchId, centre);
    // The touch has begun but not ended, so what claimed it can be compared with the node's
    // handler before a tap is completed.
    const TapProbe::Claimants claimants = touches.claimants(TapProbe::kTouchId);
    if (!TapProbe::reaches(claimants, TapProbe::handlerOf(node))) {
        // Cancelled rather than ended, so the wrong receiver does not get a finished tap.
        touches.cancelAll();
        step();
        return "cannot tap " + name + ": the touch went to " + TapProbe::describe(claimants);
    }
    step();
    touches.touchEnded(TapProbe::kTouchId, centre);
    step();
    return {};
}

std::string OffscreenGame::tap(const std::string& memberName) {
    engine::Node* node = findByName(topScreen(), memberName);
    if (!node) return "cannot tap \"" + memberName + "\": no such member on " + describeScreen();
    return tap(node);
}

std::string OffscreenGame::describeScreen() {
    engine::Node* top = topScreen();
    if (!top) return "nothing";
    return "screen " + std::to_string(top->getTag()) + " over page " + std::to_string(View::currentPageTag());
}

engine::Node* OffscreenGame::topScreen() {
    PopupManager* popups = PopupManager::getInstance();
    if (popups->getHasPopup() && popups->getCurrentPopup()) return popups->getCurrentPopup();
    return View::currentPage();
}

engine::Node* OffscreenGame::findByName(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    // Depth first with the root itself included: the first match in child order wins when names
    // repeat.
    if (root->getName() == name) return root;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* hit = findByName(child, name)) return hit;
    return nullptr;
}

bool OffscreenGame::screenshot(const std::filesystem::path& file) {
    engine::Image picture = engine::captureScene();
    if (picture.width() == 0) return false;
    // The error code keeps create_directories from throwing when the folder cannot be made; the
    // answer comes from savePng.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    return picture.savePng(file.string());
}
