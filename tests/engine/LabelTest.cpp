/*
 * Checks text labels by their numbers and their pixels, without drawing to a screen. Most tests
 * create a label, read its content size or its lines, and then count pixels in the picture that
 * renderImage() returns. Two go further along the path to the renderer: one asks for the label's
 * texture, another visits the label with a renderer that records quads. Boxes are measured in
 * design units and pictures in pixels. The raster scale joins the two: it follows the Director's
 * window when a label is made, and the renderer's density when the label is drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Font.h"
#include "engine/Label.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

// Font size in design units. A line's height is expected to be at least this much.
constexpr float kSize = 20;

// Tests each pixel once and counts those that pass. An image without width or height gives 0,
// because the loops never run.
int countPixels(const Image& img, const std::function<bool(Color4B)>& pred) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) n += pred(img.at(x, y)) ? 1 : 0;
    }
    return n;
}

}  // namespace

// A name that no installed font has must still give a file and a face, so callers need no fallback
// of their own. The name is streamed into each failure, since the loop would not show otherwise
// which one failed.
TEST(Label, AnyFontNameResolvesToAFontWithChineseGlyphs) {
    for (const char* name : {"Arial", "Helvetica", "Verdana", "no such font at all", ""}) {
        const std::string file = Font::resolveFile(name);
        EXPECT_FALSE(file.empty()) << name;
        Font* font = Font::get(name, 20);
        // An assertion and not an expectation, because the next line dereferences the font.
        ASSERT_NE(font, nullptr) << name;
        EXPECT_GT(font->measure("中文"), 0) << name;
    }
    EXPECT_EQ(Font::get("Arial", 20), Font::get("Arial", 20));  // one face per file and size
}

TEST(Label, IsMeasuredAtOnceAndGrowsWithItsText) {
    RefPtr<Label> latin = Label::create("abc", "Arial", kSize);
    const Size one = latin->getContentSize();
    EXPECT_GT(one.width, 0);
    EXPECT_GE(one.height, kSize);
    latin->setString("abcabc");
    // Twice the letters give about twice the width. The factor 1.8 leaves room for kerning and
    // rounding where the two halves meet.
    EXPECT_GT(latin->getContentSize().width, one.width * 1.8f);
    EXPECT_EQ(latin->getContentSize().height, one.height);

    RefPtr<Label> chinese = Label::create("中", "Arial", kSize);
    const float w1 = chinese->getContentSize().width;
    chinese->setString("中文字");
    // Full-width glyphs share one advance, so three of them measure three times the first, within
    // 2 units of rounding.
    EXPECT_NEAR(chinese->getContentSize().width, 3 * w1, 2);
    // The height belongs to the face and not to the glyphs: a Chinese line is as high as the Latin
    // one above.
    EXPECT_EQ(chinese->getContentSize().height, one.height);

    chinese->setString("");
    EXPECT_EQ(chinese->getContentSize(), Size(0, 0));
}

TEST(Label, ABoxOfHeightZeroGrowsALinePerBreak) {
    // The width is fixed at 100 and a height of 0 means as high as the lines need. One glyph of
    // about 20 units therefore still reports a width of 100.
    RefPtr<Label> label = Label::create("中", "Arial", kSize, Size(100, 0));
    const float lineHeight = label->getContentSize().height;
    EXPECT_EQ(label->getContentSize().width, 100);
    // The height taken above is the unit for the checks below, so it must come from exactly one
    // line.
    ASSERT_EQ(label->getLines().size(), 1u);

    label->setString("天地玄黄宇宙洪荒日月盈昃辰宿列张");  // 16 characters of about 20 units in 100
    const auto lines = label->getLines().size();
    // 16 × 20 = 320 units need four lines of 100. The bound of three allows for a face with
    // narrower glyphs.
    EXPECT_GE(lines, 3u);
    EXPECT_NEAR(label->getContentSize().height, lines * lineHeight, 0.01);
    for (auto& line : label->getLines()) EXPECT_LE(line.rect.size.width, 100);

    // At five characters a line, the sixteenth stands alone on the last line. The four after the
    // break would fit beside it but must not join it, and at about 80 units they need just one
    // line of their own.
    label->setString(label->getString() + "\n寒来暑往");
    EXPECT_EQ(label->getLines().size(), lines + 1);
    EXPECT_NEAR(label->getContentSize().height, (lines + 1) * lineHeight, 0.01);
}

TEST(Label, AlignsLinesInsideAFixedBox) {
    const Size box(200, 100);
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float x;  // of the line's left edge, as a share of the free width
        float y;  // of the line's bottom edge, as a share of the free height
    };
    // The y axis points up, so Top puts the line's bottom edge at the whole free height, share 1,
    // and Bottom puts it at 0.
    const Case cases[] = {
        {TextHAlignment::Left, TextVAlignment::Top, 0, 1},
        {TextHAlignment::Center, TextVAlignment::Center, 0.5f, 0.5f},
        {TextHAlignment::Right, TextVAlignment::Bottom, 1, 0},
    };
    for (const auto& c : cases) {
        RefPtr<Label> label = Label::create("ab你", "Arial", kSize, box, c.h, c.v);
        // With both dimensions given the content size is the box itself, whatever the text
        // measures.
        EXPECT_EQ(label->getContentSize(), box);
        ASSERT_EQ(label->getLines().size(), 1u);
        const Rect r = label->getLines()[0].rect;
        EXPECT_NEAR(r.minX(), (box.width - r.size.width) * c.x, 1);
        EXPECT_NEAR(r.minY(), (box.height - r.size.height) * c.y, 1);
    }
}

TEST(Label, IsRasterisedAtTheWindowDensity) {
    RefPtr<Label> label = Label::create("中文", "Arial", kSize);
    const Size atOne = label->getContentSize();
    EXPECT_EQ(label->rasterScale(), 1);

    Director::get().setWindowSizeInPixels({960, 1600});  // two pixels per design unit
    // A second label is made after the change of window, as the density is expected to be picked
    // up on creation.
    RefPtr<Label> sharp = Label::create("中文", "Arial", kSize);
    EXPECT_EQ(sharp->rasterScale(), 2);
    // The measure stays in design units at the higher density. Glyph advances may round
    // differently at twice the size, hence the 5 % of slack.
    EXPECT_NEAR(sharp->getContentSize().width, atOne.width, atOne.width * 0.05);
    const Image img = sharp->renderImage();
    // Without outline or shadow the picture has no margin: a box 40 units wide gives 80 pixels at
    // scale 2.
    EXPECT_NEAR(img.width(), 2 * sharp->getContentSize().width, 1);
    EXPECT_NEAR(img.height(), 2 * sharp->getContentSize().height, 1);
}

TEST(Label, DrawsChineseGlyphsAsOpaquePixelsInsideItsBox) {
    RefPtr<Label> label = Label::create("天地玄黄", "Arial", 24);
    const Image img = label->renderImage();
    ASSERT_FALSE(img.empty());
    // The alpha limit leaves out the half-transparent pixels at the glyphs' edges.
    const int inked = countPixels(img, [](Color4B c) { return c.a > 200; });
    // Four dense characters cover a good share of their box, but far from all of it.
    EXPECT_GT(inked, img.width() * img.height() / 20);
    EXPECT_LT(inked, img.width() * img.height() / 2);
}

TEST(Label, ALineOfThousandsOfLettersIsCutToAPictureThatCanBeMade) {
    std::string text;
    for (int i = 0; i < 10000; ++i) text += "天";
    // 10000 glyphs of about 24 units measure some 240000, far more than the 4096 pixels allowed
    // for the picture below. The box and the picture must part ways here.
    RefPtr<Label> label = Label::create(text, "Arial", 24);
    label->enableStroke(Color3B::black(), 2);
    EXPECT_GT(label->getContentSize().width, 100000) << "the box keeps the whole text's measure";
    const Image img = label->renderImage();
    EXPECT_LE(img.width(), 4096);
    // Guards against a cut that leaves almost nothing, which the upper bound alone would accept.
    EXPECT_GT(img.width(), 1000);
    EXPECT_GT(countPixels(img, [](Color4B c) { return c.a > 200; }), 0) << "the part that fits is drawn";
    Texture* tex = label->getTexture();
    ASSERT_NE(tex, nullptr);
    // The texture must come from the same cut picture, not from the full measure.
    EXPECT_EQ(tex->pixelsWide(), img.width());
}

TEST(Label, OutlineIsVisibleOnATransparentImage) {
    RefPtr<Label> label = Label::create("天地", "Arial", 24);
    label->setColor(Color3B::white());
    // Alpha is part of the test because a fully transparent pixel may hold zeros in its colour and
    // would otherwise count as dark.
    auto dark = [](Color4B c) { return c.a > 200 && c.r < 60 && c.g < 60 && c.b < 60; };
    // The baseline: white text alone has no dark pixels, so those counted later come from the
    // outline.
    EXPECT_EQ(countPixels(label->renderImage(), dark), 0);

    // A stroke of 2 reaches 2 pixels beyond the text on the left and on the right, which makes the
    // 4 added to the width below.
    label->enableStroke(Color3B::black(), 2);
    const Image img = label->renderImage();
    EXPECT_GT(countPixels(img, dark), 50);
    // The white text stays on top of its outline.
    EXPECT_GT(countPixels(img, [](Color4B c) { return c.a > 200 && c.r > 200; }), 50);
    // The outline grows the picture, not the measured box.
    EXPECT_EQ(img.width(), static_cast<int>(label->getContentSize().width) + 4);
}

TEST(Label, ShadowIsDrawnBesideTheText) {
    RefPtr<Label> label = Label::create("天", "Arial", 24);
    const int w = label->renderImage().width();
    label->enableShadow({3, -3}, {0, 0, 0, 255});
    const Image img = label->renderImage();
    // The shadow is shifted to one side, so the picture grows by the offset of 3 once, not on both
    // sides.
    EXPECT_EQ(img.width(), w + 3);
    EXPECT_GT(countPixels(img, [](Color4B c) { return c.a > 200 && c.r < 60; }), 20);
}

namespace {

/// Records quads and reports a settable density, as a window being resized would.
struct DensityRenderer : Renderer {
    float scale = 1;
    // The vertices are copied, but the texture pointers are borrowed and hold no reference.
    std::vector<std::pair<const Texture*, std::vector<Vertex>>> quads;
    void beginFrame() override {}
    void endFrame() override {}
    void drawTriangles(const Texture* t, const Vertex* v, int n, const int*, int, BlendMode) override {
        // The caller's vertex array need only live as long as this call, so it is copied. The
        // indices are dropped, as the test looks at the corners alone.
        quads.emplace_back(t, std::vector<Vertex>(v, v + n));
    }
    void pushClip(const Rect&) override {}
    void popClip() override {}
    [[nodiscard]] Rect currentClip() const override { return {0, 0, 480, 800}; }
    void pushTarget(Texture*, const Rect&) override {}
    void popTarget() override {}
    [[nodiscard]] float contentScale() const override { return scale; }
    [[nodiscard]] std::size_t quadsThisFrame() const override { return quads.size(); }
};

}  // namespace

TEST(Label, DrawsItsColourAndRasterisesAgainWhenTheDensityChanges) {
    RefPtr<Label> label = Label::create("中文", "Arial", kSize);
    // With this anchor and the identity transform, the label's lower left corner lies at the
    // origin, so a corner's position can be compared with the content size directly.
    label->setAnchorPoint({0, 0});
    label->setColor({200, 10, 10});
    label->setOpacity(128);
    DensityRenderer r;
    label->visit(r, Affine::identity(), true);
    ASSERT_EQ(r.quads.size(), 1u);
    const auto& quad = r.quads[0].second;
    // Colour and opacity travel in the vertices: the opacity of 128 becomes their alpha.
    EXPECT_EQ(quad[0].color, Color4B(200, 10, 10, 128));
    EXPECT_EQ(quad[3].pos, Vec2(label->getContentSize().width, label->getContentSize().height));
    // Read before the second visit, which makes a new texture: the recorded pointer to the first
    // one may not be valid after it.
    const int narrow = r.quads[0].first->pixelsWide();

    // No setter of the label is called. It has to notice the new density by itself while it is
    // visited.
    r.scale = 3;
    label->visit(r, Affine::identity(), true);
    EXPECT_EQ(label->rasterScale(), 3);
    ASSERT_EQ(r.quads.size(), 2u);
    EXPECT_NEAR(r.quads[1].first->pixelsWide(), 3 * narrow, 6);
    // The quad keeps its size in design units; only the texture behind it gets denser.
    EXPECT_NEAR(r.quads[1].second[3].pos.x, r.quads[0].second[3].pos.x, 1);
}

TEST(Label, DrawnAgainAfterAChangeLooksLikeALabelMadeSo) {
    // Lines keep what their face drew for the next time: a label changed after it was drawn must
    // not show what it drew before, its ink spans the box it is measured to (as it would not with
    // the glyphs of another size), and it looks like a label made with the change.
    struct Change {
        const char* what;
        std::function<void(Label&)> apply;
    };
    const std::vector<Change> changes = {
        {"text", [](Label& l) { l.setString("一二"); }},
        {"size", [](Label& l) { l.setFontSize(36); }},
        {"outline width",
         [](Label& l) {
             l.enableStroke({200, 30, 30}, 3);
         }},
        {"colour of an outlined text",
         [](Label& l) {
             l.setColor({40, 200, 90});
         }},
    };
    // The share of the picture's width between its leftmost and rightmost inked columns.
    auto inkSpan = [](const Image& img) {
        // The start values are crossed over, so a picture without ink ends with right below left
        // and gives 0. Ink from column 2 to column 49 of 52 gives 48 / 52, about 0.92.
        int left = img.width(), right = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.at(x, y).a > 200) left = std::min(left, x), right = std::max(right, x);
        return right < left ? 0.f : float(right - left + 1) / float(img.width());
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        auto make = [] {
            RefPtr<Label> l = Label::create("天地", "Arial", 24);
            l->setColor({250, 240, 220});
            l->enableStroke({200, 30, 30}, 2);
            return l;
        };
        RefPtr<Label> drawn = make();
        // This first drawing fills what the label keeps. Without it the change would meet a label
        // that has nothing old to show.
        const Image before = drawn->renderImage();
        change.apply(*drawn);
        const Image after = drawn->renderImage();
        // Without this check a change that had no effect at all could go unnoticed until the
        // comparison with the fresh label.
        EXPECT_NE(after.pixels(), before.pixels());
        // Two glyphs of size 24 left at the steps of size 36 would span about 60 of 72 units, or
        // 0.83, and fail.
        EXPECT_GT(inkSpan(after), 0.85f);
        // The reference gets the same change before it is first drawn, so it cannot hold anything
        // from the earlier state.
        RefPtr<Label> fresh = make();
        change.apply(*fresh);
        const Image made = fresh->renderImage();
        EXPECT_EQ(after.width(), made.width());
        EXPECT_EQ(after.pixels(), made.pixels());
    }
}
