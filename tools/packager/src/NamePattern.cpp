/*
 * Fills printf-like patterns from JSON values, knowing only %d and %s, with an optional zero flag
 * and width, and %% for a percent sign. places() counts the conversions and fill() replaces them
 * in order, both relying on readPlace() to recognise one. fill() gives nothing instead of a
 * partial result when a conversion is unknown, a value does not suit it or the counts differ.
 */
#include "NamePattern.h"

#include <algorithm>
#include <cctype>

namespace packager {
namespace {

constexpr int kWidestPlace = 9;

struct Place {
    size_t end = 0;  ///< index just past the conversion letter
    bool zero = false;
    int width = 0;
    char letter = 0;
};

/// Reads the conversion starting at `at` (just past '%'); letter 0 when it is not one we fill.
Place readPlace(const std::string& pattern, size_t at) {
    Place place;
    size_t i = at;
    // Only a leading 0 is the flag: "%04d" means zero padding and width 4.
    if (i < pattern.size() && pattern[i] == '0') {
        place.zero = true;
        ++i;
    }
    // The cast is needed because isdigit is undefined for negative values, which UTF-8 bytes can
    // be as plain char.
    while (i < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[i]))) {
        place.width = place.width * 10 + (pattern[i] - '0');
        // Checked after each digit, so a long number cannot overflow; "%12d" comes back with
        // letter 0.
        if (place.width > kWidestPlace) return {};
        ++i;
    }
    if (i < pattern.size() && (pattern[i] == 'd' || pattern[i] == 's')) {
        place.letter = pattern[i];
        place.end = i + 1;
    }
    return place;
}

std::optional<std::string> render(const Place& place, const Json::Value& value) {
    std::string text;
    if (place.letter == 'd') {
        if (!value.isInt()) return std::nullopt;
        // The wider type allows the smallest int to be negated.
        long long number = value.asInt();
        // As printf does: zeros go between the sign and the digits, spaces before the sign.
        std::string digits = std::to_string(number < 0 ? -number : number);
        std::string sign = number < 0 ? "-" : "";
        size_t width = static_cast<size_t>(place.width);
        // With -7, "%04d" gets two zeros and gives "-007", while "%4d" gets two spaces in front of
        // "-7".
        if (place.zero && sign.size() + digits.size() < width)
            digits.insert(0, width - sign.size() - digits.size(), '0');
        text = sign + digits;
        if (text.size() < width) text.insert(0, width - text.size(), ' ');
        return text;
    }
    if (value.isString())
        text = value.asString();
    else if (value.isInt())
        text = std::to_string(value.asInt());
    else
        return std::nullopt;
    // Such text could lead into another folder when the result is used as a path.
    if (text.find('/') != std::string::npos || text.find("..") != std::string::npos) return std::nullopt;
    return text;
}

}  // namespace

int NamePattern::places(const std::string& pattern) {
    int count = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') continue;
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            // Skips the second percent sign, so the "d" in "%%d" stays plain text.
            ++i;
            continue;
        }
        Place place = readPlace(pattern, i + 1);
        if (place.letter) ++count;
    }
    return count;
}

std::optional<std::string> NamePattern::fill(const std::string& pattern, const std::vector<Json::Value>& values) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            out += pattern[i];
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        Place place = readPlace(pattern, i + 1);
        if (!place.letter || next >= values.size()) return std::nullopt;
        auto text = render(place, values[next++]);
        if (!text) return std::nullopt;
        out += *text;
        // The loop's own step then lands just past the conversion letter.
        i = place.end - 1;
    }
    // Values left over are a mismatch too: "%d" with two values gives nothing.
    if (next != values.size()) return std::nullopt;
    return out;
}

}  // namespace packager
