/*
 * Creates, fills, reads back and frees the SDL textures behind Texture objects. Video memory is
 * made on demand: while a device is attached, handleOf uploads pending pixels or makes a target
 * when a texture has no handle yet. The device shares one SDL_Renderer with the batching renderer,
 * so makeTarget and read flush that renderer before they switch SDL's target and have it restore
 * its own target and clip afterwards.
 */
#include "SdlDevice.h"

#include "SdlRenderer.h"
#include "engine/Log.h"

namespace engine {

namespace {
SDL_Texture* asSdl(void* h) { return static_cast<SDL_Texture*>(h); }

/// Undoes the premultiplication of a render target's pixels.
void unpremultiply(Image& img) {
    auto& px = img.pixels();
    for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
        const unsigned a = px[i + 3];
        // Alpha 0 would divide by zero, and alpha 255 leaves the colour as it is.
        if (a == 0 || a == 255) continue;
        // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap
        // keeps a channel larger than its alpha from wrapping in the cast.
        for (int k = 0; k < 3; ++k) px[i + k] = std::uint8_t(std::min(255u, (px[i + k] * 255u + a / 2) / a));
    }
}
}  // namespace

SdlDevice& SdlDevice::get() {
    // Never destroyed: textures held by static caches die after everything else.
    static auto* device = new SdlDevice;
    return *device;
}

void SdlDevice::attach(SDL_Renderer* sdl, SdlRenderer* renderer) {
    // Handles belong to the SDL renderer that made them, so they are freed before another takes
    // over; attaching the same one again keeps them.
    if (m_sdl && m_sdl != sdl) detach();
    m_sdl = sdl;
    m_renderer = renderer;
}

void SdlDevice::detach() {
    for (Texture* t : m_live) releaseHandle(*t);
    m_sdl = nullptr;
    m_renderer = nullptr;
}

void SdlDevice::untrack(Texture* t) {
    if (m_sdl) releaseHandle(*t);
    m_live.erase(t);
}

void SdlDevice::releaseHandle(Texture& t) {
    if (t.m_handle) SDL_DestroyTexture(asSdl(t.m_handle));
    t.m_handle = nullptr;
}

SDL_Texture* SdlDevice::handleOf(const Texture& t) {
    if (!m_sdl) return nullptr;
    if (!t.m_handle) {
        auto& tex = const_cast<Texture&>(t);
        if (tex.m_target) {
            makeTarget(tex);
        } else if (!tex.m_pending.empty()) {
            // Moving the pixels out and resetting m_pending leaves nothing to upload a second
            // time.
            Image pending = std::move(tex.m_pending);
            tex.m_pending = {};
            upload(tex, pending);
        }
    }
    return asSdl(t.m_handle);
}

bool SdlDevice::upload(Texture& t, const Image& img) {
    if (!m_sdl || img.empty()) return false;
    SDL_Texture* tex =
        SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.width(), img.height());
    if (!tex) {
        logError("cannot make a texture of {}×{}: {}", img.width(), img.height(), SDL_GetError());
        return false;
    }
    // The pitch is in bytes, four to a pixel: a picture 100 wide has rows of 400.
    SDL_UpdateTexture(tex, nullptr, img.pixels().data(), img.width() * 4);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    // The old handle goes only now, so a failed creation above leaves the texture with what it
    // had.
    releaseHandle(t);
    t.m_handle = tex;
    return true;
}

bool SdlDevice::makeTarget(Texture& t) {
    if (!m_sdl || t.m_w <= 0 || t.m_h <= 0) return false;
    SDL_Texture* tex = SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, t.m_w, t.m_h);
    if (!tex) {
        logError("cannot make a render target of {}×{}: {}", t.m_w, t.m_h, SDL_GetError());
        return false;
    }
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    // Waiting triangles are sent while SDL still draws to the surface they were mapped for.
    if (m_renderer) m_renderer->flush();
    SDL_Texture* previous = SDL_GetRenderTarget(m_sdl);
    SDL_SetRenderTarget(m_sdl, tex);
    SDL_RenderSetClipRect(m_sdl, nullptr);
    SDL_SetRenderDrawColor(m_sdl, 0, 0, 0, 0);
    SDL_RenderClear(m_sdl);
    SDL_SetRenderTarget(m_sdl, previous);
    if (m_renderer) m_renderer->restoreState();
    releaseHandle(t);
    t.m_handle = tex;
    return true;
}

Image SdlDevice::readTarget(SDL_Texture* target, int w, int h) {
    Image img(w, h);
    SDL_SetRenderTarget(m_sdl, target);
    SDL_RenderSetClipRect(m_sdl, nullptr);
    if (SDL_RenderReadPixels(m_sdl, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels().data(), w * 4) != 0)
        logError("cannot read a texture back: {}", SDL_GetError());
    return img;
}

Image SdlDevice::read(const Texture& t) {
    SDL_Texture* handle = handleOf(t);
    // With no handle, pixels still pending are the answer; otherwise a blank image of the
    // texture's size.
    if (!handle) return t.m_pending.empty() ? Image(t.m_w, t.m_h) : t.m_pending;
    // Triangles still in the batch may be meant for this very texture and have to land before it
    // is read.
    if (m_renderer) m_renderer->flush();
    SDL_Texture* previous = SDL_GetRenderTarget(m_sdl);
    Image img;
    if (t.m_target) {
        img = readTarget(handle, t.m_w, t.m_h);
        unpremultiply(img);
    } else {
        // A picture cannot be read directly: copy it unblended into a scratch target.
        SDL_Texture* scratch = SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, t.m_w, t.m_h);
        if (scratch) {
            SDL_SetRenderTarget(m_sdl, scratch);
            SDL_RenderSetClipRect(m_sdl, nullptr);
            SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
            SDL_GetTextureBlendMode(handle, &mode);
            // Blending would mix the picture with whatever the new scratch texture holds; this
            // copies colour and alpha unchanged. The texture's own mode is put back after the
            // copy.
            SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(m_sdl, handle, nullptr, nullptr);
            SDL_SetTextureBlendMode(handle, mode);
            img = readTarget(scratch, t.m_w, t.m_h);
            SDL_DestroyTexture(scratch);
        } else {
            img = Image(t.m_w, t.m_h);
        }
    }
    SDL_SetRenderTarget(m_sdl, previous);
    if (m_renderer) m_renderer->restoreState();
    return img;
}

}  // namespace engine
