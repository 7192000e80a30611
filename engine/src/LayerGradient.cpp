/*
 * Fills a layer with a linear blend of two colours by working out the four corner colours and
 * leaving the inside to the interpolation across the quad. Size, tint, opacity and blend mode come
 * from the LayerColor base, while the two colours and the direction are kept here and read anew at
 * each draw.
 */
#include "engine/LayerGradient.h"

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace engine {

namespace {
// b - a is taken as int, so a falling channel works too: mix(200, 100, 0.25) gives 175.
std::uint8_t mix(std::uint8_t a, std::uint8_t b, float t) { return std::uint8_t(std::lround(a + (b - a) * t)); }
}  // namespace

LayerGradient* LayerGradient::create(Color4B start, Color4B end, Vec2 direction) {
    return make<LayerGradient>(start, end, direction);
}

bool LayerGradient::init(Color4B start, Color4B end, Vec2 direction) {
    const Size s = Director::get().getDesignSize();
    // White at full opacity is neutral: it leaves both gradient colours as given until a tint or
    // opacity is set.
    if (!LayerColor::init({255, 255, 255, 255}, s.width, s.height)) return false;
    m_start = start;
    m_end = end;
    m_direction = direction;
    return true;
}

void LayerGradient::setStartColor(Color4B c) {
    m_start = c;
    markDirty();
}

void LayerGradient::setEndColor(Color4B c) {
    m_end = c;
    markDirty();
}

void LayerGradient::setVector(Vec2 direction) {
    m_direction = direction;
    markDirty();
}

void LayerGradient::draw(Renderer& r, const Affine& toWorld) {
    const Size s = getContentSize();
    const float len = m_direction.length();
    // A zero vector cannot be normalised, so it falls back to (0, -1): corners at y = 1 get the
    // start colour, those at y = 0 the end colour.
    const Vec2 d = len > 0 ? m_direction / len : Vec2(0, -1);
    // Each corner's place along the direction, 0 at the start colour and 1 at the end.
    const float reach = (std::abs(d.x) + std::abs(d.y)) * 0.5f;
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const Color3B tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.f;
    Vertex q[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 c = corners[i] - Vec2(0.5f, 0.5f);
        // Dividing by the full span makes the outermost corners land on 0 and 1. For direction (1,
        // 1), reach is about 0.707, so corner (0, 0) gets 0, (1, 0) gets 0.5 and (1, 1) gets 1;
        // the clamp takes up float rounding.
        const float t = std::clamp(0.5f + (c.x * d.x + c.y * d.y) / (2 * reach), 0.f, 1.f);
        const Color4B col{std::uint8_t(mix(m_start.r, m_end.r, t) * tint.r / 255),
                          std::uint8_t(mix(m_start.g, m_end.g, t) * tint.g / 255),
                          std::uint8_t(mix(m_start.b, m_end.b, t) * tint.b / 255),
                          std::uint8_t(mix(m_start.a, m_end.a, t) * opacity)};
        q[i] = {toWorld.apply({corners[i].x * s.width, corners[i].y * s.height}), col, {}};
    }
    r.drawQuad(nullptr, q, m_blend);
}

}  // namespace engine
