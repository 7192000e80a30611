#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace packager {

/// What the builder is asked to do, read from its command line.
struct BuildOptions {
    std::filesystem::path recipes = "package/art";
    std::filesystem::path source = "package";
    std::filesystem::path out;
    bool quiet = false;

    static constexpr const char* kUsage =
        "usage: pelno-package [--recipes DIR] [--source DIR] --out DIR [--quiet]\n"
        "  --recipes DIR  recipe files (*.json) and artists' files (files/); default package/art\n"
        "  --source DIR   package sources with ccb/, CONF/ and lang/; default package\n"
        "  --out DIR      the package folder to build or bring up to date\n"
        "  --quiet        print nothing but errors\n";

    /// The options, or nothing with `error` set to one line (empty error: help was asked for).
    static std::optional<BuildOptions> parse(int argc, const char* const* argv, std::string& error);
};

}  // namespace packager
