#pragma once
#include <cairo.h>

namespace packager {

/// Path helpers shared by the painters; each starts a new path.
class Shapes {
public:
    static void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
    static void ellipse(cairo_t* cr, double x, double y, double w, double h);
    static void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
};

}  // namespace packager
