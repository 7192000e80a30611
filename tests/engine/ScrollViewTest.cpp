#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"

using namespace engine;

namespace {

constexpr double kFrame = 1 / 60.0;
constexpr Size kView{200, 300};
constexpr Size kContent{200, 1000};
constexpr Vec2 kViewAt{40, 100};
constexpr int kViewPriority = -127;
constexpr int kRowPriority = -117;

void frames(int n) {
    for (int i = 0; i < n; ++i) Director::get().frame(kFrame);
}

/// A row button in miniature: pressed on a touch inside it, released when the finger leaves
/// it or when the row moves under the finger (the list scrolled), tapped on release.
struct RowButton : Node, TargetedTouchDelegate {
    static RowButton* create() { return make<RowButton>(); }
    int taps = 0;
    bool pressed = false;
    Vec2 originAtPress;
    bool inside(const Touch* t) const {
        const Size s = getContentSize();
        return Rect(0, 0, s.width, s.height).contains(convertToNodeSpace(t->getLocation()));
    }
    bool ccTouchBegan(Touch* t) override {
        if (!inside(t)) return false;
        pressed = true;
        originAtPress = convertToWorldSpace({});
        return true;
    }
    void ccTouchMoved(Touch* t) override {
        if (pressed && (!inside(t) || convertToWorldSpace({}).distance(originAtPress) > 1.f)) pressed = false;
    }
    void ccTouchEnded(Touch*) override {
        if (pressed) ++taps;
        pressed = false;
    }
};

struct ScrollFixture : ::testing::Test {
    Scene* scene = nullptr;
    ScrollView* view = nullptr;
    void SetUp() override {
        scene = Scene::create();
        Director::get().runWithScene(scene);
        view = ScrollView::create(kView);
        view->setDirection(ScrollDirection::Vertical);
        view->setTouchPriority(kViewPriority);
        view->setContentSize(kContent);
        view->setPosition(kViewAt);
        scene->addChild(view);
        view->setContentOffset(view->minContainerOffset());  // the top of the content in the window
    }
    /// A finger from `from` to `to` in `steps` moves, one frame apart; lifted unless `hold`.
    static void drag(Vec2 from, Vec2 to, int steps, bool lift = true) {
        auto& d = TouchDispatcher::get();
        d.touchBegan(0, from);
        for (int i = 1; i <= steps; ++i) {
            d.touchMoved(0, Vec2::lerp(from, to, float(i) / float(steps)));
            frames(1);
        }
        if (lift) d.touchEnded(0, to);
    }
    [[nodiscard]] float offsetY() const { return view->getContentOffset().y; }
};

}  // namespace

TEST_F(ScrollFixture, DragMovesTheContainerAlongItsAxisOnly) {
    const float start = offsetY();
    drag({100, 200}, {160, 300}, 10, false);
    EXPECT_TRUE(view->isDragging());
    EXPECT_TRUE(view->isTouchMoved());
    // The content follows the finger from the drag threshold on; the sideways part is ignored.
    EXPECT_NEAR(offsetY() - start, 100 - ScrollView::kDragThreshold, 0.01f);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
    TouchDispatcher::get().touchEnded(0, {160, 300});
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollFixture, InertiaDecaysToRestWithinTheContent) {
    drag({100, 150}, {100, 250}, 5);  // a quick flick: 20 units a frame
    const float released = offsetY();
    frames(1);
    EXPECT_GT(offsetY(), released);  // carried on after release
    frames(120);
    EXPECT_FALSE(view->isScrolling());
    const float rest = offsetY();
    frames(10);
    EXPECT_FLOAT_EQ(offsetY(), rest);
    EXPECT_LE(rest, view->maxContainerOffset().y);
    EXPECT_GE(rest, view->minContainerOffset().y);
}

TEST_F(ScrollFixture, AFingerThatRestsBeforeLiftingLeavesNoInertia) {
    drag({100, 150}, {100, 250}, 5, false);
    frames(10);
    const float held = offsetY();
    TouchDispatcher::get().touchEnded(0, {100, 250});
    frames(30);
    EXPECT_FLOAT_EQ(offsetY(), held);
}

TEST_F(ScrollFixture, BounceReturnsToTheEdgeAndAStiffViewStopsAtIt) {
    // Pull the top of the content down past its edge (the offset below its minimum).
    drag({100, 350}, {100, 200}, 30);
    EXPECT_LT(offsetY(), view->minContainerOffset().y - 50);
    frames(60);
    EXPECT_FLOAT_EQ(offsetY(), view->minContainerOffset().y);

    view->setBounceable(false);
    drag({100, 350}, {100, 200}, 30);
    EXPECT_FLOAT_EQ(offsetY(), view->minContainerOffset().y);
}

TEST_F(ScrollFixture, AnOffsetBeyondTheContentSetByCodeHoldsUntilTheNextDrag) {
    const Vec2 beyond{0, 400};  // far past the bottom end (max is 0)
    view->setContentOffset(beyond);
    frames(30);
    TouchDispatcher::get().touchBegan(0, {100, 200});  // a tap does not snap it back
    TouchDispatcher::get().touchEnded(0, {100, 200});
    view->setContentSize({200, 1200});  // nor does a new content size
    frames(30);
    EXPECT_EQ(view->getContentOffset(), beyond);

    drag({100, 200}, {100, 180}, 4);
    frames(60);
    EXPECT_FLOAT_EQ(offsetY(), view->maxContainerOffset().y);
}

