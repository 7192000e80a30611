/*
 * Builds closed cairo paths for the caller to fill or stroke; nothing is drawn here, and any path
 * already in the context is dropped.
 */
#include "Shapes.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace packager {

void Shapes::roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is held to half the shorter side, so 30 on a 100 by 40 box becomes 20 and the
    // ends turn into half circles.
    double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    cairo_new_path(cr);
    if (r <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    // Cairo joins each arc to the end of the last with a straight line, so the corners must run in
    // this order, clockwise from the top right.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Shapes::ellipse(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path keeps its shape after the restore, and a later stroke gets an even line width
    // instead of a stretched one. Width and height must not be zero, as cairo cannot use a scale
    // of zero.
    cairo_restore(cr);
    cairo_close_path(cr);
}

void Shapes::star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double radius = i % 2 ? inner : outer;
        // Starts straight up and alternates outer and inner corners: 5 points give 10 corners, 36
        // degrees apart.
        double angle = -M_PI / 2 + i * M_PI / points;
        double x = cx + radius * std::cos(angle), y = cy + radius * std::sin(angle);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

}  // namespace packager
