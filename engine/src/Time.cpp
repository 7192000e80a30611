/*
 * Supplies wall time, monotonic time and one shared random generator. Wall time can be fixed and
 * stepped by hand, while monotonic() keeps running regardless.
 */
#include "engine/Time.h"

#include <chrono>

namespace engine {

namespace {
bool g_fixed = false;
double g_fixedTime = 0;
std::mt19937 g_random{std::random_device{}()};
}  // namespace

double Clock::now() {
    if (g_fixed) return g_fixedTime;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void Clock::setFixed(double t) {
    g_fixed = true;
    g_fixedTime = t;
}

void Clock::advance(double seconds) {
    // Does nothing while the system clock is in use, so callers need not check first.
    if (g_fixed) g_fixedTime += seconds;
}

void Clock::useSystem() { g_fixed = false; }

bool Clock::isFixed() { return g_fixed; }

std::tm Clock::localTime() {
    std::time_t t = nowSeconds();
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

double Clock::monotonic() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Random::seed(std::uint32_t s) { g_random.seed(s); }

int Random::between(int lo, int hi) {
    // Bounds may come in either order and both are included: between(6, 1) yields 1 to 6.
    if (hi < lo) std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(g_random);
}

float Random::unit() { return std::uniform_real_distribution<float>(0.f, 1.f)(g_random); }

std::mt19937& Random::engine() { return g_random; }

}  // namespace engine
