#pragma once
/// A colour layer that fades from one colour to another along a direction.

#include "engine/LayerColor.h"

namespace engine {

class LayerGradient : public LayerColor {
public:
    /// `direction` points from the start colour to the end colour; (0, −1) runs top to bottom.
    static LayerGradient* create(Color4B start, Color4B end, Vec2 direction = {0, -1});

    using LayerColor::init;
    bool init(Color4B start, Color4B end, Vec2 direction);
    void setStartColor(Color4B c);
    void setEndColor(Color4B c);
    void setVector(Vec2 direction);
    [[nodiscard]] Color4B getStartColor() const { return m_start; }
    [[nodiscard]] Color4B getEndColor() const { return m_end; }
    [[nodiscard]] Vec2 getVector() const { return m_direction; }
    void draw(Renderer& r, const Affine& toWorld) override;

private:
    Color4B m_start, m_end;
    Vec2 m_direction{0, -1};
};

}  // namespace engine
