/*
 * Draws nodes into a texture that a child sprite then shows. Drawing goes between begin and end,
 * which push and pop the renderer's target. Outside that pair drawNode does nothing, whereas clear
 * opens and closes the pair itself.
 */
#include "engine/RenderTexture.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) { return make<RenderTexture>(width, height); }

RenderTexture* RenderTexture::createWithImage(const Image& picture, int width, int height) {
    return make<RenderTexture>(picture, width, height);
}

bool RenderTexture::init(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    const float scale = Director::get().contentScale();
    // Rounds up to whole pixels: 101 units at scale 1.5 need 151.5 pixels and get 152. show then
    // derives the texture's scale from the real pixel width.
    Texture* target = Texture::createTarget(int(std::ceil(width * scale)), int(std::ceil(height * scale)));
    if (!target) return false;
    return show(target, width, height);
}

bool RenderTexture::init(const Image& picture, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    return show(Texture::createFromImage(picture), width, height);
}

bool RenderTexture::show(Texture* texture, int width, int height) {
    if (!texture) return false;
    // Pixels per unit, taken from the width: a picture 200 pixels wide shown at 100 units gets
    // scale 2.
    texture->setContentScale(float(texture->pixelsWide()) / float(width));
    m_texture = texture;
    setContentSize({float(width), float(height)});
    setAnchorPoint({0.5f, 0.5f});
    m_sprite = Sprite::createWithTexture(m_texture.get());
    m_sprite->setPosition(width * 0.5f, height * 0.5f);
    addChild(m_sprite);
    return true;
}

void RenderTexture::begin() {
    Renderer* r = Director::get().renderer();
    // The pair does not nest. A second begin is ignored, and the first end closes the target.
    if (!r || m_drawing) return;
    const Size s = getContentSize();
    r->pushTarget(m_texture.get(), Rect(0, 0, s.width, s.height));
    m_drawing = true;
}

void RenderTexture::beginWithClear(Color4B c) {
    begin();
    clear(c);
}

void RenderTexture::end() {
    if (!m_drawing) return;
    m_drawing = false;
    if (Renderer* r = Director::get().renderer()) r->popTarget();
    markDirty();
}

void RenderTexture::drawNode(Node& node) {
    Renderer* r = Director::get().renderer();
    if (!r || !m_drawing) return;
    // Starting from identity leaves out the transforms of the node's parents, so the node lands at
    // its own position within the texture. Passing true marks the parent transform as changed,
    // because it differs from the one used on screen.
    node.visit(*r, Affine::identity(), true);
}

void RenderTexture::clear(Color4B c) {
    Renderer* r = Director::get().renderer();
    if (!r) return;
    const bool wasDrawing = m_drawing;
    if (!wasDrawing) begin();
    // The texture keeps premultiplied colour, and this writes it unblended.
    auto pm = [&](std::uint8_t v) { return std::uint8_t((unsigned(v) * c.a + 127) / 255); };
    // Adding 127 rounds to nearest: 255 at alpha 128 becomes 128, and 100 becomes 50.
    const Color4B p{pm(c.r), pm(c.g), pm(c.b), c.a};
    const Size s = getContentSize();
    const Vertex q[4] = {{{0, 0}, p, {}}, {{s.width, 0}, p, {}}, {{0, s.height}, p, {}}, {{s.width, s.height}, p, {}}};
    r->drawQuad(nullptr, q, BlendMode::None);
    if (!wasDrawing) end();
}

Image RenderTexture::newImage() const { return m_texture->readPixels(); }

bool RenderTexture::saveToFile(const std::string& path) const { return newImage().savePng(path); }

}  // namespace engine
