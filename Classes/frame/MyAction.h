#pragma once
/// Circles the node about a centre: the radius is its distance from the centre at the start.

#include "engine/Action.h"
#include "engine/Geometry.h"

class MyAction : public engine::ActionInterval {
public:
    /// The factor of the turn; a full round is a little short of 2π.
    static constexpr float kTurn = 6.28f;

    static MyAction* create(float duration, const engine::Vec2& centre) {
        return engine::makeWith<MyAction>(duration, centre);
    }
    MyAction(float duration, engine::Vec2 centre) : ActionInterval(duration), m_centre(centre) {}
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    [[nodiscard]] MyAction* clone() const override { return create(m_duration, m_centre); }

private:
    engine::Vec2 m_centre;
    engine::Vec2 m_start;
    float m_radius = 0;
};
