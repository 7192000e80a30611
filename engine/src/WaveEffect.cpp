/*
 * Draws a node as a waving picture. render() captures the node into an off-screen texture, then
 * draws that texture over a grid whose points are shifted by sines. The grid size is fixed at
 * construction, while phase and amplitude can change at any time and request a redraw. The texture
 * is kept between frames and replaced when its pixel size changes.
 */
#include "engine/WaveEffect.h"

#include <cmath>
#include <numbers>

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace engine {

namespace {
/// How far along the picture one wave's phase moves per design unit.
constexpr float kPhasePerUnit = 0.01f;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
}  // namespace

std::shared_ptr<WaveEffect> WaveEffect::create(const Params& params) { return std::make_shared<WaveEffect>(params); }

WaveEffect::WaveEffect(const Params& params) : m_params(params) {
    // At least one cell each way, because the grid code divides by these counts.
    m_params.columns = std::max(1, m_params.columns);
    m_params.rows = std::max(1, m_params.rows);
}

void WaveEffect::setPhase(float radians) {
    m_phase = radians;
    Director::get().setNeedsRedraw();
}

void WaveEffect::setAmplitude(float designUnits) {
    m_params.amplitude = designUnits;
    Director::get().setNeedsRedraw();
}

Vec2 WaveEffect::displacedPoint(int i, int j, Size area) const {
    const Vec2 p{area.width * float(i) / float(m_params.columns), area.height * float(j) / float(m_params.rows)};
    const float phase = m_phase;
    const float amp = m_params.amplitude;
    Vec2 out = p;
    // One full wave spans 100 design units. At phase 0 and amplitude 10, a point at y 25 moves
    // right by 10, one at 50 stays and one at 75 moves left by 10. Both axes read the unshifted p,
    // so neither shift feeds into the other.
    if (m_params.horizontal) out.x += std::sin(phase + p.y * kPhasePerUnit * kTwoPi) * amp;
    if (m_params.vertical) out.y += std::sin(phase + p.x * kPhasePerUnit * kTwoPi) * amp;
    return out;
}

Rect WaveEffect::captureArea(const Node& node, const Affine& parentToWorld) const {
    const Size s = node.getContentSize();
    // The node's box in world space, upright even when the node is rotated. With amplitude 10, a
    // 200x100 box is captured as 220x120.
    const Rect bounds = parentToWorld.concat(node.nodeToParentTransform()).applyRect({0, 0, s.width, s.height});
    // Room for the sway, so that nothing moves out of the picture.
    const float margin = std::abs(m_params.amplitude);
    return {bounds.minX() - margin, bounds.minY() - margin, bounds.size.width + 2 * margin,
            bounds.size.height + 2 * margin};
}

bool WaveEffect::prepareTarget(Size area, float scale) {
    // Rounded up so that a fraction of a pixel is not cut off: 100.2 units at scale 2 need 201
    // pixels.
    const int w = std::max(1, int(std::ceil(area.width * scale)));
    const int h = std::max(1, int(std::ceil(area.height * scale)));
    if (!m_target || m_target->pixelsWide() != w || m_target->pixelsHigh() != h) m_target = Texture::createTarget(w, h);
    return m_target != nullptr;
}

void WaveEffect::render(Renderer& r, Node& node, const Affine& parentToWorld) {
    const Rect area = captureArea(node, parentToWorld);
    if (area.size.width <= 0 || area.size.height <= 0 || !prepareTarget(area.size, r.contentScale())) return;
    r.pushTarget(m_target.get(), area);
    const Color4B clear{0, 0, 0, 0};
    // The target still holds the previous frame. Blending a fully transparent quad would leave
    // that in place, so the wipe is drawn with BlendMode::None, which overwrites.
    const Vertex wipe[4] = {{area.origin, clear, {}},
                            {{area.maxX(), area.minY()}, clear, {}},
                            {{area.minX(), area.maxY()}, clear, {}},
                            {{area.maxX(), area.maxY()}, clear, {}}};
    r.drawQuad(nullptr, wipe, BlendMode::None);
    node.visit(r, parentToWorld, true);
    r.popTarget();

    const int cols = m_params.columns, rows = m_params.rows;
    std::vector<Vertex> v;
    v.reserve(std::size_t(cols + 1) * (rows + 1));
    // Vertices run row by row from the bottom. The texture's vertical coordinate is flipped, so
    // row 0 takes the value 1.
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i)
            v.push_back({area.origin + displacedPoint(i, j, area.size),
                         {255, 255, 255, 255},
                         {float(i) / float(cols), 1 - float(j) / float(rows)}});
    std::vector<int> idx;
    idx.reserve(std::size_t(cols) * rows * 6);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            // A row has cols + 1 vertices. With 4 columns, cell i 1, j 2 has its lower corners at
            // 11 and 12 and its upper ones at 16 and 17.
            const int bl = j * (cols + 1) + i, br = bl + 1, tl = bl + cols + 1, tr = tl + 1;
            idx.insert(idx.end(), {bl, br, tl, tl, br, tr});
        }
    r.drawTriangles(m_target.get(), v.data(), int(v.size()), idx.data(), int(idx.size()), BlendMode::Normal);
}

}  // namespace engine
