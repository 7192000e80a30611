#pragma once
/// The MD5 digest that signs game-server requests, written here so that the client depends
/// on no crypto library for it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class CMD5 {
public:
    /// 32 lower-case hex digits of the digest of the text's bytes.
    std::string MD5(const char* text) { return digest(text ? std::string_view(text) : std::string_view()); }
    static std::string digest(std::string_view bytes);

    void MD5Init();
    void MD5Update(const unsigned char* input, std::size_t length);
    /// The 16 bytes of the digest; the context is cleared afterwards.
    std::array<unsigned char, 16> MD5Final();

private:
    void MD5Transform(const unsigned char block[64]);

    std::array<std::uint32_t, 4> m_state{};
    std::uint64_t m_bits = 0;
    std::array<unsigned char, 64> m_buffer{};
};
