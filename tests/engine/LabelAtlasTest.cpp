#include <gtest/gtest.h>

#include <cstdlib>

#include "LogGuard.h"
#include "engine/LabelAtlas.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

constexpr int kCell = 14, kHeight = 20, kCells = 14;  // "0".."9", ":", ";", "<", "="

/// Keeps what was drawn instead of drawing it.
struct RecordingRenderer : Renderer {
    std::vector<Vertex> vertices;
    int indices = 0;
    void beginFrame() override {}
    void endFrame() override {}
    void drawTriangles(const Texture*, const Vertex* v, int n, const int*, int ni, BlendMode) override {
        vertices.insert(vertices.end(), v, v + n);
        indices += ni;
    }
    void pushClip(const Rect&) override {}
    void popClip() override {}
    [[nodiscard]] Rect currentClip() const override { return {0, 0, 480, 800}; }
    void pushTarget(Texture*, const Rect&) override {}
    void popTarget() override {}
    [[nodiscard]] float contentScale() const override { return 1; }
    [[nodiscard]] std::size_t quadsThisFrame() const override { return 0; }
};

Texture* strip() { return Texture::createFromImage(Image(kCell * kCells, kHeight)); }

}  // namespace

TEST(LabelAtlas, LaysOutOneCellPerCharacter) {
    RefPtr<LabelAtlas> label = LabelAtlas::createWithTexture("12:3", strip(), kCell, kHeight);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->cells(), (std::vector<int>{1, 2, 10, 3}));
    EXPECT_EQ(label->getContentSize(), Size(4 * kCell, kHeight));

    RecordingRenderer r;
    label->draw(r, Affine::identity());
    ASSERT_EQ(r.vertices.size(), 16u);
    EXPECT_EQ(r.indices, 24);
    // The third quad shows cell 10 and sits two cells to the right.
    const Vertex& bl = r.vertices[8];
    EXPECT_EQ(bl.pos, Vec2(2 * kCell, 0));
    EXPECT_NEAR(bl.uv.x, 10.f / kCells, 1e-5);
    EXPECT_NEAR(r.vertices[11].uv.x, 11.f / kCells, 1e-5);

    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
}

TEST(LabelAtlas, SkipsUnknownCharactersWithOneLine) {
    testing_support::LogGuard::expect("no glyph for \"a/\"");
    RefPtr<LabelAtlas> label = LabelAtlas::createWithTexture("1a2/", strip(), kCell, kHeight);
    EXPECT_EQ(label->cells(), (std::vector<int>{1, 2}));
    EXPECT_EQ(label->getContentSize().width, 2 * kCell);
}

TEST(LabelAtlas, NarrowGlyphsSitCloseToTheirNeighbours) {
    // Cell 0 paints columns 2 to 11, cell 1 (a narrow "1") columns 6 to 8, the rest nothing.
    Image img(kCell * kCells, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 2; x <= 11; ++x) img.set(x, y, {255, 255, 255, 255});
        for (int x = 6; x <= 8; ++x) img.set(kCell + x, y, {255, 255, 255, 255});
    }
    const int gap = LabelAtlas::gapFor(kHeight);
    RefPtr<LabelAtlas> label = LabelAtlas::createWithTexture("102", Texture::createFromImage(img), kCell, kHeight);
    ASSERT_TRUE(label);
    // Each painted glyph takes its own columns and the gap; the blank cell keeps its whole width.
    const float one = 3 + gap, zero = 10 + gap;
    EXPECT_EQ(label->getContentSize(), Size(one + zero + kCell, kHeight));

    RecordingRenderer r;
    label->draw(r, Affine::identity());
    ASSERT_EQ(r.vertices.size(), 12u);
    const float texW = kCell * kCells;
    const int halfGap = gap / 2;
    EXPECT_NEAR(r.vertices[0].uv.x, (kCell + 6 - halfGap) / texW, 1e-5);
    EXPECT_NEAR(r.vertices[1].pos.x, one, 1e-4);
    EXPECT_NEAR(r.vertices[4].pos.x, one, 1e-4);
    EXPECT_NEAR(r.vertices[4].uv.x, (2 - halfGap) / texW, 1e-5);
    EXPECT_NEAR(r.vertices[8].pos.x, one + zero, 1e-4);
    EXPECT_NEAR(r.vertices[9].pos.x, one + zero + kCell, 1e-4);
}

TEST(LabelAtlas, ShippedDigitStripsPackTheirGlyphs) {
    // Every number label of the package is drawn from these strips: a wide space around any glyph
    // reads as digits spread apart ("1 5" for 15).
    const char* package = std::getenv("PELNO_PACKAGE");
    ASSERT_NE(package, nullptr) << "the tests run over a built package (PELNO_PACKAGE)";
    struct Strip {
        const char* file;
        int glyphs;
    };
    for (const Strip& s : {Strip{"font/font_number.png", 14}, Strip{"font/font_time_number.png", 11},
                           Strip{"p31_battle/font_damage.png", 14}, Strip{"p31_battle/font_heal.png", 14}}) {
        SCOPED_TRACE(s.file);
        RefPtr<Texture> tex = TextureCache::get().addImage(std::string(package) + "/" + s.file);
        ASSERT_TRUE(tex);
        const int cell = tex->pixelsWide() / s.glyphs, height = tex->pixelsHigh();
        RefPtr<LabelAtlas> ones = LabelAtlas::createWithTexture("111", tex.get(), cell, height);
        // A run of narrow ones takes far less room than as many cells.
        EXPECT_LT(ones->getContentSize().width, 3.f * cell * 0.8f / tex->getContentScale());
    }
}
