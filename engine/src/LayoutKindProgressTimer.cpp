/*
 * Registers a bar that is made without a picture and gets one from its `file` key, along with the
 * setters that decide how it fills.
 */
#include "LayoutKinds.h"
#include "engine/ProgressTimer.h"

namespace engine {

namespace {
constexpr float kFullPercent = 100;
}  // namespace

/// ProgressTimer: a bar over a picture (`file`), how full it is, where it grows from and along
/// which axes.
void addProgressTimerKinds(LayoutKinds& k) {
    k.kind("ProgressTimer", [] { return static_cast<Node*>(ProgressTimer::create(nullptr)); });
    k.property<ProgressTimer>("file", "a picture name", [](ProgressTimer& p, const LayoutValue& v) {
        if (!v.isString()) return false;
        p.setSprite(Sprite::create(v.asString()));
        return true;
    });
    k.property<ProgressTimer>("percentage", "0 to 100", [](ProgressTimer& p, const LayoutValue& v) {
        const auto n = v.number();
        // Both ends are allowed, so 0 and 100 pass; 100.5 and -1 are refused rather than clamped,
        // and the bar keeps the percentage it had. The test for a missing number comes first
        // because the others dereference it.
        if (!n || *n < 0 || *n > kFullPercent) return false;
        p.setPercentage(static_cast<float>(*n));
        return true;
    });
    k.property<ProgressTimer>("midpoint", "[x, y], 0 to 1", [](ProgressTimer& p, const LayoutValue& v) {
        auto m = v.toVec2();
        if (m) p.setMidpoint(*m);
        return m.has_value();
    });
    k.property<ProgressTimer>("barChangeRate", "[x, y], 0 to 1", [](ProgressTimer& p, const LayoutValue& v) {
        auto r = v.toVec2();
        if (r) p.setBarChangeRate(*r);
        return r.has_value();
    });
}

}  // namespace engine
