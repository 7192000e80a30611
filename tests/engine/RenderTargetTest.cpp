// Clipping, culling, render targets, blending into them, and the effects drawn through them.

#include "LogGuard.h"
#include "RenderFixture.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/WaveEffect.h"

using engine::Color4B;
using engine::Vec2;
using testing_support::near;

namespace {
constexpr Color4B kRed{255, 0, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

/// Clips its subtree to its own content rectangle, as a scroll view does.
class ClipNode : public engine::Node {
public:
    static ClipNode* create(float w, float h) {
        auto* n = engine::make<ClipNode>();
        n->setContentSize({w, h});
        return n;
    }
    void visit(engine::Renderer& r, const engine::Affine& parentToWorld, bool dirty) override {
        const engine::Size s = getContentSize();
        // The clip is the content rectangle carried into world space, through this node's
        // transform first and then the parent's; it is pushed before the base visit so that it
        // covers the subtree.
        r.pushClip(parentToWorld.concat(nodeToParentTransform()).applyRect({0, 0, s.width, s.height}));
        Node::visit(r, parentToWorld, dirty);
        // Must match the push above; a clip left behind would cut whatever is drawn next.
        r.popClip();
    }
};

class RenderTarget : public testing_support::RenderFixture {};

/// Pixels of the window that are not black inside / outside the design rectangle `box`.
std::pair<int, int> litInsideAndOutside(const engine::Image& img, const engine::Rect& box) {
    int in = 0, out = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const Color4B c = img.at(x, y);
            // Channels adding up to less than 30 count as black, which ignores faint traces.
            if (c.r + c.g + c.b < 30) continue;
            // The half steps sample the centre of the pixel rather than its corner.
            const Vec2 p = engine::Director::get().windowToDesign({x + 0.5f, y + 0.5f});
            (box.contains(p) ? in : out)++;
        }
    return {in, out};
}
}  // namespace

TEST_F(RenderTarget, ClipsAtTheRightPixelsUnderAScaledParentAndNests) {
    auto* parent = engine::Node::create();
    parent->setScale(2);
    parent->setPosition(100, 100);
    auto* clip = ClipNode::create(50, 50);
    clip->setPosition(10, 10);  // world 120..220 on both axes
    auto* fill = engine::LayerColor::create(kRed, 1000, 1000);
    // Starts at world 120 - 800 and is 2000 wide, so it sticks out of the clip on all sides.
    fill->setPosition(-400, -400);
    clip->addChild(fill);
    parent->addChild(clip);
    scene()->addChild(parent);
    auto img = frame();
    EXPECT_TRUE(near(pixelAt(img, {119, 150}), kBlack));
    EXPECT_TRUE(near(pixelAt(img, {121, 150}), kRed));
    EXPECT_TRUE(near(pixelAt(img, {219, 219}), kRed));
    EXPECT_TRUE(near(pixelAt(img, {221, 150}), kBlack));
    EXPECT_TRUE(near(pixelAt(img, {150, 221}), kBlack));

    // A clip inside it that reaches further is cut by the outer one.
    fill->removeFromParent();
    auto* inner = ClipNode::create(100, 10);
    inner->setPosition(25, 0);  // world 170..370 × 120..140
    inner->addChild(fill);
    clip->addChild(inner);
    // What remains is the overlap, 170..220 × 120..140; x 221 is still inside the inner clip and
    // yet must stay black.
    img = frame();
    EXPECT_TRUE(near(pixelAt(img, {169, 130}), kBlack));
    EXPECT_TRUE(near(pixelAt(img, {171, 130}), kRed));
    EXPECT_TRUE(near(pixelAt(img, {219, 130}), kRed));
    EXPECT_TRUE(near(pixelAt(img, {221, 130}), kBlack));
    EXPECT_TRUE(near(pixelAt(img, {200, 141}), kBlack));
}

