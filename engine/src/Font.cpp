#include "engine/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {

namespace {

/// Widths of texts measured, by face and text: the same labels are laid out again each time
/// their page opens, and a word wrap measures every line more than once. Forgotten all at once
/// when this many are kept.
constexpr std::size_t kMaxMeasuredWidths = 30000;

std::unordered_map<std::string, int>& measuredWidths() {
    // Never destroyed: the faces are closed at exit after the other statics have gone.
    static auto* widths = new std::unordered_map<std::string, int>;
    return *widths;
}

/// The coverage of lines drawn, by face and text, as the font engine shaped and rasterised them:
/// a page opened again draws the same texts, and shaping and rasterising them is most of what a
/// label costs. Forgotten all at once when they hold more than this many bytes.
constexpr std::size_t kMaxDrawnLineBytes = std::size_t(12) << 20;

/// One line's coverage, a byte a pixel.
struct DrawnLine {
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

struct DrawnLines {
    std::unordered_map<std::string, DrawnLine> lines;
    std::size_t bytes = 0;
};

DrawnLines& drawnLines() {
    // Never destroyed, as the widths.
    static auto* lines = new DrawnLines;
    return *lines;
}

/// The key of a text measured or drawn with a face: the face's address followed by the text.
std::string faceKey(const void* face, std::string_view utf8) {
    const auto address = reinterpret_cast<std::uintptr_t>(face);
    std::string key(reinterpret_cast<const char*>(&address), sizeof address);
    key.append(utf8);
    return key;
}

/// The font that ships with the game's system packages and covers simplified Chinese.
constexpr const char* kFallbackFamily = "LXGW WenKai";
constexpr FcChar32 kProbeGlyphs[] = {0x4E2D, 0x6587};  // 中文

bool coversChinese(FcPattern* font) {
    FcCharSet* cs = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &cs) != FcResultMatch || !cs) return false;
    return std::all_of(std::begin(kProbeGlyphs), std::end(kProbeGlyphs),
                       [cs](FcChar32 c) { return FcCharSetHasChar(cs, c) != 0; });
}

std::string fileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return {};
    return reinterpret_cast<const char*>(file);
}

/// The best match for a family, when it has Chinese glyphs.
std::string matchFamily(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    if (font && coversChinese(font)) file = fileOf(font);
    if (font) FcPatternDestroy(font);
    FcPatternDestroy(pattern);
    return file;
}

/// Any installed scalable font with Chinese glyphs.
std::string anyChineseFont() {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcObjectSet* props = FcObjectSetBuild(FC_FILE, FC_CHARSET, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, props);
    std::string file;
    for (int i = 0; set && i < set->nfont && file.empty(); ++i) {
        if (coversChinese(set->fonts[i])) file = fileOf(set->fonts[i]);
    }
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(props);
    FcPatternDestroy(pattern);
    return file;
}

bool isFontFile(const std::string& name) {
    auto endsWith = [&](std::string_view ext) {
        return name.size() > ext.size() && std::equal(ext.rbegin(), ext.rend(), name.rbegin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    if (!endsWith(".ttf") && !endsWith(".otf") && !endsWith(".ttc")) return false;
    SDL_RWops* f = SDL_RWFromFile(name.c_str(), "rb");
    if (f) SDL_RWclose(f);
    return f != nullptr;
}

/// The line's coverage as the font engine draws it with `face` (the engine's face of `font`),
/// kept for the next time; null when it cannot be drawn.
const DrawnLine* drawnLine(const Font* font, void* face, std::string_view utf8) {
    auto& drawn = drawnLines();
    std::string key = faceKey(font, utf8);
    if (auto it = drawn.lines.find(key); it != drawn.lines.end()) return &it->second;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(face), key.c_str() + sizeof(std::uintptr_t),
                                                 {255, 255, 255, 255});
    if (!glyphs) return nullptr;
    if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(glyphs);
        if (!argb) return nullptr;
        glyphs = argb;
    }
    DrawnLine line;
    line.width = glyphs->w;
    line.height = glyphs->h;
    line.coverage.resize(std::size_t(line.width) * std::size_t(line.height));
    for (int y = 0; y < line.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(glyphs->pixels) +
                                                                 y * glyphs->pitch);
        for (int x = 0; x < line.width; ++x)
            line.coverage[std::size_t(y) * std::size_t(line.width) + std::size_t(x)] = std::uint8_t(row[x] >> 24);
    }
    SDL_FreeSurface(glyphs);
    const std::size_t bytes = line.coverage.size() + key.size();
    if (drawn.bytes + bytes > kMaxDrawnLineBytes) drawn = {};
    drawn.bytes += bytes;
    return &drawn.lines.emplace(std::move(key), std::move(line)).first->second;
}

}  // namespace

/// Owns every opened face and the name-to-file answers; closes them when the program ends.
class FontRegistry {
public:
    static FontRegistry& get() {
        static FontRegistry registry;
        return registry;
    }

