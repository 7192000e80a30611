// The stretched and partial pictures: 9-slices, bars and colour layers, by their pixels.

#include "RenderFixture.h"
#include "engine/LayerColor.h"
#include "engine/LayerGradient.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"

using engine::Color4B;
using engine::Rect;
using engine::Vec2;
using testing_support::near;

namespace {
constexpr Color4B kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

class RenderKinds : public testing_support::RenderFixture {};
}  // namespace

TEST_F(RenderKinds, NineSliceKeepsItsCornersUnscaled) {
    // 30 × 30 with caps of 10: corners red, edges green, centre blue.
    engine::Image img(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // Counts on how many axes the pixel lies in a cap: (5, 5) gives 2, a corner; (15, 5)
            // gives 1, an edge; (15, 15) gives 0, the centre.
            const int edges = (x < 10 || x >= 20) + (y < 10 || y >= 20);
            img.set(x, y, edges == 2 ? kRed : edges == 1 ? kGreen : kBlue);
        }
    // The rectangle is the stretchable centre, which leaves 10 pixels of cap on each side of the
    // 30.
    auto* s = engine::Scale9Sprite::create(writePicture("panel.png", img), Rect(10, 10, 10, 10));
    EXPECT_EQ(s->getContentSize(), engine::Size(30, 30));
    s->setPreferredSize({200, 100});
    s->setAnchorPoint({0, 0});
    // Now covers x 100..300 and y 100..200, so the middle part is 180 × 80.
    s->setPosition(100, 100);
    scene()->addChild(s);
    const auto shown = frame();
    struct Probe {
        Vec2 at;
        Color4B expected;
    } probes[] = {
        {{104, 104}, kRed},   {{108, 108}, kRed},   {{150, 105}, kGreen}, {{105, 130}, kGreen}, {{296, 196}, kRed},
        {{250, 195}, kGreen}, {{295, 170}, kGreen}, {{296, 104}, kRed},   {{200, 150}, kBlue},  {{105, 150}, kGreen},
        {{200, 195}, kGreen}, {{98, 150}, kBlack},  {{302, 150}, kBlack},
    };
    for (const Probe& p : probes) EXPECT_TRUE(near(pixelAt(shown, p.at), p.expected, 8)) << p.at.x << "," << p.at.y;
    // The corner ends after its own 10 units (filtering blends only the seam).
    EXPECT_LT(pixelAt(shown, {114, 104}).r, 128);
    // Stretched as a whole, the picture would have corners 100 / 3 ≈ 33 units high, and this point
    // 14 units up would be red.
    EXPECT_LT(pixelAt(shown, {104, 114}).r, 128);

    // Smaller than its caps: the caps share the room and nothing spills out.
    s->setPreferredSize({10, 10});
    // Two caps of 10 do not fit in 10 units, so they get 5 each; x 112 lies beyond the right edge
    // at 110.
    const auto small = frame();
    EXPECT_TRUE(near(pixelAt(small, {102, 102}), kRed, 8));
    EXPECT_TRUE(near(pixelAt(small, {112, 105}), kBlack));
}

TEST_F(RenderKinds, BarsShowTheirShareFromTheMidpoint) {
    auto* bar = engine::ProgressTimer::create(engine::Sprite::create(writePicture("bar.png", 100, 20, kRed)));
    bar->setPosition(240, 400);  // spans x 190..290
    scene()->addChild(bar);
    struct Case {
        // A rate of 1 shrinks that axis and 0 keeps it whole; the midpoint is where the shown part
        // starts. Midpoint x 1 at 25 % leaves 75..100, world x 265..290.
        Vec2 midpoint, rate;
        float percentage;
        // Measured in the bar's own units from its bottom left, while lit and dark are world
        // points.
        Rect shown;
        Vec2 lit, dark;
    } cases[] = {
        {{0, 0}, {1, 0}, 50, {0, 0, 50, 20}, {200, 400}, {280, 400}},
        {{1, 0}, {1, 0}, 25, {75, 0, 25, 20}, {285, 400}, {260, 400}},
        {{0.5f, 0.5f}, {1, 0}, 50, {25, 0, 50, 20}, {240, 400}, {200, 400}},
        {{0, 0}, {0, 1}, 50, {0, 0, 100, 10}, {280, 395}, {280, 405}},
        {{0, 0}, {1, 0}, 150, {0, 0, 100, 20}, {288, 400}, {294, 400}},
    };
    for (const Case& c : cases) {
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        // Values are clamped: 150 counts as 100, so the dark point of that case has to lie past
        // the bar's end at 290.
        bar->setPercentage(c.percentage);
        EXPECT_EQ(bar->shownRect(), c.shown) << c.percentage;
        const auto img = frame();
        EXPECT_TRUE(near(pixelAt(img, c.lit), kRed, 8)) << c.lit.x;
        EXPECT_TRUE(near(pixelAt(img, c.dark), kBlack)) << c.dark.x;
    }
    bar->setPercentage(-5);
    EXPECT_EQ(bar->getPercentage(), 0);
}

TEST_F(RenderKinds, ColourLayersFillAndFade) {
    auto* dim = engine::LayerColor::create({0, 0, 0, 153});
    auto* ground = engine::LayerColor::create(kGreen, 200, 100);
    ground->setPosition(10, 10);
    auto* grad = engine::LayerGradient::create(kRed, kBlue);  // top red, bottom blue
    grad->setContentSize({100, 400});
    grad->setPosition(300, 300);
    scene()->addChild(ground);
    scene()->addChild(grad);
    // Added last, so it is drawn over the others: 153 / 255 = 0.6 leaves 255 × 0.4 = 102 of the
    // green.
    scene()->addChild(dim);
    auto img = frame();
    EXPECT_TRUE(near(pixelAt(img, {50, 50}), {0, 102, 0}, 3));  // green under 60 % black
    EXPECT_TRUE(near(pixelAt(img, {250, 50}), kBlack));
    dim->setVisible(false);
    img = frame();
    EXPECT_TRUE(near(pixelAt(img, {350, 698}), kRed, 6));
    EXPECT_TRUE(near(pixelAt(img, {350, 302}), kBlue, 6));
    // Halfway up the gradient's y 300..700, where red and blue mix in equal parts.
    EXPECT_TRUE(near(pixelAt(img, {350, 500}), {128, 0, 127}, 6));
}
