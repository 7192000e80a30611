// Sheets are XML property lists: a "frames" dictionary from frame name to a frame
// dictionary, and a "metadata" dictionary whose "textureFileName" (or "realTextureFileName")
// names the picture beside the sheet (the sheet's name with ".png" when absent).
// A frame gives its place in the picture as "frame" or "textureRect" ("{{x,y},{w,h}}",
// pixels, y down), "rotated"/"textureRotated" (stored a quarter turn clockwise),
// "offset"/"spriteOffset" ("{x,y}", the trimmed centre from the untrimmed centre, y up),
// "sourceSize"/"spriteSourceSize" (the untrimmed size) and optional "aliases"; the oldest
// form's "x", "y", "width", "height", "offsetX", "offsetY", "originalWidth" and
// "originalHeight" are read too.

#include <sys/stat.h>

#include <list>
#include <memory>

#include "Plist.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {

namespace {
const PlistValue& either(const PlistValue& d, const char* a, const char* b) { return d.has(a) ? d[a] : d[b]; }

SpriteFrame* frameFrom(const PlistValue& d, Texture* tex) {
    Rect rect;
    Vec2 offset;
    Size original;
    bool rotated = false;
    if (d.has("x")) {
        rect = {d["x"].number(), d["y"].number(), d["width"].number(), d["height"].number()};
        offset = {d["offsetX"].number(), d["offsetY"].number()};
        original = {d["originalWidth"].number(), d["originalHeight"].number()};
    } else {
        rect = either(d, "frame", "textureRect").rect();
        rotated = either(d, "rotated", "textureRotated").boolean();
        offset = either(d, "offset", "spriteOffset").point();
        const Vec2 src = either(d, "sourceSize", "spriteSourceSize").point();
        original = {src.x, src.y};
    }
    if (rect.size.width <= 0 || rect.size.height <= 0) return nullptr;
    return SpriteFrame::create(tex, rect, rotated, offset, {std::abs(original.width), std::abs(original.height)});
}

std::string textureNameOf(const std::string& plist, const PlistValue& root) {
    const PlistValue& meta = root["metadata"];
    std::string name = meta["textureFileName"].text();
    if (name.empty()) name = meta["realTextureFileName"].text();
    if (!name.empty()) return name.front() == '/' ? name : FileUtils::folderOf(plist) + name;
    const auto dot = plist.rfind('.');
    return (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
}
/// Sheets as read, by file: a page opened again loads the sheets its first opening let go, and
/// reading their XML is most of that. A sheet is read anew when its file's size or time of change
/// differs from the copy kept; beyond a budget of file bytes the least recently used go first.
class ReadSheets {
public:
    static constexpr std::uintmax_t kBudgetBytes = std::uintmax_t(2) << 20;

    std::shared_ptr<const PlistValue> read(const std::string& path, std::string& error) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            error = "no such file";
            return std::make_shared<const PlistValue>();
        }
        const auto bytes = static_cast<std::uintmax_t>(info.st_size);
        const long long changed = static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000LL + info.st_mtim.tv_nsec;
        for (auto it = m_order.begin(); it != m_order.end(); ++it) {
            if (it->path != path) continue;
            if (it->bytes == bytes && it->changed == changed) {
                m_order.splice(m_order.begin(), m_order, it);
                return it->root;
            }
            m_bytes -= it->bytes;
            m_order.erase(it);
            break;
        }
        auto root = std::make_shared<const PlistValue>(readPlistFile(path, error));
        if (!root->isDict() || bytes > kBudgetBytes) return root;
        m_order.push_front({path, bytes, changed, root});
        m_bytes += bytes;
        while (m_bytes > kBudgetBytes) {
            m_bytes -= m_order.back().bytes;
            m_order.pop_back();
        }
        return root;
    }

private:
    struct Kept {
        std::string path;
        std::uintmax_t bytes = 0;
        long long changed = 0;
        std::shared_ptr<const PlistValue> root;
    };
    std::list<Kept> m_order;
    std::uintmax_t m_bytes = 0;
};

ReadSheets& readSheets() {
    static ReadSheets sheets;
    return sheets;
}
}  // namespace

SpriteFrameCache& SpriteFrameCache::get() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (auto it = m_sheets.find(plist); it != m_sheets.end()) {
        ++it->second.users;
        return true;
    }
    std::string error;
    const std::shared_ptr<const PlistValue> read = readSheets().read(FileUtils::get().resolvePath(plist), error);
    const PlistValue& root = *read;
    if (!root.isDict() || !root["frames"].isDict()) {
        logMissing(fmt::format("sprite sheet {} ({})", plist, error.empty() ? "no frames" : error));
        return false;
    }
    Sheet sheet;
    sheet.users = 1;
    sheet.texture = textureNameOf(plist, root);
    Texture* tex = TextureCache::get().addImageKeepingPixels(sheet.texture);
    if (!tex) return false;
    for (const auto& [name, d] : root["frames"].members()) {
        SpriteFrame* f = frameFrom(d, tex);
        if (!f) continue;
        addSpriteFrame(f, name);
        sheet.frames.push_back(name);
        for (const PlistValue& alias : d["aliases"].items()) {
            addSpriteFrame(f, alias.text());
            sheet.frames.push_back(alias.text());
        }
    }
    m_sheets[plist] = std::move(sheet);
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = m_sheets.find(plist);
    if (it == m_sheets.end() || --it->second.users > 0) return;
    const Texture* tex = TextureCache::get().tryAddImage(it->second.texture);
    for (const std::string& name : it->second.frames) {
        auto f = m_frames.find(name);
        if (f != m_frames.end() && f->second->getTexture() == tex) m_frames.erase(f);
    }
    const std::string texture = it->second.texture;
    m_sheets.erase(it);
    // The picture goes too unless something still shows it.
    if (tex && tex->referenceCount() == 1) TextureCache::get().remove(texture);
}

SpriteFrame* SpriteFrameCache::getSpriteFrame(const std::string& name) const {
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) m_frames[name] = frame;
}

bool SpriteFrameCache::hasSheet(const std::string& plist) const { return m_sheets.count(plist) != 0; }

void SpriteFrameCache::clear() {
    m_sheets.clear();
    m_frames.clear();
}

}  // namespace engine
