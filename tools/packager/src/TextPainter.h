#pragma once
#include <cairo.h>

#include <string>

#include "Colour.h"

namespace packager {

struct TextStyle {
    std::string family;
    double pixels = 16;
    Colour colour;
    bool bold = false;
    Colour outline{0, 0, 0, 0};
    double outlineWidth = 0;
};

/// Draws Chinese text and emoji glyphs with Pango, centred on their ink so a glyph sits in the middle of its frame.
class TextPainter {
public:
    static constexpr const char* kTextFont = "LXGW WenKai";
    static constexpr const char* kEmojiFont = "Noto Color Emoji";

    /// Draws `text` centred on (cx, cy), shrunk to fit `maxWidth` when it is wider.
    static void drawCentred(cairo_t* cr, const std::string& text, const TextStyle& style, double cx, double cy,
                            double maxWidth);
    /// The font family for a glyph: "emoji", "text", or "auto" (emoji when the text holds an emoji).
    static std::string familyFor(const std::string& text, const std::string& choice);
    static bool holdsEmoji(const std::string& text);
    /// Whether fontconfig resolves the family to a font of that very name (not to a stand-in).
    static bool fontInstalled(const std::string& family);
};

}  // namespace packager
