/*
 * Computes an MD5 digest over input that may arrive in pieces. MD5Update collects bytes in a
 * 64-byte buffer and hands each full block to MD5Transform, which mixes it into the four state
 * words. MD5Final pads the message, appends its length and reads the digest out of the state.
 * MD5Init must run before the first update, because a new object's state is all zero.
 */
#include "frame/CMD5.h"

#include <cstring>

namespace {
constexpr std::array<std::uint32_t, 64> kSine = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// Four rotations for each round of 16 steps, used in turn: step 17 is in the second round at
// position 1 and rotates by 9.
constexpr std::array<int, 16> kShift = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

// Needs n from 1 to 31, since a shift by 32 is undefined; the table stays within 4 to 23.
std::uint32_t rotl(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }
}  // namespace

void CMD5::MD5Init() {
    m_state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    m_bits = 0;
    m_buffer.fill(0);
}

void CMD5::MD5Transform(const unsigned char block[64]) {
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i) {
        // Assembled low byte first whatever the machine's byte order: bytes 01 02 03 04 become
        // 0x04030201.
        x[i] = static_cast<std::uint32_t>(block[i * 4]) | (static_cast<std::uint32_t>(block[i * 4 + 1]) << 8) |
               (static_cast<std::uint32_t>(block[i * 4 + 2]) << 16) |
               (static_cast<std::uint32_t>(block[i * 4 + 3]) << 24);
    }
    auto [a, b, c, d] = m_state;
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f = 0;
        int g = 0;
        switch (i / 16) {
            case 0:
                f = (b & c) | (~b & d);
                g = i;
                break;
            case 1:
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
                break;
            case 2:
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
                break;
            default:
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
                break;
        }
        // Unsigned arithmetic wraps modulo 2^32, as the algorithm requires.
        std::uint32_t next = b + rotl(a + f + kSine[i] + x[g], kShift[(i / 16) * 4 + i % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}

void CMD5::MD5Update(const unsigned char* input, std::size_t length) {
    // The fill level is derived from the bit count, so it must be read before the count grows.
    std::size_t used = (m_bits / 8) % 64;
    m_bits += static_cast<std::uint64_t>(length) * 8;
    std::size_t i = 0;
    if (used + length >= 64) {
        // With 60 bytes held and 10 arriving, 4 complete the block and the other 6 start the next
        // one.
        std::size_t fill = 64 - used;
        std::memcpy(m_buffer.data() + used, input, fill);
        MD5Transform(m_buffer.data());
        for (i = fill; i + 64 <= length; i += 64) MD5Transform(input + i);
        used = 0;
    }
    // Empty input is skipped here, so a null pointer with length 0 is never read.
    if (i < length) std::memcpy(m_buffer.data() + used, input + i, length - i);
}

std::array<unsigned char, 16> CMD5::MD5Final() {
    unsigned char length[8];
    // Saved before padding, because MD5Update counts the padding bytes as well.
    for (int i = 0; i < 8; ++i) length[i] = static_cast<unsigned char>(m_bits >> (8 * i));
    static const unsigned char kPadding[64] = {0x80};
    std::size_t used = (m_bits / 8) % 64;
    // Padding ends 8 bytes short of a block: 3 bytes used take 53 more, while 60 used take 60 and
    // run into a second block.
    MD5Update(kPadding, used < 56 ? 56 - used : 120 - used);
    MD5Update(length, 8);
    std::array<unsigned char, 16> out{};
    for (int i = 0; i < 16; ++i) out[i] = static_cast<unsigned char>(m_state[i / 4] >> (8 * (i % 4)));
    MD5Init();
    return out;
}

std::string CMD5::digest(std::string_view bytes) {
    CMD5 md5;
    md5.MD5Init();
    md5.MD5Update(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char byte : md5.MD5Final()) {
        out.push_back(kHex[byte >> 4]);
        out.push_back(kHex[byte & 15]);
    }
    return out;
}
