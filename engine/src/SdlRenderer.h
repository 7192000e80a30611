#pragma once
/// The renderer on SDL_Renderer: design units mapped to pixels (show-all on the window, the
/// given area on a render target), a clip stack, quads outside the clip culled, and runs of
/// triangles with one texture and blend sent as one SDL_RenderGeometry call.

#include <SDL.h>

#include <vector>

#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace engine {

class SdlRenderer final : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* sdl);
    ~SdlRenderer() override;

    void beginFrame() override;
    void endFrame() override;
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;
    [[nodiscard]] Rect currentClip() const override;
    void pushTarget(Texture* target, const Rect& worldArea) override;
    void popTarget() override;
    [[nodiscard]] float contentScale() const override;
    [[nodiscard]] std::size_t quadsThisFrame() const override { return m_quads; }

    /// Sends what is batched to SDL.
    void flush();
    /// Sets SDL's target and clip back to ours after someone else changed them.
    void restoreState();
    /// The next endFrame reads the finished picture into `out` before presenting it.
    void captureNextFrame(Image* out) { m_capture = out; }

private:
    /// World (design) to pixel: px = x·sx + ox, py = y·sy + oy.
    struct Mapping {
        float sx = 1, sy = -1, ox = 0, oy = 0;
        [[nodiscard]] SDL_FPoint apply(Vec2 p) const { return {p.x * sx + ox, p.y * sy + oy}; }
    };
    /// One drawing surface: the window or a render target, with its own clips.
    struct Surface {
        Texture* target = nullptr;
        RefPtr<Texture> keep;
        Mapping map;
        int widthPx = 0, heightPx = 0;
        bool usable = true;
        std::vector<Rect> clips;  // world rectangles; front is the whole surface
    };
    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    void resetScreen();
    [[nodiscard]] Surface& surface() { return m_surfaces.back(); }
    [[nodiscard]] const Surface& surface() const { return m_surfaces.back(); }
    [[nodiscard]] SDL_Rect clipInPixels() const;
    void applyTargetAndClip();
    [[nodiscard]] SDL_BlendMode sdlBlend(BlendMode blend, bool premultiplied) const;
    /// Appends the triangles that touch the clip; returns how many did.
    int appendVisible(const Vertex* vertices, int vertexCount, const int* indices, int indexCount, bool premultiplied);

    SDL_Renderer* m_sdl;
    std::vector<Surface> m_surfaces;
    Batch m_batch;
    std::size_t m_quads = 0;
    Image* m_capture = nullptr;
    SDL_BlendMode m_premultipliedBlend, m_additiveBlend, m_premultipliedAdditiveBlend;
};

}  // namespace engine
