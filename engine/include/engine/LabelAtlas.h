#pragma once
/// A number drawn from a picture strip of equal-width glyphs (digits, then a few signs), the
/// first cell showing `startChar`. Characters the strip has no cell for are left out.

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

private:
    [[nodiscard]] int cellCount() const;

    RefPtr<Texture> m_texture;
    std::string m_file;
    std::string m_text;
    int m_itemWidth = 0, m_itemHeight = 0;
    char m_startChar = '0';
    std::vector<int> m_cells;
};

}  // namespace engine
