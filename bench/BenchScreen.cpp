/*
 * Draws the Director's frames into a surface in memory, so they can be timed without a window. The
 * constructor stops at the first SDL failure and keeps its text, so ok() has to be checked before
 * frames are run. The Director is shared by the process, so the destructor takes the scene and
 * renderer out of it again.
 */
#include "BenchScreen.h"

#include <SDL.h>

#include "engine/Director.h"
#include "engine/platform/SdlBackend.h"

namespace bench {

namespace {
constexpr int kBorder = 2;
constexpr std::uint8_t kLighten = 60;
}  // namespace

BenchScreen::BenchScreen() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        m_error = SDL_GetError();
        return;
    }
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_surface) m_sdl = SDL_CreateSoftwareRenderer(m_surface);
    // Covers a failed surface too: the renderer is then not tried and m_sdl stays null.
    if (!m_sdl) {
        m_error = SDL_GetError();
        return;
    }
    auto& d = engine::Director::get();
    d.setDesignResolution(kWidth, kHeight);
    d.setWindowSizeInPixels({float(kWidth), float(kHeight)});
    d.setRenderer(engine::createSdlRenderer(m_sdl));
    m_scene = engine::Scene::create();
    d.runWithScene(m_scene);
}

BenchScreen::~BenchScreen() {
    auto& d = engine::Director::get();
    // The scene goes before the pool and cache are emptied, and the Director's renderer before the
    // SDL one beneath it.
    d.runWithScene(nullptr);
    engine::AutoreleasePool::current().drain();
    engine::TextureCache::get().removeUnused();
    d.setRenderer(nullptr);
    if (m_sdl) SDL_DestroyRenderer(m_sdl);
    if (m_surface) SDL_FreeSurface(m_surface);
}

bool BenchScreen::frame() { return engine::Director::get().frame(kFrame); }

engine::Texture* BenchScreen::picture(int w, int h, engine::Color4B colour) {
    engine::Image img(w, h);
    // Clamped per channel: 230 + 60 gives 255 instead of wrapping.
    const engine::Color4B light(std::min(255, colour.r + kLighten), std::min(255, colour.g + kLighten),
                                std::min(255, colour.b + kLighten), colour.a);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x < kBorder || y < kBorder || x >= w - kBorder || y >= h - kBorder;
            img.set(x, y, edge ? light : colour);
        }
    return engine::Texture::createFromImage(img);
}

}  // namespace bench
