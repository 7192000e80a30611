/*
 * Exercises the engine's core: object lifetime, callbacks, the node tree, drawing on demand and
 * timers. Most tests put a fresh scene into the shared Director and step it by hand with frame(),
 * so time moves only by the amounts given. New objects are first held by the autorelease pool,
 * which is why a test that watches an object die has to drain the pool or let a frame end. Weak
 * pointers are used to see the moment of death without delaying it.
 */
#include <gtest/gtest.h>

#include "engine/Action.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsLook.h"
#include "engine/ActionsMotion.h"
#include "engine/Callback.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

using namespace engine;

namespace {

// A node that counts its timer calls and, when given a journal, writes down when it enters and
// leaves the scene.
struct Counter : Node {
    static Counter* create() { return make<Counter>(); }
    int ticks = 0;
    std::vector<std::string>* journal = nullptr;
    void tick(float) { ++ticks; }
    void onEnter() override {
        // Written before the base call, which passes the event on to the children, so a parent's
        // line comes ahead of theirs.
        if (journal) journal->push_back("enter " + getName());
        Node::onEnter();
    }
    void onExit() override {
        if (journal) journal->push_back("exit " + getName());
        Node::onExit();
    }
};

Scene* runScene() {
    auto* scene = Scene::create();
    // The scene is already running when this returns, so nodes added to it enter at once, without
    // waiting for a frame.
    Director::get().runWithScene(scene);
    return scene;
}

}  // namespace

TEST(Ref, WeakPtrClearsWhenObjectDies) {
    WeakPtr<Node> weak;
    {
        RefPtr<Node> n = Node::create();
        weak = n.get();
        // Drops the pool's share from create(), leaving the RefPtr as the only owner. Without this
        // the node would outlive the block and the last check would fail.
        AutoreleasePool::current().drain();
        EXPECT_TRUE(weak);
    }
    EXPECT_FALSE(weak);
}

TEST(Callback, WeakTargetIsSkippedAndStrongKeepsAlive) {
    int calls = 0;
    Callback<int> weakCb, strongCb;
    WeakPtr<Node> watch;
    {
        RefPtr<Node> n = Node::create();
        watch = n.get();
        weakCb = Callback<int>(n.get(), [&](int v) { calls += v; });
        strongCb = Callback<int>(n.get(), [&](int v) { calls += v; });
        // From here this callback owns a share of its target, while weakCb only watches it.
        strongCb.hold();
        AutoreleasePool::current().drain();
    }
    EXPECT_TRUE(watch);  // held by strongCb
    EXPECT_TRUE(weakCb(1));
    // Gives up the last share, so the node dies here. The next weakCb call returns false and adds
    // nothing, which leaves calls at 1.
    strongCb.releaseHold();
    EXPECT_FALSE(watch);
    EXPECT_FALSE(weakCb(1));
    EXPECT_EQ(calls, 1);
}

TEST(Node, ChildrenDrawInZThenInsertionOrder) {
    RefPtr<Node> root = Node::create();
    // The tag is the order of insertion. Depth -1 holds tags 1 and 4, depth 0 holds 2, and depth 1
    // holds 0 and 3, which gives 1, 4, 2, 0, 3.
    const int zs[] = {1, -1, 0, 1, -1};
    for (int i = 0; i < 5; ++i) root->addChild(Node::create(), zs[i], i);
    std::vector<int> order;
    for (Node* c : root->getChildren()) order.push_back(c->getTag());
    EXPECT_EQ(order, (std::vector<int>{1, 4, 2, 0, 3}));
    EXPECT_EQ(Node::create()->getTag(), kInvalidTag);
}

TEST(Node, TimersPauseOffSceneAndResumeOnReturn) {
    Scene* scene = runScene();
    // Held by a RefPtr because the node is taken out of the scene twice below and must survive
    // without a parent.
    RefPtr<Counter> c = Counter::create();
    scene->addChild(c);
    c->schedule(&Counter::tick, 0);
    c->schedule(&Counter::tick, 0);  // same member: still one timer
    Director::get().frame(1 / 60.0);
    EXPECT_EQ(c->ticks, 1);
    // False keeps the timers: they stand still while the node is away and go on when it is added
    // again.
    c->removeFromParent(false);
    Director::get().frame(1 / 60.0);
    EXPECT_EQ(c->ticks, 1);
    scene->addChild(c);
    Director::get().frame(1 / 60.0);
    EXPECT_EQ(c->ticks, 2);
    // True drops the timers as well, so adding the node back does not restart them and the count
    // stays at 2.
    c->removeFromParent(true);
    scene->addChild(c);
    Director::get().frame(1 / 60.0);
    EXPECT_EQ(c->ticks, 2);
}

