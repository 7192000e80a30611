/*
 * Signs request parameters and checks a received signature by computing it again.
 */
#include "core/Signature.h"

#include "core/Md5.h"

namespace standin {

namespace {
constexpr const char* kSignKey = "sign";
}

std::string Signature::compute(const Params& params, const std::string& signingKey) {
    std::string joined;
    std::string paired;
    for (const auto& [key, value] : params) {
        if (key == kSignKey) continue;
        joined += key + value;
        paired.append(key).append("=").append(value);
    }
    // For a=1 and b=2 the hashed text is "a=1b=2", the MD5 of "a1b2", then the key, with no
    // separators between them.
    return md5Hex(paired + md5Hex(joined) + signingKey);
}

bool Signature::verify(const Params& params, const std::string& signingKey) {
    const auto sign = params.find(kSignKey);
    return sign != params.end() && sign->second == compute(params, signingKey);
}

}  // namespace standin
