#pragma once
/// Pictures in video memory, the cache that loads them once, and CPU-side images for
/// pixel work (grey and brightened copies, tests that read real pixels).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

/// RGBA pixels, row 0 at the top.
class Image {
public:
    Image() = default;
    Image(int w, int h) : m_w(w), m_h(h), m_px(std::size_t(w) * h * 4, 0) {}
    /// PNG or JPEG from a package name or an absolute path; false (and a log line) on failure.
    bool load(const std::string& path);
    bool loadFromMemory(const std::vector<std::uint8_t>& bytes);
    bool savePng(const std::string& path) const;
    [[nodiscard]] int width() const { return m_w; }
    [[nodiscard]] int height() const { return m_h; }
    [[nodiscard]] Color4B at(int x, int y) const;
    void set(int x, int y, Color4B c);
    std::vector<std::uint8_t>& pixels() { return m_px; }
    [[nodiscard]] const std::vector<std::uint8_t>& pixels() const { return m_px; }
    [[nodiscard]] bool empty() const { return m_px.empty(); }
    /// Grey copy (luminance) and brightened copy, for disabled and highlighted looks.
    [[nodiscard]] Image grey() const;
    [[nodiscard]] Image brightened(float factor) const;

private:
    int m_w = 0, m_h = 0;
    std::vector<std::uint8_t> m_px;
};

class Texture : public Ref {
public:
    static Texture* createFromImage(const Image& img);
    /// An empty texture that can be drawn into (render textures).
    static Texture* createTarget(int widthPx, int heightPx);
    ~Texture() override;
    [[nodiscard]] int pixelsWide() const { return m_w; }
    [[nodiscard]] int pixelsHigh() const { return m_h; }
    /// The texture's size in design units (pixels over the content scale it was made for).
    [[nodiscard]] Size contentSize() const { return {m_w / m_scale, m_h / m_scale}; }
    void setContentScale(float s) { m_scale = s > 0 ? s : 1; }
    [[nodiscard]] float getContentScale() const { return m_scale; }
    /// Reads the pixels back (render targets and tests).
    [[nodiscard]] Image readPixels() const;
    /// The backend's handle; only the renderer uses it.
    [[nodiscard]] void* handle() const { return m_handle; }
    [[nodiscard]] const std::string& sourcePath() const { return m_path; }
    void setSourcePath(std::string p) { m_path = std::move(p); }
    static std::size_t liveTextures();
    /// What each live texture shows: its file, else "target" or "drawn" and its size in pixels.
    /// For finding what stays alive.
    static std::vector<std::string> describeLive();
    /// Render targets hold premultiplied colour; the renderer blends them accordingly.
    [[nodiscard]] bool isRenderTarget() const { return m_target; }

private:
    friend class SdlDevice;
    Texture();
    void* m_handle = nullptr;
    int m_w = 0, m_h = 0;
    float m_scale = 1;
    std::string m_path;
    bool m_target = false;
    /// Pixels waiting for a video device (textures made before the renderer exists).
    Image m_pending;
};

/// Loads each picture once. A failed load logs one line and returns null; callers that
/// have a fallback ask `exists` first.
class TextureCache {
public:
    static TextureCache& get();
    Texture* addImage(const std::string& path);
    /// Without logging a miss.
    Texture* tryAddImage(const std::string& path);
    /// Like addImage, and the decoded pixels stay in a small cache (the least recently used
    /// go first) after the picture is removed, so that a page which loads a sheet each time it
    /// is built and frees it when it goes does not decode the same file again.
    Texture* addImageKeepingPixels(const std::string& path);
    [[nodiscard]] bool exists(const std::string& path) const;
    void remove(const std::string& path);
    void removeUnused();
    void clear();
    [[nodiscard]] std::size_t size() const { return m_textures.size(); }

private:
    Texture* load(const std::string& path, bool keepPixels);
    std::map<std::string, RefPtr<Texture>> m_textures;
};

/// A rectangle of a texture, possibly from a sheet, possibly stored rotated.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* tex, const Rect& rectPx, bool rotated = false, Vec2 offsetPx = {},
                               Size originalPx = {});
    [[nodiscard]] Texture* getTexture() const { return m_texture.get(); }
    [[nodiscard]] const Rect& rectInPixels() const { return m_rect; }
    [[nodiscard]] bool isRotated() const { return m_rotated; }
    [[nodiscard]] Vec2 offsetInPixels() const { return m_offset; }
    [[nodiscard]] Size originalSizeInPixels() const { return m_original; }
    bool init(Texture* tex, const Rect& rectPx, bool rotated, Vec2 offsetPx, Size originalPx);

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_original;
};

/// Frames of sprite sheets (property-list files), added and removed by sheet file.
/// Each sheet counts its users, so a page that leaves does not take another page's frames.
class SpriteFrameCache {
public:
    static SpriteFrameCache& get();
    /// Loads the sheet on first use, counts one more user; false when it cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist);
    /// One user fewer; the frames go when none is left.
    void removeSpriteFramesFromFile(const std::string& plist);
    [[nodiscard]] SpriteFrame* getSpriteFrame(const std::string& name) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    [[nodiscard]] bool hasSheet(const std::string& plist) const;
    void clear();

private:
    struct Sheet {
        int users = 0;
        std::vector<std::string> frames;
        std::string texture;
    };
    std::map<std::string, Sheet> m_sheets;
    std::map<std::string, RefPtr<SpriteFrame>> m_frames;
};

}  // namespace engine
