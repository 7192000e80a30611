#pragma once
#include <optional>
#include <string>

namespace packager {

/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    /// "#rrggbb", "#rrggbbaa" or a palette name ("gold", "lacquer", "quality3", ...); nothing when unknown.
    static std::optional<Colour> parse(const std::string& text);
    /// The rim colour of a quality from 1 (grey) to 5 (orange); 0 and others give the empty-head grey.
    static Colour quality(int level);

    Colour scaled(double factor) const;
    Colour mixed(const Colour& other, double t) const;
    Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    bool transparent() const { return a <= 0; }
};

}  // namespace packager
