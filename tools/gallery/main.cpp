// pelno-gallery: every page and popup of the page table as a picture at each example window size.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Gallery.h"
#include "OffscreenGame.h"
#include "StandInProcess.h"

namespace {

constexpr int kSomeMissing = 1;

constexpr const char* kUsage =
    "usage: pelno-gallery --package DIR --out DIR [id...]\n"
    "  writes OUT/<width>x<height>/<id>.png for every identifier given, or every row of the page table\n";

struct Options {
    std::string package;
    std::string out;
    std::vector<int> ids;
};

// Accepts a number only when it fills the whole text: "793" gives 793, while "79x" stops at the x,
// an empty text or a number too large for int gives an error, and "-5" is below 0; those all
// answer nothing.
std::optional<int> plainId(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

/// The options, or an exit code with its message already written.
std::optional<Options> parse(int argc, char** argv, int& exitCode) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option as the last argument has no value; it then falls through to plainId, fails
        // there and is reported as unknown.
        const bool hasValue = i + 1 < argc;
        if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            exitCode = 0;
            return std::nullopt;
        }
        if ((arg == "--package" || arg == "--out") && hasValue) {
            (arg == "--package" ? o.package : o.out) = argv[++i];
        } else if (auto id = plainId(arg)) {
            o.ids.push_back(*id);
        } else {
            std::cerr << "pelno-gallery: unknown option or identifier \"" << arg << "\"\n";
            exitCode = 1;
            return std::nullopt;
        }
    }
    if (o.package.empty() || o.out.empty()) {
        std::cerr << "pelno-gallery: --package and --out are both needed\n";
        exitCode = 1;
        return std::nullopt;
    }
    return o;
}

/// Pictures of every identifier at one window size, after the login road against a stand-in of
/// its own; the number that could not be drawn.
int drawAll(const Options& o, Gallery::WindowSize size, const std::vector<int>& ids) {
    // Declared before the game, so it is destroyed after it and the server outlives the game that
    // talks to it.
    StandInProcess standIn;
    if (!standIn.running()) {
        std::cerr << "pelno-gallery: " << standIn.error() << "\n";
        return static_cast<int>(ids.size());
    }
    OffscreenGame::Options game_options;
    game_options.width = size.width;
    game_options.height = size.height;
    game_options.packageDir = o.package;
    game_options.settingsFile = standIn.settingsFile();
    game_options.dataDir = standIn.gameDataDir();
    game_options.account = Gallery::kAccount;
    OffscreenGame game(game_options);
    if (!game.start()) return static_cast<int>(ids.size());
    const auto wanted = [&](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    // The login road calls this for its own screens too, asked for or not, so the id is checked
    // before a picture is taken.
    const auto shoot = [&](int id, engine::Node*) {
        const std::string file = Gallery::shotFile(o.out, size, id);
        if (wanted(id) && !game.screenshot(file)) std::cerr << "pelno-gallery: cannot write " << file << "\n";
    };
    if (std::string why = Gallery::walkLoginRoad(game, shoot); !why.empty()) {
        std::cerr << "pelno-gallery: at " << size.width << "x" << size.height << ", " << why << "\n";
        return static_cast<int>(ids.size());
    }
    int failed = 0;
    for (int id : ids) {
        // These were already pictured on the way in, if asked for.
        if (Gallery::onRoad(id)) continue;
        if (!Gallery::open(game, id, shoot)) {
            std::cerr << "pelno-gallery: " << id << " has no page\n";
            ++failed;
            continue;
        }
        Gallery::playMoments(game, id, [&](int shown, float seconds, engine::Node*) {
            const std::string file = Gallery::shotFile(o.out, size, shown, seconds);
            if (!game.screenshot(file)) std::cerr << "pelno-gallery: cannot write " << file << "\n";
        });
    }
    return failed;
}

/// Draws one window size in a process of its own, as each test runs in its own: the game's
/// singletons keep what one login left. The number that could not be drawn.
int drawInChild(const Options& o, Gallery::WindowSize size, const std::vector<int>& ids) {
    // Anything still buffered would be copied into the child by fork and could be written twice.
    std::cout.flush();
    std::cerr.flush();
    const pid_t child = ::fork();
    if (child == 0) {
        const int failed = drawAll(o, size, ids);
        // _exit runs no exit handlers or static destructors and flushes no stdio buffers, so the
        // flush comes first. The count is cut to 0 or 1 because an exit status carries only eight
        // bits: 256 failures would read as 0.
        std::cout.flush();
        ::_exit(failed ? kSomeMissing : 0);
    }
    int status = 0;
    // Without a child, or without its status, the whole size counts as missing.
    if (child < 0 || ::waitpid(child, &status, 0) != child) return static_cast<int>(ids.size());
    // A child ended by a signal has no exit code and counts as one failure, like a child that
    // reports some missing; the caller needs only zero or not.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = parse(argc, argv, exitCode);
    if (!options) return exitCode;
    const std::vector<int> ids = options->ids.empty() ? Gallery::allIds() : options->ids;
    int failed = 0;
    // Sizes run one after another, since each call waits for its child; a failed size does not
    // stop the next.
    for (Gallery::WindowSize size : Gallery::kSizes) failed += drawInChild(*options, size, ids);
    std::cout << "pelno-gallery: " << ids.size() << " screens at " << std::size(Gallery::kSizes) << " sizes in "
              << options->out << (failed ? ", some missing" : "") << "\n";
    return failed ? 1 : 0;
}
