#pragma once
/// A typeface at one pixel size. Any font name resolves, through the system's font
/// configuration, to an installed font that has Chinese glyphs; faces are opened once per
/// file, size and outline width and kept for the life of the program.

#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace engine {

class Image;

class Font {
public:
    /// The face for `name` at `pixelSize`, drawn with an outline of `outlinePx` when above 0.
    /// Null (after one log line) only when no font with Chinese glyphs is installed at all.
    static Font* get(const std::string& name, int pixelSize, int outlinePx = 0);
    /// The file a font name resolves to; empty when none could be found.
    static std::string resolveFile(const std::string& name);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// Width in pixels of one line of text (outline not included).
    [[nodiscard]] int measure(std::string_view utf8) const;
    /// Distance in pixels from one line to the next.
    [[nodiscard]] int lineHeight() const { return m_lineHeight; }
    [[nodiscard]] int outline() const { return m_outline; }
    [[nodiscard]] const std::string& file() const { return m_file; }

    /// Draws one line over `img`, its top-left corner (outline excluded) at (x, y), in `colour`.
    void drawLine(Image& img, std::string_view utf8, int x, int y, Color4B colour) const;

private:
    friend class FontRegistry;
    Font(void* face, std::string file, int outlinePx);
    void* m_face;
    std::string m_file;
    int m_outline;
    int m_lineHeight;
};

}  // namespace engine
