// Timing of composed actions: sequences, spawns, repeats, call-backs, pausing, tags, clones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Node.h"

using namespace engine;

namespace {

// Checks when composed actions start, hand over and end, by stepping the director with normal or
// deliberately huge time steps. Callbacks made by note write words into a journal, so tests can
// compare the order and number of firings beside the node's position, scale or yaw. The first
// frame after runAction starts the run at time zero, which is why many tests step one frame before
// the measured ones and count one more than the ticks they need.
constexpr double kFrame = 1.0 / 60;

// The fixture calls this from a field initialiser, so every test starts on a new running scene.
Scene* runScene() {
    auto* scene = Scene::create();
    Director::get().runWithScene(scene);
    return scene;
}

void frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) Director::get().frame(dt);
}

/// Steps frames until the node runs no action; returns the number stepped.
int runOut(Node* n, int limit = 1000) {
    int count = 0;
    // With an endless action this returns limit instead of hanging.
    while (n->getNumberOfRunningActions() > 0 && count < limit) {
        Director::get().frame(kFrame);
        ++count;
    }
    return count;
}

/// A node on the running scene, held by the test.
struct Fixture : ::testing::Test {
    Scene* scene = runScene();
    RefPtr<Node> node = Node::create();
    std::vector<std::string> journal;
    void SetUp() override { scene->addChild(node); }
    CallFunc* note(const std::string& word) {
        // word is captured by copy because the argument may be a temporary, while the callback
        // runs frames later. The callback is bound to the fixture's node even when the action runs
        // on another node.
        return CallFunc::create(Callback<>(node.get(), [this, word] { journal.push_back(word); }));
    }
};

using Flow = Fixture;

}  // namespace

TEST_F(Flow, SequenceLandsExactlyOnEveryTargetWithoutDrift) {
    node->runAction(Sequence::create(MoveTo::create(0.5f, {100, 0}), MoveBy::create(0.25f, {0, 50}),
                                     ScaleTo::create(0.25f, 2.f, 3.f)));
    frames(16);  // the first frame starts the run; 15 more are a quarter second
    EXPECT_NEAR(node->getPositionX(), 50, 0.5);
    EXPECT_EQ(node->getPositionY(), 0);
    frames(23);  // 38/60 s: the move to has ended, exactly, and the move by is past half way
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_NEAR(node->getPositionY(), (38.f / 60 - 0.5f) / 0.25f * 50, 0.1);
    // That makes 46 frames, or 45 ticks: 0.75 s, the end of both moves. The scaling has 15 ticks
    // left, and the bounds below leave room for rounding of the summed time.
    frames(7);
    const int left = runOut(node);  // the last quarter second
    EXPECT_GE(left, 14);
    EXPECT_LE(left, 17);
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
    EXPECT_EQ(node->getScaleX(), 2);
    EXPECT_EQ(node->getScaleY(), 3);
}

TEST_F(Flow, CallBacksInASequenceFireOnceInOrderEvenWithALargeStep) {
    node->runAction(Sequence::create(note("a"), DelayTime::create(1), note("b"), MoveBy::create(0.5f, {10, 0}),
                                     note("c"), DelayTime::create(0), note("d")));
    // The starting frame reaches time zero, so "a" fires and the one second delay holds back the
    // rest.
    frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"a"});
    // One step of 5 s covers the remaining 1.5 s. Each callback passed on the way must still fire,
    // in order, and the zero-length delay must not hold up "d".
    frames(1, 5.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(node->getPositionX(), 10);
    frames(10);
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Flow, ACallBackThatStopsTheActionOrRemovesTheNodeEndsTheRunSafely) {
    struct Case {
        const char* name;
        std::function<void(Node*)> act;
    };
    const Case cases[] = {
        {"stop all", [](Node* n) { n->stopAllActions(); }},
        {"stop by tag", [](Node* n) { n->stopActionByTag(7); }},
        {"remove with clean-up", [](Node* n) { n->removeFromParent(true); }},
        {"remove the parent", [](Node* n) { n->getParent()->removeFromParent(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        RefPtr<Node> holder = Node::create();
        scene->addChild(holder);
        // Observes the node without keeping it alive, so the test can tell whether the callback's
        // removal released it.
        WeakPtr<Node> watch;
        {
            // This reference ends with the block, so the test itself no longer holds the node when
            // the callback removes it or its parent.
            RefPtr<Node> n = Node::create();
            holder->addChild(n);
            watch = n.get();
            auto* seq = Sequence::create(note("before"),
                                         CallFuncN::create(Callback<Node*>(n.get(), [&](Node* self) { c.act(self); })),
                                         note("after"), MoveBy::create(1, {5, 5}));
            // Matches the tag used by the "stop by tag" case.
            seq->setTag(7);
            n->runAction(seq);
        }
        // "before", the case's act and "after" all fall at time zero, so "after" would fire in
        // this same frame if the sequence went on past the stop.
        frames(1, 2.0);
        EXPECT_EQ(journal, std::vector<std::string>{"before"});
        // The removing cases may have released the node. Where it survives, the move behind the
        // stop must not have touched it.
        if (watch) {
            EXPECT_EQ(watch->getPosition(), Vec2());
        }
        frames(2);
        EXPECT_EQ(journal, std::vector<std::string>{"before"});
        holder->removeFromParent();
    }
}

TEST_F(Flow, RemoveSelfTakesTheNodeOffAndItLivesUntilTheFrameEnds) {
    WeakPtr<Node> watch;
    {
        // The local reference ends with the block, leaving the test with just the weak pointer.
        RefPtr<Node> n = Node::create();
        scene->addChild(n);
        watch = n.get();
        n->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), note("after removal")));
    }
    frames(1);
    // A step of 0.2 s passes the 0.1 s delay, so the removal and the note after it fall into one
    // step. The note must not run.
    frames(1, 0.2);
    EXPECT_FALSE(watch);  // removed with clean-up, released when that frame ended
    EXPECT_TRUE(journal.empty());
}

