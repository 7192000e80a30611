/*
 * Maps triangles from design units to pixels, gathers them in a batch and sends each batch to SDL
 * in one call. The top of m_surfaces decides the mapping, the clip and SDL's target; the bottom
 * entry is the window, and pushTarget stacks render targets above it. Because a batch is tied to
 * one target, clip, texture and blend mode, it is flushed before any of these changes. A frame
 * runs from beginFrame, which resets the stack and clears the window, to endFrame, which pops
 * leftover targets, flushes, serves a requested capture and presents.
 */
#include "SdlRenderer.h"

#include <cmath>

#include "SdlDevice.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/platform/SdlBackend.h"

namespace engine {

namespace {
/// Triangles thinner than this (in square pixels) cover nothing and are dropped.
constexpr float kMinTriangleArea = 1e-4f;

// Scales a vertex colour by its own alpha for textures whose pixels are premultiplied, because
// their blend modes no longer do so. A channel of 200 at alpha 128 becomes (25600 + 127) / 255 =
// 100.
SDL_Color toSdl(Color4B c, bool premultiply) {
    if (!premultiply || c.a == 255) return {c.r, c.g, c.b, c.a};
    auto pm = [&](std::uint8_t v) { return std::uint8_t((unsigned(v) * c.a + 127) / 255); };
    return {pm(c.r), pm(c.g), pm(c.b), c.a};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* sdl) : m_sdl(sdl) {
    // The source factor is ONE because the colour already carries its alpha. Multiplying again
    // would darken it: 200 at alpha 128 is stored as 100 and would be drawn as about 50.
    m_premultipliedBlend =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // SDL's own additive mode leaves the target's alpha alone; a glow drawn into a clear
    // render texture would stay invisible, so alpha is added as well.
    m_additiveBlend = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    m_premultipliedAdditiveBlend =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    SdlDevice::get().attach(sdl, this);
    // Gives m_surfaces its first entry; surface() takes the back of that vector, so it must never
    // be empty.
    resetScreen();
}

SdlRenderer::~SdlRenderer() {
    m_batch = {};
    // Drops the references held on render targets while the device is still attached. The detach
    // below destroys textures through SDL, so the SDL_Renderer has to outlive this object.
    m_surfaces.clear();
    SDL_SetRenderTarget(m_sdl, nullptr);
    SdlDevice::get().detach();
}

void SdlRenderer::resetScreen() {
    const Director& d = Director::get();
    const Size win = d.getWindowSizeInPixels();
    const Size design = d.getDesignSize();
    const float s = d.contentScale();
    Surface screen;
    screen.widthPx = int(std::lround(win.width));
    screen.heightPx = int(std::lround(win.height));
    const Vec2 origin = d.designToWindow({0, 0});
    // The scale for y is negative because design y points up and pixel y down. With s = 2 and an
    // origin of (0, 640), the design point (10, 100) lands on pixel (20, 440).
    screen.map = {s, -s, origin.x, origin.y};
    // The base clip is the design area, so nothing is drawn on window bars around it.
    screen.clips = {Rect(0, 0, design.width, design.height)};
    m_surfaces.clear();
    m_surfaces.push_back(std::move(screen));
}

// Triangles left in the batch are dropped, not drawn. The whole window is cleared to black, bars
// included, before the clip narrows to the design area.
void SdlRenderer::beginFrame() {
    m_batch = {};
    m_quads = 0;
    resetScreen();
    SDL_SetRenderTarget(m_sdl, nullptr);
    SDL_RenderSetClipRect(m_sdl, nullptr);
    SDL_SetRenderDrawColor(m_sdl, 0, 0, 0, 255);
    SDL_RenderClear(m_sdl);
    applyTargetAndClip();
}

void SdlRenderer::endFrame() {
    while (m_surfaces.size() > 1) popTarget();
    flush();
    // The picture is read before SDL_RenderPresent, after which the back buffer's contents are no
    // longer defined.
    if (m_capture) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(m_sdl, &w, &h);
        Image img(w, h);
        if (SDL_RenderReadPixels(m_sdl, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels().data(), w * 4) != 0)
            logError("cannot read the frame back: {}", SDL_GetError());
        *m_capture = std::move(img);
        // A request serves one frame, and its image has to stay alive until this point.
        m_capture = nullptr;
    }
    SDL_RenderPresent(m_sdl);
}

float SdlRenderer::contentScale() const { return Director::get().contentScale(); }

// Turns the current clip into whole pixels within the surface. The mapping flips y, so the corners
// are sorted with min and max. Each low edge is clamped first and then bounds the high one, so a
// size cannot be negative: a clip from 700 to 900 on a surface 640 wide gives x0 = x1 = 640 and
// width 0.
SDL_Rect SdlRenderer::clipInPixels() const {
    const Surface& s = surface();
    const Rect& c = s.clips.back();
    const SDL_FPoint a = s.map.apply(c.origin);
    const SDL_FPoint b = s.map.apply({c.maxX(), c.maxY()});
    int x0 = int(std::lround(std::min(a.x, b.x))), x1 = int(std::lround(std::max(a.x, b.x)));
    int y0 = int(std::lround(std::min(a.y, b.y))), y1 = int(std::lround(std::max(a.y, b.y)));
    x0 = std::clamp(x0, 0, s.widthPx);
    x1 = std::clamp(x1, x0, s.widthPx);
    y0 = std::clamp(y0, 0, s.heightPx);
    y1 = std::clamp(y1, y0, s.heightPx);
    return {x0, y0, x1 - x0, y1 - y0};
}

void SdlRenderer::applyTargetAndClip() {
    const Surface& s = surface();
    // An unusable surface falls back to the window as SDL's target; drawTriangles refuses to draw
    // on such a surface, so nothing reaches the window by mistake.
    SDL_Texture* target = s.target && s.usable ? SdlDevice::get().handleOf(*s.target) : nullptr;
    SDL_SetRenderTarget(m_sdl, target);
    const SDL_Rect clip = clipInPixels();
    // The clip is set after the target because SDL_SetRenderTarget replaces the clip in force.
    SDL_RenderSetClipRect(m_sdl, &clip);
}

void SdlRenderer::restoreState() { applyTargetAndClip(); }

void SdlRenderer::pushClip(const Rect& worldRect) {
    // What is batched was culled against the old clip and must be drawn under it.
    flush();
    Surface& s = surface();
    // Intersecting means a nested clip can only shrink: 50 to 200 inside 0 to 100 leaves 50 to
    // 100.
    s.clips.push_back(s.clips.back().intersection(worldRect));
    applyTargetAndClip();
}

void SdlRenderer::popClip() {
    Surface& s = surface();
    // The first clip is the surface's whole area and stays, so clips.back() remains valid. Each
    // surface counts its own clips, and popTarget discards those still open on its surface.
    if (s.clips.size() <= 1) {
        logError("popClip without a pushClip");
        return;
    }
    flush();
    s.clips.pop_back();
    applyTargetAndClip();
}

Rect SdlRenderer::currentClip() const { return surface().clips.back(); }

// Pushes a surface even when the target cannot be used, so that the matching popTarget stays
// balanced; drawing on it is then ignored. The RefPtr in `keep` holds the texture until the pop.
void SdlRenderer::pushTarget(Texture* target, const Rect& worldArea) {
    flush();
    Surface s;
    s.target = target;
    s.keep = target;
    s.widthPx = target ? target->pixelsWide() : 0;
    s.heightPx = target ? target->pixelsHigh() : 0;
    // handleOf may create the target here, while the previous surface is still on top, so
    // restoreState inside makeTarget returns to that surface.
    s.usable = target && target->isRenderTarget() && SdlDevice::get().handleOf(*target) && worldArea.size.width > 0 &&
               worldArea.size.height > 0;
    if (s.usable) {
        const float sx = float(s.widthPx) / worldArea.size.width;
        const float sy = float(s.heightPx) / worldArea.size.height;
        // Puts the area's lower left corner at the bottom left pixel corner. For a 200×100 target
        // showing a 100×50 area at (10, 20), the map is {2, -2, -20, 140}: (10, 20) goes to (0,
        // 100) and (110, 70) to (200, 0).
        s.map = {sx, -sy, -worldArea.origin.x * sx, float(s.heightPx) + worldArea.origin.y * sy};
    }
    s.clips = {worldArea};
    m_surfaces.push_back(std::move(s));
    applyTargetAndClip();
}

void SdlRenderer::popTarget() {
    if (m_surfaces.size() <= 1) {
        logError("popTarget without a pushTarget");
        return;
    }
    // The batch is sent before the pop, while its target is still SDL's.
    flush();
    m_surfaces.pop_back();
    applyTargetAndClip();
}

SDL_BlendMode SdlRenderer::sdlBlend(BlendMode blend, bool premultiplied) const {
    // Only Normal and Additive multiply the source by its alpha, so only they need a second form
    // for premultiplied colours.
    switch (blend) {
        case BlendMode::Normal:
            return premultiplied ? m_premultipliedBlend : SDL_BLENDMODE_BLEND;
        case BlendMode::Additive:
            return premultiplied ? m_premultipliedAdditiveBlend : m_additiveBlend;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case BlendMode::None:
            return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

int SdlRenderer::appendVisible(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                               bool premultiplied) {
    const Surface& s = surface();
    const SDL_Rect clip = clipInPixels();
    // The batch shares one vertex list, so the caller's indices are shifted by the vertices
    // already there: index 2 becomes 6 after four earlier ones.
    const auto base = int(m_batch.vertices.size());
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        m_batch.vertices.push_back({s.map.apply(v.pos), toSdl(v.color, premultiplied), {v.uv.x, v.uv.y}});
    }
    const SDL_Vertex* mapped = m_batch.vertices.data() + base;
    int visible = 0;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
        // A triangle with an index outside the caller's vertices is skipped, as it would read past
        // the array.
        if (ia < 0 || ib < 0 || ic < 0 || ia >= vertexCount || ib >= vertexCount || ic >= vertexCount) continue;
        const SDL_FPoint a = mapped[ia].position, b = mapped[ib].position, c = mapped[ic].position;
        // The cross product is twice the area, with a sign that depends on winding; abs below
        // keeps mirrored triangles.
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::abs(area) < kMinTriangleArea) continue;
        const float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
        const float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
        // Compares bounding boxes, so a triangle that merely touches the clip's edge is dropped,
        // while one whose box overlaps passes and is cut by SDL's clip.
        if (x1 <= float(clip.x) || x0 >= float(clip.x + clip.w) || y1 <= float(clip.y) || y0 >= float(clip.y + clip.h))
            continue;
        m_batch.indices.insert(m_batch.indices.end(), {base + ia, base + ib, base + ic});
        ++visible;
    }
    // With nothing visible the vertices just added serve no index and are taken back.
    if (visible == 0) m_batch.vertices.resize(std::size_t(base));
    return visible;
}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount, BlendMode blend) {
    if (!surface().usable || vertexCount <= 0 || indexCount < 3) return;
    SDL_Texture* handle = nullptr;
    if (texture) {
        handle = SdlDevice::get().handleOf(*texture);
        // A texture without video memory draws nothing; going on with a null handle would give
        // plain coloured triangles.
        if (!handle) return;
    }
    const bool premultiplied = texture && texture->isRenderTarget();
    const SDL_BlendMode mode = sdlBlend(blend, premultiplied);
    if (handle != m_batch.texture || mode != m_batch.mode) {
        flush();
        m_batch.texture = handle;
        m_batch.mode = mode;
    }
    const int triangles = appendVisible(vertices, vertexCount, indices, indexCount, premultiplied);
    // Two triangles make a quad, rounded up: three visible triangles count as two quads.
    m_quads += std::size_t((triangles + 1) / 2);
}

