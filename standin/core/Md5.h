#pragma once

#include <string>

namespace standin {

/// MD5 digest as 32 lower-case hexadecimal digits.
std::string md5Hex(const std::string& data);

}  // namespace standin
