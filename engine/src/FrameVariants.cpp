/*
 * Makes altered copies of sprite frames, such as grey or brightened ones, and keeps them for
 * reuse. A frame's pixels are cropped out of its texture, passed through a change function and
 * uploaded as a texture of their own, wrapped in a frame with the same geometry. Named variants
 * are held in a map that is never emptied here, so each is built once.
 */
#include "engine/FrameVariants.h"

#include <cstring>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr float kBrightFactor = 1.2f;

std::map<std::pair<std::string, std::string>, RefPtr<SpriteFrame>>& variants() {
    static std::map<std::pair<std::string, std::string>, RefPtr<SpriteFrame>> v;
    return v;
}

Image crop(const Image& src, const Rect& r) {
    const int x0 = std::max(0, int(r.minX())), y0 = std::max(0, int(r.minY()));
    const int w = std::min(int(r.size.width), src.width() - x0), h = std::min(int(r.size.height), src.height() - y0);
    if (w <= 0 || h <= 0) return {};
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        std::memcpy(out.pixels().data() + std::size_t(y) * w * 4,
                    src.pixels().data() + (std::size_t(y0 + y) * src.width() + x0) * 4, std::size_t(w) * 4);
    return out;
}
}  // namespace

Image imageOfFrame(const SpriteFrame& frame) {
    const Rect& r = frame.rectInPixels();
    // rectInPixels has the size as shown, while a rotated frame lies turned in its sheet: one
    // shown 30 by 50 takes up 50 by 30 there.
    const Rect stored = frame.isRotated() ? Rect(r.origin, {r.size.height, r.size.width}) : r;
    return crop(frame.getTexture()->readPixels(), stored);
}

// The change must keep the image's size, because the new frame reuses the old rectangle's size,
// rotation, offset and content scale.
SpriteFrame* changedFrame(const SpriteFrame* frame, const PixelChange& change) {
    if (!frame || !frame->getTexture()) return nullptr;
    const Image img = change(imageOfFrame(*frame));
    Texture* tex = Texture::createFromImage(img);
    if (!tex) return nullptr;
    tex->setContentScale(frame->getTexture()->getContentScale());
    const Rect& r = frame->rectInPixels();
    return SpriteFrame::create(tex, Rect(0, 0, r.size.width, r.size.height), frame->isRotated(),
                               frame->offsetInPixels(), frame->originalSizeInPixels());
}

// The cache looks only at name and key, not at the change itself, so one key must stand for one
// change. A failure is not stored and is tried again on the next call.
SpriteFrame* changedFrameOf(const std::string& name, const std::string& key, const PixelChange& change) {
    auto& cache = variants();
    if (auto it = cache.find({name, key}); it != cache.end()) return it->second.get();
    SpriteFrame* source = SpriteFrameCache::get().getSpriteFrame(name);
    RefPtr<SpriteFrame> whole;
    if (!source) {
        Texture* tex = TextureCache::get().addImage(name);
        if (!tex) return nullptr;
        whole = SpriteFrame::create(tex, Rect(0, 0, float(tex->pixelsWide()), float(tex->pixelsHigh())));
        source = whole.get();
    }
    SpriteFrame* made = changedFrame(source, change);
    if (made) cache[{name, key}] = made;
    return made;
}

SpriteFrame* greyFrameOf(const std::string& name) {
    return changedFrameOf(name, "grey", [](const Image& i) { return i.grey(); });
}

SpriteFrame* brightFrameOf(const std::string& name) {
    return changedFrameOf(name, "bright", [](const Image& i) { return i.brightened(kBrightFactor); });
}

}  // namespace engine
