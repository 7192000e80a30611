/*
 * Turns the command line into an Options value. parse fills in the defaults, then goes through the
 * arguments once from left to right, so a repeated option keeps its last value. The first bad
 * argument ends the parse with a message in error, which is left untouched on success.
 */
#include "core/Options.h"

#include <cstdlib>

namespace standin {

namespace {

constexpr int kHighestPort = 65535;

// An empty XDG_DATA_HOME counts as unset. Without HOME the folder is relative to the working
// directory.
std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0') return std::string(xdg) + "/pelno/standin";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/pelno/standin";
}

std::optional<int> parsePort(const std::string& text) {
    // Five digits at most keep std::stoi from overflowing, and signs or spaces are refused.
    // "99999" gets past this test and fails the range check below.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const int port = std::stoi(text);
    if (port > kHighestPort) return std::nullopt;
    return port;
}

}  // namespace

std::string Options::usage() {
    return "usage: pelno-standin [--settings FILE] [--data-dir DIR] [--port N] [--test-hooks]\n"
           "  --settings FILE  the shared settings (default: config/development.json of the source tree)\n"
           "  --data-dir DIR   where accounts are kept (default: $XDG_DATA_HOME/pelno/standin)\n"
           "  --port N         port on 127.0.0.1 (default: the port of gameServer; 0 picks a free one)\n"
           "  --test-hooks     enable the test hooks under /_test/\n";
}

std::optional<Options> Options::parse(int argc, char** argv, std::string& error) {
    Options options;
    options.settingsFile = PELNO_DEFAULT_SETTINGS;
    options.dataDir = defaultDataDir();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a bad option after --help still gives an error.
            options.help = true;
        } else if (arg == "--test-hooks") {
            options.testHooks = true;
        } else if (arg == "--settings" || arg == "--data-dir" || arg == "--port") {
            if (!hasValue) {
                error = "option " + arg + " needs a value";
                return std::nullopt;
            }
            // The next argument is taken whatever it looks like: "--settings --port" names a file
            // called "--port".
            const std::string value = argv[++i];
            if (arg == "--settings") {
                options.settingsFile = value;
            } else if (arg == "--data-dir") {
                options.dataDir = value;
            } else if (auto port = parsePort(value)) {
                options.port = *port;
            } else {
                error = "option --port needs a number from 0 to 65535, not \"" + value + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown option \"" + arg + "\" (see --help)";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace standin
