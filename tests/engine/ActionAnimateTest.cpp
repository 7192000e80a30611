// The frame animation action on sprites.
#include <gtest/gtest.h>

#include "LogGuard.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

// Runs frame animations on a sprite and checks which picture is showing after a counted number of
// director frames. The fixture gives the sprite a picture of its own and four animation pictures.
// Tests advance time by step or runOut and read the result through shown. The frame that starts an
// action counts as time zero, so n steps after runAction amount to n - 1 ticks of animation.
constexpr double kFrame = 1.0 / 60;

struct Animate_ : ::testing::Test {
    Scene* scene = nullptr;
    RefPtr<Sprite> sprite = Sprite::create();
    RefPtr<SpriteFrame> original = makeWith<SpriteFrame>();
    std::vector<SpriteFrame*> frames;
    std::vector<RefPtr<SpriteFrame>> keep;  // frames outlive the frame's pool
    void SetUp() override {
        scene = Scene::create();
        Director::get().runWithScene(scene);
        scene->addChild(sprite);
        sprite->setSpriteFrame(original.get());
        // emplace_back returns the stored raw pointer, which keep turns into a counted reference,
        // so both lists hold the same frames in the same order.
        for (int i = 0; i < 4; ++i) keep.push_back(frames.emplace_back(makeWith<SpriteFrame>()));
    }
    // Gives the index of the picture showing, -2 for the sprite's own picture from before the
    // animation, or -1 for any other.
    int shown() const {
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (sprite->getSpriteFrame() == frames[i]) return static_cast<int>(i);
        return sprite->getSpriteFrame() == original.get() ? -2 : -1;
    }
    void step(int n) {
        for (int i = 0; i < n; ++i) Director::get().frame(kFrame);
    }
    void runOut() {
        // The cap makes an action that fails to end show up as a failed check instead of a hang.
        for (int i = 0; i < 1000 && sprite->getNumberOfRunningActions() > 0; ++i) step(1);
    }
};

}  // namespace

TEST_F(Animate_, ShowsEachFrameInTurnAndKeepsTheLast) {
    sprite->runAction(Animate::create(Animation::create(frames, 0.1f)));
    step(1);
    EXPECT_EQ(shown(), 0);
    step(6);  // 0.1 s
    EXPECT_EQ(shown(), 1);
    step(12);
    EXPECT_EQ(shown(), 3);
    runOut();
    EXPECT_EQ(shown(), 3);
}

TEST_F(Animate_, RestoresTheOriginalFrameWhenAskedOnEndAndOnStop) {
    RefPtr<Animation> anim = Animation::create(frames, 0.1f, 2);
    anim->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(anim));
    // 29 ticks are 0.48 s, past the 0.4 s of the first of two rounds, so the original must not
    // return between rounds.
    step(30);
    EXPECT_GE(shown(), 0);
    runOut();
    EXPECT_EQ(shown(), -2);
    RefPtr<Action> again = Animate::create(anim);
    sprite->runAction(again);
    step(10);
    EXPECT_GE(shown(), 0);
    sprite->stopAction(again);
    EXPECT_EQ(shown(), -2);
}

TEST_F(Animate_, LoopsForeverReversesAndSkipsANodeThatIsNoSprite) {
    sprite->runAction(RepeatForever::create(Animate::create(Animation::create(frames, 0.05f))));
    step(1);
    // Four frames of 0.05 s make a round of 12 ticks.
    step(12 * 3 + 1);  // three rounds and a frame in
    EXPECT_EQ(shown(), 0);
    sprite->stopAllActions();

    sprite->runAction(Animate::create(Animation::create(frames, 0.1f))->reverse());
    step(1);
    EXPECT_EQ(shown(), 3);
    runOut();
    EXPECT_EQ(shown(), 0);

    RefPtr<Node> plain = Node::create();
    scene->addChild(plain);
    bool after = false;
    plain->runAction(Sequence::create(Animate::create(Animation::create(frames, 0.1f)),
                                      CallFunc::create(Callback<>(plain.get(), [&] { after = true; }))));
    // 19 ticks are 0.32 s of the 0.4 s animation. On a plain node it shows nothing but still takes
    // its full time, so the callback has to wait.
    step(20);
    EXPECT_FALSE(after);
    step(10);
    EXPECT_TRUE(after);

    testing_support::LogGuard::expect("no animation");
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}
