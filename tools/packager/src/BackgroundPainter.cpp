/*
 * Paints a landscape from back to front: the sky, one ridge for each hill colour with mist between
 * them, then a shade over the whole. makeRidge rolls the shape of a Ridge, paintRidge traces it
 * and paintMist places its band by it. Each layer covers the ones before, so the order is fixed.
 * One random generator runs through all the layers, so an added or removed draw changes every
 * ridge after it.
 */
#include "BackgroundPainter.h"

#include <cairo.h>

#include <cmath>

#include "Gradient.h"
#include "SeededRandom.h"

namespace packager {
namespace {

constexpr int kWaves = 3;
constexpr double kFirstRidge = 0.5;
constexpr double kRidgeSpan = 0.32;
constexpr double kRidgeHeight = 0.075;
constexpr double kMistBand = 0.14;

/// One ridge line: a few gentle sine waves, raised to a power so that the hills round off into soft peaks.
struct Ridge {
    double base = 0, height = 0;
    double frequency[kWaves]{}, phase[kWaves]{}, weight[kWaves]{};

    // Each sine is lifted to the range 0 to 1, and so is their weighted mean; the result therefore
    // lies between base and base − 2 × height, smaller being higher on the canvas. A mean of 0.5
    // gives about 0.33 after the power, so 0.66 × height above base. The weights must not add up
    // to zero.
    double at(double x) const {
        double y = 0, total = 0;
        for (int k = 0; k < kWaves; ++k) {
            y += weight[k] * (std::sin(frequency[k] * x + phase[k]) + 1) / 2;
            total += weight[k];
        }
        return base - height * std::pow(y / total, 1.6) * 2;
    }
};

Ridge makeRidge(SeededRandom& random, double width, double height, int layer, int layers, int peaks) {
    Ridge ridge;
    // Depth runs from 0 for the farthest ridge to 1 for the nearest, and a single ridge counts as
    // nearest, which also avoids dividing by zero. On a canvas 800 high the bases go from 400 down
    // to 656.
    double depth = layers > 1 ? double(layer) / (layers - 1) : 1.0;
    ridge.base = height * (kFirstRidge + kRidgeSpan * depth);
    ridge.height = height * kRidgeHeight * (1 + 0.3 * depth);
    for (int k = 0; k < kWaves; ++k) {
        // 2π / width is one wave across the canvas. With 2 peaks the three waves start from 2, 5.4
        // and 8.8 periods before the random factor, and the faster ones weigh less below, so they
        // only add detail.
        ridge.frequency[k] = 2 * M_PI / width * peaks * (1 + 1.7 * k) * random.between(0.6, 1.1);
        ridge.phase[k] = random.between(0, 2 * M_PI);
        ridge.weight[k] = random.between(0.6, 1.0) / (1 + 1.5 * k);
    }
    return ridge;
}

void paintRidge(const Canvas& canvas, const Ridge& ridge, const Colour& colour) {
    cairo_t* cr = canvas.cr();
    double w = canvas.width(), h = canvas.height();
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= canvas.width(); x += 2) cairo_line_to(cr, x, ridge.at(x));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    // The gradient starts at the highest point the ridge can reach, so the lightest tone falls on
    // the peaks.
    Gradient::vertical(cr, {colour.scaled(1.12), colour, colour.scaled(0.85)}, ridge.base - ridge.height * 2, h);
    cairo_fill(cr);
}

void paintMist(const Canvas& canvas, const Ridge& ridge, const Colour& mist) {
    cairo_t* cr = canvas.cr();
    double band = canvas.height() * kMistBand;
    double top = ridge.base - ridge.height * 0.6 - band * 0.3;
    Gradient::vertical(cr, {mist.withAlpha(0), mist.withAlpha(mist.a * 0.45), mist.withAlpha(0)}, top, top + band);
    cairo_rectangle(cr, 0, top, canvas.width(), band);
    cairo_fill(cr);
}

}  // namespace

void BackgroundPainter::paint(Canvas& canvas, const RecipeFields& fields) {
    cairo_t* cr = canvas.cr();
    std::vector<Colour> sky = fields.colours("sky", {*Colour::parse("#3e5b66"), *Colour::parse("#9db3ae")});
    std::vector<Colour> hills = fields.colours("hills", {*Colour::parse("#86a09c"), *Colour::parse("#63817f"),
                                                         *Colour::parse("#445f60"), *Colour::parse("#2c3f3f")});
    Colour mist = fields.colour("mist", *Colour::parse("mist"));
    int peaks = fields.integer("peaks", 2, 1, 12);
    SeededRandom random(static_cast<uint64_t>(fields.integer("seed", 1, 0, 1 << 30)));

    Gradient::vertical(cr, sky, 0, canvas.height());
    cairo_paint(cr);
    for (size_t layer = 0; layer < hills.size(); ++layer) {
        Ridge ridge = makeRidge(random, canvas.width(), canvas.height(), static_cast<int>(layer),
                                static_cast<int>(hills.size()), peaks);
        paintRidge(canvas, ridge, hills[layer]);
        // The mist lies over the foot of this ridge and the next ridge is painted over it, so the
        // nearest one gets none.
        if (layer + 1 < hills.size()) paintMist(canvas, ridge, mist);
    }
    Colour shade = fields.colour("shade", *Colour::parse("lacquer"));
    Gradient::vertical(
        cr, {shade.withAlpha(shade.a * 0.35), shade.withAlpha(0), shade.withAlpha(0), shade.withAlpha(shade.a * 0.5)},
        0, canvas.height());
    cairo_paint(cr);
}

}  // namespace packager
