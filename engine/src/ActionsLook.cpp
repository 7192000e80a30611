/*
 * Changes a node's scale, rotation, yaw, opacity and colour over time. startWithTarget fixes the
 * numbers for the run, read from the node unless OrbitY was given its own start, and update
 * computes the value for t and passes it to the node's setter. Values come from those stored
 * numbers and not from the previous frame, so rounding does not pile up.
 */
#include <cmath>

#include "engine/Actions.h"
#include "engine/Node.h"

namespace engine {

namespace {
constexpr float kFullTurn = 360.f;
constexpr float kHalfTurn = 180.f;

float lerp(float a, float b, float t) { return t >= 1 ? b : a + (b - a) * t; }

// Eased progress below 0 can carry a value past either limit; without the clamp the cast would
// wrap -7 to 249.
std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

std::uint8_t lerpChannel(std::uint8_t a, std::uint8_t b, float t) {
    return t >= 1 ? b : channel(lerp(static_cast<float>(a), static_cast<float>(b), t));
}
}  // namespace

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (m_target) m_target->setScale(lerp(m_startX, m_endX, t), lerp(m_startY, m_endY, t));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start that ScaleTo has just read. From scale 2 a factor of 1.5 ends at 3, and a
    // second run ends at 4.5.
    m_endX = m_startX * m_byX;
    m_endY = m_startY * m_byY;
}

ScaleBy* ScaleBy::reverse() const {
    // A factor of 0 has no inverse, so that axis keeps its scale in the reverse.
    const float rx = m_byX != 0 ? 1 / m_byX : 1, ry = m_byY != 0 ? 1 / m_byY : 1;
    return create(m_duration, rx, ry);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The short way: the difference folded into (−180, 180].
    float diff = std::fmod(m_end - target->getRotation(), kFullTurn);
    // fmod keeps the sign, so diff lies between -360 and 360 here. From 350 to 10 it is -340,
    // which becomes 20.
    if (diff > kHalfTurn) diff -= kFullTurn;
    if (diff <= -kHalfTurn) diff += kFullTurn;
    m_diff = diff;
}

void RotateTo::update(float t) {
    // Counts back from the end: in that example the turn runs from -10, the same direction as 350,
    // up to 10.
    if (m_target) m_target->setRotation(t >= 1 ? m_end : m_end - m_diff * (1 - t));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(t >= 1 ? m_start + m_by : m_start + m_by * t);
}

void OrbitY::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = m_fromCurrent ? target->getYaw() : m_from;
}

void OrbitY::update(float t) {
    if (m_target) m_target->setYaw(t >= 1 ? m_start + m_by : m_start + m_by * t);
}

OrbitY* OrbitY::reverse() const {
    if (m_fromCurrent) return by(m_duration, -m_by);
    // With a fixed start the reverse begins where this one ends: from 30 by 90 becomes from 120 by
    // -90.
    return create(m_duration, m_from + m_by, -m_by);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float t) {
    if (m_target) m_target->setOpacity(lerpChannel(m_start, m_end, t));
}

FadeTo* FadeIn::reverse() const { return FadeOut::create(m_duration); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float t) {
    if (!m_target) return;
    m_target->setColor(
        {lerpChannel(m_start.r, m_end.r, t), lerpChannel(m_start.g, m_end.g, t), lerpChannel(m_start.b, m_end.b, t)});
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintBy::update(float t) {
    if (!m_target) return;
    // The offset may lead out of the byte range, and channel holds it there: 250 plus 20 ends at
    // 255.
    const auto at = [t](std::uint8_t from, int by) { return channel(from + by * std::min(t, 1.f)); };
    m_target->setColor({at(m_start.r, m_dr), at(m_start.g, m_dg), at(m_start.b, m_db)});
}

}  // namespace engine
