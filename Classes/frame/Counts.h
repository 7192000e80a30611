#pragma once
/// A count the game keeps (souls, power, things in the bag) moved by a change a reply names. Whatever the
/// server says, the count stays within what it can hold: a change out of all measure stops it at its
/// largest or smallest instead of wrapping it round.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Counts {

[[nodiscard]] inline int held(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

[[nodiscard]] inline int moved(int count, int change) { return held(std::int64_t{count} + change); }

}  // namespace Counts
