#pragma once

#include <optional>
#include <string>

namespace standin {

/// The command line of pelno-standin.
struct Options {
    std::string settingsFile;
    std::string dataDir;
    std::optional<int> port;
    bool testHooks = false;
    bool help = false;

    /// Parses argv; on a bad option returns none and puts one line of explanation into error.
    static std::optional<Options> parse(int argc, char** argv, std::string& error);
    static std::string usage();
};

}  // namespace standin
