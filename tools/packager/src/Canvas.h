#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>

#include "Colour.h"

namespace packager {

/// A transparent picture being drawn: a Cairo image surface with its drawing context.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    cairo_t* cr() const { return m_cr; }
    cairo_surface_t* surface() const { return m_surface; }

    void setSource(const Colour& colour) const;
    /// Straight-alpha colour of one pixel, for tests and post-processing.
    Colour pixel(int x, int y) const;
    /// Applies `change` to every pixel in straight alpha.
    template <typename F>
    void eachPixel(F change);

    std::string png() const;
    std::string jpeg(int quality) const;

private:
    uint32_t* row(int y) const;

    int m_width = 0;
    int m_height = 0;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
};

}  // namespace packager

#include "CanvasPixels.h"
