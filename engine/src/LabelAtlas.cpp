/*
 * Draws text from a strip of equal cells, where a character's cell is its distance from the start
 * character. Each cell's visible columns are measured once, so glyphs are set side by side by
 * their own widths instead of the cell width. init measures the strip before setString turns text
 * into cell numbers and a content size; draw then walks the same cells and spans, which keeps the
 * drawn width equal to that size. Measurements of strips with a source path are shared between
 * labels.
 */
#include "engine/LabelAtlas.h"

#include <algorithm>
#include <map>

#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {
namespace {

/// One pixel of gap for every this many pixels of cell height (at least one).
constexpr int kHeightPerGapPixel = 22;

/// Strips read from files are measured once: every number label of a page shares them.
std::map<std::string, std::shared_ptr<const std::vector<LabelAtlas::Span>>>& measuredStrips() {
    static std::map<std::string, std::shared_ptr<const std::vector<LabelAtlas::Span>>> strips;
    return strips;
}

}  // namespace

// Spans come out row by row, left to right, so cell n is at index n, matching the column and row
// split in draw.
std::vector<LabelAtlas::Span> LabelAtlas::measureCells(const Image& strip, int itemWidth, int itemHeight) {
    std::vector<Span> spans;
    if (itemWidth <= 0 || itemHeight <= 0) return spans;
    const int columns = strip.width() / itemWidth, rows = strip.height() / itemHeight;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // These starting values lie outside the cell; last stays -1 if no pixel with any alpha
            // is found.
            int first = itemWidth, last = -1;
            for (int x = 0; x < itemWidth; ++x) {
                for (int y = 0; y < itemHeight; ++y) {
                    if (strip.at(column * itemWidth + x, row * itemHeight + y).a == 0) continue;
                    first = std::min(first, x);
                    last = std::max(last, x);
                    // One visible pixel is enough for this column to count.
                    break;
                }
            }
            if (last < 0) {
                // A blank cell, such as a space, keeps its full width so that it still takes up
                // room.
                spans.push_back({0, itemWidth});
                continue;
            }
            // Half the gap on each side, within the cell.
            const int gap = gapFor(itemHeight);
            // For a cell 20 wide and 66 high the gap is 3. Ink in columns 5 to 14 then gives left
            // 4 and right 16, a span of 13 pixels.
            const int left = std::max(0, first - gap / 2);
            const int right = std::min(itemWidth - 1, last + (gap - gap / 2));
            spans.push_back({left, right - left + 1});
        }
    }
    return spans;
}

// Integer division: a height of 44 gives 2, and 10 would give 0 but is raised to 1.
int LabelAtlas::gapFor(int itemHeight) { return std::max(1, itemHeight / kHeightPerGapPixel); }

LabelAtlas::~LabelAtlas() = default;

bool LabelAtlas::init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                      char startChar) {
    // Set before the other init runs, which fills m_file from the texture only when it is empty.
    m_file = charMapFile;
    // A missing picture has logged its line already; the label then shows nothing.
    return init(text, TextureCache::get().addImage(charMapFile), itemWidth, itemHeight, startChar);
}

bool LabelAtlas::init(const std::string& text, Texture* texture, int itemWidth, int itemHeight, char startChar) {
    // cellCount and draw divide by these sizes.
    if (itemWidth <= 0 || itemHeight <= 0) return false;
    m_texture = texture;
    if (m_file.empty() && texture) m_file = texture->sourcePath();
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startChar = startChar;
    // setString needs the spans for the content width, so measuring comes first.
    measure();
    setAnchorPoint({0.5f, 0.5f});
    setString(text);
    return true;
}

int LabelAtlas::cellCount() const {
    if (!m_texture) return 0;
    // Only whole cells count: a strip 100 pixels wide with cells of 30 has 3 columns.
    return (m_texture->pixelsWide() / m_itemWidth) * (m_texture->pixelsHigh() / m_itemHeight);
}

