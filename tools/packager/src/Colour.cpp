/*
 * Turns colour text into channel values and does simple arithmetic on colours. Text with a leading
 * '#' is read as hexadecimal, "quality" plus one digit goes to the quality table, and the rest is
 * looked up in the palette, whose entries are hexadecimal too. parse() and quality() call each
 * other, which ends because the quality table holds only plain palette names.
 */
#include "Colour.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

namespace packager {
namespace {

constexpr int kQualityCount = 5;
constexpr double kChannelMax = 255.0;

const std::map<std::string, std::string>& palette() {
    static const std::map<std::string, std::string> names = {
        {"lacquer", "#2b1a12"}, {"gold", "#e2b552"},          {"parchment", "#f6ead0"}, {"vermilion", "#b5322a"},
        {"ink", "#3b2314"},     {"jade", "#4f9a5a"},          {"white", "#ffffff"},     {"black", "#000000"},
        {"none", "#00000000"},  {"transparent", "#00000000"}, {"grey", "#9a9a9a"},      {"green", "#4fa64a"},
        {"blue", "#3f7fd0"},    {"purple", "#9246b8"},        {"orange", "#e8862a"},    {"mist", "#c9d6d2"},
    };
    return names;
}

bool parseHex(const std::string& hex, Colour& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    // strtol alone would accept signs and spaces, and would stop quietly at a wrong letter.
    if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    auto channel = [&](size_t at) { return std::strtol(hex.substr(at, 2).c_str(), nullptr, 16) / kChannelMax; };
    // Six digits mean opaque: "e2b552" gives 226/255, 181/255, 82/255 and alpha 1.
    out = {channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : 1.0};
    return true;
}

}  // namespace

std::optional<Colour> Colour::parse(const std::string& text) {
    Colour colour;
    if (!text.empty() && text[0] == '#') {
        if (parseHex(text.substr(1), colour)) return colour;
        return std::nullopt;
    }
    // "quality7" still matches here and gets the fallback colour, while "quality12" is too long
    // and ends as an unknown name.
    if (text.rfind("quality", 0) == 0 && text.size() == 8 && text[7] >= '0' && text[7] <= '9') {
        return quality(text[7] - '0');
    }
    auto named = palette().find(text);
    if (named == palette().end()) return std::nullopt;
    parseHex(named->second.substr(1), colour);
    return colour;
}

Colour Colour::quality(int level) {
    static const std::array<const char*, kQualityCount> rims = {"grey", "green", "blue", "purple", "orange"};
    if (level < 1 || level > kQualityCount) return *parse("#6b5a4e");
    return *parse(rims[level - 1]);
}

Colour Colour::scaled(double factor) const {
    auto clamp = [](double v) { return std::clamp(v, 0.0, 1.0); };
    // Alpha is kept, and a factor above 1 brightens each channel until it reaches 1.
    return {clamp(r * factor), clamp(g * factor), clamp(b * factor), a};
}

Colour Colour::mixed(const Colour& other, double t) const {
    // A t of 0 gives this colour and 1 the other; t is not clamped.
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

}  // namespace packager
