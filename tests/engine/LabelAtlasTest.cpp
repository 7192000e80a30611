#include <gtest/gtest.h>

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
