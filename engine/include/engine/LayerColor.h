#pragma once
/// A layer filled with one colour: backdrops, dimming covers and flashes. Its opacity is the
/// colour's alpha.

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace engine {

class LayerColor : public Layer {
public:
    /// Of the design size.
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    static LayerColor* create() { return create({0, 0, 0, 0}); }

    using Layer::init;
    bool init(Color4B color, float width, float height);
    void draw(Renderer& r, const Affine& toWorld) override;
    void setBlendMode(BlendMode b);
    [[nodiscard]] BlendMode getBlendMode() const { return m_blend; }

protected:
    BlendMode m_blend = BlendMode::Normal;
};

}  // namespace engine
