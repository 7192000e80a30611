/*
 * Owns a Cairo ARGB32 image surface with its drawing context, and turns the stored pixels into
 * colours, PNG bytes or JPEG bytes. Painters draw through the context, while the readers here
 * flush the surface first and then look at its memory. Each pixel is a 32-bit word with alpha in
 * the top byte and red, green and blue premultiplied by it. A move hands both handles over, so
 * each is destroyed once.
 */
#include "Canvas.h"

#include <cairo.h>
#include <jpeglib.h>

#include <utility>
#include <vector>

#include "BuildError.h"

namespace packager {
namespace {

// Cairo calls this once for each piece of the PNG; the closure is the string that png() passes in.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Canvas::Canvas(int width, int height) : m_width(width), m_height(height) {
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    m_cr = cairo_create(m_surface);
    // A context made on a failed surface carries the surface's error, so this one check covers
    // both calls above.
    if (cairo_status(m_cr) != CAIRO_STATUS_SUCCESS) throw BuildError("cannot make a picture of that size");
}

Canvas::~Canvas() {
    // A moved-from canvas holds null handles, hence the checks.
    if (m_cr) cairo_destroy(m_cr);
    if (m_surface) cairo_surface_destroy(m_surface);
}

Canvas::Canvas(Canvas&& other) noexcept
    : m_width(other.m_width),
      m_height(other.m_height),
      m_surface(std::exchange(other.m_surface, nullptr)),
      m_cr(std::exchange(other.m_cr, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    // Swapping leaves the old picture in other, whose destructor frees it.
    std::swap(m_width, other.m_width);
    std::swap(m_height, other.m_height);
    std::swap(m_surface, other.m_surface);
    std::swap(m_cr, other.m_cr);
    return *this;
}

void Canvas::setSource(const Colour& colour) const {
    cairo_set_source_rgba(m_cr, colour.r, colour.g, colour.b, colour.a);
}

uint32_t* Canvas::row(int y) const {
    unsigned char* data = cairo_image_surface_get_data(m_surface);
    // The stride counts bytes, so it is added before the cast to 32-bit pixels. y must lie within
    // the picture, as nothing checks it.
    return reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * cairo_image_surface_get_stride(m_surface));
}

Colour Canvas::pixel(int x, int y) const {
    cairo_surface_flush(m_surface);
    uint32_t p = row(y)[x];
    double a = ((p >> 24) & 0xff) / 255.0;
    if (a <= 0) return {0, 0, 0, 0};
    // Undoes the premultiplication: a stored red of 64 under alpha 128 comes out as 0.5.
    return {((p >> 16) & 0xff) / 255.0 / a, ((p >> 8) & 0xff) / 255.0 / a, (p & 0xff) / 255.0 / a, a};
}

std::string Canvas::png() const {
    cairo_surface_flush(m_surface);
    std::string bytes;
    cairo_surface_write_to_png_stream(m_surface, appendBytes, &bytes);
    return bytes;
}

std::string Canvas::jpeg(int quality) const {
    cairo_surface_flush(m_surface);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows this buffer itself, so it starts null and is released with
    // free() below.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(m_width);
    info.image_height = static_cast<JDIMENSION>(m_height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> line(static_cast<size_t>(m_width) * 3);
    for (int y = 0; y < m_height; ++y) {
        const uint32_t* pixels = row(y);
        for (int x = 0; x < m_width; ++x) {
            // Premultiplied values are the colour over black, which is what an opaque picture shows anyway.
            line[x * 3] = (pixels[x] >> 16) & 0xff;
            line[x * 3 + 1] = (pixels[x] >> 8) & 0xff;
            line[x * 3 + 2] = pixels[x] & 0xff;
        }
        JSAMPROW rows[] = {line.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The size is final only once the compression is finished, and the buffer outlives the
    // compressor.
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    free(buffer);
    return bytes;
}

}  // namespace packager
