/*
 * Draws one button in one of its states. paint gathers the recipe's choices into a Look, paintBody
 * lays down the fill, rim, inner line and shine, and paintLabel puts the glyph and text on top. A
 * disabled button is drawn like a normal one and then turned grey pixel by pixel, so that step has
 * to come last.
 */
#include "ButtonPainter.h"

#include <cairo.h>

#include "Gradient.h"
#include "Shapes.h"
#include "TextPainter.h"

namespace packager {
namespace {

constexpr double kRimWidth = 3;
constexpr double kRadiusShare = 0.22;
constexpr double kLabelShare = 0.42;
constexpr double kGlyphShare = 0.56;
constexpr double kPressedDarker = 0.78;
constexpr double kDisabledLight = 0.9;

struct Look {
    std::string shape, state;
    Colour fill, rim, ink;
    double rimWidth = kRimWidth, radius = 0;
};

// Only adds the outline to the current path; the caller fills, strokes or clips it. The corner
// radius shrinks with the inset, by half as much.
void body(const Canvas& canvas, const Look& look, double inset) {
    double w = canvas.width() - 2 * inset, h = canvas.height() - 2 * inset;
    if (look.shape == "round")
        Shapes::ellipse(canvas.cr(), inset, inset, w, h);
    else
        Shapes::roundedRect(canvas.cr(), inset, inset, w, h, look.radius - inset / 2);
}

void paintBody(const Canvas& canvas, const Look& look) {
    cairo_t* cr = canvas.cr();
    bool pressed = look.state == "pressed";
    Colour base = pressed ? look.fill.scaled(kPressedDarker) : look.fill;
    // Half the rim's width as inset keeps the whole stroke on the canvas: a rim of 3 is stroked
    // along a path 1.5 from the edge.
    body(canvas, look, look.rimWidth / 2);
    if (look.shape == "round") {
        // Pressing moves the centre of the light from 38% of the height down to the middle, so the
        // button looks less raised.
        Gradient::radial(cr, {base.scaled(1.08), base, base.scaled(0.86)}, canvas.width() * 0.42,
                         canvas.height() * (pressed ? 0.5 : 0.38), canvas.width() * 0.62);
    } else {
        std::vector<Colour> ramp = {base.scaled(1.2), base, base.scaled(0.8)};
        // The ramp is turned over, dark at the top and light at the bottom, which makes the button
        // look pushed in.
        if (pressed) ramp = {base.scaled(0.85), base, base.scaled(1.05)};
        Gradient::vertical(cr, ramp, 0, canvas.height());
    }
    // The path is kept because the rim is stroked along the same outline, after the source has
    // been changed to the rim's gradient.
    cairo_fill_preserve(cr);
    Gradient::vertical(cr, {look.rim.scaled(1.15), look.rim, look.rim.scaled(0.78)}, 0, canvas.height());
    cairo_set_line_width(cr, look.rimWidth);
    cairo_stroke(cr);

    // A thin dark line inside the rim, and a soft shine on the upper half of a button that is not pressed.
    body(canvas, look, look.rimWidth + 0.5);
    // With an inset of half a unit more than the rim, this line of width 1 touches the rim's inner
    // edge: for a rim of 3 it covers 3 to 4.
    canvas.setSource(base.scaled(0.55).withAlpha(0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (!pressed) {
        body(canvas, look, look.rimWidth + 1);
        // The clip holds the shine inside the outline. Without the restore it would also cut
        // whatever is drawn later, the label included.
        cairo_save(cr);
        cairo_clip(cr);
        Gradient::vertical(cr, {Colour{1, 1, 1, 0.22}, Colour{1, 1, 1, 0}}, 0, canvas.height() * 0.5);
        cairo_rectangle(cr, 0, 0, canvas.width(), canvas.height() * 0.5);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void paintLabel(const Canvas& canvas, const RecipeFields& fields, const Look& look) {
    std::string glyph = fields.text("glyph", "");
    std::string text = fields.text("text", "");
    std::string font = fields.choice("font", {"auto", "emoji", "text"});
    // The label moves down by one unit with the pressed body.
    double shift = look.state == "pressed" ? 1 : 0;
    double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0 + shift;
    if (!glyph.empty()) {
        // The shorter side sets the glyph's size so that it fits wide and tall buttons alike: 100
        // by 60 gives 33.6 by default.
        double side = std::min(canvas.width(), canvas.height()) * fields.number("glyphScale", kGlyphShare, 0.05, 1);
        TextStyle style{TextPainter::familyFor(glyph, font), side, look.ink, true};
        TextPainter::drawCentred(canvas.cr(), glyph, style, cx, cy, canvas.width() * 0.8);
    }
    if (!text.empty()) {
        double size = fields.number("textSize", canvas.height() * kLabelShare, 4, 512);
        TextStyle style{TextPainter::kTextFont, size, look.ink, true, look.fill.scaled(0.5), 1};
        // The text may use the width between the rims less 8: on a button 200 wide with a rim of
        // 3, that is 186.
        TextPainter::drawCentred(canvas.cr(), text, style, cx, cy, canvas.width() - 2 * look.rimWidth - 8);
    }
}

}  // namespace

void ButtonPainter::paint(Canvas& canvas, const RecipeFields& fields) {
    Look look;
    look.shape = fields.choice("shape", {"rounded", "round"});
    look.state = fields.choice("state", {"normal", "pressed", "disabled"});
    // The shape picks the default colours, so a recipe that names only the shape still gets a fill
    // and an ink that belong together.
    bool round = look.shape == "round";
    look.fill = fields.colour("fill", *Colour::parse(round ? "parchment" : "vermilion"));
    look.rim = fields.colour("rim", *Colour::parse("gold"));
    look.ink = fields.colour("ink", *Colour::parse(round ? "ink" : "parchment"));
    look.rimWidth = fields.number("rimWidth", kRimWidth, 0.5, 32);
    look.radius = fields.number("radius", canvas.height() * kRadiusShare, 0, 1024);

    paintBody(canvas, look);
    paintLabel(canvas, fields, look);
    if (look.state == "disabled") {
        canvas.eachPixel([](Colour c) {
            // The weights add up to 1, so white comes out as 0.9. Alpha is passed on unchanged,
            // which keeps the button's outline as it was.
            double grey = (0.3 * c.r + 0.59 * c.g + 0.11 * c.b) * kDisabledLight;
            return Colour{grey, grey, grey, c.a};
        });
    }
}

}  // namespace packager
