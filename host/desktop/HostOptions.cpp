#include "HostOptions.h"

#include <json/json.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
constexpr int kUsageError = 2;
constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;
constexpr std::size_t kMaxIdLength = 64;
constexpr std::size_t kMaxPageDigits = 9;
/// The source tree's settings, so that the program finds them from any working folder.
constexpr const char* kDefaultSettings = PELNO_DEFAULT_SETTINGS;

HostOptionsResult failure(std::string line) { return {std::nullopt, kUsageError, "pelno: " + std::move(line)}; }
}  // namespace

std::string HostOptionsParser::usage() {
    return "usage: pelno [--settings FILE] [--data-dir DIR] [--package DIR] [--account NAME] [--size WxH] [--page ID]\n"
           "  --settings FILE  settings (JSON); default config/development.json of the source tree\n"
           "  --data-dir DIR   where saved data goes; default the XDG data folder (pelno)\n"
           "  --package DIR    the application package; default the working folder\n"
           "  --account NAME   the account to log in as; default new\n"
           "  --size WxH       window size in screen points; default 480x800 fitted to the screen\n"
           "  --page ID        open this page once logged in\n"
           "  --help           this text\n";
}

std::string HostOptionsParser::defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return (std::filesystem::path(xdg) / "pelno").string();
    const char* home = std::getenv("HOME");
    return (std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "pelno").string();
}

bool HostOptionsParser::parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size() || text.size() > 11) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != x && (text[i] < '0' || text[i] > '9')) return false;
    w = std::stoi(text.substr(0, x));
    h = std::stoi(text.substr(x + 1));
    return w >= kMinSide && h >= kMinSide && w <= kMaxSide && h <= kMaxSide;
}

bool HostOptionsParser::isPlainId(const std::string& text) {
    if (text.empty() || text.size() > kMaxIdLength) return false;
    for (unsigned char c : text)
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    return true;
}

std::string HostOptionsParser::checkSettings(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read the settings file " + file;
    std::stringstream text;
    text << in.rdbuf();
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = 64;
    Json::Value root;
    std::string errors;
    const std::string body = text.str();
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    bool ok = false;
    try {
        ok = reader->parse(body.data(), body.data() + body.size(), &root, &errors);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok || !root.isObject()) return "the settings file " + file + " is not a JSON object";
    return {};
}

HostOptionsResult HostOptionsParser::parse(const std::vector<std::string>& args) {
    HostOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") return {std::nullopt, 0, usage()};
        const bool takesValue = a == "--settings" || a == "--data-dir" || a == "--package" || a == "--account" ||
                                a == "--size" || a == "--page";
        if (!takesValue) return failure("unknown option " + a + " (see --help)");
        if (i + 1 >= args.size()) return failure(a + " needs a value");
        const std::string& v = args[++i];
        if (a == "--settings") {
            o.settingsFile = v;
        } else if (a == "--data-dir") {
            if (v.empty()) return failure("--data-dir needs a folder");
            o.dataDir = v;
        } else if (a == "--package") {
            if (!std::filesystem::is_directory(v)) return failure("no package folder " + v);
            o.packageDir = v;
        } else if (a == "--account") {
            if (!isPlainId(v)) return failure("--account takes letters, digits, '_' and '-' only");
            o.account = v;
        } else if (a == "--size") {
            if (!parseSize(v, o.width, o.height))
                return failure("--size takes WxH, each side 64 to 16384, e.g. 480x800");
        } else {
            if (v.empty() || v.size() > kMaxPageDigits || v.find_first_not_of("0123456789") != std::string::npos)
                return failure("--page takes a page number");
            o.page = v;
        }
    }
    // The settings name the servers: a file that cannot be read is said now, not met as a game that stalls.
    if (o.settingsFile.empty()) o.settingsFile = kDefaultSettings;
    if (auto problem = checkSettings(o.settingsFile); !problem.empty()) return failure(problem + " (see --settings)");
    std::error_code absoluteError;
    if (auto absolute = std::filesystem::absolute(o.settingsFile, absoluteError); !absoluteError)
        o.settingsFile = absolute.string();
    if (o.dataDir.empty()) o.dataDir = defaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(o.dataDir, ec);
    if (ec || !std::filesystem::is_directory(o.dataDir)) return failure("cannot use the data folder " + o.dataDir);
    return {o, 0, {}};
}
