/*
 * Decodes, edits and writes pictures kept as packed RGBA bytes, four per pixel with no padding
 * between rows, using SDL_image as the codec. Loading from a file and from memory both end in
 * takeSurface, which converts whatever format was decoded and replaces the target only after every
 * step has succeeded, so a failed load leaves the old pixels. The colour filters work on a copy
 * and leave their source unchanged.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "ImageDecode.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {

namespace {
constexpr float kLumaRed = 0.299f, kLumaGreen = 0.587f, kLumaBlue = 0.114f;

// The static local makes the lambda run once, on the first call, so every entry point can call
// this freely.
void initDecoders() {
    static const bool done = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)done;
}

/// Copies a decoded surface into RGBA rows; frees the surface.
bool takeSurface(SDL_Surface* surface, Image& out) {
    if (!surface) return false;
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, which the pixel
    // indexing below depends on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return false;
    Image img(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Rows are copied one by one because a surface's pitch can be larger than width * 4, while
    // Image rows are packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(img.pixels().data() + std::size_t(y) * rgba->w * 4,
                    static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch, std::size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    out = std::move(img);
    return true;
}
}  // namespace

bool decodePictureFile(const std::string& file, Image& out) {
    initDecoders();
    // A failed IMG_Load gives null, which takeSurface turns into false.
    return takeSurface(IMG_Load(file.c_str()), out);
}

bool Image::load(const std::string& path) {
    if (decodePictureFile(FileUtils::get().resolvePath(path), *this)) return true;
    logMissing(fmt::format("picture {} ({})", path, IMG_GetError()));
    return false;
}

bool Image::loadFromMemory(const std::vector<std::uint8_t>& bytes) {
    initDecoders();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 hands rw to SDL_image, which closes it even when decoding fails.
    if (rw && takeSurface(IMG_Load_RW(rw, 1), *this)) return true;
    logWarning("cannot decode a picture of {} bytes: {}", bytes.size(), IMG_GetError());
    return false;
}

bool Image::savePng(const std::string& path) const {
    if (empty()) return false;
    initDecoders();
    // The surface borrows m_px instead of copying it, so freeing the surface leaves the pixels
    // alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(m_px.data()), m_w, m_h, 32, m_w * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (s) SDL_FreeSurface(s);
    if (!ok) logWarning("cannot write {}: {}", path, IMG_GetError());
    return ok;
}

Color4B Image::at(int x, int y) const {
    // Outside the picture reads as transparent black, and set ignores such positions.
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return {0, 0, 0, 0};
    const auto* p = m_px.data() + (std::size_t(y) * m_w + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Color4B c) {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return;
    auto* p = m_px.data() + (std::size_t(y) * m_w + x) * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

Image Image::grey() const {
    Image out = *this;
    auto& px = out.m_px;
    // Alpha at i + 3 stays as it was. Pure red (255, 0, 0) gives 76.245, stored as 76 in all three
    // channels.
    for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
        const auto l = std::uint8_t(std::min(255.f, px[i] * kLumaRed + px[i + 1] * kLumaGreen + px[i + 2] * kLumaBlue));
        px[i] = px[i + 1] = px[i + 2] = l;
    }
    return out;
}

Image Image::brightened(float factor) const {
    Image out = *this;
    auto& px = out.m_px;
    // With a factor of 1.5, 100 becomes 150 and 200 is held at 255 instead of wrapping round.
    for (std::size_t i = 0; i + 3 < px.size(); i += 4)
        for (int k = 0; k < 3; ++k) px[i + k] = std::uint8_t(std::clamp(px[i + k] * factor, 0.f, 255.f));
    return out;
}

}  // namespace engine
