/*
 * Reads the command line from left to right into a BuildOptions and stops at the first mistake or
 * request for help. Defaults stay where an option is not given, and a repeated option keeps its
 * last value.
 */
#include "BuildOptions.h"

namespace packager {

std::optional<BuildOptions> BuildOptions::parse(int argc, const char* const* argv, std::string& error) {
    BuildOptions options;
    error.clear();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return std::nullopt;
        if (arg == "--quiet") {
            options.quiet = true;
            continue;
        }
        bool takesValue = arg == "--recipes" || arg == "--source" || arg == "--out";
        if (!takesValue) {
            error = "unknown option '" + arg + "' (see --help)";
            return std::nullopt;
        }
        if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
            error = "option " + arg + " needs a folder";
            return std::nullopt;
        }
        // Moving i past the value keeps the loop from reading the folder as an option.
        std::filesystem::path value = argv[++i];
        if (arg == "--recipes")
            options.recipes = value;
        else if (arg == "--source")
            options.source = value;
        else
            options.out = value;
    }
    // Only after the loop is it known that --out was not given, since options may come in any
    // order.
    if (options.out.empty()) {
        error = "--out DIR is required (see --help)";
        return std::nullopt;
    }
    return options;
}

}  // namespace packager
