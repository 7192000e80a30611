#pragma once
/// Actions that change how a node looks: scale, rotation, the turn about the vertical axis,
/// opacity and colour. Each lands exactly on its end value.

#include <cstdint>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {

/// Scales the node to a factor, the same on both axes or per axis.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float s) { return makeWith<ScaleTo>(duration, s, s); }
    static ScaleTo* create(float duration, float sx, float sy) { return makeWith<ScaleTo>(duration, sx, sy); }
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), m_endX(sx), m_endY(sy) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] ScaleTo* clone() const override { return create(m_duration, m_endX, m_endY); }

protected:
    float m_startX = 1, m_startY = 1;
    float m_endX, m_endY;
};

/// Multiplies the node's scale by a factor; its reverse divides it back.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float s) { return makeWith<ScaleBy>(duration, s, s); }
    static ScaleBy* create(float duration, float sx, float sy) { return makeWith<ScaleBy>(duration, sx, sy); }
    ScaleBy(float duration, float sx, float sy) : ScaleTo(duration, sx, sy), m_byX(sx), m_byY(sy) {}
    void startWithTarget(Node* target) override;
    [[nodiscard]] ScaleBy* clone() const override { return create(m_duration, m_byX, m_byY); }
    /// Divides by the factor; a zero factor cannot be undone and reverses to no change.
    [[nodiscard]] ScaleBy* reverse() const override;

private:
    float m_byX, m_byY;
};

/// Turns the node (degrees, clockwise) to an angle the short way round, and ends on exactly
/// the angle given, whatever whole turns lie between.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees) { return makeWith<RotateTo>(duration, degrees); }
    RotateTo(float duration, float degrees) : ActionInterval(duration), m_end(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] RotateTo* clone() const override { return create(m_duration, m_end); }

private:
    float m_end;
    float m_diff = 0;
};

/// Turns the node by an angle in degrees, any number of whole turns included.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees) { return makeWith<RotateBy>(duration, degrees); }
    RotateBy(float duration, float degrees) : ActionInterval(duration), m_by(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] RotateBy* clone() const override { return create(m_duration, m_by); }
    [[nodiscard]] RotateBy* reverse() const override { return create(m_duration, -m_by); }

private:
    float m_by;
    float m_start = 0;
};

/// Turns the node about its vertical axis (its yaw, degrees): at 90 it is seen edge-on, at
/// 180 from behind. A card turns over as 0 → 90, change the face, 90 → 180.
class OrbitY : public ActionInterval {
public:
    /// From the given yaw by an angle.
    static OrbitY* create(float duration, float fromDegrees, float byDegrees) {
        return makeWith<OrbitY>(duration, fromDegrees, byDegrees, false);
    }
    /// From whatever yaw the node has when the action starts.
    static OrbitY* by(float duration, float byDegrees) { return makeWith<OrbitY>(duration, 0.f, byDegrees, true); }
    OrbitY(float duration, float from, float by, bool fromCurrent)
        : ActionInterval(duration), m_from(from), m_by(by), m_fromCurrent(fromCurrent) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] OrbitY* clone() const override { return makeWith<OrbitY>(m_duration, m_from, m_by, m_fromCurrent); }
    [[nodiscard]] OrbitY* reverse() const override;

private:
    float m_from, m_by;
    bool m_fromCurrent;
    float m_start = 0;
};

/// Fades the node's opacity (0 to 255) to a value.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity) { return makeWith<FadeTo>(duration, opacity); }
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), m_end(opacity) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] FadeTo* clone() const override { return create(m_duration, m_end); }

protected:
    std::uint8_t m_start = 255;
    std::uint8_t m_end;
};

/// Fades to full opacity; reverses to a fade out.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration) { return makeWith<FadeIn>(duration); }
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
    [[nodiscard]] FadeIn* clone() const override { return create(m_duration); }
    [[nodiscard]] FadeTo* reverse() const override;
};

/// Fades to nothing; reverses to a fade in.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration) { return makeWith<FadeOut>(duration); }
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
    [[nodiscard]] FadeOut* clone() const override { return create(m_duration); }
    [[nodiscard]] FadeTo* reverse() const override { return FadeIn::create(m_duration); }
};

/// Tints the node's colour to a value.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, Color3B color) { return makeWith<TintTo>(duration, color); }
    TintTo(float duration, Color3B color) : ActionInterval(duration), m_end(color) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] TintTo* clone() const override { return create(m_duration, m_end); }

private:
    Color3B m_start, m_end;
};

/// Changes the node's colour by signed amounts per channel (each result kept within 0–255).
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int dr, int dg, int db) { return makeWith<TintBy>(duration, dr, dg, db); }
    TintBy(float duration, int dr, int dg, int db) : ActionInterval(duration), m_dr(dr), m_dg(dg), m_db(db) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] TintBy* clone() const override { return create(m_duration, m_dr, m_dg, m_db); }
    [[nodiscard]] TintBy* reverse() const override { return create(m_duration, -m_dr, -m_dg, -m_db); }

private:
    int m_dr, m_dg, m_db;
    Color3B m_start;
};

}  // namespace engine