    std::string resolve(const std::string& name) {
        auto it = m_files.find(name);
        if (it != m_files.end()) return it->second;
        std::string file = lookUp(name);
        m_files.emplace(name, file);
        return file;
    }

    Font* face(const std::string& file, int px, int outline) {
        auto key = std::make_tuple(file, px, outline);
        auto it = m_faces.find(key);
        if (it != m_faces.end()) return it->second.get();
        TTF_Font* ttf = TTF_OpenFont(file.c_str(), px);
        if (!ttf) {
            logMissing(fmt::format("font file {} ({})", file, TTF_GetError()));
            return nullptr;
        }
        TTF_SetFontOutline(ttf, outline);
        auto* font = new Font(ttf, file, outline);
        m_faces.emplace(key, std::unique_ptr<Font>(font));
        return font;
    }

    ~FontRegistry() {
        m_faces.clear();
        if (m_ttfStarted) TTF_Quit();
        FcFini();
    }

private:
    FontRegistry() { m_ttfStarted = TTF_Init() == 0; }

    static std::string lookUp(const std::string& name) {
        if (isFontFile(name)) return name;
        std::string file = name.empty() ? std::string() : matchFamily(name);
        if (file.empty()) file = matchFamily(kFallbackFamily);
        if (file.empty()) file = anyChineseFont();
        if (file.empty()) logMissing(fmt::format("no installed font with Chinese glyphs for \"{}\"", name));
        return file;
    }

    bool m_ttfStarted = false;
    std::map<std::string, std::string> m_files;
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<Font>> m_faces;
};

Font* Font::get(const std::string& name, int pixelSize, int outlinePx) {
    const std::string file = resolveFile(name);
    if (file.empty()) return nullptr;
    return FontRegistry::get().face(file, std::max(1, pixelSize), std::max(0, outlinePx));
}

std::string Font::resolveFile(const std::string& name) { return FontRegistry::get().resolve(name); }

Font::Font(void* face, std::string file, int outlinePx)
    : m_face(face),
      m_file(std::move(file)),
      m_outline(outlinePx),
      m_lineHeight(TTF_FontLineSkip(static_cast<TTF_Font*>(face))) {}

Font::~Font() {
    // The widths measured and the lines drawn with this face go with it: another face may come
    // at its address.
    measuredWidths().clear();
    drawnLines() = {};
    TTF_CloseFont(static_cast<TTF_Font*>(m_face));
}

int Font::measure(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    auto& known = measuredWidths();
    std::string key = faceKey(this, utf8);
    if (auto it = known.find(key); it != known.end()) return it->second;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(static_cast<TTF_Font*>(m_face), key.c_str() + sizeof(std::uintptr_t), &w, &h) != 0) return 0;
    if (known.size() >= kMaxMeasuredWidths) known.clear();
    const int width = std::max(0, w - 2 * m_outline);
    known.emplace(std::move(key), width);
    return width;
}

void Font::drawLine(Image& img, std::string_view utf8, int x, int y, Color4B colour) const {
    if (utf8.empty() || img.empty()) return;
    const DrawnLine* line = drawnLine(this, m_face, utf8);
    if (!line) return;
    const int ox = x - m_outline, oy = y - m_outline;
    const int x0 = std::max(0, ox), y0 = std::max(0, oy);
    const int x1 = std::min(img.width(), ox + line->width), y1 = std::min(img.height(), oy + line->height);
    auto& dst = img.pixels();
    const float colourAlpha = colour.a / 255.f;
    for (int py = y0; py < y1; ++py) {
        const std::uint8_t* src = line->coverage.data() + std::size_t(py - oy) * std::size_t(line->width);
        for (int px = x0; px < x1; ++px) {
            const unsigned coverage = src[px - ox];
            if (coverage == 0) continue;
            std::uint8_t* d = &dst[(std::size_t(py) * img.width() + px) * 4];
            // Most pixels are either fully covered in an opaque colour or land where nothing was
            // drawn yet; both give the colour itself, so only the rest are blended.
            if (coverage == 255 && colour.a == 255) {
                d[0] = colour.r, d[1] = colour.g, d[2] = colour.b, d[3] = 255;
                continue;
            }
            const float sa = coverage / 255.f * colourAlpha;
            if (d[3] == 0) {
                d[0] = colour.r, d[1] = colour.g, d[2] = colour.b;
                d[3] = static_cast<std::uint8_t>(std::lround(sa * 255));
                continue;
            }
            const float da = d[3] / 255.f;
            const float outA = sa + da * (1 - sa);
            const auto mix = [&](std::uint8_t sc, std::uint8_t dc) {
                return static_cast<std::uint8_t>(std::lround((sc * sa + dc * da * (1 - sa)) / outA));
            };
            d[0] = mix(colour.r, d[0]);
            d[1] = mix(colour.g, d[1]);
            d[2] = mix(colour.b, d[2]);
            d[3] = static_cast<std::uint8_t>(std::lround(outA * 255));
        }
    }
}

}  // namespace engine