TEST(Node, RemovedNodeLivesUntilFrameEnds) {
    Scene* scene = runScene();
    WeakPtr<Node> weak;
    {
        auto* n = Node::create();
        scene->addChild(n);
        weak = n;
    }
    // Ends the pool's hold from create(), so the scene is now the only owner and the removal below
    // is what is really tested.
    Director::get().frame(0);
    weak->removeFromParent();
    EXPECT_TRUE(weak);
    Director::get().frame(0);
    EXPECT_FALSE(weak);
}

TEST(Node, EnterAndExitReachTheSubtreeInOrder) {
    Scene* scene = runScene();
    std::vector<std::string> journal;
    auto* a = Counter::create();
    a->setName("a");
    a->journal = &journal;
    auto* b = Counter::create();
    b->setName("b");
    b->journal = &journal;
    // Joined to its parent before the parent is in the scene, so it has to be entered through the
    // parent.
    a->addChild(b);
    scene->addChild(a);
    a->removeFromParent();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "enter b", "exit a", "exit b"}));
}

TEST(Director, DrawsAFrameOnlyWhenWhatIsShownChanges) {
    Scene* scene = runScene();
    auto& director = Director::get();
    auto frames = [&](int n) {
        int drawn = 0;
        // frame() returns true when it drew, so the sum is the number of frames drawn.
        for (int i = 0; i < n; ++i) drawn += director.frame(1 / 60.0) ? 1 : 0;
        return drawn;
    };
    auto* shown = Node::create();
    auto* hidden = Node::create();
    auto* underHidden = Node::create();
    scene->addChild(shown);
    scene->addChild(hidden);
    hidden->addChild(underHidden);
    hidden->setVisible(false);
    // The first frame shows the new nodes. It also clears that change, so the 30 frames below
    // start with nothing left to draw.
    EXPECT_EQ(frames(1), 1);
    // A pulse under a hidden node and a pause on a shown one change nothing a player sees.
    hidden->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    underHidden->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    shown->runAction(DelayTime::create(5));
    EXPECT_EQ(frames(30), 0);
    // Shown, the turning nodes draw every frame; hidden again, one frame shows them gone.
    hidden->setVisible(true);
    EXPECT_EQ(frames(3), 3);
    hidden->setVisible(false);
    EXPECT_EQ(frames(3), 1);
    shown->runAction(MoveBy::create(1, {10, 0}));
    frames(1);  // an action's first step is at its start, where the node stands
    EXPECT_EQ(frames(3), 3);
}

TEST(Node, TransformsRoundTripWithAnchorScaleAndRotation) {
    RefPtr<Node> parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(-2, 3);
    auto* child = Node::create();
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    // One full turn and a quarter, so an angle above 360 is covered too.
    child->setRotation(450);
    parent->addChild(child);
    const Vec2 world = child->convertToWorldSpace({3, 7});
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 3, 1e-3);
    EXPECT_NEAR(back.y, 7, 1e-3);
    // The anchor (20, 10) sits on the position (10, 10), mapped through the parent.
    const Vec2 anchorWorld = child->convertToWorldSpace({20, 10});
    // The position is scaled and then moved by the parent: 100 + 10 * -2 = 80 across and 50 + 10 *
    // 3 = 80 up. The child's rotation turns around the anchor and so does not move it.
    EXPECT_NEAR(anchorWorld.x, 80, 1e-3);
    EXPECT_NEAR(anchorWorld.y, 80, 1e-3);
}

TEST(Scheduler, UnscheduleFromInsideRepeatCountsAndNoDrift) {
    Scene* scene = runScene();
    auto* n = Node::create();
    scene->addChild(n);
    int a = 0, b = 0, seconds = 0;
    // The lambda captures the callback that holds it by reference, so it can name its own timer
    // when it runs. The scheduler has to allow a timer to be removed during its own call.
    Callback<float> selfStop(n, [&](float) {
        ++a;
        Scheduler::get().unschedule(selfStop);
    });
    Scheduler::get().schedule(selfStop, 0, -1, 0);
    // The numbers are the interval, the repeats after the first run and the delay. A repeat of -1,
    // as in the timers around it, goes on without end.
    Scheduler::get().schedule(Callback<float>(n, [&](float) { ++b; }), 0.5f, 2, 0);
    Scheduler::get().schedule(Callback<float>(n, [&](float) { ++seconds; }), 1.0f, -1, 0);
    // 6000 frames of 1/60 s make 100 seconds. A timer that lost its remainder and fired every 61
    // frames would reach only 98, outside the allowed difference of 1.
    for (int i = 0; i < 60 * 100; ++i) Director::get().frame(1 / 60.0);
    EXPECT_EQ(a, 1);               // it stopped itself on its first run
    EXPECT_EQ(b, 3);               // the first run and two repeats
    EXPECT_NEAR(seconds, 100, 1);  // a one-second timer keeps time over 100 s of frames
}
