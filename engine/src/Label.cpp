/*
 * Lays out text in whole pixels at the current screen scale, rasterises it into one picture and
 * draws that as a single quad. Changes that affect measurement go through relayoutAt, which
 * rebuilds the lines, box and content size; stroke, shadow and baked colour only mark the picture
 * stale. getTexture rebuilds a stale picture when it is next asked for. Pixel positions run down
 * from the top of the box, while node coordinates run up, so several steps flip y.
 */
#include "engine/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Font.h"
#include "engine/FontLayout.h"
#include "engine/Texture.h"

namespace engine {

namespace {

// Rounds to the nearest pixel: 12.5 design units at scale 1.5 are 18.75, so 19 pixels.
int toPixels(float design, float scale) { return static_cast<int>(std::lround(design * scale)); }

// The largest side a label's picture may have. Text that lays out wider or taller (a reply's line of
// thousands of letters) is cut there rather than asking for an image of a gigabyte or more.
constexpr int kMaxPicturePx = 4096;

}  // namespace

Label::~Label() = default;

bool Label::init() {
    return init("", kDefaultFont, kDefaultFontSize, Size(), TextHAlignment::Left, TextVAlignment::Top);
}

bool Label::init(const std::string& text, const std::string& font, float fontSize, Size dimensions, TextHAlignment h,
                 TextVAlignment v) {
    m_text = text;
    m_fontName = font;
    m_fontSize = fontSize > 0 ? fontSize : kDefaultFontSize;
    m_dimensions = dimensions;
    m_hAlign = h;
    m_vAlign = v;
    setAnchorPoint({0.5f, 0.5f});
    // Comes last because layout reads all the fields set above.
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    relayout();
}

void Label::setFontName(const std::string& font) {
    if (font == m_fontName) return;
    m_fontName = font;
    relayout();
}

void Label::setFontSize(float size) {
    if (size <= 0 || size == m_fontSize) return;
    m_fontSize = size;
    relayout();
}

void Label::setDimensions(Size dimensions) {
    if (dimensions == m_dimensions) return;
    m_dimensions = dimensions;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment a) {
    if (a == m_hAlign) return;
    m_hAlign = a;
    relayout();
}

void Label::setVerticalAlignment(TextVAlignment a) {
    if (a == m_vAlign) return;
    m_vAlign = a;
    relayout();
}

void Label::enableStroke(Color3B colour, float width) {
    m_strokeColour = colour;
    m_strokeWidth = std::max(0.f, width);
    // An outline adds margins around the box but moves no line, so the layout stays and only the
    // picture is redone.
    m_textureStale = true;
    markDirty();
}

// Width 0 switches the stroke off while its colour is kept.
void Label::disableStroke() { enableStroke(m_strokeColour, 0); }

void Label::enableShadow(Vec2 offset, Color4B colour) {
    m_shadow = true;
    m_shadowOffset = offset;
    m_shadowColour = colour;
    m_textureStale = true;
    markDirty();
}

void Label::disableShadow() {
    m_shadow = false;
    m_textureStale = true;
    markDirty();
}

void Label::onDisplayedColorChanged() {
    // A colour that is not baked in is applied as the vertex tint in draw, so the existing picture
    // can stay.
    if (bakesColour()) m_textureStale = true;
}

float Label::currentScale() {
    auto* r = Director::get().renderer();
    const float s = r ? r->contentScale() : Director::get().contentScale();
    // m_scale is used as a divisor throughout, so it must never be zero.
    return s > 0 ? s : 1;
}

Font* Label::baseFont() const { return Font::get(m_fontName, toPixels(m_fontSize, m_scale)); }

void Label::relayout() { relayoutAt(currentScale()); }

// Everything is measured at the pixel font size for this scale, then converted to design units for
// m_lines and the content size.
void Label::relayoutAt(float scale) {
    m_scale = scale;
    m_textureStale = true;
    m_pixelLines.clear();
    m_lines.clear();
    Font* font = baseFont();
    const int lineHeight = font ? font->lineHeight() : 0;
    // Zero means no fixed width; the box then takes the width of the widest line.
    const int maxWidth = m_dimensions.width > 0 ? toPixels(m_dimensions.width, m_scale) : 0;
    if (font && !m_text.empty()) {
        auto measure = [font](std::string_view s) { return font->measure(s); };
        for (auto& text : FontLayout::breakLines(m_text, maxWidth, measure)) {
            const int w = font->measure(text);
            m_pixelLines.push_back({std::move(text), 0, 0, w});
        }
    }
    int widest = 0;
    for (auto& l : m_pixelLines) widest = std::max(widest, l.width);
    const int textHeight = lineHeight * static_cast<int>(m_pixelLines.size());
    m_boxWidthPx = maxWidth > 0 ? maxWidth : widest;
    m_boxHeightPx = m_dimensions.height > 0 ? toPixels(m_dimensions.height, m_scale) : textHeight;

    // A box of 100 pixels with 60 of text leaves 40 free, so the first line starts at 0, 20 or 40
    // for top, centre or bottom. Text taller than the box makes this negative, and centred or
    // bottom text then starts above it.
    const int free = m_boxHeightPx - textHeight;
    int y = m_vAlign == TextVAlignment::Top ? 0 : m_vAlign == TextVAlignment::Center ? free / 2 : free;
    for (auto& l : m_pixelLines) {
        const int room = m_boxWidthPx - l.width;
        l.x = m_hAlign == TextHAlignment::Left ? 0 : m_hAlign == TextHAlignment::Center ? room / 2 : room;
        l.y = y;
        y += lineHeight;
        const float s = m_scale;
        // Flips y to give each line's lower edge from the bottom of the box. With a box of 100, y
        // 20, line height 30 and scale 2, that is (100 - 20 - 30) / 2 = 25.
        m_lines.push_back({l.text, Rect(l.x / s, (m_boxHeightPx - l.y - lineHeight) / s, l.width / s, lineHeight / s)});
    }
    // A dimension the caller gave is used as it stands, since going through whole pixels and back
    // could change it slightly.
    setContentSize({m_dimensions.width > 0 ? m_dimensions.width : m_boxWidthPx / m_scale,
                    m_dimensions.height > 0 ? m_dimensions.height : m_boxHeightPx / m_scale});
    markDirty();
}

// Pixels to add on each side of the box for outline and shadow. renderImage and draw must both use
// them, or the text would shift from its place.
Label::Margins Label::margins() const {
    Margins m;
    const int outline = hasStroke() ? std::max(1, toPixels(m_strokeWidth, m_scale)) : 0;
    m.left = m.right = m.top = m.bottom = outline;
    if (m_shadow) {
        const int dx = toPixels(m_shadowOffset.x, m_scale), dy = toPixels(m_shadowOffset.y, m_scale);
        // A shadow widens only the sides it falls towards, and positive y is up. With an outline
        // of 2 and a shadow of (3, -4) at scale 1, right is 3, bottom is 4, and left and top stay
        // 2.
        m.right = std::max(m.right, dx);
        m.left = std::max(m.left, -dx);
        m.top = std::max(m.top, dy);
        m.bottom = std::max(m.bottom, -dy);
    }
    return m;
}

Image Label::renderImage() const {
    const Margins m = margins();
    Image img(std::min(m_boxWidthPx + m.left + m.right, kMaxPicturePx),
              std::min(m_boxHeightPx + m.top + m.bottom, kMaxPicturePx));
    Font* font = baseFont();
    if (!font || img.empty()) return img;
    // When the colour is left to the tint, the glyphs are drawn white so that multiplying by the
    // tint gives exactly that colour.
    const Color3B colour = bakesColour() ? getDisplayedColor() : Color3B::white();
    // Painted back to front: shadow, outline, then the text itself.
    if (m_shadow) {
        const int dx = toPixels(m_shadowOffset.x, m_scale), dy = toPixels(m_shadowOffset.y, m_scale);
        // dy is subtracted because image rows run downwards while the offset's y runs up.
        for (auto& l : m_pixelLines) font->drawLine(img, l.text, m.left + l.x + dx, m.top + l.y - dy, m_shadowColour);
    }
    if (hasStroke()) {
        Font* outline = Font::get(m_fontName, toPixels(m_fontSize, m_scale), m.left);
        if (outline) {
            for (auto& l : m_pixelLines) outline->drawLine(img, l.text, m.left + l.x, m.top + l.y, m_strokeColour);
        }
    }
    for (auto& l : m_pixelLines) font->drawLine(img, l.text, m.left + l.x, m.top + l.y, colour);
    return img;
}

Texture* Label::getTexture() {
    if (!m_textureStale) return m_texture.get();
    // Cleared before the work, so empty text or a failed picture is not tried again on each draw
    // until something changes.
    m_textureStale = false;
    m_texture = nullptr;
    if (m_pixelLines.empty()) return nullptr;
    const Image img = renderImage();
    if (img.empty()) return nullptr;
    m_texture = Texture::createFromImage(img);
    if (m_texture) m_texture->setContentScale(m_scale);
    return m_texture.get();
}

void Label::visit(Renderer& r, const Affine& parentToWorld, bool parentDirty) {
    // The window's density may have changed since the text was laid out (a resize, a move to
    // another screen): measure and rasterise again so that the text stays sharp.
    const float scale = r.contentScale();
    // A hidden label waits until it is visible again before it is laid out for the new scale.
    if (isVisible() && scale > 0 && scale != m_scale) relayoutAt(scale);
    Node::visit(r, parentToWorld, parentDirty);
}

void Label::draw(Renderer& r, const Affine& toWorld) {
    Texture* tex = getTexture();
    if (!tex) return;
    const Margins m = margins();
    const float s = m_scale;
    // The picture may have been cut to its largest size: it covers its own part of the box, from the top left.
    const float x0 = -m.left / s, y1 = (m_boxHeightPx + m.top) / s;
    const float x1 = x0 + tex->pixelsWide() / s, y0 = y1 - tex->pixelsHigh() / s;
    // A baked colour must not be applied twice, so the tint is then white and carries only the
    // opacity.
    const Color3B c = bakesColour() ? Color3B::white() : getDisplayedColor();
    const Color4B tint(c, getDisplayedOpacity());
    // Texture v is 0 at the picture's top row, so the lower corners take v 1.
    const Vertex quad[4] = {{toWorld.apply({x0, y0}), tint, {0, 1}},
                            {toWorld.apply({x1, y0}), tint, {1, 1}},
                            {toWorld.apply({x0, y1}), tint, {0, 0}},
                            {toWorld.apply({x1, y1}), tint, {1, 0}}};
    r.drawQuad(tex, quad, m_blend);
}

}  // namespace engine
