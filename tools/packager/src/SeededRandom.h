#pragma once
#include <cstdint>

namespace packager {

/// A small random generator of our own, so that the same seed draws the same hills and noise on every machine.
class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed) : m_state(seed * 0x9e3779b97f4a7c15ull + 0x2545f4914f6cdd1dull) {}

    uint64_t next() {
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        return m_state * 0x2545f4914f6cdd1dull;
    }
    /// From 0 (included) to 1 (excluded).
    double unit() { return static_cast<double>(next() >> 11) / static_cast<double>(1ull << 53); }
    double between(double low, double high) { return low + (high - low) * unit(); }

private:
    uint64_t m_state;
};

}  // namespace packager
