#pragma once
/// Actions that move a node along a path: straight, in hops, along a curve or a spline. The
/// "By" forms are relative to where the node stands when the action starts; motion that other
/// actions add meanwhile is kept. Every one lands exactly on its end point.

#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {

/// Moves the node by an offset.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta) { return makeWith<MoveBy>(duration, delta); }
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), m_delta(delta) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] MoveBy* clone() const override { return create(m_duration, m_delta); }
    [[nodiscard]] MoveBy* reverse() const override { return create(m_duration, -m_delta); }

protected:
    /// The position at progress t, from the (drift-corrected) start.
    [[nodiscard]] virtual Vec2 at(float t) const;
    Vec2 m_delta;
    Vec2 m_start;
    Vec2 m_previous;
};

/// Moves the node to a point.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 to) { return makeWith<MoveTo>(duration, to); }
    MoveTo(float duration, Vec2 to) : MoveBy(duration, {}), m_end(to) {}
    void startWithTarget(Node* target) override;
    [[nodiscard]] MoveTo* clone() const override { return create(m_duration, m_end); }

protected:
    [[nodiscard]] Vec2 at(float t) const override;
    Vec2 m_end;
};

/// Moves the node by an offset in `jumps` parabolic hops of the given height.
class JumpBy : public MoveBy {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps) {
        return makeWith<JumpBy>(duration, delta, height, jumps);
    }
    JumpBy(float duration, Vec2 delta, float height, int jumps)
        : MoveBy(duration, delta), m_height(height), m_jumps(jumps < 1 ? 1 : jumps) {}
    [[nodiscard]] JumpBy* clone() const override { return create(m_duration, m_delta, m_height, m_jumps); }
    [[nodiscard]] JumpBy* reverse() const override { return create(m_duration, -m_delta, m_height, m_jumps); }

protected:
    [[nodiscard]] Vec2 at(float t) const override;
    float m_height;
    int m_jumps;
};

/// Hops to a point.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 to, float height, int jumps) {
        return makeWith<JumpTo>(duration, to, height, jumps);
    }
    JumpTo(float duration, Vec2 to, float height, int jumps) : JumpBy(duration, {}, height, jumps), m_end(to) {}
    void startWithTarget(Node* target) override;
    [[nodiscard]] JumpTo* clone() const override { return create(m_duration, m_end, m_height, m_jumps); }

private:
    Vec2 m_end;
};

/// The two control points and the end point of a cubic curve.
struct BezierPath {
    Vec2 control1, control2, end;
};

/// Moves along a cubic curve whose points are offsets from the start.
class BezierBy : public MoveBy {
public:
    static BezierBy* create(float duration, const BezierPath& path) { return makeWith<BezierBy>(duration, path); }
    BezierBy(float duration, const BezierPath& path) : MoveBy(duration, path.end), m_path(path) {}
    [[nodiscard]] BezierBy* clone() const override { return create(m_duration, m_path); }
    /// Runs the same curve backwards, from the end to the start.
    [[nodiscard]] BezierBy* reverse() const override;

protected:
    [[nodiscard]] Vec2 at(float t) const override;
    BezierPath m_path;  // relative to the start
};

/// Moves along a cubic curve given in the parent's coordinates.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierPath& path) { return makeWith<BezierTo>(duration, path); }
    BezierTo(float duration, const BezierPath& path) : BezierBy(duration, path), m_absolute(path) {}
    void startWithTarget(Node* target) override;
    [[nodiscard]] BezierTo* clone() const override { return create(m_duration, m_absolute); }

private:
    BezierPath m_absolute;
};

/// Moves through a list of points on a cardinal spline: tension 0 is the loosest curve, 1 the
/// straight polyline; catmullRom() is tension 0.5. Each segment takes an equal share of time.
class CardinalSplineTo : public MoveBy {
public:
    static CardinalSplineTo* create(float duration, std::vector<Vec2> points, float tension) {
        return makeWith<CardinalSplineTo>(duration, std::move(points), tension);
    }
    static CardinalSplineTo* catmullRom(float duration, std::vector<Vec2> points) {
        return create(duration, std::move(points), kCatmullRomTension);
    }
    CardinalSplineTo(float duration, std::vector<Vec2> points, float tension)
        : MoveBy(duration, {}), m_points(std::move(points)), m_tension(tension) {}
    void startWithTarget(Node* target) override;
    [[nodiscard]] CardinalSplineTo* clone() const override { return create(m_duration, m_points, m_tension); }
    /// The same points in the opposite order.
    [[nodiscard]] CardinalSplineTo* reverse() const override;
    [[nodiscard]] const std::vector<Vec2>& points() const { return m_points; }

    static constexpr float kCatmullRomTension = 0.5f;
    /// The point at progress t of a spline through `points`.
    [[nodiscard]] static Vec2 pointAt(const std::vector<Vec2>& points, float tension, float t);

protected:
    [[nodiscard]] Vec2 at(float t) const override;
    /// The offset added to every point (the start, for the relative form).
    [[nodiscard]] virtual Vec2 origin() const { return {}; }
    std::vector<Vec2> m_points;
    float m_tension;
};

/// A cardinal spline through points given as offsets from the start.
class CardinalSplineBy : public CardinalSplineTo {
public:
    static CardinalSplineBy* create(float duration, std::vector<Vec2> points, float tension) {
        return makeWith<CardinalSplineBy>(duration, std::move(points), tension);
    }
    static CardinalSplineBy* catmullRom(float duration, std::vector<Vec2> points) {
        return create(duration, std::move(points), kCatmullRomTension);
    }
    using CardinalSplineTo::CardinalSplineTo;
    [[nodiscard]] CardinalSplineBy* clone() const override { return create(m_duration, m_points, m_tension); }
    /// Retraces the path back to where it started.
    [[nodiscard]] CardinalSplineBy* reverse() const override;

protected:
    [[nodiscard]] Vec2 origin() const override { return m_start; }
};

}  // namespace engine
