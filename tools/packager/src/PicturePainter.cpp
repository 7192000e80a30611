/*
 * Finds the painter for a picture kind, lets it draw on a canvas of the size the recipe calls for,
 * and then turns, mirrors or fades the finished drawing as a whole. The painters therefore need
 * not deal with those fields themselves. encode() is a separate step that turns a canvas into file
 * bytes.
 */
#include "PicturePainter.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "BackgroundPainter.h"
#include "BarPainter.h"
#include "ButtonPainter.h"
#include "DigitsPainter.h"
#include "GlowPainter.h"
#include "IconPainter.h"
#include "PanelPainter.h"
#include "PortraitPainter.h"
#include "SpinnerPainter.h"

namespace packager {
namespace {

constexpr int kJpegQuality = 90;

using PaintFunction = void (*)(Canvas&, const RecipeFields&);

// Gives null for an unknown kind, which paint() reports as a recipe fault. A new picture kind
// needs a row here, with a function of the shared signature.
PaintFunction painterFor(const std::string& kind) {
    static const std::map<std::string, PaintFunction> painters = {
        {"panel", PanelPainter::paint},
        {"button", ButtonPainter::paint},
        {"icon", IconPainter::paint},
        {"portrait", PortraitPainter::paint},
        {"background", BackgroundPainter::paint},
        {"bar", BarPainter::paint},
        {"digits", DigitsPainter::paint},
        {"glow", GlowPainter::paint},
        {"spinner", SpinnerPainter::paint},
    };
    auto found = painters.find(kind);
    return found == painters.end() ? nullptr : found->second;
}

// Cairo applies the last transform first: the drawing's centre moves to the origin, then it is
// mirrored, turned and moved back. The result keeps the old size, so whatever turns past the edge
// is cut off: a 100 by 40 picture turned by 90 degrees loses 30 pixels at each end.
Canvas transformed(Canvas drawn, double angle, double opacity, const std::string& flip) {
    Canvas result(drawn.width(), drawn.height());
    cairo_t* cr = result.cr();
    double cx = drawn.width() / 2.0, cy = drawn.height() / 2.0;
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle * M_PI / 180.0);
    cairo_scale(cr, flip == "x" ? -1 : 1, flip == "y" ? -1 : 1);
    cairo_translate(cr, -cx, -cy);
    cairo_set_source_surface(cr, drawn.surface(), 0, 0);
    cairo_paint_with_alpha(cr, opacity);
    return result;
}

}  // namespace

Canvas PicturePainter::paint(const std::string& kind, const RecipeFields& fields) {
    PaintFunction painter = painterFor(kind);
    if (!painter) fields.fail("'" + kind + "' is not a picture kind");
    // The size of a digits picture is worked out by its own painter class, not read here from
    // "size".
    Size size = kind == "digits" ? DigitsPainter::sizeOf(fields) : fields.size("size", {});
    Canvas canvas(size.width, size.height);
    painter(canvas, fields);
    double angle = fields.number("angle", 0, -3600, 3600);
    double opacity = fields.number("opacity", 1, 0, 1);
    std::string flip = fields.choice("flip", {"none", "x", "y"});
    // With nothing to change, the canvas is returned as drawn, which spares a second canvas and a
    // redraw.
    if (angle == 0 && opacity == 1 && flip == "none") return canvas;
    return transformed(std::move(canvas), angle, opacity, flip);
}

std::string PicturePainter::encode(const Canvas& canvas, const std::string& out, const RecipeFields& fields) {
    std::string ext = std::filesystem::path(out).extension().string();
    if (ext == ".jpg" || ext == ".jpeg") return canvas.jpeg(fields.integer("jpegQuality", kJpegQuality, 10, 100));
    return canvas.png();
}

}  // namespace packager
