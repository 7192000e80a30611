/*
 * Makes textures from decoded pictures or as blank render targets, and caches the picture ones by
 * the path they were asked for. A texture registers with SdlDevice when it is constructed and
 * leaves it when destroyed; the device uploads, reads back and counts. A cache request tries the
 * path map first, then the file on disk, then, for callers that keep pixels, a budgeted store of
 * decoded pictures, and last the decoder. SpriteFrame ties a rectangle of a texture to its
 * trimming data.
 */
#include "engine/Texture.h"

#include <filesystem>
#include <list>
#include <memory>
#include <set>

#include "ImageDecode.h"
#include "SdlDevice.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

// --- Texture ------------------------------------------------------------------------------

Texture::Texture() { SdlDevice::get().track(this); }

Texture::~Texture() { SdlDevice::get().untrack(this); }

Texture* Texture::createFromImage(const Image& img) {
    if (img.empty()) return nullptr;
    auto* t = new Texture();
    t->m_w = img.width();
    t->m_h = img.height();
    // A failed upload is not an error for the caller: the texture keeps its own copy of the pixels
    // and is returned with its size already set.
    if (!SdlDevice::get().upload(*t, img)) t->m_pending = img;
    t->autorelease();
    return t;
}

Texture* Texture::createTarget(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) return nullptr;
    auto* t = new Texture();
    t->m_w = widthPx;
    t->m_h = heightPx;
    t->m_target = true;
    SdlDevice::get().makeTarget(*t);
    t->autorelease();
    return t;
}

Image Texture::readPixels() const { return SdlDevice::get().read(*this); }

std::size_t Texture::liveTextures() { return SdlDevice::get().liveCount(); }

std::vector<std::string> Texture::describeLive() {
    std::vector<std::string> out;
    for (const Texture* t : SdlDevice::get().live()) {
        // Textures that came from a file are listed by path; the others by kind and size, such as
        // "target 256x128".
        if (!t->m_path.empty())
            out.push_back(t->m_path);
        else
            out.push_back(fmt::format("{} {}x{}", t->m_target ? "target" : "drawn", t->m_w, t->m_h));
    }
    return out;
}

// --- TextureCache -------------------------------------------------------------------------

TextureCache& TextureCache::get() {
    static TextureCache cache;
    return cache;
}

namespace {
/// Decoded pictures kept by file, the most recently used first, within a byte budget. The
/// budget holds the sheets of a few pages; a larger set of sheets simply decodes again.
class DecodedPictures {
public:
    static constexpr std::size_t kBudgetBytes = std::size_t(24) << 20;

    std::shared_ptr<const Image> find(const std::string& file) {
        for (auto it = m_order.begin(); it != m_order.end(); ++it) {
            if (it->first != file) continue;
            // splice relinks the node without copying it, so the iterator stays valid for the
            // return below.
            m_order.splice(m_order.begin(), m_order, it);
            return it->second;
        }
        return nullptr;
    }

    // Expects a key that is not held yet, since no duplicate is looked for and a second entry
    // would count against the budget too. load() keeps to this by adding only after find() came
    // back empty.
    void add(const std::string& file, std::shared_ptr<const Image> img) {
        const std::size_t bytes = img->pixels().size();
        // A picture larger than the whole budget would push out everything, itself included, so it
        // is not kept.
        if (bytes > kBudgetBytes) return;
        m_order.emplace_front(file, std::move(img));
        m_bytes += bytes;
        // Drops from the back, the least recently used end. With 20 MiB held, adding 10 MiB gives
        // 30, so old entries go until 24 or less remain; the new one sits in front and fits alone,
        // so it survives.
        while (m_bytes > kBudgetBytes) {
            m_bytes -= m_order.back().second->pixels().size();
            m_order.pop_back();
        }
    }

private:
    std::list<std::pair<std::string, std::shared_ptr<const Image>>> m_order;
    std::size_t m_bytes = 0;
};

DecodedPictures& decodedPictures() {
    static DecodedPictures pictures;
    return pictures;
}
}  // namespace

Texture* TextureCache::tryAddImage(const std::string& path) { return load(path, false); }

Texture* TextureCache::addImageKeepingPixels(const std::string& path) {
    if (Texture* t = load(path, true)) return t;
    // One log line per path, however often a screen asks again.
    static std::set<std::string> reported;
    if (reported.insert(path).second) logMissing(fmt::format("picture {}", path));
    return nullptr;
}

Texture* TextureCache::load(const std::string& path, bool keepPixels) {
    // The key is the path as requested, so a hit touches no disk, and two spellings of one file
    // give two textures. keepPixels has no effect on a hit.
    if (auto it = m_textures.find(path); it != m_textures.end()) return it->second.get();
    const std::string file = FileUtils::get().resolvePath(path);
    std::error_code ec;
    // With the error_code overload a missing file yields false instead of an exception.
    if (path.empty() || !std::filesystem::is_regular_file(file, ec)) return nullptr;
    // A file written again since it was decoded is decoded again.
    const std::string key = keepPixels
                                ? fmt::format("{}|{}|{}", file, std::filesystem::file_size(file, ec),
                                              std::filesystem::last_write_time(file, ec).time_since_epoch().count())
                                : std::string();
    // The key holds file, size and write time. After a rewrite the old entry is no longer found
    // and stays until the budget pushes it out.
    std::shared_ptr<const Image> kept = keepPixels ? decodedPictures().find(key) : nullptr;
    if (!kept) {
        auto img = std::make_shared<Image>();
        if (!decodePictureFile(file, *img)) return nullptr;
        kept = std::move(img);
        if (keepPixels) decodedPictures().add(key, kept);
    }
    Texture* t = Texture::createFromImage(*kept);
    if (!t) return nullptr;
    // The texture remembers the resolved file, while the map below is keyed by the requested path.
    t->setSourcePath(file);
    m_textures[path] = t;
    return t;
}

Texture* TextureCache::addImage(const std::string& path) {
    if (Texture* t = tryAddImage(path)) return t;
    static std::set<std::string> reported;
    if (reported.insert(path).second) logMissing(fmt::format("picture {}", path));
    return nullptr;
}

bool TextureCache::exists(const std::string& path) const {
    // A cached path counts as existing even if its file has since gone.
    if (m_textures.count(path)) return true;
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(FileUtils::get().resolvePath(path), ec);
}

// Gives up only the cache's reference. A texture held elsewhere lives on, and the next load of the
// path makes a second one.
void TextureCache::remove(const std::string& path) { m_textures.erase(path); }

void TextureCache::removeUnused() {
    // A count of 1 means the map holds the last reference.
    std::erase_if(m_textures, [](const auto& kv) { return kv.second->referenceCount() == 1; });
}

void TextureCache::clear() { m_textures.clear(); }

// --- SpriteFrame --------------------------------------------------------------------------

SpriteFrame* SpriteFrame::create(Texture* tex, const Rect& rectPx, bool rotated, Vec2 offsetPx, Size originalPx) {
    return make<SpriteFrame>(tex, rectPx, rotated, offsetPx, originalPx);
}

bool SpriteFrame::init(Texture* tex, const Rect& rectPx, bool rotated, Vec2 offsetPx, Size originalPx) {
    if (!tex) return false;
    m_texture = tex;
    m_rect = rectPx;
    m_rotated = rotated;
    m_offset = offsetPx;
    // Unless both original dimensions are positive, the frame counts as untrimmed: a 40x30
    // rectangle with an original of 100x0 gets 40x30.
    m_original = (originalPx.width > 0 && originalPx.height > 0) ? originalPx : rectPx.size;
    return true;
}

}  // namespace engine
