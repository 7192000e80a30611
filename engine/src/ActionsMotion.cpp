/*
 * Moves a node along a line, a row of hops, a Bézier curve or a cardinal spline while progress t
 * runs from 0 to 1. startWithTarget records where the node stands, and some variants then turn an
 * absolute goal into an offset from there. MoveBy::update does the stepping and asks at() for each
 * position, which the other motions answer with their own curve.
 */
#include <cmath>

#include "engine/Actions.h"
#include "engine/Node.h"

namespace engine {

namespace {
constexpr float kHopShape = 4.f;  // height · 4 · f · (1 − f) peaks at f = ½

// The curve starts at the origin, so the (1 − t)³ term of the start point drops out and the result
// is an offset from the start.
Vec2 cubic(const BezierPath& p, float t) {
    const float u = 1 - t;
    const float a = 3 * u * u * t, b = 3 * u * t * t, c = t * t * t;
    return p.control1 * a + p.control2 * b + p.end * c;
}
}  // namespace

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
    m_previous = m_start;
}

void MoveBy::update(float t) {
    if (!m_target) return;
    // Whatever else moved the node since the last step is kept: the start shifts with it.
    m_start += m_target->getPosition() - m_previous;
    // Remembered so the next step can tell its own movement from that of others: left at x = 10
    // and found at 13, the node shifts the start by 3.
    m_previous = at(t);
    m_target->setPosition(m_previous);
}

Vec2 MoveBy::at(float t) const { return t >= 1 ? m_start + m_delta : m_start + m_delta * t; }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

Vec2 MoveTo::at(float t) const { return t >= 1 ? m_end : Vec2::lerp(m_start, m_end, t); }

Vec2 JumpBy::at(float t) const {
    if (t >= 1) return m_start + m_delta;
    // The fraction is the progress within the current hop. With 2 jumps, t = 0.25 gives hop = 0.5,
    // the peak, where the added height is exactly m_height.
    const float hop = std::fmod(t * static_cast<float>(m_jumps), 1.f);
    return m_start + m_delta * t + Vec2(0, m_height * kHopShape * hop * (1 - hop));
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

BezierBy* BezierBy::reverse() const {
    // The way back starts at the old end, so the controls swap and all points become relative to
    // it: end (10, 0) with control1 (2, 5) gives a second control of (−8, 5).
    const Vec2 e = m_path.end;
    return create(m_duration, {m_path.control2 - e, m_path.control1 - e, -e});
}

Vec2 BezierBy::at(float t) const { return t >= 1 ? m_start + m_path.end : m_start + cubic(m_path, t); }

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // m_absolute stays untouched, so a later run can start from another position.
    m_path = {m_absolute.control1 - m_start, m_absolute.control2 - m_start, m_absolute.end - m_start};
    m_delta = m_path.end;
}

void CardinalSplineTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    if (!m_points.empty()) m_delta = m_points.back() - m_points.front();
}

CardinalSplineTo* CardinalSplineTo::reverse() const {
    return create(m_duration, {m_points.rbegin(), m_points.rend()}, m_tension);
}

Vec2 CardinalSplineTo::at(float t) const {
    if (m_points.empty()) return m_start;
    return origin() + pointAt(m_points, m_tension, t);
}

Vec2 CardinalSplineTo::pointAt(const std::vector<Vec2>& pts, float tension, float t) {
    if (pts.empty()) return {};
    if (t >= 1 || pts.size() == 1) return pts.back();
    if (t <= 0) return pts.front();
    const auto last = static_cast<int>(pts.size()) - 1;
    const float pos = t * static_cast<float>(last);
    // With 5 points, t = 0.6 gives pos = 2.4, so segment 2 at u = 0.4. The cap keeps pts[i + 1] in
    // range should rounding bring pos up to last.
    const int i = std::min(static_cast<int>(pos), last - 1);
    const float u = pos - static_cast<float>(i);
    // The first and last segments lack an outer neighbour and use their own end point twice.
    const Vec2 p0 = pts[std::max(i - 1, 0)], p1 = pts[i], p2 = pts[i + 1], p3 = pts[std::min(i + 2, last)];
    const float s = (1 - tension) / 2;
    const float u2 = u * u, u3 = u2 * u;
    const float b0 = s * (-u3 + 2 * u2 - u);
    const float b1 = s * (-u3 + u2) + (2 * u3 - 3 * u2 + 1);
    const float b2 = s * (u3 - 2 * u2 + u) + (-2 * u3 + 3 * u2);
    const float b3 = s * (u3 - u2);
    return p0 * b0 + p1 * b1 + p2 * b2 + p3 * b3;
}

CardinalSplineBy* CardinalSplineBy::reverse() const {
    std::vector<Vec2> back;
    if (!m_points.empty()) {
        const Vec2 end = m_points.back();
        // Offsets are taken from the old end, so the reversed list begins at zero: x values 0, 5,
        // 10 become 0, −5, −10.
        for (auto it = m_points.rbegin(); it != m_points.rend(); ++it) back.push_back(*it - end);
    }
    return create(m_duration, std::move(back), m_tension);
}

}  // namespace engine
