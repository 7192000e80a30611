/*
 * Computes each position from the place recorded at the start, so offsets do not add up between
 * updates.
 */
#include "frame/CCShark.h"

#include <cmath>

#include "engine/Node.h"

void CCShark::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void CCShark::update(float t) {
    if (!m_target) return;
    const float count = float(m_count);
    if (m_decay) {
        // The divisor grows with t: at amplitude 10 it runs from 1 to 11, shrinking the swing.
        const float swing = std::sin(kTurn * t * count * (1 - t / 2)) / (m_amplitude * t + 1);
        m_target->setPosition(m_start.x + m_amplitude * swing, m_start.y);
        return;
    }
    // The tilt falls evenly from 30 degrees to 0, passing 15 at half time.
    m_target->setRotation((m_mirror ? -kRock : kRock) * (1 - t));
    // At the end the node stands exactly where it started, whatever sin(3.14 × count) gives.
    const float b = t >= 1 ? 0 : m_amplitude * std::sin(kPi * count * t);
    m_target->setPosition(m_start + (m_mirror ? engine::Vec2(-b, b) : engine::Vec2(b, -b)));
}
