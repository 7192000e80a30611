#pragma once
#include <string>

namespace packager {

/// One file of the package as the builder made it: its path inside the package and its bytes.
struct OutputFile {
    std::string path;
    std::string bytes;
};

}  // namespace packager
