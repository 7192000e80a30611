#pragma once
#include <string>

namespace packager {

/// A short content digest (64-bit FNV-1a, in hexadecimal) for stamps: it tells changed inputs from unchanged ones.
class Digest {
public:
    static std::string of(const std::string& bytes);
};

}  // namespace packager
