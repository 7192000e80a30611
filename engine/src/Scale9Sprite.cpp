/*
 * Stretches a sprite frame over any size by cutting it into nine patches: the corners keep their
 * size, the edges stretch along one axis and the centre along both. caps derives the border widths
 * from the insets, and draw lays a grid of 16 vertices over them and sends it in one call. The
 * factories that take a frame or a name return an object even when no frame was found, and it then
 * draws nothing.
 */
#include "engine/Scale9Sprite.h"

#include "FrameGeometry.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {

namespace {
constexpr float kDefaultCapShare = 1.f / 3.f;

Scale9Sprite* withFrame(SpriteFrame* frame, const Rect& insets) {
    auto* s = Scale9Sprite::create();
    s->setSpriteFrame(frame);
    s->setCapInsets(insets);
    return s;
}
}  // namespace

Scale9Sprite* Scale9Sprite::create() { return make<Scale9Sprite>(); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    Texture* tex = TextureCache::get().addImage(file);
    SpriteFrame* f =
        tex ? SpriteFrame::create(tex, Rect(0, 0, float(tex->pixelsWide()), float(tex->pixelsHigh()))) : nullptr;
    return withFrame(f, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return withFrame(frame, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frame, const Rect& capInsets) {
    SpriteFrame* f = SpriteFrameCache::get().getSpriteFrame(frame);
    if (!f) logMissing(fmt::format("sprite frame {}", frame));
    return withFrame(f, capInsets);
}

bool Scale9Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    const bool first = !m_frame;
    m_frame = frame;
    // The frame's own size is adopted only for the first frame and only while no size is set. A
    // size chosen earlier, or a later change of frame, leaves the layout alone.
    if (frame && first && getContentSize() == Size()) setContentSize(getOriginalSize());
    markDirty();
}

void Scale9Sprite::setCapInsets(const Rect& insets) {
    m_insets = insets;
    markDirty();
}

Size Scale9Sprite::getOriginalSize() const {
    if (!m_frame) return {};
    const float s = m_frame->getTexture()->getContentScale();
    // Converts pixels to units: 60 pixels at content scale 2 are 30 units.
    return m_frame->rectInPixels().size * (1 / s);
}

Scale9Sprite::Caps Scale9Sprite::caps() const {
    const Size px = m_frame->rectInPixels().size;
    const float s = m_frame->getTexture()->getContentScale();
    Rect in = m_insets;
    // An axis without a positive inset size uses the middle third of the frame: 30 pixels give
    // caps of 10 on both sides. The other axis keeps its own inset.
    if (in.size.width <= 0 || in.size.height <= 0) {
        const float w = in.size.width > 0 ? in.size.width : px.width * kDefaultCapShare;
        const float h = in.size.height > 0 ? in.size.height : px.height * kDefaultCapShare;
        in = {in.size.width > 0 ? in.minX() : (px.width - w) / 2, in.size.height > 0 ? in.minY() : (px.height - h) / 2,
              w, h};
    }
    // The insets describe the stretchable centre in pixels, with y counted from the top. In a
    // frame 30 wide, a centre at x 8 with width 10 leaves 8 on the left and 12 on the right.
    // Clamping handles a centre that reaches outside the frame.
    const float left = std::clamp(in.minX(), 0.f, px.width), right = std::clamp(px.width - in.maxX(), 0.f, px.width);
    const float top = std::clamp(in.minY(), 0.f, px.height);
    const float bottom = std::clamp(px.height - in.maxY(), 0.f, px.height);
    return {left / s, right / s, bottom / s, top / s};
}

void Scale9Sprite::draw(Renderer& r, const Affine& toWorld) {
    if (!m_frame) return;
    const Size orig = getOriginalSize();
    const Size size = getContentSize();
    if (orig.width <= 0 || orig.height <= 0 || size.width <= 0 || size.height <= 0) return;
    Caps c = caps();
    // Smaller than its caps: the caps shrink in proportion and the centre vanishes.
    if (const float sum = c.left + c.right; sum > size.width) c.left *= size.width / sum, c.right *= size.width / sum;
    if (const float sum = c.bottom + c.top; sum > size.height)
        c.bottom *= size.height / sum, c.top *= size.height / sum;
    const float xs[4] = {0, c.left, size.width - c.right, size.width};
    const float ys[4] = {0, c.bottom, size.height - c.top, size.height};
    // These fractions use the caps after shrinking, so a cap that had to shrink is cropped at its
    // inner side and not squeezed.
    const float fxs[4] = {0, c.left / orig.width, 1 - c.right / orig.width, 1};
    const float fys[4] = {0, c.bottom / orig.height, 1 - c.top / orig.height, 1};
    const Color4B col{getDisplayedColor(), getDisplayedOpacity()};
    Vertex v[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            v[j * 4 + i] = {toWorld.apply({xs[i], ys[j]}), col, frameUv(*m_frame, fxs[i], fys[j])};
    // Nine cells of two triangles with three indices each make 54.
    int idx[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Vertices are stored row by row from the bottom, four to a row, so the vertex above
            // another is 4 further on.
            const int bl = j * 4 + i, br = bl + 1, tl = bl + 4, tr = tl + 1;
            for (int k : {bl, br, tl, tl, br, tr}) idx[n++] = k;
        }
    r.drawTriangles(m_frame->getTexture(), v, 16, idx, n, BlendMode::Normal);
}

}  // namespace engine
