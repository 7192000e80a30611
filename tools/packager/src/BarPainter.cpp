/*
 * Draws either the track or the fill of a bar as a rounded rectangle with a vertical gradient. The
 * track gets a rim and returns early; the fill spans the whole canvas and gets a highlight
 * instead.
 */
#include "BarPainter.h"

#include <cairo.h>

#include "Gradient.h"
#include "Shapes.h"

namespace packager {
namespace {

constexpr double kTrackRim = 1.5;

}  // namespace

void BarPainter::paint(Canvas& canvas, const RecipeFields& fields) {
    cairo_t* cr = canvas.cr();
    double w = canvas.width(), h = canvas.height();
    bool track = fields.choice("part", {"fill", "track"}) == "track";
    double radius = fields.number("radius", h / 2.0, 0, 1024);
    if (track) {
        std::vector<Colour> fill = fields.colours("fill", {*Colour::parse("#120a06"), *Colour::parse("#2b1a12")});
        Colour rim = fields.colour("rim", *Colour::parse("#8a6a3a"));
        double rimWidth = fields.number("rimWidth", kTrackRim, 0, 16);
        // A stroke is centred on its path, so the path is set in by half the rim to keep the rim
        // on the canvas: 0.75 for a rim of 1.5.
        Shapes::roundedRect(cr, rimWidth / 2, rimWidth / 2, w - rimWidth, h - rimWidth, radius);
        Gradient::vertical(cr, fill, 0, h);
        cairo_fill_preserve(cr);
        canvas.setSource(rim);
        cairo_set_line_width(cr, rimWidth);
        if (rimWidth > 0) cairo_stroke(cr);
        // With a rim of zero no stroke uses up the path kept by the fill, so it is cleared here.
        cairo_new_path(cr);
        return;
    }
    std::vector<Colour> fill = fields.colours("fill", {*Colour::parse("#9be07a"), *Colour::parse("#3f8f3a")});
    Shapes::roundedRect(cr, 0, 0, w, h, radius);
    Gradient::vertical(cr, fill, 0, h);
    cairo_fill(cr);
    // A highlight along the upper third makes the fill read as a tube.
    Shapes::roundedRect(cr, h * 0.25, h * 0.14, w - h * 0.5, h * 0.28, h * 0.14);
    canvas.setSource(Colour{1, 1, 1, 0.35});
    cairo_fill(cr);
}

}  // namespace packager
