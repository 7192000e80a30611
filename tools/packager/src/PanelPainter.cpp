/*
 * Draws a panel from its recipe fields: a gradient fill, a rim shaded from light to dark, and a
 * thin inner line if one is asked for. Fill and rim use the same path, and the inner line repeats
 * the shape further in.
 */
#include "PanelPainter.h"

#include <cairo.h>

#include "Gradient.h"
#include "Shapes.h"

namespace packager {
namespace {

constexpr double kRimWidth = 3;
constexpr double kRadius = 12;
constexpr double kInnerGap = 3;
constexpr double kInnerWidth = 1;

void outline(const Canvas& canvas, const std::string& shape, double inset, double radius) {
    double w = canvas.width() - 2 * inset, h = canvas.height() - 2 * inset;
    if (shape == "circle")
        Shapes::ellipse(canvas.cr(), inset, inset, w, h);
    else
        Shapes::roundedRect(canvas.cr(), inset, inset, w, h, radius - inset / 2);
}

}  // namespace

void PanelPainter::paint(Canvas& canvas, const RecipeFields& fields) {
    cairo_t* cr = canvas.cr();
    std::string shape = fields.choice("shape", {"rounded", "circle"});
    std::vector<Colour> fill = fields.colours("fill", {*Colour::parse("parchment")});
    Colour rim = fields.colour("rim", *Colour::parse("gold"));
    double rimWidth = fields.number("rimWidth", kRimWidth, 0, 64);
    double radius = fields.number("radius", kRadius, 0, 2048);
    Colour inner = fields.colour("inner", *Colour::parse("none"));
    double innerGap = fields.number("innerGap", kInnerGap, 0, 64);

    // A stroke lies half on each side of its path, so this inset puts the outer edge of the rim on
    // the canvas edge.
    outline(canvas, shape, rimWidth / 2, radius);
    Gradient::vertical(cr, fill, 0, canvas.height());
    cairo_fill_preserve(cr);
    if (rimWidth > 0 && !rim.transparent()) {
        Gradient::vertical(cr, {rim.scaled(1.12), rim, rim.scaled(0.8)}, 0, canvas.height());
        cairo_set_line_width(cr, rimWidth);
        cairo_stroke(cr);
    }
    // When the rim is skipped, the path kept by cairo_fill_preserve() is still there and must not
    // join the inner stroke.
    cairo_new_path(cr);
    if (!inner.transparent()) {
        outline(canvas, shape, rimWidth + innerGap, radius);
        canvas.setSource(inner);
        cairo_set_line_width(cr, kInnerWidth);
        cairo_stroke(cr);
    }
}

}  // namespace packager
