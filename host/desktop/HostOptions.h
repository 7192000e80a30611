#pragma once
/// The command line of the desktop host, read and checked before anything opens.

#include <optional>
#include <string>
#include <vector>

struct HostOptions {
    std::string settingsFile;
    std::string dataDir;
    std::string packageDir;
    std::string account = "new";
    std::string page;
    int width = 0;  // 0: fit the screen
    int height = 0;
};

/// The outcome of reading the command line: options to run with, or an exit with a message.
struct HostOptionsResult {
    std::optional<HostOptions> options;
    int exitCode = 0;
    std::string message;  // the help text, or one line saying what is wrong
};

class HostOptionsParser {
public:
    /// args without the program name.
    static HostOptionsResult parse(const std::vector<std::string>& args);
    static std::string usage();
    /// $XDG_DATA_HOME/pelno, or ~/.local/share/pelno.
    static std::string defaultDataDir();

private:
    static std::string checkSettings(const std::string& file);
    static bool parseSize(const std::string& text, int& w, int& h);
    static bool isPlainId(const std::string& text);
};
