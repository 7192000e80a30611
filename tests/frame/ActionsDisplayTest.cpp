/*
 * Checks, against real rendered pixels and node state, the drawing helpers of the frame: digit
 * labels, scaling and placing of nodes, custom actions, lightened pictures, outlines and the
 * leadership table. Pictures and files are written by a test before the helper that loads them
 * runs. Nodes go into the fixture's scene, time moves on just as far as frames() steps it, and
 * then the position, scale, texture or pixels are compared with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LogGuard.h"
#include "RenderFixture.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "frame/CCLabelAtlasUtil.h"
#include "frame/CCRotateWithAction.h"
#include "frame/CCShark.h"
#include "frame/Display.h"
#include "frame/MyAction.h"
#include "frame/WkUtils.h"

namespace {

class ActionsDisplay : public testing_support::RenderFixture {
protected:
    // Steps the engine by n frames of 1/60 s, so 30 frames make half a second of action time
    // whatever the real clock does.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Director::get().frame(1 / 60.0);
    }
    // The node has to be in the scene for its actions to run; the scene also holds it, so the raw
    // pointer stays good for the test.
    engine::Node* sized(float w, float h) {
        engine::Node* n = engine::Node::create();
        n->setContentSize({w, h});
        scene()->addChild(n);
        return n;
    }
};

// The digit pictures have no signs of their own in the text: the characters after '9' in ASCII
// stand in for them. ':' leads a positive value, ';' a negative one or zero, '<' follows a
// percentage and '=' parts the two progress numbers.
TEST_F(ActionsDisplay, DigitLabelsSpellTheirNumbers) {
    // Fourteen cells, '0' to '=', each 10 wide. The time picture below needs just eleven, '0' to
    // ':', each 8 wide; the item widths checked at the end follow from these sizes.
    writePicture(CCLabelAtlasUtil::kNumber, 14 * 10, 20, {226, 181, 82, 255});
    writePicture(CCLabelAtlasUtil::kNumberAdd, 14 * 10, 20, {80, 200, 80, 255});
    writePicture(CCLabelAtlasUtil::kNumberMinus, 14 * 10, 20, {181, 50, 42, 255});
    writePicture(CCLabelAtlasUtil::kTime, 11 * 8, 16, {246, 234, 208, 255});
    // A delta also picks its picture by sign, with zero taken as a minus. 3725 s is 1 h, 2 min and
    // 5 s, written without padding as 1:2:5. INT_MIN is here because its magnitude, 2147483648,
    // does not fit an int, so a plain negation would overflow.
    struct Case {
        engine::LabelAtlas* label;
        std::string text;
        std::string picture;
    } cases[] = {
        {CCLabelAtlasUtil::numberAtlas(0), ";0", CCLabelAtlasUtil::kNumber},
        {CCLabelAtlasUtil::numberAtlas(12), ":12", CCLabelAtlasUtil::kNumber},
        {CCLabelAtlasUtil::numberAtlas(-5), ";5", CCLabelAtlasUtil::kNumber},
        {CCLabelAtlasUtil::deltaAtlas(0), ";0", CCLabelAtlasUtil::kNumberMinus},
        {CCLabelAtlasUtil::deltaAtlas(3), ":3", CCLabelAtlasUtil::kNumberAdd},
        {CCLabelAtlasUtil::timeAtlas(3725), "1:2:5", CCLabelAtlasUtil::kTime},
        {CCLabelAtlasUtil::progressAtlas(3, 10), "3=10", CCLabelAtlasUtil::kNumber},
        {CCLabelAtlasUtil::percentAtlas(40), "40<", CCLabelAtlasUtil::kNumber},
        {CCLabelAtlasUtil::percentDeltaAtlas(-8), ";8<", CCLabelAtlasUtil::kNumber},
        {CCLabelAtlasUtil::percentAddAtlas(8), ":8<", CCLabelAtlasUtil::kNumberAdd},
        {CCLabelAtlasUtil::numberAtlas(INT_MIN), ";2147483648", CCLabelAtlasUtil::kNumber},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.label->getString(), c.text);
        // The picture's name is looked for inside the source path, which may carry a folder in
        // front.
        EXPECT_NE(c.label->getTexture()->sourcePath().find(c.picture), std::string::npos) << c.text;
        EXPECT_EQ(c.label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    }
    EXPECT_EQ(cases[0].label->getItemWidth(), 10);
    EXPECT_EQ(cases[5].label->getItemWidth(), 8);
    // The number pictures are 20 high, so a wanted height of 40 gives a scale of 2.
    EXPECT_FLOAT_EQ(CCLabelAtlasUtil::unitAtlas(7, 40)->getScale(), 2.0f);
}

TEST_F(ActionsDisplay, RestrainFitsWithoutEnlargingUnlessAsked) {
    // For a node of 100x50 the smaller ratio wins: 80x80 gives min(0.8, 1.6) = 0.8, and 100x10
    // gives min(1, 0.2) = 0.2. Without fit the result is capped at 1, so 200x200 leaves the size
    // alone, while with fit it doubles. A limit of 0 does not count: 60x0 scales by width alone,
    // to 0.6.
    struct Case {
        float w, h;
        bool fit;
        float scale;
    } cases[] = {{80, 80, false, 0.8f}, {200, 200, false, 1.0f}, {200, 200, true, 2.0f},
                 {100, 50, true, 1.0f}, {60, 0, false, 0.6f},    {100, 10, false, 0.2f}};
    for (const Case& c : cases) {
        engine::Node* n = sized(100, 50);
        Display::restrain(n, c.w, c.h, c.fit);
        EXPECT_FLOAT_EQ(n->getScale(), c.scale) << c.w << "x" << c.h;
    }
    // A size of 0 would be a divisor here; the scale has to stay at 1 instead of turning infinite.
    engine::Node* empty = sized(0, 0);
    Display::restrainFit(empty, 50, 50);  // nothing to scale
    EXPECT_FLOAT_EQ(empty->getScale(), 1.0f);
}

TEST_F(ActionsDisplay, PlacementByAlignment) {
    engine::Node* n = sized(20, 10);
    Display::locate(n, 5, 6, Display::TopRight);
    EXPECT_EQ(n->getAnchorPoint(), engine::Vec2(1, 1));
    // 42 is no known alignment and falls back to the centre.
    Display::locate(n, 5, 6, 42);
    EXPECT_EQ(n->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // The first alignment is the node's own anchor, the last one the point of the bounds it is put
    // on: top centre of the box is (100 + 25, 200 + 40), and the offset (3, -2) makes it (128,
    // 238).
    Display::moveToBounds(n, {100, 200, 50, 40}, 3, -2, Display::BottomLeft, Display::TopCentre);
    EXPECT_EQ(n->getPosition(), engine::Vec2(128, 238));
    EXPECT_EQ(n->getAnchorPoint(), engine::Vec2(0, 0));
    engine::Node* other = engine::Node::create();
    scene()->addChild(other, 4);
    // The node is still a child of the scene here, so add() has to move it to its new parent, not
    // just attach it.
    Display::add(n, other, 9.f, 8.f, Display::LeftMiddle);
    EXPECT_EQ(n->getParent(), other);
    EXPECT_EQ(n->getPosition(), engine::Vec2(9, 8));
}

TEST_F(ActionsDisplay, CirclingShakingAndFacingTheWay) {
    engine::Node* n = sized(10, 10);
    n->setPosition(100, 0);
    n->runAction(MyAction::create(1.0f, {100, -50}));
    frames(16);  // a quarter: sin(6.28 × 0.25) ≈ 1
    // A quarter of the way through, the node stands 50 to the right of its start and at about the
    // starting height; the tolerances allow for the frame on which the action begins.
    EXPECT_NEAR(n->getPositionX(), 150, 1.5);
    EXPECT_NEAR(n->getPositionY(), 0, 3);

    engine::Node* jolt = sized(10, 10);
    jolt->setPosition(50, 50);
    jolt->runAction(CCShark::create(0.5f, {0, 0}, 3, 10, false, true));
    frames(10);
    EXPECT_LT(jolt->getRotation(), 0);
    // 40 frames in all, past the 30 that the shake of 0.5 s takes: at its end it must put back the
    // exact position and rotation, or repeated shakes would make a node drift.
    frames(30);
    EXPECT_EQ(jolt->getPosition(), engine::Vec2(50, 50));
    EXPECT_FLOAT_EQ(jolt->getRotation(), 0);

    engine::Node* fly = sized(10, 10);
    fly->runAction(CCRotateWithAction::create(engine::MoveBy::create(0.5f, {100, -100})));
    frames(5);
    // Rotation counts clockwise, so a way to the right and down by equal parts is +45, and
    // straight up, below, is -90.
    EXPECT_NEAR(fly->getRotation(), 45, 0.1);
    engine::Node* rise = sized(10, 10);
    rise->runAction(CCRotateWithAction::create(
        engine::Sequence::create(engine::MoveBy::create(0.2f, {0, 0}), engine::MoveBy::create(0.2f, {0, 60}))));
    frames(30);  // no length, then straight up: no division by zero, a defined heading
    EXPECT_FLOAT_EQ(rise->getRotation(), -90);
}

// Two picture helpers: one makes a brighter copy of a picture, the other gathers numbered frames
// into an animation.
TEST_F(ActionsDisplay, PicturesLightenAndAnimationsSkipMissingFrames) {
    writePicture("light.png", 4, 4, {200, 0, 10, 255});
    engine::Sprite* lit = engine::Sprite::createWithSpriteFrame(WkUtils::getlightSpriteFrame("light.png"));
    // Ten times larger, the 4x4 picture covers 40x40 around the sampled point, well away from its
    // edges.
    lit->setScale(10);
    lit->setPosition(240, 400);
    scene()->addChild(lit);
    // Red and blue rise by 50 each, 200 to 250 and 10 to 60, while the green channel, which is 0,
    // stays at 0.
    EXPECT_TRUE(testing_support::near(pixelAt(frame(), {240, 400}), {250, 0, 60, 255}));

    engine::Texture* tex = engine::TextureCache::get().addImage("light.png");
    // Frame 2 is left out on purpose. The number is padded to four digits after the prefix, so the
    // gap is reported as run_0002.png.
    for (int i : {1, 3})
        engine::SpriteFrameCache::get().addSpriteFrame(engine::SpriteFrame::create(tex, {0, 0, 4, 4}),
                                                       "run_000" + std::to_string(i) + ".png");
    // The expected line has to be announced before the call that logs it.
    testing_support::LogGuard::expect("NO FRAME FOR run_0002.png");
    engine::Animation* run = WkUtils::createAni("run_", 1, 3, 0.1f);
    EXPECT_EQ(run->frameCount(), 2u);
    EXPECT_FLOAT_EQ(run->getDelayPerUnit(), 0.1f);
}

TEST_F(ActionsDisplay, OutlineLiesUnderItsPicture) {
    writePicture("mark.png", 20, 20, {246, 234, 208, 255});
    engine::Sprite* mark = engine::Sprite::create("mark.png");
    mark->setPosition(240, 400);
    mark->setScale(4);
    scene()->addChild(mark, 5);
    engine::RenderTexture* outline = Display::createStroke(mark, 2);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->getParent(), scene());
    EXPECT_EQ(outline->getLocalZOrder(), 5);
    const auto& children = scene()->getChildren();
    // Both have z order 5, so their places in the child list decide which is drawn first; the
    // outline must come earlier or it would cover the picture.
    EXPECT_LT(std::find(children.begin(), children.end(), outline), std::find(children.begin(), children.end(), mark));
    // The call must leave the picture's own tint and place as they were.
    EXPECT_EQ(mark->getColor(), engine::Color3B::white());
    EXPECT_EQ(mark->getPosition(), engine::Vec2(240, 400));
    EXPECT_EQ(outline->getPosition(), engine::Vec2(240, 400));
    // The picture is 20 x 4 = 80 wide and the outline adds 2 on each side, so column 1 lies inside
    // the left part of the ring.
    EXPECT_GT(outline->newImage().at(1, 12).a, 0);  // the ring beyond the picture's own edge
}

TEST_F(ActionsDisplay, AKeptOutlineIsSharedOnlyByLabelsThatLookTheSame) {
    // Outlines of labels are kept and shown again for a label that looks the same; a label that
    // differs in anything the outline shows must get a picture of its own.
    struct Look {
        // The defaults are the look that is drawn first; the variants below change one field each,
        // so a look wrongly shared points to the field that was not compared.
        const char* text = "12";
        float fontSize = 20;
        engine::Color3B colour = engine::Color3B::black();
        std::uint8_t opacity = 255;
        float outlineSize = 2;
        float scale = 1;
    };
    // Makes a new label on each call, so a picture can be shared through its look but not through
    // the label object. The last argument of createStroke asks for the outline to be kept. The
    // label must come back white and fully opaque, whatever colour and opacity the outline was
    // given.
    auto outlineOf = [this](const Look& look) {
        engine::Label* label = engine::Label::create(look.text, engine::Label::kDefaultFont, look.fontSize);
        label->setPosition(240, 400);
        label->setScale(look.scale);
        scene()->addChild(label);
        engine::RenderTexture* outline =
            Display::createStroke(label, look.outlineSize, look.colour, look.opacity, true);
        EXPECT_EQ(label->getColor(), engine::Color3B::white());
        EXPECT_EQ(label->getOpacity(), 255);
        return outline;
    };
    // The colour of the most opaque pixel of the outline.
    auto ink = [](engine::RenderTexture* outline) {
        // Edge pixels are blended with the empty ground, so the most opaque pixel gives the truest
        // colour. An empty picture yields all zeros.
        const engine::Image img = outline->newImage();
        engine::Color4B best{0, 0, 0, 0};
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.at(x, y).a > best.a) best = img.at(x, y);
        return best;
    };
    engine::RenderTexture* first = outlineOf({});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(testing_support::near(ink(first), {0, 0, 0, 255}, 8));
    // Copied now, for comparison with the later outlines.
    const std::vector<std::uint8_t> pixels = first->newImage().pixels();
    const int widthPx = first->getTexture()->pixelsWide();
    engine::RenderTexture* again = outlineOf({});
    ASSERT_NE(again, nullptr);
    // A freshly drawn outline sits in a render target, one restored from kept pixels in an
    // ordinary texture; the checks below tell the two apart by this.
    EXPECT_FALSE(again->getTexture()->isRenderTarget());  // the kept pixels, not drawn again
    EXPECT_EQ(again->newImage().pixels(), pixels);

    Look red, otherText, larger, faint, wider, scaled;
    red.colour = {220, 20, 20};
    otherText.text = "13";
    larger.fontSize = 24;
    faint.opacity = 100;
    wider.outlineSize = 3;
    scaled.scale = 1.5f;
    for (const Look* look : {&red, &otherText, &larger, &faint, &wider, &scaled}) {
        engine::RenderTexture* outline = outlineOf(*look);
        ASSERT_NE(outline, nullptr);
        EXPECT_TRUE(outline->getTexture()->isRenderTarget()) << look->text << " " << look->fontSize;
        EXPECT_NE(outline->newImage().pixels(), pixels) << look->text << " " << look->fontSize;
    }
    // The red and the faint look are asked for a second time here, so their kept copies must have
    // the right ink too.
    const engine::Color4B redInk = ink(outlineOf(red));
    EXPECT_GT(redInk.r, 150);
    EXPECT_LT(redInk.g, 40);
    EXPECT_LT(ink(outlineOf(faint)).a, 255);
    // On a denser window the same look is drawn again, as sharp as the window.
    open(960, 1600);
    engine::RenderTexture* dense = outlineOf({});
    ASSERT_NE(dense, nullptr);
    EXPECT_TRUE(dense->getTexture()->isRenderTarget());
    // Twice the window in each direction means twice the pixels across. Handing out the picture
    // kept for the smaller window would look blurred.
    EXPECT_EQ(dense->getTexture()->pixelsWide(), 2 * widthPx);
}

TEST_F(ActionsDisplay, LeadershipTableByLevel) {
    writeFile(WkUtils::kLeadershipFile, R"({"1": 12, "2": 14})");
    EXPECT_EQ(WkUtils::getLingdaoli(2), 14);
    EXPECT_EQ(WkUtils::getLingdaoli(9), 0);
    writeFile(WkUtils::kLeadershipFile, "{broken");
    // Level 1 was 12 in the good file, so 0 shows that the broken file was really read and no old
    // value was kept.
    EXPECT_EQ(WkUtils::getLingdaoli(1), 0);
}

}  // namespace
