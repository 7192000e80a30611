#pragma once
/// A text on the screen: UTF-8, wrapped into a box when it has a width, aligned, coloured by
/// the node's colour and opacity, with an optional outline and shadow. It is measured as soon
/// as its text changes and rasterised at the window's pixel density, again when that changes.

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace engine {

class Font;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

/// One laid-out line: its text and its place inside the label (design units, origin lower left).
struct LabelLine {
    std::string text;
    Rect rect;
};

class Label : public Node {
public:
    static constexpr const char* kDefaultFont = "LXGW WenKai";
    static constexpr float kDefaultFontSize = 20;

    static Label* create() { return make<Label>(); }
    static Label* create(const std::string& text, const std::string& font, float fontSize) {
        return make<Label>(text, font, fontSize, Size(), TextHAlignment::Left, TextVAlignment::Top);
    }
    /// With a box: width 0 keeps one line per paragraph; height 0 grows to fit the lines.
    static Label* create(const std::string& text, const std::string& font, float fontSize, Size dimensions,
                         TextHAlignment h = TextHAlignment::Left, TextVAlignment v = TextVAlignment::Top) {
        return make<Label>(text, font, fontSize, dimensions, h, v);
    }
    ~Label() override;

    bool init() override;
    bool init(const std::string& text, const std::string& font, float fontSize, Size dimensions, TextHAlignment h,
              TextVAlignment v);

    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return m_text; }
    void setFontName(const std::string& font);
    [[nodiscard]] const std::string& getFontName() const { return m_fontName; }
    /// In design units.
    void setFontSize(float size);
    [[nodiscard]] float getFontSize() const { return m_fontSize; }
    void setDimensions(Size dimensions);
    [[nodiscard]] Size getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextHAlignment a);
    [[nodiscard]] TextHAlignment getHorizontalAlignment() const { return m_hAlign; }
    void setVerticalAlignment(TextVAlignment a);
    [[nodiscard]] TextVAlignment getVerticalAlignment() const { return m_vAlign; }

    /// An outline of `width` design units around every glyph.
    void enableStroke(Color3B colour, float width);
    void disableStroke();
    [[nodiscard]] bool hasStroke() const { return m_strokeWidth > 0; }
    /// A copy of the text under it, moved by `offset` (design units, y up).
    void enableShadow(Vec2 offset, Color4B colour = {0, 0, 0, 128});
    void disableShadow();

    /// The lines as laid out now.
    [[nodiscard]] const std::vector<LabelLine>& getLines() const { return m_lines; }
    /// The density the text is measured and rasterised at (pixels per design unit).
    [[nodiscard]] float rasterScale() const { return m_scale; }
    /// The text as it will be drawn: the content box plus room for outline and shadow.
    [[nodiscard]] Image renderImage() const;
    /// The texture drawn now (made on first use); null when it cannot be made.
    Texture* getTexture();
    void setBlendMode(BlendMode b) { m_blend = b; }

    void visit(Renderer& r, const Affine& parentToWorld, bool parentDirty) override;
    void draw(Renderer& r, const Affine& toWorld) override;

protected:
    void onDisplayedColorChanged() override;

private:
    struct Margins {
        int left = 0, right = 0, top = 0, bottom = 0;
    };
    struct PixelLine {
        std::string text;
        int x = 0, y = 0, width = 0;
    };
    static float currentScale();
    void relayout();
    void relayoutAt(float scale);
    [[nodiscard]] Font* baseFont() const;
    [[nodiscard]] Margins margins() const;
    [[nodiscard]] bool bakesColour() const { return hasStroke() || m_shadow; }

    std::string m_text;
    std::string m_fontName = kDefaultFont;
    float m_fontSize = kDefaultFontSize;
    Size m_dimensions;
    TextHAlignment m_hAlign = TextHAlignment::Left;
    TextVAlignment m_vAlign = TextVAlignment::Top;
    Color3B m_strokeColour = Color3B::black();
    float m_strokeWidth = 0;
    bool m_shadow = false;
    Vec2 m_shadowOffset;
    Color4B m_shadowColour;
    BlendMode m_blend = BlendMode::Normal;

    float m_scale = 0;
    int m_boxWidthPx = 0, m_boxHeightPx = 0;
    std::vector<PixelLine> m_pixelLines;
    std::vector<LabelLine> m_lines;
    RefPtr<Texture> m_texture;
    bool m_textureStale = true;
};

}  // namespace engine
