#pragma once
/// The clocks and the random source of the game. Both can be set, so tests step frames and
/// fix the wall clock and the dice instead of sleeping.

#include <cstdint>
#include <ctime>
#include <random>

namespace engine {

class Clock {
public:
    /// Seconds since the epoch, as the game reads it.
    static double now();
    static std::time_t nowSeconds() { return static_cast<std::time_t>(now()); }
    /// Fixes the wall clock at t (tests); advance moves a fixed clock on.
    static void setFixed(double t);
    static void advance(double seconds);
    static void useSystem();
    [[nodiscard]] static bool isFixed();
    /// Local broken-down time of now().
    static std::tm localTime();
    /// Monotonic seconds for frame pacing.
    static double monotonic();
};

class Random {
public:
    static void seed(std::uint32_t s);
    /// Uniform in [lo, hi].
    static int between(int lo, int hi);
    /// Uniform in [0, 1).
    static float unit();
    static std::mt19937& engine();
};

}  // namespace engine
