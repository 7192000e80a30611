/*
 * Shows one sprite frame as a textured quad. The create functions lead through an init function to
 * setSpriteFrame, which keeps the frame and takes over its size; a bare texture is first wrapped
 * in a frame covering all of it, so draw deals with frames only. A missing picture leaves an
 * existing but empty node.
 */
#include "engine/Sprite.h"

#include <set>

#include "FrameGeometry.h"
#include "engine/Log.h"

namespace engine {

namespace {
void reportMissingFrame(const std::string& name) {
    static std::set<std::string> reported;
    // insert reports whether the name is new, so a frame asked for repeatedly is logged once.
    if (reported.insert(name).second) logMissing(fmt::format("sprite frame {}", name));
}

/// A sprite that init could not fill still exists: it shows nothing.
template <class Init>
Sprite* createAlways(Init&& init) {
    auto* s = new Sprite();
    // The result of init is ignored on purpose: callers get a sprite, not null, even when loading
    // failed.
    init(*s);
    s->autorelease();
    return s;
}
}  // namespace

Sprite* Sprite::create(const std::string& file) {
    return createAlways([&](Sprite& s) { s.initWithFile(file); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frame) {
    return createAlways([&](Sprite& s) { s.initWithSpriteFrameName(frame); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createAlways([&](Sprite& s) { s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture* tex) {
    return createAlways([&](Sprite& s) { s.initWithTexture(tex); });
}

Sprite* Sprite::create() { return make<Sprite>(); }

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    // Runs before the lookup, so a sprite without a picture still has its centred anchor.
    init();
    Texture* tex = TextureCache::get().addImage(file);
    if (!tex) return false;
    setTexture(tex);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frame) {
    init();
    SpriteFrame* f = SpriteFrameCache::get().getSpriteFrame(frame);
    if (!f) {
        reportMissingFrame(frame);
        return false;
    }
    setSpriteFrame(f);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    init();
    setSpriteFrame(frame);
    return frame != nullptr;
}

bool Sprite::initWithTexture(Texture* tex) {
    init();
    setTexture(tex);
    return tex != nullptr;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    m_frame = frame;
    // A null frame, or one without a texture, leaves the content size as it was.
    if (frame && frame->getTexture()) setContentSize(frameSize(*frame));
    markDirty();
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* f = SpriteFrameCache::get().getSpriteFrame(frameName);
    // An unknown name keeps the frame shown so far.
    if (!f) return reportMissingFrame(frameName);
    setSpriteFrame(f);
}

void Sprite::setTexture(Texture* tex) {
    if (!tex) {
        m_frame = nullptr;
        markDirty();
        return;
    }
    setSpriteFrame(SpriteFrame::create(tex, Rect(0, 0, float(tex->pixelsWide()), float(tex->pixelsHigh()))));
}

void Sprite::setFlipX(bool f) {
    m_flipX = f;
    markDirty();
}

void Sprite::setFlipY(bool f) {
    m_flipY = f;
    markDirty();
}

void Sprite::setBlendMode(BlendMode b) {
    m_blend = b;
    markDirty();
}

void Sprite::draw(Renderer& r, const Affine& toWorld) {
    if (!hasPicture()) return;
    const SpriteFrame& f = *m_frame;
    const Size box = frameSize(f);
    Rect trim = frameTrimRect(f);
    // Flipping mirrors the trimmed part within the untrimmed box, not just its pixels: in a box
    // 100 wide, a part from 10 to 40 moves to 100 - 40 = 60 and ends at 90.
    if (m_flipX) trim.origin.x = box.width - trim.maxX();
    if (m_flipY) trim.origin.y = box.height - trim.maxY();
    const Vec2 local[4] = {
        {trim.minX(), trim.minY()}, {trim.maxX(), trim.minY()}, {trim.minX(), trim.maxY()}, {trim.maxX(), trim.maxY()}};
    const float u0 = m_flipX ? 1.f : 0.f, v0 = m_flipY ? 1.f : 0.f;
    // Runs through the corners in the same order as `local`; a flip starts from the opposite edge,
    // so u goes from 1 to 0.
    const Vec2 uv[4] = {frameUv(f, u0, v0), frameUv(f, 1 - u0, v0), frameUv(f, u0, 1 - v0), frameUv(f, 1 - u0, 1 - v0)};
    Vertex q[4];
    fillQuad(q, toWorld, local, uv, vertexColor(getDisplayedColor(), getDisplayedOpacity()));
    r.drawQuad(f.getTexture(), q, m_blend);
}

}  // namespace engine
