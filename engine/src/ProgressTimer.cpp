/*
 * Draws the part of a sprite's picture that a percentage uncovers, as a single quad. shownRect
 * turns percentage, midpoint and change rate into a local rectangle, and draw cuts the texture to
 * the same fractions, so the picture is revealed and not squeezed. The setters only store values
 * and mark the node dirty.
 */
#include "engine/ProgressTimer.h"

#include "FrameGeometry.h"
#include "engine/Renderer.h"

namespace engine {

namespace {
constexpr float kFull = 100;

/// The shown span [lo, hi] of one axis, in 0..1.
std::pair<float, float> span(float midpoint, float rate, float share) {
    const float m = std::clamp(midpoint, 0.f, 1.f);
    // f is the visible part of the axis, and the midpoint decides how it is split. With rate 1 and
    // share 0.25, midpoint 0 gives [0, 0.25] and midpoint 0.5 gives [0.375, 0.625]. Rate 0 shows
    // the whole axis at any share.
    const float f = 1 - std::clamp(rate, 0.f, 1.f) * (1 - share);
    return {m - f * m, m + f * (1 - m)};
}
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) { return make<ProgressTimer>(sprite); }

bool ProgressTimer::init(Sprite* sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    m_sprite = sprite;
    // The size is copied at this moment, and a null sprite leaves the former size in place.
    if (sprite) setContentSize(sprite->getContentSize());
    markDirty();
}

void ProgressTimer::setPercentage(float p) {
    p = std::clamp(p, 0.f, kFull);
    if (p == m_percentage) return;
    m_percentage = p;
    markDirty();
}

void ProgressTimer::setMidpoint(Vec2 m) {
    m_midpoint = m;
    markDirty();
}

void ProgressTimer::setBarChangeRate(Vec2 r) {
    m_rate = r;
    markDirty();
}

Rect ProgressTimer::shownRect() const {
    const float share = m_percentage / kFull;
    const auto [x0, x1] = span(m_midpoint.x, m_rate.x, share);
    const auto [y0, y1] = span(m_midpoint.y, m_rate.y, share);
    const Size s = getContentSize();
    return {x0 * s.width, y0 * s.height, (x1 - x0) * s.width, (y1 - y0) * s.height};
}

void ProgressTimer::draw(Renderer& r, const Affine& toWorld) {
    if (!m_sprite || !m_sprite->hasPicture() || m_percentage <= 0) return;
    const SpriteFrame& f = *m_sprite->getSpriteFrame();
    const Size s = getContentSize();
    // shownRect is divided by this size below, so an empty one has to leave first.
    if (s.width <= 0 || s.height <= 0) return;
    const Rect shown = shownRect();
    const float fx0 = shown.minX() / s.width, fx1 = shown.maxX() / s.width;
    const float fy0 = shown.minY() / s.height, fy1 = shown.maxY() / s.height;
    const bool flipX = m_sprite->isFlipX(), flipY = m_sprite->isFlipY();
    // Flipping mirrors the sampled fraction and not the rectangle: 0.25 reads the picture at 0.75,
    // while the uncovered area stays where it is.
    auto uv = [&](float fx, float fy) { return frameUv(f, flipX ? 1 - fx : fx, flipY ? 1 - fy : fy); };
    const Vec2 local[4] = {{shown.minX(), shown.minY()},
                           {shown.maxX(), shown.minY()},
                           {shown.minX(), shown.maxY()},
                           {shown.maxX(), shown.maxY()}};
    const Vec2 uvs[4] = {uv(fx0, fy0), uv(fx1, fy0), uv(fx0, fy1), uv(fx1, fy1)};
    const Color3B a = getDisplayedColor(), b = m_sprite->getColor();
    // Multiplies the two tints, with 255 as the neutral value: 128 and 128 give 64.
    const Color4B col{std::uint8_t(a.r * b.r / 255), std::uint8_t(a.g * b.g / 255), std::uint8_t(a.b * b.b / 255),
                      std::uint8_t(getDisplayedOpacity() * m_sprite->getOpacity() / 255)};
    Vertex q[4];
    fillQuad(q, toWorld, local, uvs, col);
    r.drawQuad(f.getTexture(), q, m_sprite->getBlendMode());
}

}  // namespace engine
