// pelno-gallery: every page and popup of the page table as a picture at each example window size.
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Gallery.h"
#include "OffscreenGame.h"

namespace {

constexpr const char* kUsage =
    "usage: pelno-gallery --package DIR --out DIR [id...]\n"
    "  writes OUT/<width>x<height>/<id>.png for every identifier given, or every row of the page table\n";

struct Options {
    std::string package;
    std::string out;
    std::vector<int> ids;
};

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

/// Pictures of every identifier at one window size; the number that could not be drawn.
int drawAll(const Options& o, Gallery::WindowSize size, const std::vector<int>& ids) {
    OffscreenGame::Options game_options;
    game_options.width = size.width;
    game_options.height = size.height;
    game_options.packageDir = o.package;
    OffscreenGame game(game_options);
    if (!game.start()) return static_cast<int>(ids.size());
    game.settle(Gallery::kSettleFrames, Gallery::kMaxSettleFrames);
    int failed = 0;
    for (int id : ids) {
        const std::string file = Gallery::shotFile(o.out, size, id);
        const bool drawn = Gallery::open(game, id, [&](int, engine::Node*) {
            if (!game.screenshot(file)) std::cerr << "pelno-gallery: cannot write " << file << "\n";
        });
        if (!drawn) {
            std::cerr << "pelno-gallery: " << id << " has no page\n";
            ++failed;
        }
    }
    return failed;
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = parse(argc, argv, exitCode);
    if (!options) return exitCode;
    const std::vector<int> ids = options->ids.empty() ? Gallery::allIds() : options->ids;
    int failed = 0;
    for (Gallery::WindowSize size : Gallery::kSizes) failed += drawAll(*options, size, ids);
    std::cout << "pelno-gallery: " << ids.size() << " screens at " << std::size(Gallery::kSizes) << " sizes in "
              << options->out << (failed ? ", some missing" : "") << "\n";
    return failed ? 1 : 0;
}
