/*
 * Gives each test a hidden SDL window, a Director that draws into it and a scratch package folder.
 * open() builds these in order and TearDown() lets them go, though the window and SDL renderer are
 * only parked until the process ends. Pictures and texts written by a test land in the scratch
 * folder, which is the package root, so the engine finds them by their package names. Links to the
 * real package can fill in the rest.
 */
#include "RenderFixture.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "PackageFolder.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/platform/SdlBackend.h"

namespace testing_support {

namespace {
// Allocated once and never freed, so the parked pointers stay reachable even while the process
// exits.
std::vector<std::pair<SDL_Window*, SDL_Renderer*>>& keptAlive() {
    static auto* kept = new std::vector<std::pair<SDL_Window*, SDL_Renderer*>>;
    return *kept;
}
}  // namespace

void RenderFixture::open(int widthPx, int heightPx, engine::Size design) {
    // SetUp() has already opened a window, so a test that calls open() for another size first
    // gives up the old one and its scratch files.
    if (m_sdl) TearDown();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    m_window = SDL_CreateWindow("test", 0, 0, widthPx, heightPx, SDL_WINDOW_HIDDEN);
    ASSERT_NE(m_window, nullptr) << SDL_GetError();
    m_sdl = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_TARGETTEXTURE);
    ASSERT_NE(m_sdl, nullptr) << SDL_GetError();
    int w = 0, h = 0;
    // The renderer's output is asked for because it can differ from the requested window size on a
    // high-density display.
    SDL_GetRendererOutputSize(m_sdl, &w, &h);
    auto& d = engine::Director::get();
    d.setDesignResolution(design.width, design.height);
    d.setWindowSizeInPixels({float(w), float(h)});
    d.setRenderer(engine::createSdlRenderer(m_sdl));
    m_scene = engine::Scene::create();
    d.runWithScene(m_scene);
    // The process id keeps test processes that run at the same time out of each other's folders.
    m_dir = std::filesystem::temp_directory_path() / ("pelno-render-" + std::to_string(getpid()));
    std::filesystem::create_directories(m_dir);
    engine::FileUtils::get().setPackageRoot(m_dir.string());
}

void RenderFixture::TearDown() {
    auto& d = engine::Director::get();
    d.runWithScene(nullptr);
    // The scene and whatever was autoreleased go while the Director still has its renderer.
    engine::AutoreleasePool::current().drain();
    d.setRenderer(nullptr);
    // The window and its renderer stay until the process ends: closing the GL driver early
    // unloads it with allocations that the leak checker could not name.
    if (m_sdl) keptAlive().push_back({m_window, m_sdl});
    m_sdl = nullptr;
    m_window = nullptr;
    m_scene = nullptr;
    std::error_code ec;
    if (!m_dir.empty()) std::filesystem::remove_all(m_dir, ec);
}

engine::Image RenderFixture::frame() { return engine::captureScene(); }

engine::Color4B RenderFixture::pixelAt(const engine::Image& img, engine::Vec2 design) {
    const engine::Vec2 px = engine::Director::get().designToWindow(design);
    // The casts cut off the fraction: a window point of 10.9 reads pixel 10.
    return img.at(int(px.x), int(px.y));
}

// A file of the test replaces a link to a package file instead of writing through it.
void RenderFixture::unlinkFile(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_symlink(file, error)) std::filesystem::remove(file, error);
}

std::string RenderFixture::writePicture(const std::string& name, int w, int h, engine::Color4B c) {
    engine::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.set(x, y, c);
    return writePicture(name, img);
}

std::string RenderFixture::writePicture(const std::string& name, const engine::Image& img) {
    const auto file = m_dir / name;
    std::filesystem::create_directories(file.parent_path());
    // Without this, saving over a linked name would follow the link and overwrite the real
    // package's file.
    unlinkFile(file);
    EXPECT_TRUE(img.savePng(file.string()));
    return name;
}

void RenderFixture::writeFile(const std::string& name, const std::string& text) {
    const auto file = m_dir / name;
    std::filesystem::create_directories(file.parent_path());
    unlinkFile(file);
    std::ofstream(file) << text;
}

namespace {
void linkFiles(const std::filesystem::path& from, const std::filesystem::path& into) {
    namespace fs = std::filesystem;
    // Errors go into a code instead of an exception: a source folder that cannot be opened simply
    // yields no entries.
    std::error_code error;
    fs::create_directories(into, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        const fs::path target = into / entry.path().filename();
        // Folders are made anew and only files are linked, so a test can add files beside the
        // links without touching the real folders. A name already present is kept, even a dangling
        // link, since symlink_status does not follow it.
        if (entry.is_directory()) {
            linkFiles(entry.path(), target);
        } else if (!fs::exists(fs::symlink_status(target))) {
            fs::create_symlink(entry.path(), target, error);
        }
    }
}
}  // namespace

void RenderFixture::linkRealPackage() const { linkFiles(packageFolder(), m_dir); }

// The bound is inclusive and alpha counts too: with a tolerance of 3, channel values 250 and 253
// match, 250 and 254 do not.
bool near(engine::Color4B a, engine::Color4B b, int tolerance) {
    auto close = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

}  // namespace testing_support
