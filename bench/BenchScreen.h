#pragma once
/// A 480 × 800 screen drawn by SDL's software renderer into memory, behind the Director, with a
/// running scene: what each drawing measure sets up before it times frames.

#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace bench {

class BenchScreen {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 800;
    static constexpr double kFrame = 1.0 / 60;

    BenchScreen();
    ~BenchScreen();
    BenchScreen(const BenchScreen&) = delete;
    BenchScreen& operator=(const BenchScreen&) = delete;

    [[nodiscard]] bool ok() const { return m_sdl != nullptr; }
    [[nodiscard]] const std::string& error() const { return m_error; }
    [[nodiscard]] engine::Scene* scene() const { return m_scene; }
    [[nodiscard]] SDL_Renderer* sdl() const { return m_sdl; }
    /// One frame of the Director; true when it drew.
    bool frame();
    /// A w × h texture of one colour with a lighter border, made in memory.
    static engine::Texture* picture(int w, int h, engine::Color4B colour);

private:
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    engine::Scene* m_scene = nullptr;
    std::string m_error;
};

}  // namespace bench
