#pragma once
/// A bar that shows a share of a sprite: experience, hit points, download progress. The
/// midpoint is where the bar grows from and the change rate says along which axes it grows:
/// midpoint (0, 0) with rate (1, 0) fills from left to right.

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    static ProgressTimer* create(Sprite* sprite);

    using Node::init;
    bool init(Sprite* sprite);
    /// 0 to 100; values outside are clamped.
    void setPercentage(float p);
    [[nodiscard]] float getPercentage() const { return m_percentage; }
    void setMidpoint(Vec2 m);
    [[nodiscard]] Vec2 getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(Vec2 r);
    [[nodiscard]] Vec2 getBarChangeRate() const { return m_rate; }
    void setSprite(Sprite* sprite);
    [[nodiscard]] Sprite* getSprite() const { return m_sprite.get(); }
    /// The shown part, in the timer's own coordinates.
    [[nodiscard]] Rect shownRect() const;

    void draw(Renderer& r, const Affine& toWorld) override;

private:
    RefPtr<Sprite> m_sprite;
    float m_percentage = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_rate{1, 1};
};

}  // namespace engine
