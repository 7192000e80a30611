// A frame of many moving sprites through the engine, against bare SDL_RenderGeometry drawing
// the same quads with the same textures.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "BenchScreen.h"
#include "Goal.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"

namespace {

// Both benchmarks take their scene from these constants and the two helpers below, so a change
// here alters both sides of the ratio alike. The 400 in the goal's label is plain text and doesn't
// follow this value.
constexpr int kSprites = 400;
constexpr int kTextures = 4;
constexpr int kSide = 32;
constexpr float kTravel = 40;
constexpr float kLegSeconds = 1;
constexpr int kColumns = 20;
constexpr float kSpacing = 22;
constexpr std::array<engine::Color4B, kTextures> kColours{
    {{181, 50, 42, 255}, {226, 181, 82, 255}, {246, 234, 208, 255}, {43, 26, 18, 255}}};

// Fills a grid row by row: sprite 45 is in column 5 of row 2, at x = 20 + 5 * 22 = 130 and y = 40
// + 2 * 22 * 1.6 = 110.4.
engine::Vec2 homeOf(int i) {
    const int column = i % kColumns, row = i / kColumns;
    return {20 + column * kSpacing, 40 + row * kSpacing * 1.6f};
}
// The signs repeat every six sprites: sprite 0 goes (-40, -40), sprite 3 goes (40, -40).
engine::Vec2 travelOf(int i) { return {i % 2 ? kTravel : -kTravel, i % 3 ? kTravel : -kTravel}; }

void BM_SpritesEngine(benchmark::State& state) {
    bench::BenchScreen screen;
    if (!screen.ok()) return state.SkipWithError(screen.error().c_str());
    std::vector<engine::RefPtr<engine::Texture>> textures;
    textures.reserve(kColours.size());
    for (const auto& c : kColours) textures.emplace_back(bench::BenchScreen::picture(kSide, kSide, c));
    for (int i = 0; i < kSprites; ++i) {
        // Consecutive sprites never share a texture, so the texture changes at each sprite in
        // turn.
        auto* s = engine::Sprite::createWithTexture(textures[i % kTextures].get());
        s->setPosition(homeOf(i));
        auto* there = engine::MoveBy::create(kLegSeconds, travelOf(i));
        // The second leg cancels the first, so the endless repeat brings the sprite back to its
        // home every two seconds.
        auto* back = engine::MoveBy::create(kLegSeconds, travelOf(i) * -1);
        s->runAction(engine::RepeatForever::create(engine::Sequence::create(there, back)));
        screen.scene()->addChild(s);
    }
    // One frame runs before the timed loop, which keeps the cost of the first draw out of the
    // measure.
    screen.frame();
    for (auto _ : state) screen.frame();
}
BENCHMARK(BM_SpritesEngine)->Unit(benchmark::kMicrosecond)->Repetitions(5);

/// The same quads drawn by hand: each frame moves them and draws each with one call.
void BM_SpritesBareSdl(benchmark::State& state) {
    bench::BenchScreen screen;
    if (!screen.ok()) return state.SkipWithError(screen.error().c_str());
    SDL_Renderer* sdl = screen.sdl();
    std::vector<SDL_Texture*> textures;
    for (const auto& c : kColours) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ABGR8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        textures.push_back(SDL_CreateTextureFromSurface(sdl, s));
        SDL_SetTextureBlendMode(textures.back(), SDL_BLENDMODE_BLEND);
        // The texture holds its own copy of the pixels by now.
        SDL_FreeSurface(s);
    }
    // Two triangles share the diagonal between corners 1 and 2.
    constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
    double t = 0;
    for (auto _ : state) {
        // Time advances by a fixed step, so the path doesn't depend on how fast the machine draws.
        t += bench::BenchScreen::kFrame;
        const double leg = std::fmod(t, 2 * kLegSeconds) / kLegSeconds;
        // Folds the two legs into a there-and-back ramp: t = 1.25 gives 0.75, and t = 2.25 gives
        // 0.25.
        const float along = float(leg < 1 ? leg : 2 - leg);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (int i = 0; i < kSprites; ++i) {
            const engine::Vec2 p = homeOf(i) + travelOf(i) * along;
            // Positions count y upwards from the bottom while SDL counts it downwards, hence the
            // flip; half a side then leads from the centre to the top left corner.
            const float x0 = p.x - kSide / 2.f, y0 = float(bench::BenchScreen::kHeight) - p.y - kSide / 2.f;
            const SDL_Color white{255, 255, 255, 255};
            const SDL_Vertex v[4] = {{{x0, y0 + kSide}, white, {0, 1}},
                                     {{x0 + kSide, y0 + kSide}, white, {1, 1}},
                                     {{x0, y0}, white, {0, 0}},
                                     {{x0 + kSide, y0}, white, {1, 0}}};
            SDL_RenderGeometry(sdl, textures[i % kTextures], v, 4, kIndices, 6);
        }
        // SDL may queue draws until the present, so it belongs inside the timed loop.
        SDL_RenderPresent(sdl);
    }
    // The textures belong to the renderer, so they must go before the screen does at the end of
    // the scope.
    for (SDL_Texture* tex : textures) SDL_DestroyTexture(tex);
}
BENCHMARK(BM_SpritesBareSdl)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The goal finds its two results by these strings, which must match the benchmark functions'
// names.
const bench::GoalRegistrar kGoal(bench::ratioGoal("400 moving sprites: engine / bare SDL", "BM_SpritesEngine",
                                                  "BM_SpritesBareSdl", 1.2));

}  // namespace
