#pragma once
/// Where a sprite frame's pixels lie: texture coordinates of points of the frame, and the
/// frame's trimmed rectangle inside its untrimmed box, in design units.

#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace engine {

/// Texture coordinates of the point (fx, fy) of the frame, both 0..1 with fy = 0 the bottom
/// edge as the frame is shown. A rotated frame is stored turned a quarter clockwise in its
/// sheet: its shown left edge runs along the top of its place in the texture.
inline Vec2 frameUv(const SpriteFrame& f, float fx, float fy) {
    const Rect& r = f.rectInPixels();
    const Texture* t = f.getTexture();
    const float tw = float(t->pixelsWide()), th = float(t->pixelsHigh());
    if (f.isRotated()) return {(r.minX() + fy * r.size.height) / tw, (r.minY() + fx * r.size.width) / th};
    return {(r.minX() + fx * r.size.width) / tw, (r.minY() + (1 - fy) * r.size.height) / th};
}

/// The frame's untrimmed size in design units.
inline Size frameSize(const SpriteFrame& f) {
    const float s = f.getTexture()->getContentScale();
    return {f.originalSizeInPixels().width / s, f.originalSizeInPixels().height / s};
}

/// The trimmed picture's rectangle inside the untrimmed box (origin lower left), design units.
inline Rect frameTrimRect(const SpriteFrame& f) {
    const float s = f.getTexture()->getContentScale();
    const Size box = frameSize(f);
    const float w = f.rectInPixels().size.width / s, h = f.rectInPixels().size.height / s;
    const Vec2 off = f.offsetInPixels() / s;
    return {(box.width - w) / 2 + off.x, (box.height - h) / 2 + off.y, w, h};
}

/// Fills a quad (bl, br, tl, tr) with world positions of local points and one colour.
inline void fillQuad(Vertex q[4], const Affine& toWorld, const Vec2 local[4], const Vec2 uv[4], Color4B c) {
    for (int i = 0; i < 4; ++i) q[i] = {toWorld.apply(local[i]), c, uv[i]};
}

/// The displayed colour and opacity of a node as one vertex colour.
inline Color4B vertexColor(Color3B c, std::uint8_t opacity) { return {c, opacity}; }

}  // namespace engine
