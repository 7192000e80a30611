#include "GlowPainter.h"

#include <cairo.h>

#include <algorithm>

#include "Gradient.h"
#include "Shapes.h"

namespace packager {
namespace {

constexpr int kSparklePoints = 4;
constexpr double kSparkleWaist = 0.16;
/// A hole's share of the radius left clear, and where its ring is brightest.
constexpr double kHoleClear = 0.62;
constexpr double kHoleRing = 0.86;

}  // namespace

void GlowPainter::paint(Canvas& canvas, const RecipeFields& fields) {
    cairo_t* cr = canvas.cr();
    std::string shape = fields.choice("shape", {"dot", "ring", "sparkle", "hole"});
    Colour colour = fields.colour("colour", *Colour::parse("white"));
    double softness = fields.number("softness", 0.6, 0, 1);
    double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    double radius = std::min(canvas.width(), canvas.height()) / 2.0;
    Colour clear = colour.withAlpha(0);
    if (shape == "hole") {
        // A spotlight's cut-out: clear in the middle, a soft ring of the colour, and the ground
        // colour from the edge outwards, so that the corners match the darkness laid round it.
        Colour ground = fields.colour("ground", clear);
        cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
        const struct {
            double at;
            Colour c;
        } stops[] = {{0, clear},
                     {kHoleClear, clear},
                     {kHoleRing - 0.1, colour.withAlpha(colour.a * 0.35)},
                     {kHoleRing, colour.withAlpha(colour.a * 0.8)},
                     {1, ground}};
        for (const auto& stop : stops)
            cairo_pattern_add_color_stop_rgba(pattern, stop.at, stop.c.r, stop.c.g, stop.c.b, stop.c.a);
        cairo_set_source(cr, pattern);
        cairo_pattern_destroy(pattern);
    } else if (shape == "ring") {
        // Evenly spaced stops put the brightest circle at three quarters of the radius.
        Gradient::radial(cr, {clear, clear, colour.withAlpha(colour.a * 0.2), colour, clear}, cx, cy, radius);
    } else {
        Colour middle = colour.withAlpha(colour.a * (1 - softness * 0.6));
        Gradient::radial(cr, {colour, middle, clear}, cx, cy, radius);
    }
    if (shape == "sparkle") {
        Shapes::star(cr, cx, cy, radius, radius * kSparkleWaist, kSparklePoints);
        cairo_fill(cr);
        Gradient::radial(cr, {colour, clear}, cx, cy, radius * 0.45);
    }
    cairo_paint(cr);
}

}  // namespace packager
