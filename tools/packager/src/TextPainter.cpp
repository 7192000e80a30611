/*
 * Chooses fonts for text and draws it with its visible ink centred on a point. drawCentred()
 * measures a layout made from the one shared context, then moves and scales the cairo drawing to
 * fit, with the outline under the fill. holdsEmoji() decodes the text to code points and steers
 * both familyFor() and the fallback list used in drawing.
 */
#include "TextPainter.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <vector>

namespace packager {
namespace {

constexpr double kDpi = 72.0;

/// The one font map and context of the builder, with hinting off so that glyph shapes never depend on the
/// machine's font settings. The context is never updated from a drawing's transform: layouts are measured the
/// same way every time, whatever was drawn before, which keeps the output byte-identical from run to run.
PangoContext* context() {
    static PangoContext* shared = [] {
        PangoFontMap* map = pango_cairo_font_map_new();
        pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(map), kDpi);
        PangoContext* made = pango_font_map_create_context(map);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        // The context holds its own reference to the map, so this one can go. The context itself
        // is kept until the process ends.
        g_object_unref(map);
        return made;
    }();
    return shared;
}

std::vector<char32_t> codepoints(const std::string& text) {
    std::vector<char32_t> points;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow. A stray continuation byte counts
        // as a character by itself.
        int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
        // The mask keeps the payload of the lead byte: 0x1f, 0x0f or 0x07 for one, two or three
        // extra bytes. E2 9D A4 gives 2, then 0x9d, then 0x2764.
        char32_t point = extra ? c & (0x3f >> extra) : c;
        // The bounds check ends a character cut off at the end of the text early, instead of
        // reading past it.
        for (int k = 1; k <= extra && i + k < text.size(); ++k) point = (point << 6) | (text[i + k] & 0x3f);
        points.push_back(point);
        i += extra + 1;
    }
    return points;
}

}  // namespace

bool TextPainter::holdsEmoji(const std::string& text) {
    for (char32_t point : codepoints(text)) {
        bool pictograph = point >= 0x1f000 && point <= 0x1faff;
        bool symbol = (point >= 0x2300 && point <= 0x23ff) || (point >= 0x2600 && point <= 0x27bf) ||
                      (point >= 0x2b00 && point <= 0x2bff);
        // U+FE0F asks for the emoji form of the character before it, so it also catches characters
        // outside the ranges above, such as a digit in a keycap.
        bool presentation = point == 0xfe0f;
        if (pictograph || symbol || presentation) return true;
    }
    return false;
}

std::string TextPainter::familyFor(const std::string& text, const std::string& choice) {
    if (choice == "emoji") return kEmojiFont;
    if (choice == "text") return kTextFont;
    // Any choice other than "emoji" and "text" ends up here, not only "auto".
    return holdsEmoji(text) ? kEmojiFont : kTextFont;
}

bool TextPainter::fontInstalled(const std::string& family) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Fontconfig answers with the nearest font it has, even for an unknown family, so a match
    // alone proves nothing and its name has to be compared.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    bool found = false;
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
        // The name belongs to match, so it must be compared before match is destroyed.
        found = family == reinterpret_cast<const char*>(name);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

void TextPainter::drawCentred(cairo_t* cr, const std::string& text, const TextStyle& style, double cx, double cy,
                              double maxWidth) {
    PangoLayout* layout = pango_layout_new(context());
    PangoFontDescription* font = pango_font_description_new();
    // The colour emoji font also holds plain digits, and wins them when it is listed: it is a fallback
    // only for texts that hold a pictograph.
    std::string families = style.family + ", " + kTextFont;
    if (holdsEmoji(text)) families += std::string(", ") + kEmojiFont;
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in device units, not points; Pango counts in 1/PANGO_SCALE of a unit.
    pango_font_description_set_absolute_size(font, style.pixels * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), -1);

    PangoRectangle ink{}, logical{};
    pango_layout_get_extents(layout, &ink, &logical);
    double inkX = ink.x / double(PANGO_SCALE), inkY = ink.y / double(PANGO_SCALE);
    double inkW = ink.width / double(PANGO_SCALE), inkH = ink.height / double(PANGO_SCALE);
    // Only shrinks, never enlarges: ink 200 wide with maxWidth 100 gives 0.5. A maxWidth of zero
    // or less sets no limit. The outline is not part of the measured width.
    double scale = (maxWidth > 0 && inkW > maxWidth) ? maxWidth / inkW : 1.0;

    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // Cairo applies the latest transform first: the ink's centre moves to the origin, is scaled
    // there, and then lands on (cx, cy). Scaling about any other point would push the text off
    // centre.
    cairo_translate(cr, -(inkX + inkW / 2), -(inkY + inkH / 2));
    if (style.outlineWidth > 0 && !style.outline.transparent()) {
        cairo_move_to(cr, 0, 0);
        pango_cairo_layout_path(cr, layout);
        cairo_set_source_rgba(cr, style.outline.r, style.outline.g, style.outline.b, style.outline.a);
        // The stroke straddles the glyph edge and the fill drawn later covers its inner half,
        // hence the doubling. Dividing by scale cancels the shrinking: width 3 at scale 0.5 is set
        // as 12, drawn as 6, and shows 3 outside.
        cairo_set_line_width(cr, style.outlineWidth * 2 / scale);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // The stroke cleared the path and with it the current point, from which the layout is drawn.
    cairo_move_to(cr, 0, 0);
    cairo_set_source_rgba(cr, style.colour.r, style.colour.g, style.colour.b, style.colour.a);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);

    pango_font_description_free(font);
    g_object_unref(layout);
}

}  // namespace packager
