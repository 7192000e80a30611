/*
 * Folds each byte into a 64-bit hash, XOR first and then multiply.
 */
#include "Digest.h"

#include <cstdint>

namespace packager {

std::string Digest::of(const std::string& bytes) {
    constexpr uint64_t kOffset = 0xcbf29ce484222325ull;
    constexpr uint64_t kPrime = 0x100000001b3ull;
    uint64_t hash = kOffset;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= kPrime;
    }
    static const char* digits = "0123456789abcdef";
    std::string hex(16, '0');
    // Filled from the last digit backwards, so leading zeros stay and the length is always 16.
    for (int i = 15; i >= 0; --i, hash >>= 4) hex[static_cast<size_t>(i)] = digits[hash & 0xf];
    return hex;
}

}  // namespace packager
