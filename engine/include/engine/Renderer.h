#pragma once
/// What node kinds draw with: textured triangles in world (design) coordinates, clipping,
/// blend modes and render targets. The director owns the one renderer.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Texture;

enum class BlendMode { Normal, Additive, Multiply, None };

struct Vertex {
    Vec2 pos;       // world coordinates, origin lower left
    Color4B color;  // multiplied with the texture
    Vec2 uv;        // texture coordinates 0..1, (0, 0) the top-left pixel as in Image
};

class Renderer {
public:
    virtual ~Renderer() = default;
    /// Clears the target for a new frame, and presents it.
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    /// Triangles; texture null draws plain colour.
    virtual void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount, BlendMode blend) = 0;
    /// A quad: corners bl, br, tl, tr.
    void drawQuad(const Texture* texture, const Vertex quad[4], BlendMode blend);
    /// Intersects the clip with a world rectangle (axis-aligned bounds of it); pop restores.
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;
    /// The current clip in world coordinates (the whole screen when none).
    [[nodiscard]] virtual Rect currentClip() const = 0;
    /// Draws into a texture until popTarget; the world-to-texture mapping is given.
    virtual void pushTarget(Texture* target, const Rect& worldArea) = 0;
    virtual void popTarget() = 0;
    /// Pixels per design unit of the window; labels rasterise at this density.
    [[nodiscard]] virtual float contentScale() const = 0;
    /// Quads drawn since the last frame began (for benchmarks).
    [[nodiscard]] virtual std::size_t quadsThisFrame() const = 0;
};

}  // namespace engine