TEST_F(RenderTarget, QuadsOutsideTheClipAreNotDrawnOrCounted) {
    const auto rowsPicture = writePicture("row.png", 100, 20, kRed);
    auto quadsFor = [&](int rows) {
        // The scene is built anew for each count, so rows of an earlier call do not add to it.
        scene()->removeAllChildren();
        auto* clip = ClipNode::create(100, 100);
        clip->setPosition(100, 100);
        for (int i = 0; i < rows; ++i) {
            auto* row = engine::Sprite::create(rowsPicture);
            row->setAnchorPoint({0, 0});
            // Row 0 starts at y 80 and row 4 at 0. Row 5 spans -20..0 and merely touches the
            // clip's edge, so it must not count.
            row->setPosition(0, 100 - 20.f * float(i + 1));  // the first five are inside
            clip->addChild(row);
        }
        scene()->addChild(clip);
        frame();
        // Read after frame(), since the number belongs to the frame just drawn.
        return engine::Director::get().renderer()->quadsThisFrame();
    };
    EXPECT_EQ(quadsFor(20), 5u);
    // A list 25 times as long costs no more quads: the count follows what is visible, not the
    // number of children.
    EXPECT_EQ(quadsFor(500), 5u);

    // Off the design screen counts as outside too.
    scene()->removeAllChildren();
    auto* far = engine::Sprite::create(rowsPicture);
    // Reaches from -550 to -450, wholly left of the screen, and no ClipNode is involved.
    far->setPosition(-500, 400);
    scene()->addChild(far);
    frame();
    EXPECT_EQ(engine::Director::get().renderer()->quadsThisFrame(), 0u);
}

TEST_F(RenderTarget, RenderTextureRoundTripsStraightAlpha) {
    auto* rt = engine::RenderTexture::create(40, 40);
    ASSERT_NE(rt, nullptr);
    auto* s = engine::Sprite::create(writePicture("half.png", 20, 20, {255, 0, 0, 128}));
    s->setPosition(20, 20);
    rt->begin();
    rt->drawNode(*s);
    rt->end();
    const auto img = rt->newImage();
    ASSERT_EQ(img.width(), 40);
    // Straight alpha keeps red at 255 beside alpha 128; a premultiplied result would read 128 for
    // both.
    EXPECT_TRUE(near(img.at(20, 20), {255, 0, 0, 128}, 3));
    EXPECT_EQ(img.at(2, 2).a, 0);
    const auto file = (packageDir() / "rt.png").string();
    ASSERT_TRUE(rt->saveToFile(file));
    engine::Image back;
    ASSERT_TRUE(back.load(file));
    EXPECT_TRUE(near(back.at(20, 20), {255, 0, 0, 128}, 3));

    // Shown over blue, it blends once, not twice.
    scene()->addChild(engine::LayerColor::create(kBlue));
    rt->setPosition(240, 400);
    scene()->addChild(rt);
    const auto shown = frame();
    // Blending once gives 128 of red over 127 of blue; multiplying by alpha a second time would
    // bring red down to about 64.
    EXPECT_TRUE(near(pixelAt(shown, {240, 400}), {128, 0, 127}, 4));
    // Inside the texture's 220..260 but outside the picture's 230..250, so the ground shows
    // through the empty part.
    EXPECT_TRUE(near(pixelAt(shown, {224, 384}), kBlue));

    rt->clear({0, 255, 0, 255});
    EXPECT_TRUE(near(rt->newImage().at(1, 1), {0, 255, 0, 255}));
}

TEST_F(RenderTarget, AnAdditiveOutlineIsVisibleOnAClearTarget) {
    // Drawn additively (source alpha, one), as outlines and glows are.
    auto* rt = engine::RenderTexture::create(30, 30);
    auto* s = engine::Sprite::create(writePicture("white.png", 10, 10, kWhite));
    s->setColor({0, 0, 0});
    // Black adds nothing to the colours, so the outline can be seen afterwards only if its alpha
    // is added to the target as well.
    s->setBlendMode(engine::BlendMode::Additive);
    rt->begin();
    // Two copies one unit to either side of x 15, covering 9..19 and 11..21; they overlap at 15,
    // where alpha must stop at 255.
    for (Vec2 at : {Vec2(14, 15), Vec2(16, 15)}) {
        s->setPosition(at);
        rt->drawNode(*s);
    }
    rt->end();
    const auto img = rt->newImage();
    EXPECT_EQ(img.at(15, 15).a, 255);
    EXPECT_EQ(img.at(2, 2).a, 0);
    scene()->addChild(engine::LayerColor::create(kWhite));
    rt->setPosition(240, 400);
    scene()->addChild(rt);
    EXPECT_TRUE(near(pixelAt(frame(), {240, 400}), kBlack));  // the black outline covers the white ground
}