void SdlRenderer::flush() {
    if (m_batch.indices.empty()) {
        m_batch.vertices.clear();
        return;
    }
    if (m_batch.texture) {
        // A backend may refuse a composed blend mode; ordinary alpha blending then stands in.
        if (SDL_SetTextureBlendMode(m_batch.texture, m_batch.mode) != 0)
            SDL_SetTextureBlendMode(m_batch.texture, SDL_BLENDMODE_BLEND);
    } else if (SDL_SetRenderDrawBlendMode(m_sdl, m_batch.mode) != 0) {
        SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(m_sdl, m_batch.texture, m_batch.vertices.data(), int(m_batch.vertices.size()),
                       m_batch.indices.data(), int(m_batch.indices.size()));
    // Texture and mode stay set, so a following draw with the same pair goes straight into the
    // emptied batch.
    m_batch.vertices.clear();
    m_batch.indices.clear();
}

std::unique_ptr<Renderer> createSdlRenderer(SDL_Renderer* sdlRenderer) {
    if (!sdlRenderer) return nullptr;
    return std::make_unique<SdlRenderer>(sdlRenderer);
}

Image captureScene() {
    auto* r = dynamic_cast<SdlRenderer*>(Director::get().renderer());
    if (!r) return {};
    Image out;
    // The request points at the local `out`, so drawScene has to reach endFrame before it returns.
    r->captureNextFrame(&out);
    Director::get().drawScene();
    return out;
}

}  // namespace engine
