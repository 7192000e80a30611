#pragma once
#include <cairo.h>

#include <vector>

#include "Colour.h"

namespace packager {

/// Sets a drawing source made of one or more colours spread evenly from top to bottom (or centre to edge).
class Gradient {
public:
    static void vertical(cairo_t* cr, const std::vector<Colour>& colours, double top, double bottom);
    static void radial(cairo_t* cr, const std::vector<Colour>& colours, double cx, double cy, double radius);
};

}  // namespace packager
