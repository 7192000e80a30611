/*
 * Draws a portrait in layers from back to front: a lit ground, one large glyph, a title plate on
 * cards that have a title, and the rim on top. paint() reads the recipe into a Look, which the
 * layer functions share so that their edges line up. The order matters, since the rim covers the
 * outer edge of the ground.
 */
#include "PortraitPainter.h"

#include <cairo.h>

#include <algorithm>

#include "Gradient.h"
#include "Shapes.h"
#include "TextPainter.h"

namespace packager {
namespace {

// The shares are fractions of a length. A head of 100 by 100 gets corners of 14 and, unless the
// recipe says otherwise, a rim of 6 and a glyph of 70.
constexpr double kHeadRadiusShare = 0.14;
constexpr double kCardRadius = 10;
constexpr double kRimShare = 0.06;
constexpr double kGlyphShare = 0.7;
constexpr double kPlateShare = 0.2;
constexpr double kTint = 0.32;

struct Look {
    Colour rim, ground;
    double rimWidth = 4, radius = 8;
};

// Follows the same path as paintRim(), the middle line of the rim, so the ground reaches under the
// rim and no gap shows between them. The light sits a little higher on a card than on a head.
void paintGround(const Canvas& canvas, const Look& look, bool card) {
    cairo_t* cr = canvas.cr();
    double w = canvas.width(), h = canvas.height();
    Shapes::roundedRect(cr, look.rimWidth / 2, look.rimWidth / 2, w - look.rimWidth, h - look.rimWidth, look.radius);
    Colour lit = look.ground.mixed(look.rim, kTint);
    Gradient::radial(cr, {lit.scaled(1.25), lit, look.ground}, w / 2, h * (card ? 0.38 : 0.45), std::max(w, h) * 0.7);
    cairo_fill(cr);
}

void paintRim(const Canvas& canvas, const Look& look) {
    cairo_t* cr = canvas.cr();
    double w = canvas.width(), h = canvas.height();
    Shapes::roundedRect(cr, look.rimWidth / 2, look.rimWidth / 2, w - look.rimWidth, h - look.rimWidth, look.radius);
    Gradient::vertical(cr, {look.rim.scaled(1.2), look.rim, look.rim.scaled(0.75)}, 0, h);
    cairo_set_line_width(cr, look.rimWidth);
    cairo_stroke(cr);
    // The dark line is 1 wide and centred 1 inside the rim, so it runs just within the rim's inner
    // edge.
    double inset = look.rimWidth + 1;
    Shapes::roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, look.radius - inset / 2);
    canvas.setSource(Colour{0, 0, 0, 0.35});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The plate takes a fifth of the height and rests on the lower rim. On a card of 100 by 200 with a
// rim of 6 it is 40 high and starts at 154, with text of size 24 centred at 174.
void paintPlate(const Canvas& canvas, const Look& look, const std::string& title) {
    cairo_t* cr = canvas.cr();
    double w = canvas.width(), h = canvas.height();
    double plate = h * kPlateShare, top = h - plate - look.rimWidth;
    cairo_rectangle(cr, look.rimWidth, top, w - 2 * look.rimWidth, plate);
    Gradient::vertical(cr, {Colour{0, 0, 0, 0.15}, Colour{0, 0, 0, 0.6}}, top, top + plate);
    cairo_fill(cr);
    TextStyle style{TextPainter::kTextFont, plate * 0.6, *Colour::parse("parchment"), true, Colour{0, 0, 0, 0.8}, 1.2};
    TextPainter::drawCentred(cr, title, style, w / 2, top + plate / 2, w - 2 * look.rimWidth - 6);
}

}  // namespace

void PortraitPainter::paint(Canvas& canvas, const RecipeFields& fields) {
    std::string frame = fields.choice("frame", {"head", "card"});
    bool card = frame == "card";
    int quality = fields.integer("quality", 1, 0, 9);
    Look look;
    // The quality only supplies the default; a "rim" colour in the recipe wins over it.
    look.rim = fields.colour("rim", Colour::quality(quality));
    look.ground = fields.colour("ground", *Colour::parse("lacquer"));
    double side = std::min(canvas.width(), canvas.height());
    // The floor of 2 keeps the default rim visible on small pictures: a side of 20 would otherwise
    // get 1.2.
    look.rimWidth = fields.number("rimWidth", std::max(2.0, side * kRimShare), 0.5, 32);
    look.radius = card ? kCardRadius : side * kHeadRadiusShare;
    std::string title = fields.text("title", "");

    paintGround(canvas, look, card);
    std::string glyph = fields.requiredText("glyph");
    double glyphSide = side * fields.number("glyphScale", kGlyphShare, 0.05, 1.5);
    // The glyph moves up only when a plate will be drawn: on a card 200 high its centre goes from
    // 100 to 84. A head stays centred even with a title, because it has no plate.
    double cy = card && !title.empty() ? canvas.height() * 0.42 : canvas.height() / 2.0;
    TextStyle style{TextPainter::familyFor(glyph, fields.choice("font", {"auto", "emoji", "text"})), glyphSide,
                    *Colour::parse("parchment"), true};
    TextPainter::drawCentred(canvas.cr(), glyph, style, canvas.width() / 2.0, cy, canvas.width() * 0.86);
    if (card && !title.empty()) paintPlate(canvas, look, title);
    paintRim(canvas, look);
}

}  // namespace packager
