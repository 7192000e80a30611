// Frame animations (their timing and cache) and the wave distortion action.
#include <gtest/gtest.h>

#include <numbers>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

using namespace engine;

namespace {

// Checks how an Animation maps run time to a frame index, how copies and the cache treat it, and
// how a Wave drives an effect on a node. The animation tests call the classes directly without
// stepping frames. The wave tests step the director and read back what the action wrote into a
// RecordingWave, which the fixture's factory hands out and remembers.
constexpr double kFrame = 1.0 / 60;

// Returns raw pointers and keeps no reference, so pass them to an Animation before a director
// frame is stepped.
std::vector<SpriteFrame*> someFrames(int n) {
    std::vector<SpriteFrame*> frames;
    frames.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) frames.push_back(makeWith<SpriteFrame>());
    return frames;
}

/// A wave effect that records what the action sets and draws the subtree plainly.
class RecordingWave : public WaveDistortion {
public:
    void setAmplitude(float a) override { amplitude = a; }
    void setPhase(float p) override {
        phase = p;
        ++phases;
    }
    void render(Renderer& r, Node& node, const Affine& parentToWorld) override {}
    // The -1 start values lie outside what the tests expect, so a value that was not set stands
    // out.
    float amplitude = -1, phase = -1;
    int phases = 0;
};

struct Waves : ::testing::Test {
    RefPtr<Node> node = Node::create();
    int made = 0;
    // Shares ownership of the newest effect, so its last phase can still be read after the node
    // has dropped it.
    std::shared_ptr<RecordingWave> last;
    void SetUp() override {
        auto* scene = Scene::create();
        Director::get().runWithScene(scene);
        scene->addChild(node);
    }
    // The returned factory captures the fixture, so it must not be called after the test ends.
    // Each call counts in made and replaces last.
    WaveEffectFactory factory() {
        return [this] {
            ++made;
            last = std::make_shared<RecordingWave>();
            return last;
        };
    }
};

}  // namespace

TEST(Animation, FrameShownAtEachPointOfTheRun) {
    // t is the fraction of the whole run, all loops included. For 0.625 with 4 frames and 2 loops,
    // 0.625 * 2 = 1.25 rounds, a quarter into the second, which is frame 1. At t = 1 the last
    // frame stays instead of wrapping to 0, and an empty animation gives -1.
    const struct {
        float t;
        int count, loops, expected;
    } cases[] = {
        {0, 4, 1, 0},    {0.24f, 4, 1, 0},  {0.25f, 4, 1, 1}, {0.99f, 4, 1, 3}, {1, 4, 1, 3},
        {0.5f, 4, 2, 0}, {0.625f, 4, 2, 1}, {1, 4, 2, 3},     {0.5f, 1, 1, 0},  {0.3f, 0, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << ", " << c.count << " frames, " << c.loops << " loops");
        EXPECT_EQ(Animate::frameIndex(c.t, c.count, c.loops), c.expected);
    }
}

TEST(Animation, DurationLoopsCopiesAndTheCache) {
    auto frames = someFrames(5);
    frames.insert(frames.begin() + 2, nullptr);  // a missing frame is left out
    RefPtr<Animation> anim = Animation::create(frames, 0.1f, 3);
    EXPECT_EQ(anim->frameCount(), 5u);
    // Five frames of 0.1 s make one round. The three loops are not part of this duration.
    EXPECT_FLOAT_EQ(anim->getDuration(), 0.5f);

    RefPtr<Animation> copy = anim->clone();
    copy->setDelayPerUnit(1);
    copy->setRestoreOriginalFrame(true);
    EXPECT_FLOAT_EQ(anim->getDuration(), 0.5f);
    EXPECT_FALSE(anim->getRestoreOriginalFrame());
    // The clone has its own settings but refers to the same sprite frames.
    EXPECT_EQ(copy->getFrames().front(), anim->getFrames().front());

    AnimationCache::get().addAnimation(anim, "skill3_buff");
    EXPECT_EQ(AnimationCache::get().getAnimation("skill3_buff"), anim.get());
    EXPECT_EQ(AnimationCache::get().getAnimation("nothing"), nullptr);
    AnimationCache::get().removeAnimation("skill3_buff");
    EXPECT_EQ(AnimationCache::get().getAnimation("skill3_buff"), nullptr);
    // The cache is shared by the whole process, so it is emptied before other tests run.
    AnimationCache::get().clear();
}

TEST_F(Waves, AWaveSetsItsEffectRunsWholeCyclesAndTakesItOff) {
    node->runAction(Wave::create(0.5f, 3, 6, factory()));
    // The effect must exist as soon as runAction returns. The lines below dereference it, so the
    // test stops here if it is missing.
    ASSERT_TRUE(last);
    EXPECT_EQ(node->getSubtreeEffect(), last.get());
    EXPECT_EQ(last->amplitude, 6);
    // 15 ticks after the starting frame are half of the 0.5 s run, so the phase lies strictly
    // between 0 and the final three turns of 6π.
    for (int i = 0; i < 16; ++i) Director::get().frame(kFrame);
    EXPECT_GT(last->phase, 0);
    EXPECT_LT(last->phase, 6 * std::numbers::pi_v<float>);
    for (int i = 0; i < 30 && node->getNumberOfRunningActions() > 0; ++i) Director::get().frame(kFrame);
    EXPECT_EQ(last->phase, 3 * 2 * std::numbers::pi_v<float>);
    EXPECT_EQ(node->getSubtreeEffect(), nullptr);  // the node draws plainly again
}

TEST_F(Waves, RepeatedUntilRemovedItKeepsOneEffectAndAStopTakesItOff) {
    auto* forever = RepeatForever::create(Wave::create(0.2f, 1, 4, factory()));
    forever->setTag(14);
    node->runAction(forever);
    // About two seconds cover nearly ten rounds of 0.2 s, and made must not grow with them.
    for (int i = 0; i < 120; ++i) Director::get().frame(kFrame);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(node->getSubtreeEffect(), last.get());
    node->stopActionByTag(14);
    EXPECT_EQ(node->getSubtreeEffect(), nullptr);

    RefPtr<Node> other = Node::create();
    node->addChild(other);
    auto* wave = Wave::create(1, 1, 4, factory());
    node->runAction(wave);
    other->runAction(wave->clone());
    EXPECT_EQ(made, 3);  // a clone draws through an effect of its own
    EXPECT_NE(node->getSubtreeEffect(), other->getSubtreeEffect());
}
