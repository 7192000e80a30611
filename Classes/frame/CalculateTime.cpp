/*
 * Splits a count of seconds into padded fields by division and remainder.
 */
#include "frame/CalculateTime.h"

#include <algorithm>

#include "frame/Lang.h"

namespace {
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
}  // namespace

// 3725 gives "01:02:05" and 360000 gives "100:00:00".
std::string calculateTime(int seconds) {
    seconds = std::max(0, seconds);
    return Lang::format("%02d:%02d:%02d", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                        seconds % kSecondsPerMinute);
}
