// Labels and digit labels drawn by the real renderer, checked by their pixels.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/LayerColor.h"
#include "engine/RenderTexture.h"

using namespace engine;
using testing_support::near;

namespace {

class LabelRender : public testing_support::RenderFixture {
protected:
    /// Share of the window pixels inside `box` (design units) that pass `pred`.
    static float share(const Image& img, const Rect& box, const std::function<bool(Color4B)>& pred) {
        int hit = 0, all = 0;
        for (float y = box.minY() + 0.25f; y < box.maxY(); y += 0.5f) {
            for (float x = box.minX() + 0.25f; x < box.maxX(); x += 0.5f) {
                hit += pred(pixelAt(img, {x, y})) ? 1 : 0;
                ++all;
            }
        }
        return all ? float(hit) / float(all) : 0;
    }
    static bool dark(Color4B c) { return c.r < 80 && c.g < 80 && c.b < 80; }

    /// Black Chinese text on white, centred on the screen; returns its box in design units.
    Rect showChineseText() {
        scene()->addChild(LayerColor::create({255, 255, 255, 255}));
        auto* label = Label::create("天地玄黄", "Arial", 28);
        label->setColor(Color3B::black());
        label->setPosition(240, 400);
        scene()->addChild(label);
        return label->getBoundingBox();
    }
};

}  // namespace

TEST_F(LabelRender, ChineseTextLeavesDarkPixelsInsideItsBoxOnly) {
    const Rect box = showChineseText();
    const Image img = frame();
    const float inked = share(img, box, dark);
    EXPECT_GT(inked, 0.05f);
    EXPECT_LT(inked, 0.6f);
    // Nothing spills outside the measured box.
    EXPECT_EQ(share(img, {box.minX(), box.maxY() + 4, box.size.width, 10}, dark), 0);
    EXPECT_EQ(share(img, {box.maxX() + 4, box.minY(), 10, box.size.height}, dark), 0);
}

TEST_F(LabelRender, TextIsSharpOnADenseWindow) {
    open(960, 1600);  // two window pixels per design unit
    const Rect box = showChineseText();
    const Image img = frame();
    const float ink = share(img, box, dark);
    EXPECT_GT(ink, 0.05f);
    // Text rasterised at the window's density has about half as many half-tone pixels as
    // dark ones; a picture made at one pixel per unit and stretched has nearly as many.
    const float grey = share(img, box, [](Color4B c) { return c.r > 100 && c.r < 200; });
    EXPECT_LT(grey, 0.7f * ink);
}

TEST_F(LabelRender, OutlineShowsOnATransparentTarget) {
    auto* label = Label::create("天地", "Arial", 28);
    label->setColor(Color3B::white());
    label->enableStroke(Color3B::black(), 2);
    label->setAnchorPoint({0, 0});
    label->setPosition(10, 10);
    const Size s = label->getContentSize();
    RefPtr<RenderTexture> target = RenderTexture::create(int(s.width) + 20, int(s.height) + 20);
    ASSERT_TRUE(target);
    target->beginWithClear({0, 0, 0, 0});
    target->drawNode(*label);
    target->end();
    const Image img = target->newImage();
    int outline = 0, fill = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const Color4B c = img.at(x, y);
            if (c.a > 200 && dark(c)) ++outline;
            if (c.a > 200 && c.r > 200) ++fill;
        }
    }
    EXPECT_GT(outline, 50);
    EXPECT_GT(fill, 50);
}

TEST_F(LabelRender, DigitAtlasShowsTheRightCells) {
    // Three cells of 10 × 10: red "0", green "1", blue "2" with a white upper half.
    Image strip(30, 10);
    const Color4B colours[3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    const Color4B white{255, 255, 255};
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 30; ++x) strip.set(x, y, x >= 20 && y < 5 ? white : colours[x / 10]);
    }
    auto* digits = LabelAtlas::create("201", writePicture("digits.png", strip), 10, 10, '0');
    digits->setAnchorPoint({0, 0});
    digits->setPosition(100, 100);
    scene()->addChild(digits);
    const Image img = frame();
    EXPECT_TRUE(near(pixelAt(img, {105, 102}), colours[2]));
    EXPECT_TRUE(near(pixelAt(img, {105, 108}), white));
    EXPECT_TRUE(near(pixelAt(img, {115, 105}), colours[0]));
    EXPECT_TRUE(near(pixelAt(img, {125, 105}), colours[1]));
}
