/*
 * Rewrites a canvas in place by unpacking each pixel to straight alpha, passing it to the callback
 * and packing the result again.
 */
#pragma once
// The per-pixel walk of Canvas, kept apart so that Canvas.h stays short.
#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace packager {

template <typename F>
void Canvas::eachPixel(F change) {
    cairo_surface_flush(m_surface);
    for (int y = 0; y < m_height; ++y) {
        uint32_t* line = row(y);
        for (int x = 0; x < m_width; ++x) {
            uint32_t p = line[x];
            double a = ((p >> 24) & 0xff) / 255.0;
            Colour c{0, 0, 0, a};
            if (a > 0) c = {((p >> 16) & 0xff) / 255.0 / a, ((p >> 8) & 0xff) / 255.0 / a, (p & 0xff) / 255.0 / a, a};
            c = change(c);
            auto byte = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
            uint32_t alpha = byte(c.a);
            // Colours are multiplied by the rounded alpha: red 1 at alpha 0.5 stores 128 for both.
            double k = alpha / 255.0;
            line[x] = (alpha << 24) | (byte(c.r * k) << 16) | (byte(c.g * k) << 8) | byte(c.b * k);
        }
    }
    // Tells Cairo that its memory was changed directly; otherwise later drawing could use stale
    // contents.
    cairo_surface_mark_dirty(m_surface);
}

}  // namespace packager
