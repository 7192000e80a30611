/*
 * Bends the progress of an inner action, so that it covers the same duration at a changing speed.
 * Ease receives its own linear t, sends it through easeValue and passes the result to the inner
 * action's update; it also starts and stops the inner action together with itself. The curves come
 * as an in, an out and an in-out form, where the in-out form fits both shapes into half the time
 * and half the height each. Reversing an Ease reverses the inner action and swaps the in and out
 * forms.
 */
#include <cmath>
#include <numbers>

#include "engine/Actions.h"
#include "engine/Log.h"

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kExponentBase = 2.f;
constexpr float kExponentScale = 10.f;

float rateIn(float t, float rate) { return std::pow(t, rate); }
// Undoes rateIn at the same rate: with rate 2, 0.25 gives 0.5, and rateIn turns 0.5 back into
// 0.25. The rate must not be 0, which Ease::create sees to.
float rateOut(float t, float rate) { return std::pow(t, 1 / rate); }
float rateInOut(float t, float rate) {
    // Doubling t gives each half its own 0 to 1 range. With rate 2, t = 0.25 gives 0.125 and t =
    // 0.75 gives 0.875, and both branches meet at 0.5.
    const float u = t * 2;
    return u < 1 ? 0.5f * std::pow(u, rate) : 1 - 0.5f * std::pow(2 - u, rate);
}

// At t = 0 the power is 2^-10, about 0.00098, and the small linear term nearly cancels it, so the
// curve leaves 0 without a visible jump. The term fades to nothing at t = 1.
float expIn(float t) { return std::pow(kExponentBase, kExponentScale * (t - 1)) - 0.001f * (1 - t); }
float expOut(float t) { return 1 - std::pow(kExponentBase, -kExponentScale * t) + 0.001f * t; }
float expInOut(float t) { return t < 0.5f ? 0.5f * expIn(t * 2) : 0.5f + 0.5f * expOut(t * 2 - 1); }

float elasticOut(float t, float period) {
    // A quarter period of shift makes the sine -1 at t = 0, so the sum starts at 0. The power then
    // shrinks the swing around 1. The period is a divisor and must not be 0.
    const float s = period / 4;
    return std::pow(kExponentBase, -kExponentScale * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}
// An in curve is the out curve turned half round: time runs backwards and the value is taken from
// 1. Back and bounce use the same relation.
float elasticIn(float t, float period) { return 1 - elasticOut(1 - t, period); }
float elasticInOut(float t, float period) {
    return t < 0.5f ? 0.5f * elasticIn(t * 2, period) : 0.5f + 0.5f * elasticOut(t * 2 - 1, period);
}

// Dips below 0 before it rises: t = 0.5 gives about -0.088. Whatever takes the eased value must
// cope with progress outside 0 to 1.
float backIn(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
float backOut(float t) { return 1 - backIn(1 - t); }
float backInOut(float t) {
    const float s = kBackInOutOvershoot;
    const float u = t * 2;
    if (u < 1) return 0.5f * u * u * ((s + 1) * u - s);
    // v runs from -1 to 0 over the second half. At the middle both halves give 0.5 whatever s is,
    // so the curve has no step there.
    const float v = u - 2;
    return 0.5f * (v * v * ((s + 1) * v + s) + 2);
}

float bounceOut(float t) {
    // Four parabolas with the same k, which equals w squared, so that each arc reaches 1 where it
    // meets the next. The second arc, for instance, has its lowest point 0.75 at 1.5 / w, and half
    // a unit of 1 / w to either side adds 0.25. Changing one offset alone opens a gap between
    // arcs.
    constexpr float k = 7.5625f, w = 2.75f;
    if (t < 1 / w) return k * t * t;
    if (t < 2 / w) {
        t -= 1.5f / w;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / w) {
        t -= 2.25f / w;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / w;
    return k * t * t + 0.984375f;
}
float bounceIn(float t) { return 1 - bounceOut(1 - t); }
float bounceInOut(float t) { return t < 0.5f ? 0.5f * bounceIn(t * 2) : 0.5f + 0.5f * bounceOut(t * 2 - 1); }

float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }
float sineOut(float t) { return std::sin(t * kPi / 2); }
float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1); }

