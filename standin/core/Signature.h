#pragma once

#include <map>
#include <string>

namespace standin {

/// Request parameters by name; std::map keeps names in byte order, the order the signature needs.
using Params = std::map<std::string, std::string>;

/// The request signature: MD5 of the sorted "key=value" pairs followed by (MD5 of the sorted "keyvalue" pairs
/// and the signing key). The "sign" entry itself is left out.
class Signature {
public:
    static std::string compute(const Params& params, const std::string& signingKey);
    /// Whether the "sign" entry matches the other entries.
    static bool verify(const Params& params, const std::string& signingKey);
};

}  // namespace standin
