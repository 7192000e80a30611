/*
 * Fills a layer's content rectangle with one flat colour, sent to the renderer as a single quad.
 */
#include "engine/LayerColor.h"

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(Color4B color) {
    const Size s = Director::get().getDesignSize();
    return create(color, s.width, s.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return make<LayerColor>(color, width, height);
}

bool LayerColor::init(Color4B color, float width, float height) {
    if (!Layer::init()) return false;
    setContentSize({width, height});
    // The colour is split into the node's tint and opacity, so draw() gets it back through the
    // displayed values and not from a field of its own.
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::setBlendMode(BlendMode b) {
    m_blend = b;
    markDirty();
}

void LayerColor::draw(Renderer& r, const Affine& toWorld) {
    const Size s = getContentSize();
    const Color4B c{getDisplayedColor(), getDisplayedOpacity()};
    // Zero alpha ends the draw under Normal blending alone; with another mode the quad is still
    // sent.
    if (c.a == 0 && m_blend == BlendMode::Normal) return;
    const Vertex q[4] = {{toWorld.apply({0, 0}), c, {}},
                         {toWorld.apply({s.width, 0}), c, {}},
                         {toWorld.apply({0, s.height}), c, {}},
                         {toWorld.apply({s.width, s.height}), c, {}}};
    r.drawQuad(nullptr, q, m_blend);
}

}  // namespace engine
