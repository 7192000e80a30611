/*
 * Paints dots evenly round a circle from the top, each smaller and more transparent than the one
 * before.
 */
#include "SpinnerPainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace packager {
namespace {

constexpr double kFaintest = 0.15;

}  // namespace

void SpinnerPainter::paint(Canvas& canvas, const RecipeFields& fields) {
    cairo_t* cr = canvas.cr();
    Colour colour = fields.colour("colour", *Colour::parse("gold"));
    int dots = fields.integer("dots", 8, 2, 64);
    double dotShare = fields.number("dotSize", 0.12, 0.01, 0.5);
    double side = std::min(canvas.width(), canvas.height());
    double dot = side * dotShare;
    // Leaves one pixel clear at the edge: for side 64 and share 0.12, dot is 7.68 and ring 23.32,
    // so the first dot reaches 31 of 32.
    double ring = side / 2 - dot - 1;
    for (int i = 0; i < dots; ++i) {
        double angle = -M_PI / 2 + 2 * M_PI * i / dots;
        // kFaintest is approached but not reached: the last of 8 dots has 1 - 0.85 * 7 / 8, about
        // 0.26.
        double fade = 1 - (1 - kFaintest) * i / dots;
        double size = dot * (0.6 + 0.4 * fade);
        cairo_new_path(cr);
        cairo_arc(cr, canvas.width() / 2.0 + ring * std::cos(angle), canvas.height() / 2.0 + ring * std::sin(angle),
                  size, 0, 2 * M_PI);
        canvas.setSource(colour.withAlpha(colour.a * fade));
        cairo_fill(cr);
    }
}

}  // namespace packager
