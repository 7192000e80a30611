#pragma once
/// The one way a unit turns a value and its maximum into a bar's percentage: in wide arithmetic,
/// so that a large experience or power cannot overflow, 0 when the maximum is below 1, and kept
/// within 0 to 100.

#include <algorithm>
#include <cstdint>

namespace UnitPercent {

[[nodiscard]] constexpr float of(std::int64_t value, std::int64_t max) {
    if (max < 1) return 0.f;
    const std::int64_t clamped = std::clamp<std::int64_t>(value, 0, max);
    return static_cast<float>(static_cast<double>(clamped) * 100.0 / static_cast<double>(max));
}

}  // namespace UnitPercent
