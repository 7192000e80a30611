/*
 * Paints a row of equal cells, each holding one glyph as an outline with a gradient-filled body on
 * top. sizeOf() and paint() read the same cell and glyph fields; sizeOf() refuses an empty or too
 * wide atlas, and paint() places its cells as if the canvas had the size returned there.
 */
#include "DigitsPainter.h"

#include <cairo.h>

#include "Gradient.h"
#include "TextPainter.h"
#include "Utf8.h"

namespace packager {
namespace {

constexpr double kFontShare = 0.92;
constexpr double kOutline = 1.2;

}  // namespace

Size DigitsPainter::sizeOf(const RecipeFields& fields) {
    Size cell = fields.size("cell", {});
    auto glyphs = Utf8::characters(fields.requiredText("glyphs"));
    if (glyphs.empty()) fields.fail("field 'glyphs' should not be empty");
    // Cells 64 wide allow 64 glyphs, exactly 4096; one more fails.
    if (cell.width * static_cast<long>(glyphs.size()) > 4096) fields.fail("the atlas would be wider than 4096");
    return {cell.width * static_cast<int>(glyphs.size()), cell.height};
}

void DigitsPainter::paint(Canvas& canvas, const RecipeFields& fields) {
    cairo_t* cr = canvas.cr();
    Size cell = fields.size("cell", {});
    auto glyphs = Utf8::characters(fields.requiredText("glyphs"));
    std::vector<Colour> fill = fields.colours("colour", {*Colour::parse("#fff2b8"), *Colour::parse("gold")});
    Colour outline = fields.colour("outline", *Colour::parse("lacquer"));
    double outlineWidth = fields.number("outlineWidth", kOutline, 0, 8);
    double pixels = fields.number("fontSize", cell.height * kFontShare, 2, 1024);

    for (size_t i = 0; i < glyphs.size(); ++i) {
        double left = static_cast<double>(i) * cell.width;
        double cx = left + cell.width / 2.0, cy = cell.height / 2.0;
        // Leaves space for the outline on both sides and one spare pixel: a cell 40 wide with
        // outline 1.2 has 36.6.
        double room = cell.width - 2 * outlineWidth - 1;
        cairo_save(cr);
        // Cuts a glyph that is too large at its cell, so that it cannot spill into the next one.
        cairo_rectangle(cr, left, 0, cell.width, cell.height);
        cairo_clip(cr);
        // The outline first, then the glyph again as a mask for the gradient fill.
        TextStyle rim{TextPainter::kTextFont, pixels, Colour{0, 0, 0, 0}, true, outline, outlineWidth};
        TextPainter::drawCentred(cr, glyphs[i], rim, cx, cy, room);
        cairo_push_group(cr);
        TextStyle body{TextPainter::kTextFont, pixels, Colour{1, 1, 1, 1}, true};
        TextPainter::drawCentred(cr, glyphs[i], body, cx, cy, room);
        cairo_pattern_t* mask = cairo_pop_group(cr);
        // Set only after the pop, which restores the drawing state from before the push.
        Gradient::vertical(cr, fill, cell.height * 0.15, cell.height * 0.85);
        cairo_mask(cr, mask);
        cairo_pattern_destroy(mask);
        cairo_restore(cr);
    }
}

}  // namespace packager