TEST_F(ScrollFixture, ATapInARowReachesItsButtonButADragDoesNot) {
    // A button in the row at the top of the window.
    RowButton* button = RowButton::create();
    button->setContentSize({100, 60});
    button->setPosition({50, 900});  // container space: the content's top is at 1000
    view->getContainer()->addChild(button);
    TouchDispatcher::get().addTargetedDelegate(button, kRowPriority, true);
    const Vec2 onButton = button->convertToWorldSpace({50, 30});

    drag(onButton, onButton + Vec2{3, ScrollView::kDragThreshold - 1}, 3);
    EXPECT_EQ(button->taps, 1);
    EXPECT_FALSE(view->isScrolling());

    drag(onButton, onButton + Vec2{0, -40}, 8);
    EXPECT_EQ(button->taps, 1);
    EXPECT_NE(offsetY(), view->minContainerOffset().y);
}

TEST_F(ScrollFixture, TouchesOutsideTheWindowAreNotClaimed) {
    auto& d = TouchDispatcher::get();
    d.touchBegan(0, {kViewAt.x + 10, kViewAt.y - 5});
    EXPECT_EQ(d.claimant(0), nullptr);
    d.touchEnded(0, {0, 0});
    d.touchBegan(1, {kViewAt.x + 10, kViewAt.y + 5});
    EXPECT_EQ(d.claimant(1), view);
    d.touchEnded(1, {0, 0});
    view->setVisible(false);
    d.touchBegan(2, {kViewAt.x + 10, kViewAt.y + 5});
    EXPECT_EQ(d.claimant(2), nullptr);
}

namespace {

/// Writes the clip rectangles it is given.
struct ClipRecorder : Renderer {
    std::vector<Rect> clips;
    int depth = 0;
    void beginFrame() override {}
    void endFrame() override {}
    void drawTriangles(const Texture*, const Vertex*, int, const int*, int, BlendMode) override {}
    void pushClip(const Rect& r) override {
        clips.push_back(r);
        ++depth;
    }
    void popClip() override { --depth; }
    [[nodiscard]] Rect currentClip() const override { return {}; }
    void pushTarget(Texture*, const Rect&) override {}
    void popTarget() override {}
    [[nodiscard]] float contentScale() const override { return 1; }
    [[nodiscard]] std::size_t quadsThisFrame() const override { return 0; }
};

}  // namespace

TEST_F(ScrollFixture, TheWindowStaysRightUnderAScaledAncestor) {
    Node* holder = Node::create();
    holder->setPosition({10, 20});
    holder->setScale(2);
    RefPtr<ScrollView> keep(view);
    view->removeFromParent(false);
    holder->addChild(view);
    scene->addChild(holder);

    const Rect expected{10 + kViewAt.x * 2, 20 + kViewAt.y * 2, kView.width * 2, kView.height * 2};
    EXPECT_EQ(view->getViewRectInWorld(), expected);
    // A point inside the unscaled rectangle but outside the scaled one, and the reverse.
    EXPECT_TRUE(view->isWorldPointInView({expected.maxX() - 1, expected.maxY() - 1}));
    EXPECT_FALSE(view->isWorldPointInView(kViewAt + Vec2{10, 10}));

    ClipRecorder r;
    scene->visit(r, Affine::identity(), true);
    ASSERT_EQ(r.clips.size(), 1u);
    EXPECT_EQ(r.clips[0], expected);
    EXPECT_EQ(r.depth, 0);
}

TEST_F(ScrollFixture, ContainerSwapAndContentSize) {
    WeakPtr<Node> old = view->getContainer();
    Node* next = Node::create();
    next->setContentSize({200, 600});
    next->setPosition({0, -50});
    view->setContainer(next);
    frames(1);
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(view->getContainer(), next);
    EXPECT_EQ(next->getParent(), view);
    EXPECT_EQ(view->getContentSize(), Size(200, 600));
    EXPECT_EQ(view->getBoundingBox().size, kView);  // the view itself keeps its window size
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, kView.height - 600));
    EXPECT_FLOAT_EQ(offsetY(), -50);
    view->setContentOffset({0, -100}, true);
    frames(30);
    EXPECT_FLOAT_EQ(offsetY(), -100);
}

namespace {

struct Watcher : Ref, ScrollViewDelegate {
    int calls = 0;
    void scrollViewDidScroll(ScrollView*) override { ++calls; }
};

/// A view that jumps to whole pages of 100 instead of gliding.
struct PagedView : ScrollView {
    static PagedView* create() { return make<PagedView>(kView, nullptr); }
    int steps = 0;
    void deaccelerateScrolling(float) override {
        ++steps;
        stopDeceleration();
        setContentOffset({0, std::round(getContentOffset().y / 100) * 100});
    }
};

}  // namespace

TEST_F(ScrollFixture, DelegateHearsEveryMoveAndADeadOneIsSkipped) {
    auto* watcher = new Watcher();
    view->setDelegate(watcher);
    drag({100, 150}, {100, 200}, 5);
    frames(5);
    EXPECT_GT(watcher->calls, 5);
    watcher->release();
    EXPECT_EQ(view->getDelegate(), nullptr);
    frames(60);  // inertia and bounce go on without it
}

TEST_F(ScrollFixture, DecelerationCanBeReplaced) {
    PagedView* paged = PagedView::create();
    paged->setDirection(ScrollDirection::Vertical);
    paged->setContentSize(kContent);
    paged->setContentOffset({0, -700});
    scene->addChild(paged, 1);
    paged->setPosition(kViewAt);
    paged->setTouchPriority(kViewPriority - 1);
    drag({100, 150}, {100, 190}, 4);
    frames(2);
    EXPECT_EQ(paged->steps, 1);
    EXPECT_FLOAT_EQ(paged->getContentOffset().y, -700);  // 32 units moved, back to the nearest page
}
