// End values of the single actions, their reverses, and the ease curves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Node.h"

using namespace engine;

namespace {

// Checks the values that single actions leave on a node, the effect of their reverses, and the
// easing functions. Table-driven tests call fresh to put the shared node into a known state, run
// an action to its end and compare a Look taken by lookOf. Some tests stop part way to check the
// path, since a correct end value would not show a wrong route. The Ease tests call easeValue
// directly and need no node.
constexpr double kFrame = 1.0 / 60;

struct Values : ::testing::Test {
    Scene* scene = nullptr;
    RefPtr<Node> node = Node::create();
    void SetUp() override {
        scene = Scene::create();
        Director::get().runWithScene(scene);
        scene->addChild(node);
    }
    void runOut() {
        for (int i = 0; i < 2000 && node->getNumberOfRunningActions() > 0; ++i) Director::get().frame(kFrame);
    }
    // Puts the shared node back into one known state for each case. The values differ from the
    // defaults, so an action that ignores the starting state gives a visibly wrong result. Running
    // actions are stopped first so they cannot change the values set here.
    void fresh() {
        node->stopAllActions();
        node->setPosition(20, 30);
        node->setScale(1.5f, 0.5f);
        node->setRotation(10);
        node->setOpacity(200);
        node->setColor({100, 150, 200});
        node->setYaw(0);
    }
};

// A copy of the node's visible values, so a state from before a run can be compared with the one
// after it. Yaw and visibility are not part of it.
struct Look {
    Vec2 position;
    float scaleX, scaleY, rotation;
    std::uint8_t opacity;
    Color3B color;
};

Look lookOf(const Node* n) {
    return {n->getPosition(), n->getScaleX(), n->getScaleY(), n->getRotation(), n->getOpacity(), n->getColor()};
}

}  // namespace

