#pragma once
/// Eases: an action wrapped so that its progress follows a curve. Any interval action can be
/// wrapped, a whole sequence included. Every curve starts at exactly 0 and ends at exactly 1.

#include "engine/Action.h"

namespace engine {

enum class EaseCurve {
    RateIn,
    RateOut,
    RateInOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

/// The value of a curve at t in [0, 1]. `param` is the rate of the rate curves and the
/// period of the elastic ones; others ignore it.
[[nodiscard]] float easeValue(EaseCurve curve, float t, float param);

/// The curve that runs the other way in time (in ↔ out; in-out stays).
[[nodiscard]] EaseCurve mirrored(EaseCurve curve);

/// Runs an interval action with its progress passed through a curve.
class Ease : public ActionInterval {
public:
    static constexpr float kDefaultRate = 2.f;
    static constexpr float kDefaultPeriod = 0.3f;

    static Ease* create(ActionInterval* action, EaseCurve curve, float param = 0);

    // Shorthands, one per curve.
    static Ease* in(ActionInterval* a, float rate = kDefaultRate) { return create(a, EaseCurve::RateIn, rate); }
    static Ease* out(ActionInterval* a, float rate = kDefaultRate) { return create(a, EaseCurve::RateOut, rate); }
    static Ease* sineIn(ActionInterval* a) { return create(a, EaseCurve::SineIn); }
    static Ease* sineOut(ActionInterval* a) { return create(a, EaseCurve::SineOut); }
    static Ease* sineInOut(ActionInterval* a) { return create(a, EaseCurve::SineInOut); }
    static Ease* exponentialIn(ActionInterval* a) { return create(a, EaseCurve::ExponentialIn); }
    static Ease* exponentialOut(ActionInterval* a) { return create(a, EaseCurve::ExponentialOut); }
    static Ease* exponentialInOut(ActionInterval* a) { return create(a, EaseCurve::ExponentialInOut); }
    static Ease* elasticIn(ActionInterval* a, float period = kDefaultPeriod) {
        return create(a, EaseCurve::ElasticIn, period);
    }
    static Ease* elasticOut(ActionInterval* a, float period = kDefaultPeriod) {
        return create(a, EaseCurve::ElasticOut, period);
    }
    static Ease* elasticInOut(ActionInterval* a, float period = kDefaultPeriod) {
        return create(a, EaseCurve::ElasticInOut, period);
    }
    static Ease* backIn(ActionInterval* a) { return create(a, EaseCurve::BackIn); }
    static Ease* backOut(ActionInterval* a) { return create(a, EaseCurve::BackOut); }
    static Ease* backInOut(ActionInterval* a) { return create(a, EaseCurve::BackInOut); }
    static Ease* bounceIn(ActionInterval* a) { return create(a, EaseCurve::BounceIn); }
    static Ease* bounceOut(ActionInterval* a) { return create(a, EaseCurve::BounceOut); }
    static Ease* bounceInOut(ActionInterval* a) { return create(a, EaseCurve::BounceInOut); }

    Ease(ActionInterval* action, EaseCurve curve, float param);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] Ease* clone() const override;
    /// The reversed action under the mirrored curve.
    [[nodiscard]] Ease* reverse() const override;
    [[nodiscard]] ActionInterval* inner() const { return m_inner.get(); }
    [[nodiscard]] EaseCurve curve() const { return m_curve; }

private:
    RefPtr<ActionInterval> m_inner;
    EaseCurve m_curve;
    float m_param;
};

}  // namespace engine