bool usesRate(EaseCurve c) { return c == EaseCurve::RateIn || c == EaseCurve::RateOut || c == EaseCurve::RateInOut; }
bool usesPeriod(EaseCurve c) {
    return c == EaseCurve::ElasticIn || c == EaseCurve::ElasticOut || c == EaseCurve::ElasticInOut;
}
}  // namespace

// The parameter p is the exponent for the rate curves and the period for the elastic ones; the
// other curves ignore it.
float easeValue(EaseCurve curve, float t, float p) {
    // The ends are exact whatever rounding the formulas have.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (curve) {
        case EaseCurve::RateIn:
            return rateIn(t, p);
        case EaseCurve::RateOut:
            return rateOut(t, p);
        case EaseCurve::RateInOut:
            return rateInOut(t, p);
        case EaseCurve::SineIn:
            return sineIn(t);
        case EaseCurve::SineOut:
            return sineOut(t);
        case EaseCurve::SineInOut:
            return sineInOut(t);
        case EaseCurve::ExponentialIn:
            return expIn(t);
        case EaseCurve::ExponentialOut:
            return expOut(t);
        case EaseCurve::ExponentialInOut:
            return expInOut(t);
        case EaseCurve::ElasticIn:
            return elasticIn(t, p);
        case EaseCurve::ElasticOut:
            return elasticOut(t, p);
        case EaseCurve::ElasticInOut:
            return elasticInOut(t, p);
        case EaseCurve::BackIn:
            return backIn(t);
        case EaseCurve::BackOut:
            return backOut(t);
        case EaseCurve::BackInOut:
            return backInOut(t);
        case EaseCurve::BounceIn:
            return bounceIn(t);
        case EaseCurve::BounceOut:
            return bounceOut(t);
        case EaseCurve::BounceInOut:
            return bounceInOut(t);
    }
    // A curve value without a case above runs linearly.
    return t;
}

EaseCurve mirrored(EaseCurve c) {
    switch (c) {
        case EaseCurve::RateIn:
            return EaseCurve::RateOut;
        case EaseCurve::RateOut:
            return EaseCurve::RateIn;
        case EaseCurve::SineIn:
            return EaseCurve::SineOut;
        case EaseCurve::SineOut:
            return EaseCurve::SineIn;
        case EaseCurve::ExponentialIn:
            return EaseCurve::ExponentialOut;
        case EaseCurve::ExponentialOut:
            return EaseCurve::ExponentialIn;
        case EaseCurve::ElasticIn:
            return EaseCurve::ElasticOut;
        case EaseCurve::ElasticOut:
            return EaseCurve::ElasticIn;
        case EaseCurve::BackIn:
            return EaseCurve::BackOut;
        case EaseCurve::BackOut:
            return EaseCurve::BackIn;
        case EaseCurve::BounceIn:
            return EaseCurve::BounceOut;
        case EaseCurve::BounceOut:
            return EaseCurve::BounceIn;
        // The in-out curves are symmetric about their middle, so they are their own mirror.
        default:
            return c;
    }
}

Ease* Ease::create(ActionInterval* action, EaseCurve curve, float param) {
    if (!action) {
        logError("Ease: no action to ease");
        return nullptr;
    }
    // Zero or less means "use the default", which also keeps a zero out of the divisions by rate
    // and period. Curves without a parameter get 0.
    if (param <= 0) param = usesRate(curve) ? kDefaultRate : usesPeriod(curve) ? kDefaultPeriod : 0;
    return makeWith<Ease>(action, curve, param);
}

// Reads the duration from the action at once, so the null check in create must come first.
Ease::Ease(ActionInterval* action, EaseCurve curve, float param)
    : ActionInterval(action->getDuration()), m_inner(action), m_curve(curve), m_param(param) {}

void Ease::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void Ease::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void Ease::update(float t) {
    // Once stop has cleared the target, a late update no longer reaches the inner action.
    if (m_target) m_inner->update(easeValue(m_curve, t, m_param));
}

Ease* Ease::clone() const { return create(m_inner->clone(), m_curve, m_param); }

// Mirroring stays within a curve family, so m_param keeps its meaning as a rate or a period.
Ease* Ease::reverse() const { return create(m_inner->reverse(), mirrored(m_curve), m_param); }

}  // namespace engine
