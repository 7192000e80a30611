#include "engine/Texture.h"

#include <filesystem>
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

Texture* TextureCache::tryAddImage(const std::string& path) {
    if (auto it = m_textures.find(path); it != m_textures.end()) return it->second.get();
    const std::string file = FileUtils::get().resolvePath(path);
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(file, ec)) return nullptr;
    Image img;
    if (!decodePictureFile(file, img)) return nullptr;
    Texture* t = Texture::createFromImage(img);
    if (!t) return nullptr;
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
    if (m_textures.count(path)) return true;
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(FileUtils::get().resolvePath(path), ec);
}

void TextureCache::remove(const std::string& path) { m_textures.erase(path); }

void TextureCache::removeUnused() {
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
    m_original = (originalPx.width > 0 && originalPx.height > 0) ? originalPx : rectPx.size;
    return true;
}

}  // namespace engine
