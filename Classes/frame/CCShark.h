#pragma once
/// A shake: with decay, a sideways quiver that dies away; without, a rocking jolt that turns
/// and pushes the node diagonally and returns it to rest at the end.

#include "engine/Action.h"
#include "engine/Geometry.h"

class CCShark : public engine::ActionInterval {
public:
    static constexpr float kPi = 3.14f;
    static constexpr float kTurn = 6.28f;
    static constexpr float kRock = 30;

    static CCShark* create(float duration, const engine::Vec2& point, int count, float amplitude, bool decay,
                           bool mirror) {
        return engine::makeWith<CCShark>(duration, point, count, amplitude, decay, mirror);
    }
    CCShark(float duration, engine::Vec2 point, int count, float amplitude, bool decay, bool mirror)
        : ActionInterval(duration),
          m_point(point),
          m_count(count),
          m_amplitude(amplitude),
          m_decay(decay),
          m_mirror(mirror) {}
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    [[nodiscard]] CCShark* clone() const override {
        return create(m_duration, m_point, m_count, m_amplitude, m_decay, m_mirror);
    }

private:
    engine::Vec2 m_point;  // kept for callers; the motion starts from the node's own place
    int m_count;
    float m_amplitude;
    bool m_decay, m_mirror;
    engine::Vec2 m_start;
};