TEST_F(RenderTarget, ParticlesEmitAndStayWithinTheirReach) {
    writePicture("fx/dot.png", 8, 8, kWhite);
    writeFile("fx/rise.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
 <key>maxParticles</key><integer>40</integer><key>duration</key><real>-1</real>
 <key>emitterType</key><integer>0</integer><key>particleLifespan</key><real>1</real>
 <key>angle</key><real>90</real><key>angleVariance</key><real>0</real>
 <key>speed</key><real>40</real><key>gravityx</key><real>0</real><key>gravityy</key><real>0</real>
 <key>startParticleSize</key><real>6</real><key>finishParticleSize</key><real>6</real>
 <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real><key>startColorBlue</key><real>1</real>
 <key>startColorAlpha</key><real>1</real><key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>
 <key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>1</real>
 <key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>
 <key>textureFileName</key><string>dot.png</string>
</dict></plist>)");
    auto* p = engine::ParticleSystem::create("fx/rise.plist");
    ASSERT_TRUE(p->isLoaded());
    EXPECT_EQ(p->getBlendMode(), engine::BlendMode::Additive);
    p->setPosition(240, 400);
    scene()->addChild(p);
    for (int i = 0; i < 30; ++i) engine::Director::get().frame(1 / 60.0);
    EXPECT_GT(p->particleCount(), 10u);
    EXPECT_LE(p->particleCount(), 40u);
    // A particle rises 40 units at most (speed 40 for 1 second) and reaches 3 units around its
    // centre, so 237..243 × 397..443 bounds them; the box leaves one unit more.
    const auto [in, out] = litInsideAndOutside(frame(), {236, 396, 8, 48});
    EXPECT_GT(in, 100);
    EXPECT_EQ(out, 0);

    // A finite system that removes itself is gone once its particles have died.
    engine::RefPtr<engine::ParticleSystem> keep = p;
    // keep is needed because the system's parent lets go of it when it removes itself, and p is
    // read afterwards.
    p->setDuration(0.1f);
    p->resetSystem();
    p->setAutoRemoveOnFinish(true);
    // 1.5 seconds, longer than 0.1 of emitting plus a lifespan of 1.
    for (int i = 0; i < 90; ++i) engine::Director::get().frame(1 / 60.0);
    EXPECT_EQ(p->getParent(), nullptr);

    testing_support::LogGuard::expect("fx/none.plist");
    auto* none = engine::ParticleSystem::create("fx/none.plist");
    ASSERT_NE(none, nullptr);
    // As with sprites, a missing file gives an object, not null; isLoaded is what to ask.
    EXPECT_FALSE(none->isLoaded());
}

TEST_F(RenderTarget, AWaveDrawsTheSubtreeDisplaced) {
    auto* fighter = engine::Node::create();
    fighter->setContentSize({100, 100});
    fighter->setPosition(190, 350);
    fighter->addChild(engine::LayerColor::create(kRed, 100, 100));
    scene()->addChild(fighter);
    engine::WaveEffect::Params params;
    params.amplitude = 8;
    params.vertical = false;
    auto wave = engine::WaveEffect::create(params);
    fighter->setSubtreeEffect(wave);

    wave->setAmplitude(0);  // still: the picture is unchanged
    auto img = frame();
    EXPECT_TRUE(near(pixelAt(img, {188, 400}), kBlack));
    EXPECT_TRUE(near(pixelAt(img, {192, 400}), kRed, 8));
    EXPECT_TRUE(near(pixelAt(img, {240, 400}), kRed, 8));

    wave->setAmplitude(8);
    wave->setPhase(1.57f);  // a quarter turn: rows sway sideways
    img = frame();
    int leftOfEdge = 0;
    // Samples 24 rows 4 units left of the edge at 190. Rows are shifted by different amounts up to
    // 8, so some reach x 186 and the test asks for one at least.
    for (float y = 352; y < 448; y += 4) leftOfEdge += pixelAt(img, {186, y}).r > 128;
    EXPECT_GT(leftOfEdge, 0);
    // 50 units from either edge, so a shift of 8 cannot uncover it.
    EXPECT_TRUE(near(pixelAt(img, {240, 400}), kRed, 8));

    fighter->setSubtreeEffect(nullptr);
    img = frame();
    EXPECT_TRUE(near(pixelAt(img, {186, 400}), kBlack));

    // Driven by the action, which takes the effect off when it ends.
    fighter->runAction(engine::Wave::create(0.5f, 2, 8, [&] { return engine::WaveEffect::create(params); }));
    // 0.1 of the 0.5 seconds, so the effect is still on; the 40 frames below add about 0.67 and
    // pass the end.
    engine::Director::get().frame(0.1);
    EXPECT_NE(dynamic_cast<engine::WaveEffect*>(fighter->getSubtreeEffect()), nullptr);
    for (int i = 0; i < 40; ++i) engine::Director::get().frame(1 / 60.0);
    EXPECT_EQ(fighter->getSubtreeEffect(), nullptr);
}
