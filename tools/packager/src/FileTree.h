#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace packager {

/// Small file helpers: the regular files under a folder in a fixed order, and whole-file reads.
class FileTree {
public:
    /// Paths relative to `folder`, with '/' separators, sorted; none when the folder is missing.
    static std::vector<std::string> files(const std::filesystem::path& folder);
    static std::string read(const std::filesystem::path& path);
};

}  // namespace packager
