/*
 * Builds a linear or radial Cairo pattern, gives it evenly spaced colour stops and makes it the
 * current source of the context.
 */
#include "Gradient.h"

#include <cairo.h>

namespace packager {
namespace {

void addStops(cairo_pattern_t* pattern, const std::vector<Colour>& colours) {
    // One colour needs its own case, since the spacing below would divide by zero.
    if (colours.size() == 1) {
        const Colour& c = colours.front();
        cairo_pattern_add_color_stop_rgba(pattern, 0, c.r, c.g, c.b, c.a);
        return;
    }
    for (size_t i = 0; i < colours.size(); ++i) {
        const Colour& c = colours[i];
        // Three colours land at 0, 0.5 and 1.
        cairo_pattern_add_color_stop_rgba(pattern, double(i) / double(colours.size() - 1), c.r, c.g, c.b, c.a);
    }
}

void use(cairo_t* cr, cairo_pattern_t* pattern) {
    // The context takes its own reference, so the pattern lives on after ours is dropped.
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

}  // namespace

void Gradient::vertical(cairo_t* cr, const std::vector<Colour>& colours, double top, double bottom) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, top, 0, bottom);
    addStops(pattern, colours);
    use(cr, pattern);
}

void Gradient::radial(cairo_t* cr, const std::vector<Colour>& colours, double cx, double cy, double radius) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStops(pattern, colours);
    use(cr, pattern);
}

}  // namespace packager
