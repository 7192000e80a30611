/*
 * Draws an icon in layers from back to front: an optional frame, then one figure, then an optional
 * caption. paint() reads the recipe, derives the figure's side from the canvas and the room a
 * caption leaves, and hands over to the helper for the chosen figure. The helpers share one Cairo
 * context, so each has to leave it without a pending path or clip that would affect the next
 * layer.
 */
#include "IconPainter.h"

#include <cairo.h>

#include <algorithm>

#include "Gradient.h"
#include "Shapes.h"
#include "TextPainter.h"

namespace packager {
namespace {

constexpr double kGlyphShare = 0.72;
constexpr double kFramedGlyphShare = 0.6;
constexpr double kRimWidth = 2.5;
constexpr double kStarInner = 0.42;
constexpr int kStarPoints = 5;

// Only adds the outline to the current path; the caller fills and strokes it. A frame other than
// "circle" or "rounded" gets corners of radius 0.
void framePath(const Canvas& canvas, const std::string& frame, double inset) {
    double w = canvas.width() - 2 * inset, h = canvas.height() - 2 * inset;
    if (frame == "circle")
        Shapes::ellipse(canvas.cr(), inset, inset, w, h);
    else if (frame == "rounded")
        Shapes::roundedRect(canvas.cr(), inset, inset, w, h, std::min(w, h) * 0.18);
    else
        Shapes::roundedRect(canvas.cr(), inset, inset, w, h, 0);
}

void paintFrame(const Canvas& canvas, const RecipeFields& fields, const std::string& frame) {
    cairo_t* cr = canvas.cr();
    std::vector<Colour> fill = fields.colours("fill", {*Colour::parse("lacquer")});
    Colour rim = fields.colour("rim", *Colour::parse("gold"));
    double rimWidth = fields.number("rimWidth", kRimWidth, 0, 32);
    // A stroke lies half on each side of its path, so insetting by half the rim keeps it whole: a
    // rim of 2.5 is inset by 1.25 and ends at the canvas edge.
    framePath(canvas, frame, rimWidth / 2);
    Gradient::vertical(cr, fill, 0, canvas.height());
    cairo_fill_preserve(cr);
    canvas.setSource(rim);
    cairo_set_line_width(cr, rimWidth);
    if (rimWidth > 0) cairo_stroke(cr);
    // With a rim width of 0 nothing has consumed the preserved path, and it would otherwise join
    // the figure drawn next.
    cairo_new_path(cr);
}

void paintStar(const Canvas& canvas, const Colour& colour, double side) {
    cairo_t* cr = canvas.cr();
    double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0 + side * 0.04;
    // A side of 100 gives an outer radius of 50 and an inner one of 21.
    Shapes::star(cr, cx, cy, side / 2, side / 2 * kStarInner, kStarPoints);
    Gradient::vertical(cr, {colour.scaled(1.25), colour, colour.scaled(0.75)}, cy - side / 2, cy + side / 2);
    cairo_fill_preserve(cr);
    canvas.setSource(colour.scaled(0.45));
    cairo_set_line_width(cr, std::max(1.0, side * 0.05));
    // Round joins keep the outline from shooting out in long spikes at the sharp points.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

/// A star filled on its left half only, the right half in the empty colour: a half-star rating.
void paintHalfStar(const Canvas& canvas, const Colour& colour, const Colour& empty, double side) {
    // The full star in the empty colour goes first, then the same star again clipped to the left
    // half; equal size and centre make the halves meet exactly.
    paintStar(canvas, empty, side);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, canvas.width() / 2.0, canvas.height());
    cairo_clip(cr);
    paintStar(canvas, colour, side);
    // Lifts the clip, which would otherwise cut the caption to the left half as well.
    cairo_restore(cr);
}

/// A gold ingot: a boat-shaped base with a rounded crown rising from its middle.
void paintIngot(const Canvas& canvas, const Colour& colour, double side) {
    cairo_t* cr = canvas.cr();
    double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0 + side * 0.08;
    double w = side, h = side * 0.62;
    cairo_set_line_width(cr, std::max(1.0, side * 0.04));
    // The crown has to come before the base: it reaches down to cy - 0.02h, while the middle of
    // the base starts near cy - 0.09h and so hides the crown's lower edge.
    Shapes::ellipse(cr, cx - w * 0.22, cy - h * 0.62, w * 0.44, h * 0.6);
    Gradient::vertical(cr, {colour.scaled(1.4), colour, colour.scaled(0.8)}, cy - h * 0.62, cy - h * 0.05);
    cairo_fill_preserve(cr);
    canvas.setSource(colour.scaled(0.45));
    cairo_stroke(cr);

    cairo_move_to(cr, cx - w / 2, cy - h * 0.22);
    cairo_curve_to(cr, cx - w * 0.3, cy - h * 0.05, cx + w * 0.3, cy - h * 0.05, cx + w / 2, cy - h * 0.22);
    // A curve stays short of its control points: the hull is pulled towards cy + 0.45h but bottoms
    // out near cy + 0.28h.
    cairo_curve_to(cr, cx + w * 0.42, cy + h * 0.45, cx - w * 0.42, cy + h * 0.45, cx - w / 2, cy - h * 0.22);
    cairo_close_path(cr);
    Gradient::vertical(cr, {colour.scaled(1.3), colour, colour.scaled(0.7)}, cy - h * 0.2, cy + h * 0.4);
    cairo_fill_preserve(cr);
    canvas.setSource(colour.scaled(0.45));
    cairo_set_line_width(cr, std::max(1.0, side * 0.04));
    cairo_stroke(cr);
}

void paintCaption(const Canvas& canvas, const RecipeFields& fields) {
    std::string caption = fields.text("caption", "");
    if (caption.empty()) return;
    double size = fields.number("captionSize", canvas.height() * 0.24, 4, 256);
    TextStyle style{TextPainter::kTextFont,    size, fields.colour("captionColour", *Colour::parse("parchment")), true,
                    *Colour::parse("lacquer"), 1.5};
    // On a canvas 100 high the default size is 24, which puts the caption's centre at 83.2.
    TextPainter::drawCentred(canvas.cr(), caption, style, canvas.width() / 2.0, canvas.height() - size * 0.7,
                             canvas.width() - 4);
}

}  // namespace

void IconPainter::paint(Canvas& canvas, const RecipeFields& fields) {
    std::string frame = fields.choice("frame", {"none", "circle", "square", "rounded"});
    if (frame != "none") paintFrame(canvas, fields, frame);
    // A framed figure is smaller by default, to stay clear of the rim.
    double share = fields.number("glyphScale", frame == "none" ? kGlyphShare : kFramedGlyphShare, 0.05, 1.5);
    bool captioned = fields.has("caption");
    // On a 100 by 100 canvas without a frame, a caption cuts the room to 74, which gives a side of
    // 53.28 and a glyph centre at 37; without a caption these are 72 and 50.
    double room = captioned ? canvas.height() * 0.74 : canvas.height();
    double side = std::min<double>(canvas.width(), room) * share;
    double cy = captioned ? room * 0.5 : canvas.height() / 2.0;
    Colour ink = fields.colour("glyphColour", *Colour::parse("gold"));
    std::string figure = fields.choice("figure", {"glyph", "star", "halfstar", "ingot"});
    if (figure == "star") paintStar(canvas, ink, side);
    if (figure == "halfstar") paintHalfStar(canvas, ink, fields.colour("emptyColour", *Colour::parse("#7a6a5a")), side);
    if (figure == "ingot") paintIngot(canvas, ink, side);
    // The "glyph" field is required only here, so recipes for drawn figures can omit it.
    if (figure == "glyph") {
        std::string glyph = fields.requiredText("glyph");
        std::string family = TextPainter::familyFor(glyph, fields.choice("font", {"auto", "emoji", "text"}));
        TextStyle style{family,
                        side,
                        ink,
                        fields.flag("bold", true),
                        fields.colour("outline", *Colour::parse("none")),
                        fields.number("outlineWidth", 1.5, 0, 16)};
        TextPainter::drawCentred(canvas.cr(), glyph, style, canvas.width() / 2.0, cy, canvas.width() * 0.9);
    }
    paintCaption(canvas, fields);
}

}  // namespace packager
