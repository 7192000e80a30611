#include "GlowPainter.h"

#include <cairo.h>

#include <algorithm>

#include "Gradient.h"
#include "Shapes.h"

namespace packager {
namespace {

constexpr int kSparklePoints = 4;
constexpr double kSparkleWaist = 0.16;

}  // namespace

void GlowPainter::paint(Canvas& canvas, const RecipeFields& fields) {
    cairo_t* cr = canvas.cr();
    std::string shape = fields.choice("shape", {"dot", "ring", "sparkle"});
    Colour colour = fields.colour("colour", *Colour::parse("white"));
    double softness = fields.number("softness", 0.6, 0, 1);
    double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    double radius = std::min(canvas.width(), canvas.height()) / 2.0;
    Colour clear = colour.withAlpha(0);
    if (shape == "ring") {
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