TEST_F(Flow, RepeatRunsItsActionTheGivenNumberOfTimes) {
    // Zero times must run nothing. A step of 10 s has to replay all three 0.1 s rounds at once,
    // and a step of 0.05 s cuts each round in half.
    const struct {
        int times;
        double dt;
    } cases[] = {{0, kFrame}, {1, kFrame}, {3, kFrame}, {3, 10.0}, {5, 0.05}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.times << " times, dt " << c.dt);
        journal.clear();
        // The cases share one node, so the distance from the previous case is cleared.
        node->setPosition(0, 0);
        auto* round = Sequence::create(note("round"), MoveBy::create(0.1f, {1, 0}));
        node->runAction(Repeat::create(round, c.times));
        // The starting frame uses the normal step; the case's dt applies to the frames after it.
        frames(1);
        for (int i = 0; i < 200 && node->getNumberOfRunningActions() > 0; ++i) frames(1, c.dt);
        EXPECT_EQ(journal.size(), static_cast<std::size_t>(c.times));
        EXPECT_FLOAT_EQ(node->getPositionX(), static_cast<float>(c.times));
    }
}

TEST_F(Flow, ForeverNeverEndsAndKeepsItsRoundsWhole) {
    int rounds = 0;
    node->runAction(
        RepeatForever::create(Sequence::create(MoveBy::create(0.1f, {10, 0}), MoveBy::create(0.1f, {-10, 0}),
                                               CallFunc::create(Callback<>(node.get(), [&] { ++rounds; })))));
    frames(1);
    frames(600);  // ten seconds: fifty rounds
    // A round lasts 0.2 s, so 10 s hold 50. The margin of one allows for rounding at the boundary.
    EXPECT_NEAR(rounds, 50, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // The two moves cancel out in each round. Rounds cut short or run twice would let the position
    // drift out of 0 to 10.
    EXPECT_GE(node->getPositionX(), -0.01f);
    EXPECT_LE(node->getPositionX(), 10.01f);
    // Without the bound, 3600 s would mean 18000 rounds in a single step.
    frames(1, 3600.0);  // an hour's pause replays a bounded number of rounds
    EXPECT_LE(rounds, 50 + 1 + RepeatForever::kMaxRoundsPerStep);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(Flow, SpawnLastsAsLongAsItsLongestPart) {
    auto* spawn = Spawn::create(MoveBy::create(1, {60, 0}), FadeOut::create(0.5f), note("now"));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1);
    node->runAction(spawn);
    frames(1);
    EXPECT_EQ(journal.size(), 1u);
    // 31 ticks are 0.52 s: the fade has ended while the move is about half way.
    frames(31);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_LT(node->getPositionX(), 60);
    runOut(node);
    EXPECT_EQ(node->getPositionX(), 60);
    // The callback has no duration, and it must not fire again while the longer parts keep the
    // spawn running.
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(Flow, ActionsPauseOffTheSceneAndResumeOnReturn) {
    RefPtr<Node> offScene = Node::create();
    offScene->runAction(MoveBy::create(1, {100, 0}));
    frames(30);
    EXPECT_EQ(offScene->getPositionX(), 0);  // never on the scene: paused
    scene->addChild(offScene);
    // The first frame back on the scene starts the move and the other 30 take it half way. The 30
    // frames spent off the scene do not count.
    frames(31);
    const float half = offScene->getPositionX();
    EXPECT_NEAR(half, 50, 1);
    offScene->removeFromParent(false);  // without clean-up: paused, not stopped
    frames(60);
    EXPECT_EQ(offScene->getPositionX(), half);
    EXPECT_EQ(offScene->getNumberOfRunningActions(), 1u);
    node->addChild(offScene);  // elsewhere on the scene, alive
    runOut(offScene);
    EXPECT_EQ(offScene->getPositionX(), 100);
    offScene->runAction(MoveBy::create(1, {100, 0}));
    offScene->removeFromParent(true);  // with clean-up: gone for good
    EXPECT_EQ(offScene->getNumberOfRunningActions(), 0u);
}

TEST_F(Flow, StopByTagStopsOnlyThatAction) {
    auto* move = MoveBy::create(1, {100, 0});
    move->setTag(1);
    auto* turn = RotateBy::create(1, 90);
    turn->setTag(2);
    node->runAction(move);
    node->runAction(turn);
    EXPECT_EQ(node->getActionByTag(1), move);
    frames(31);
    // The move is about half done by now. Its position is kept where it was, while the turn goes
    // on to its full 90 degrees.
    node->stopActionByTag(1);
    EXPECT_EQ(node->getActionByTag(1), nullptr);
    const float x = node->getPositionX();
    runOut(node);
    EXPECT_EQ(node->getPositionX(), x);
    EXPECT_EQ(node->getRotation(), 90);
    node->stopActionByTag(99);  // no such tag: nothing happens
}

TEST_F(Flow, AClonedActionRunsIndependently) {
    RefPtr<Node> other = Node::create();
    scene->addChild(other);
    other->setPosition(500, 0);
    auto* original = Sequence::create(MoveBy::create(0.5f, {10, 0}), ScaleBy::create(0.5f, 2));
    node->runAction(original);
    frames(20);
    // The original is 19 ticks into its 60, so the node still runs it and the raw pointer is
    // valid. The clone starts from its own beginning and moves the full 10 from 500.
    other->runAction(original->clone());
    runOut(node);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    EXPECT_EQ(node->getScale(), 2);
    // The clone has had about 40 ticks, which is 0.67 s, so its scaling is roughly a third done.
    EXPECT_LT(other->getScale(), 2);  // started later, still running
    runOut(other);
    EXPECT_EQ(other->getPosition(), Vec2(510, 0));
    EXPECT_EQ(other->getScale(), 2);
}

TEST_F(Flow, MovesByOtherActionsAddUp) {
    node->runAction(MoveBy::create(0.5f, {100, 0}));
    node->runAction(MoveBy::create(0.5f, {0, 40}));
    runOut(node);
    // Each move has to add its own change to the current position. Writing start plus offset would
    // make one erase the other.
    EXPECT_EQ(node->getPosition(), Vec2(100, 40));
}

TEST_F(Flow, TweenReportsProgressEndingOnTheExactValue) {
    std::vector<float> seen;
    node->runAction(
        ActionTween::create(0.1f, 10, 20, Callback<float>(node.get(), [&](float v) { seen.push_back(v); })));
    runOut(node);
    // front and back are undefined on an empty vector, so the test stops here if too few values
    // came. A run of 0.1 s takes 6 ticks plus the starting frame.
    ASSERT_GE(seen.size(), 6u);
    EXPECT_EQ(seen.front(), 10);
    EXPECT_EQ(seen.back(), 20);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(Flow, ACardTurnsOverAboutItsVerticalAxis) {
    float yawAtSwap = -1;
    // The last two arguments are the start angle and the change, so the second half starts at 90
    // and ends at 180.
    node->runAction(Sequence::create(OrbitY::create(0.1f, 0, 90),
                                     CallFunc::create(Callback<>(node.get(), [&] { yawAtSwap = node->getYaw(); })),
                                     OrbitY::create(0.1f, 90, 90)));
    // Three ticks are half of the first 0.1 s quarter turn.
    frames(4);
    EXPECT_GT(node->getYaw(), 0);
    EXPECT_LT(node->getYaw(), 90);
    runOut(node);
    EXPECT_EQ(yawAtSwap, 90);  // edge-on when the face changes
    EXPECT_EQ(node->getYaw(), 180);
    node->runAction(Repeat::create(OrbitY::by(0.3f, 360), 2));  // two spins from where it stands
    runOut(node);
    // 180 + 2 * 360: the yaw keeps whole turns and is not wrapped to 360.
    EXPECT_EQ(node->getYaw(), 900);
}