TEST_F(Values, EachActionEndsExactlyOnItsValue) {
    // Expected values build on the state set by fresh: "to" actions give the value itself, "by"
    // actions add to it or multiply it. Rotating by 720 from 10 must give 730, without dropping
    // whole turns.
    const struct {
        const char* name;
        std::function<ActionInterval*()> make;
        std::function<void(const Look&)> check;
    } cases[] = {
        {"move to",
         [] {
             return MoveTo::create(0.3f, {7.3f, -1.1f});
         },
         [](const Look& l) { EXPECT_EQ(l.position, Vec2(7.3f, -1.1f)); }},
        {"move by",
         [] {
             return MoveBy::create(0.3f, {5, -5});
         },
         [](const Look& l) { EXPECT_EQ(l.position, Vec2(25, 25)); }},
        {"jump by, three hops",
         [] {
             // The start (20, 30) plus (30, 0) gives (50, 30). The hop height of 50 must be back
             // to nothing at the end.
             return JumpBy::create(0.3f, {30, 0}, 50, 3);
         },
         [](const Look& l) { EXPECT_EQ(l.position, Vec2(50, 30)); }},
        {"jump to",
         [] {
             return JumpTo::create(0.3f, {0, 0}, 50, 1);
         },
         [](const Look& l) { EXPECT_EQ(l.position, Vec2(0, 0)); }},
        {"bezier by",
         [] {
             // The first two points are controls that bend the path. The third is the end,
             // relative to the start: (20 + 60, 30 + 0).
             return BezierBy::create(0.3f, {{30, 400}, {50, -250}, {60, 0}});
         },
         [](const Look& l) { EXPECT_EQ(l.position, Vec2(80, 30)); }},
        {"bezier to",
         [] {
             return BezierTo::create(0.3f, {{0, 0}, {9, 9}, {1, 2}});
         },
         [](const Look& l) { EXPECT_EQ(l.position, Vec2(1, 2)); }},
        {"spline to",
         [] {
             return CardinalSplineTo::create(0.3f, {{20, 30}, {90, 90}, {3, 4}}, 0.2f);
         },
         [](const Look& l) { EXPECT_EQ(l.position, Vec2(3, 4)); }},
        {"catmull-rom by",
         [] {
             // The points are offsets, so the last one gives (20 + 40, 30 + 10).
             return CardinalSplineBy::catmullRom(0.3f, {{0, 0}, {10, 50}, {40, 10}});
         },
         [](const Look& l) { EXPECT_EQ(l.position, Vec2(60, 40)); }},
        {"scale to", [] { return ScaleTo::create(0.3f, 0.3f); },
         [](const Look& l) {
             EXPECT_EQ(l.scaleX, 0.3f);
             EXPECT_EQ(l.scaleY, 0.3f);
         }},
        {"scale by per axis", [] { return ScaleBy::create(0.3f, 2, -1); },
         [](const Look& l) {
             // Scaling by a factor multiplies each axis: 1.5 * 2 = 3 here, and 0.5 * -1 = -0.5 for
             // y.
             EXPECT_EQ(l.scaleX, 3.f);
             EXPECT_EQ(l.scaleY, -0.5f);
         }},
        {"rotate by two turns", [] { return RotateBy::create(0.3f, 720); },
         [](const Look& l) { EXPECT_EQ(l.rotation, 730); }},
        {"rotate to", [] { return RotateTo::create(0.3f, -90); }, [](const Look& l) { EXPECT_EQ(l.rotation, -90); }},
        {"fade in", [] { return FadeIn::create(0.3f); }, [](const Look& l) { EXPECT_EQ(l.opacity, 255); }},
        {"fade out", [] { return FadeOut::create(0.3f); }, [](const Look& l) { EXPECT_EQ(l.opacity, 0); }},
        {"fade to", [] { return FadeTo::create(0.3f, 153); }, [](const Look& l) { EXPECT_EQ(l.opacity, 153); }},
        {"tint to",
         [] {
             return TintTo::create(0.3f, {255, 0, 0});
         },
         [](const Look& l) {
             EXPECT_EQ(l.color, (Color3B{255, 0, 0}));
         }},
        {"tint by, clamped", [] { return TintBy::create(0.3f, 200, -200, 5); },
         [](const Look& l) {
             // From (100, 150, 200) the sums are 300, -50 and 205. Each channel is clamped to
             // 0..255 and must not wrap round.
             EXPECT_EQ(l.color, (Color3B{255, 0, 205}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        node->runAction(c.make());
        runOut();
        c.check(lookOf(node));
    }
}

TEST_F(Values, PathsPassThroughTheirMiddlePoints) {
    fresh();
    node->setPosition(0, 0);
    node->runAction(JumpBy::create(1, {100, 0}, 40, 2));
    for (int i = 0; i < 16; ++i) Director::get().frame(kFrame);  // a quarter: the top of the first hop
    // Across, the jump moves evenly, so a quarter of the time is a quarter of the 100.
    EXPECT_NEAR(node->getPositionX(), 25, 0.5);
    EXPECT_NEAR(node->getPositionY(), 40, 0.5);

    const std::vector<Vec2> pts{{0, 0}, {100, 0}, {100, 100}};
    // The second argument is the tension and the third the time. Three points make two segments,
    // so time 0.5 falls exactly on the middle point.
    EXPECT_EQ(CardinalSplineTo::pointAt(pts, 0.5f, 0.5f), Vec2(100, 0));  // equal time per segment
    EXPECT_EQ(CardinalSplineTo::pointAt(pts, 0.5f, 0.f), Vec2(0, 0));
    const Vec2 tight = CardinalSplineTo::pointAt(pts, 1.f, 0.25f);  // tension 1: the straight polyline
    EXPECT_NEAR(tight.x, 50, 1e-3);
    EXPECT_NEAR(tight.y, 0, 1e-3);
    // With tension 0, time 0.75 lies half way along the second segment, where the straight line
    // would have x = 100.
    const Vec2 loose = CardinalSplineTo::pointAt(pts, 0.f, 0.75f);
    EXPECT_GT(loose.x, 100);  // a loose spline swings out past the corner
}

TEST_F(Values, ReverseUndoesTheRelativeActions) {
    const struct {
        const char* name;
        std::function<ActionInterval*()> make;
    } cases[] = {
        {"move by",
         [] {
             return MoveBy::create(0.2f, {33, -7});
         }},
        {"scale by", [] { return ScaleBy::create(0.2f, 3, 0.25f); }},
        {"rotate by", [] { return RotateBy::create(0.2f, 400); }},
        {"jump by",
         [] {
             return JumpBy::create(0.2f, {10, 10}, 30, 2);
         }},
        {"bezier by",
         [] {
             return BezierBy::create(0.2f, {{10, 50}, {40, 60}, {70, 0}});
         }},
        {"spline by",
         [] {
             return CardinalSplineBy::catmullRom(0.2f, {{0, 0}, {10, 50}, {40, 10}});
         }},
        {"tint by", [] { return TintBy::create(0.2f, 50, -100, 20); }},
        {"sequence",
         [] {
             return Sequence::create(MoveBy::create(0.1f, {5, 0}), ScaleBy::create(0.1f, 2));
         }},
        {"spawn",
         [] {
             // The parts differ in length, so the reverse has to undo both although they do not
             // end together.
             return Spawn::create(MoveBy::create(0.1f, {5, 0}), RotateBy::create(0.2f, 90));
         }},
        {"repeat",
         [] {
             return Repeat::create(MoveBy::create(0.1f, {5, 1}), 3);
         }},
        {"eased",
         [] {
             return Ease::in(MoveBy::create(0.1f, {5, 1}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        const Look before = lookOf(node);
        // Held as a raw pointer because it is needed twice, as the first half of the sequence and
        // as the source of its own reverse.
        auto* forward = c.make();
        // reverse is called before forward has run, so it has to work from the action's parameters
        // and not from values recorded during a run.
        node->runAction(Sequence::create(forward, forward->reverse()));
        runOut();
        const Look after = lookOf(node);
        // Going forth and back rounds twice, so the values are compared with a tolerance.
        EXPECT_NEAR(after.position.x, before.position.x, 1e-3);
        EXPECT_NEAR(after.position.y, before.position.y, 1e-3);
        EXPECT_NEAR(after.scaleX, before.scaleX, 1e-5);
        EXPECT_NEAR(after.scaleY, before.scaleY, 1e-5);
        EXPECT_NEAR(after.rotation, before.rotation, 1e-3);
        // Colour has to match exactly. The tint case goes to (150, 50, 220) and so stays within
        // range; a clamped channel would lose the amount needed to come back.
        EXPECT_EQ(after.color, before.color);
    }
    // Fading in reverses to a different class, not to the same one with negated values.
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Show*>(Hide::create()->reverse()), nullptr);
}

TEST_F(Values, RotateToTakesTheShortWayAndEndsOnTheAngleGiven) {
    const struct {
        // From 0 to 270 the short way is 90 backwards, so half way is -45, which is 315 modulo
        // 360. From 350 to 10 it is 20 forwards, through 0.
        float from, to, midway;  // midway modulo 360
    } cases[] = {{350, 10, 0}, {10, 350, 0}, {0, 270, 315}, {720, 90, 45}, {-30, 30, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        fresh();
        node->setRotation(c.from);
        node->runAction(RotateTo::create(1, c.to));
        for (int i = 0; i < 31; ++i) Director::get().frame(kFrame);
        // fmod keeps the sign of its input, so 360 is added and the remainder taken again: -45
        // becomes 315.
        const float mid = std::fmod(std::fmod(node->getRotation(), 360.f) + 360.f, 360.f);
        // Measures the distance round the circle, so 359.9 counts as 0.1 away from 0, not 359.9.
        const float off = std::min(std::fabs(mid - c.midway), 360 - std::fabs(mid - c.midway));
        EXPECT_LT(off, 1.f);
        runOut();
        // The end is the angle as given and not an equal one: 350 to 10 ends on 10, although the
        // short way passes through 360.
        EXPECT_EQ(node->getRotation(), c.to);
    }
}

TEST_F(Values, VisibilityActions) {
    fresh();
    node->runAction(Hide::create());
    runOut();
    EXPECT_FALSE(node->isVisible());
    // The toggle has to fire once: a second firing during the delay would hide the node again.
    node->runAction(Sequence::create(ToggleVisibility::create(), DelayTime::create(0.1f)));
    runOut();
    EXPECT_TRUE(node->isVisible());
    // Both changes happen without any duration, so their order decides and the later one wins.
    node->runAction(Sequence::create(Hide::create(), Show::create()));
    runOut();
    EXPECT_TRUE(node->isVisible());
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by value up to BounceInOut, so a curve placed after that one would not be
    // tested here.
    for (int c = 0; c <= static_cast<int>(EaseCurve::BounceInOut); ++c) {
        const auto curve = static_cast<EaseCurve>(c);
        SCOPED_TRACE(c);
        for (float param : {0.f, 0.3f, 1.f, 3.f}) {
            // A parameter of 0 is replaced by 2. The ends are compared exactly, because an eased
            // action must land on its value without a remainder.
            EXPECT_EQ(easeValue(curve, 0, param > 0 ? param : 2), 0.f);
            EXPECT_EQ(easeValue(curve, 1, param > 0 ? param : 2), 1.f);
        }
    }
}

TEST(Ease, CurvesHaveTheirShapes) {
    // Worked values: with rate 2, RateIn gives 0.5² = 0.25 and RateOut gives √0.25 = 0.5.
    // RateInOut at 0.25 gives half of (2 * 0.25)², which is 0.125. ExponentialIn at 0.5 gives 2 to
    // the power -5, which is 0.03125.
    const struct {
        EaseCurve curve;
        float param, t, expected, tolerance;
    } cases[] = {
        {EaseCurve::RateIn, 2, 0.5f, 0.25f, 1e-6f},
        {EaseCurve::RateOut, 2, 0.25f, 0.5f, 1e-6f},
        {EaseCurve::RateInOut, 2, 0.25f, 0.125f, 1e-6f},
        {EaseCurve::RateInOut, 2, 0.5f, 0.5f, 1e-6f},
        {EaseCurve::SineIn, 0, 0.5f, 1 - std::cos(0.25f * 3.14159265f), 1e-5f},
        {EaseCurve::SineOut, 0, 0.5f, std::sin(0.25f * 3.14159265f), 1e-5f},
        {EaseCurve::SineInOut, 0, 0.5f, 0.5f, 1e-5f},
        {EaseCurve::ExponentialIn, 0, 0.5f, 0.03125f, 1e-3f},
        {EaseCurve::ExponentialOut, 0, 0.5f, 0.96875f, 1e-3f},
        {EaseCurve::ExponentialInOut, 0, 0.5f, 0.5f, 1e-3f},
        {EaseCurve::BackIn, 0, 0.2f, -0.0465f, 1e-3f},     // pulls back first
        {EaseCurve::BackOut, 0, 0.8f, 1.0465f, 1e-3f},     // overshoots
        {EaseCurve::BounceOut, 0, 1 / 2.75f, 1.f, 1e-5f},  // the first landing
        {EaseCurve::BounceIn, 0, 1 - 1 / 2.75f, 0.f, 1e-5f},
        {EaseCurve::BounceInOut, 0, 0.5f, 0.5f, 1e-5f},
        {EaseCurve::ElasticInOut, 0.3f, 0.5f, 0.5f, 1e-2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.curve) << " at " << c.t);
        EXPECT_NEAR(easeValue(c.curve, c.t, c.param), c.expected, c.tolerance);
    }
}

TEST(Ease, ElasticOvershootsAndItsPeriodSetsTheSwing) {
    float peakShort = 0, peakLong = 0;
    // Samples the inside of the curve from 0.01 to 0.99 to find its highest point, leaving out the
    // fixed ends.
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100;
        peakShort = std::max(peakShort, easeValue(EaseCurve::ElasticOut, t, 0.3f));
        peakLong = std::max(peakLong, easeValue(EaseCurve::ElasticOut, t, 1.0f));
    }
    EXPECT_GT(peakShort, 1.2f);
    EXPECT_GT(peakLong, 1.f);
    EXPECT_NE(peakShort, peakLong);
    // The in curve is the out curve turned about its centre, so its value at 0.9 is 1 minus the
    // other's at 0.1.
    EXPECT_NEAR(easeValue(EaseCurve::ElasticIn, 0.9f, 0.3f), 1 - easeValue(EaseCurve::ElasticOut, 0.1f, 0.3f), 1e-6);
}

TEST_F(Values, AnEaseAroundASequenceBendsItsTimingAndLandsExactly) {
    fresh();
    node->setPosition(0, 0);
    float timeAtMiddle = -1;
    float elapsed = 0;
    auto* seq = Sequence::create(MoveBy::create(0.5f, {100, 0}),
                                 CallFunc::create(Callback<>(node.get(), [&] { timeAtMiddle = elapsed; })),
                                 MoveBy::create(0.5f, {100, 0}));
    node->runAction(Ease::in(seq, 2));
    // Starts the run at time zero, so this frame is not counted in elapsed.
    Director::get().frame(kFrame);
    while (node->getNumberOfRunningActions() > 0) {
        Director::get().frame(kFrame);
        // Added after the frame, so the callback reads the time from before its own frame, up to
        // one tick (0.017 s) early. The tolerance of 0.02 covers that.
        elapsed += static_cast<float>(kFrame);
    }
    EXPECT_NEAR(timeAtMiddle, std::sqrt(0.5f), 0.02);  // t² reaches ½ at t = √½
    EXPECT_EQ(node->getPositionX(), 200);
    // An ease-in played backwards is fast first and slow last, so the reverse must carry the
    // matching out curve.
    auto* back = Ease::in(MoveBy::create(1, {1, 0}), 3)->reverse();
    EXPECT_EQ(back->curve(), EaseCurve::RateOut);
    EXPECT_EQ(Ease::elasticOut(MoveBy::create(1, {}))->curve(), EaseCurve::ElasticOut);
    // Nested eases bend the timing but must leave the length alone: 0.25 + 0.75 = 1.
    EXPECT_EQ(Ease::bounceInOut(Ease::backIn(Sequence::create(DelayTime::create(0.25f), DelayTime::create(0.75f))))
                  ->getDuration(),
              1.f);
}
