#pragma once
/// A number drawn from a picture strip of equal-width cells (digits, then a few signs), the
/// first cell showing `startChar`. Characters the strip has no cell for are left out. Each glyph
/// takes only the columns its cell actually paints, plus a small gap, so that narrow glyphs
/// ("1", "-", "/") sit as close to their neighbours as wide ones; a blank cell keeps its width.

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace engine {

class LabelAtlas : public Node {
public:
    /// Cell sizes are in pixels of the picture.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                              char startChar = '0') {
        return make<LabelAtlas>(text, charMapFile, itemWidth, itemHeight, startChar);
    }
    static LabelAtlas* createWithTexture(const std::string& text, Texture* texture, int itemWidth, int itemHeight,
                                         char startChar = '0') {
        return make<LabelAtlas>(text, texture, itemWidth, itemHeight, startChar);
    }
    ~LabelAtlas() override;

    bool init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight, char startChar);
    bool init(const std::string& text, Texture* texture, int itemWidth, int itemHeight, char startChar);

    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return m_text; }
    [[nodiscard]] Texture* getTexture() const { return m_texture.get(); }
    /// Cell size in pixels of the picture, and the character of the first cell.
    [[nodiscard]] int getItemWidth() const { return m_itemWidth; }
    [[nodiscard]] int getItemHeight() const { return m_itemHeight; }
    [[nodiscard]] char getStartChar() const { return m_startChar; }
    /// Cells shown now, in order (index into the strip).
    [[nodiscard]] const std::vector<int>& cells() const { return m_cells; }

    void draw(Renderer& r, const Affine& toWorld) override;

    /// The painted columns of one cell, in pixels from the cell's left edge.
    struct Span {
        int left = 0;
        int width = 0;
    };
    /// The painted columns of every cell of a strip with a gap shared out on both sides (the whole
    /// cell when it paints nothing).
    [[nodiscard]] static std::vector<Span> measureCells(const Image& strip, int itemWidth, int itemHeight);
    /// Pixels left clear between two trimmed glyphs of a strip whose cells are this high.
    [[nodiscard]] static int gapFor(int itemHeight);

private:
    [[nodiscard]] int cellCount() const;
    void measure();
    [[nodiscard]] Span spanOf(int cell) const;
    [[nodiscard]] float widthInPixels() const;

    /// The painted columns of each cell, shared by every label of the same strip and cell size.
    std::shared_ptr<const std::vector<Span>> m_spans;

    RefPtr<Texture> m_texture;
    std::string m_file;
    std::string m_text;
    int m_itemWidth = 0, m_itemHeight = 0;
    char m_startChar = '0';
    std::vector<int> m_cells;
};

}  // namespace engine
