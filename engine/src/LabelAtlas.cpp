#include "engine/LabelAtlas.h"

#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {

LabelAtlas::~LabelAtlas() = default;

bool LabelAtlas::init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                      char startChar) {
    m_file = charMapFile;
    // A missing picture has logged its line already; the label then shows nothing.
    return init(text, TextureCache::get().addImage(charMapFile), itemWidth, itemHeight, startChar);
}

bool LabelAtlas::init(const std::string& text, Texture* texture, int itemWidth, int itemHeight, char startChar) {
    if (itemWidth <= 0 || itemHeight <= 0) return false;
    m_texture = texture;
    if (m_file.empty() && texture) m_file = texture->sourcePath();
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startChar = startChar;
    setAnchorPoint({0.5f, 0.5f});
    setString(text);
    return true;
}

int LabelAtlas::cellCount() const {
    if (!m_texture) return 0;
    return (m_texture->pixelsWide() / m_itemWidth) * (m_texture->pixelsHigh() / m_itemHeight);
}

void LabelAtlas::setString(const std::string& text) {
    m_text = text;
    m_cells.clear();
    const int cells = cellCount();
    std::string unknown;
    for (char ch : text) {
        const int index = static_cast<unsigned char>(ch) - static_cast<unsigned char>(m_startChar);
        if (index >= 0 && index < cells) {
            m_cells.push_back(index);
        } else {
            unknown += ch;
        }
    }
    if (!unknown.empty() && m_texture) {
        logMissing(fmt::format("digit picture {} has no glyph for \"{}\" (in \"{}\")", m_file, unknown, text));
    }
    const float scale = m_texture ? m_texture->getContentScale() : 1;
    setContentSize({m_cells.size() * m_itemWidth / scale, m_cells.empty() ? 0 : m_itemHeight / scale});
    markDirty();
}

void LabelAtlas::draw(Renderer& r, const Affine& toWorld) {
    if (!m_texture || m_cells.empty()) return;
    const float scale = m_texture->getContentScale();
    const float w = m_itemWidth / scale, h = m_itemHeight / scale;
    const float texW = static_cast<float>(m_texture->pixelsWide()), texH = static_cast<float>(m_texture->pixelsHigh());
    const int columns = m_texture->pixelsWide() / m_itemWidth;
    const Color4B tint(getDisplayedColor(), getDisplayedOpacity());
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(m_cells.size() * 4);
    indices.reserve(m_cells.size() * 6);
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const float u0 = (m_cells[i] % columns) * m_itemWidth / texW, u1 = u0 + m_itemWidth / texW;
        const float v0 = (m_cells[i] / columns) * m_itemHeight / texH, v1 = v0 + m_itemHeight / texH;
        const float x0 = i * w, x1 = x0 + w;
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({toWorld.apply({x0, 0}), tint, {u0, v1}});
        vertices.push_back({toWorld.apply({x1, 0}), tint, {u1, v1}});
        vertices.push_back({toWorld.apply({x0, h}), tint, {u0, v0}});
        vertices.push_back({toWorld.apply({x1, h}), tint, {u1, v0}});
        for (int k : {0, 1, 2, 2, 1, 3}) indices.push_back(base + k);
    }
    r.drawTriangles(m_texture.get(), vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                    static_cast<int>(indices.size()), BlendMode::Normal);
}

}  // namespace engine