void LabelAtlas::measure() {
    // With no texture the spans stay null, and spanOf falls back to the whole cell.
    m_spans.reset();
    if (!m_texture) return;
    const std::string& path = m_texture->sourcePath();
    // The cell size is part of the key because the same picture cut differently has different
    // spans.
    const std::string key = fmt::format("{}|{}x{}|{}x{}", path, m_texture->pixelsWide(), m_texture->pixelsHigh(),
                                        m_itemWidth, m_itemHeight);
    // Pictures without a path would share a key whenever their sizes match, so they are measured
    // for each label and not stored.
    if (!path.empty()) {
        if (auto it = measuredStrips().find(key); it != measuredStrips().end()) {
            m_spans = it->second;
            return;
        }
    }
    m_spans =
        std::make_shared<const std::vector<Span>>(measureCells(m_texture->readPixels(), m_itemWidth, m_itemHeight));
    if (!path.empty()) measuredStrips()[key] = m_spans;
}

LabelAtlas::Span LabelAtlas::spanOf(int cell) const {
    if (m_spans && cell >= 0 && cell < static_cast<int>(m_spans->size())) return (*m_spans)[cell];
    return {0, m_itemWidth};
}

float LabelAtlas::widthInPixels() const {
    float width = 0;
    for (int cell : m_cells) width += static_cast<float>(spanOf(cell).width);
    return width;
}

void LabelAtlas::setString(const std::string& text) {
    m_text = text;
    m_cells.clear();
    const int cells = cellCount();
    std::string unknown;
    for (char ch : text) {
        // The casts keep bytes above 127 from turning negative where char is signed. With '0' as
        // the start, '7' gives 7 and '-' gives -3, which counts as unknown.
        const int index = static_cast<unsigned char>(ch) - static_cast<unsigned char>(m_startChar);
        if (index >= 0 && index < cells) {
            m_cells.push_back(index);
        } else {
            unknown += ch;
        }
    }
    // Without a texture there are no cells and every character is unknown, so nothing is logged
    // here in that case.
    if (!unknown.empty() && m_texture) {
        logMissing(fmt::format("digit picture {} has no glyph for \"{}\" (in \"{}\")", m_file, unknown, text));
    }
    const float scale = m_texture ? m_texture->getContentScale() : 1;
    setContentSize({widthInPixels() / scale, m_cells.empty() ? 0 : m_itemHeight / scale});
    markDirty();
}

void LabelAtlas::draw(Renderer& r, const Affine& toWorld) {
    if (!m_texture || m_cells.empty()) return;
    const float scale = m_texture->getContentScale();
    const float h = m_itemHeight / scale;
    const float texW = static_cast<float>(m_texture->pixelsWide()), texH = static_cast<float>(m_texture->pixelsHigh());
    // m_cells is filled only with indices below cellCount, so having any cell means there is at
    // least one column to divide by.
    const int columns = m_texture->pixelsWide() / m_itemWidth;
    const Color4B tint(getDisplayedColor(), getDisplayedOpacity());
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(m_cells.size() * 4);
    indices.reserve(m_cells.size() * 6);
    float x0 = 0;
    for (int cell : m_cells) {
        const Span span = spanOf(cell);
        // With 10 columns, cell 12 is column 2 of row 1.
        const int column = cell % columns, row = cell / columns;
        const float u0 = static_cast<float>(column * m_itemWidth + span.left) / texW;
        const float u1 = u0 + static_cast<float>(span.width) / texW;
        // v grows downwards through the strip, so v0 is the top of the cell and goes with the
        // upper corners.
        const float v0 = static_cast<float>(row * m_itemHeight) / texH, v1 = v0 + m_itemHeight / texH;
        const float x1 = x0 + static_cast<float>(span.width) / scale;
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({toWorld.apply({x0, 0}), tint, {u0, v1}});
        vertices.push_back({toWorld.apply({x1, 0}), tint, {u1, v1}});
        vertices.push_back({toWorld.apply({x0, h}), tint, {u0, v0}});
        vertices.push_back({toWorld.apply({x1, h}), tint, {u1, v0}});
        // Two triangles share the edge between corners 1 and 2. Adding base moves them to this
        // glyph's own vertices, 4 to 7 for the second one.
        for (int k : {0, 1, 2, 2, 1, 3}) indices.push_back(base + k);
        // The next glyph starts where this one ends; the gap is already part of the spans.
        x0 = x1;
    }
    r.drawTriangles(m_texture.get(), vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                    static_cast<int>(indices.size()), BlendMode::Normal);
}

}  // namespace engine
