#pragma once
/// A hidden window with a real SDL renderer behind the Director, so that tests can draw a
/// scene and read back its pixels. Also a scratch package folder for pictures and sheets; a
/// test that draws the real art calls testing_support::usePackageFolder() instead.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Texture.h"

struct SDL_Window;
struct SDL_Renderer;

namespace testing_support {

class RenderFixture : public ::testing::Test {
protected:
    /// Window size in pixels; the design size stays as set (480 × 800 unless a test changes it).
    void SetUp() override { open(480, 800); }
    void TearDown() override;
    void open(int widthPx, int heightPx, engine::Size design = {480, 800});

    /// A running scene to add nodes to.
    engine::Scene* scene() const { return m_scene; }
    /// Draws the scene now and returns what the window shows.
    engine::Image frame();
    /// Colour of the window pixel under design point p.
    static engine::Color4B pixelAt(const engine::Image& img, engine::Vec2 design);

    /// Writes a PNG of w × h in colour c into the package folder; returns its package name.
    std::string writePicture(const std::string& name, int w, int h, engine::Color4B c);
    std::string writePicture(const std::string& name, const engine::Image& img);
    void writeFile(const std::string& name, const std::string& text);
    const std::filesystem::path& packageDir() const { return m_dir; }
    /// Links every file of the real package that the scratch folder lacks, in real folders of
    /// its own, so that fixtures can stand beside the real layouts, pictures and texts.
    void linkRealPackage() const;

private:
    static void unlinkFile(const std::filesystem::path& file);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    engine::Scene* m_scene = nullptr;
    std::filesystem::path m_dir;
};

/// True when two colours differ by at most `tolerance` in every channel.
bool near(engine::Color4B a, engine::Color4B b, int tolerance = 3);

}  // namespace testing_support
