/*
 * Drives the paged scroller and the scroll view's content layer with raw touches and checks where
 * they come to rest. Each test starts on page 2 of six pages, 480 wide and laid out horizontally,
 * so page n rests at an offset of −480 × n. A swipe ends the touch, the following frames let the
 * snap finish, and a delegate records the page changes and the requests made past the end.
 */
#include <gtest/gtest.h>

#include "List/PNContainLayer.h"
#include "List/PNListScrollView.h"
#include "List/PNScrollView.h"
#include "RenderFixture.h"
#include "engine/Director.h"
#include "engine/Touch.h"

namespace {

// Keeps the whole sequence of reported pages, not just the latest, so a repeated or missing report
// shows up.
class Owner : public engine::Ref, public PNScrollDelegate {
public:
    void scrollViewIndex(int index) override { indexes.push_back(index); }
    void scrollToEnd() override { ++ends; }
    std::vector<int> indexes;
    int ends = 0;
};

class ListPagedScrollerTest : public testing_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::Node* pages = engine::Node::create();
        pages->setContentSize({480 * 6, 400});
        scroller = PNListScrollView::create(2, 6, 480, -128, {480, 400}, pages);
        scroller->setDirection(engine::ScrollDirection::Horizontal);
        owner = engine::makeWith<Owner>();
        scroller->setScrollDelegate(owner.get());
        scene()->addChild(scroller);
        settle();
    }
    static void settle() {
        // Half a second of frames, enough for a snap to finish before its result is read.
        for (int i = 0; i < 30; ++i) engine::Director::get().frame(1.0 / 60);
    }
    /// A drag whose last move is `lastStep` long, released at once.
    static void swipe(float from, float lastStep, int steps = 4) {
        auto& touches = engine::TouchDispatcher::get();
        touches.touchBegan(1, {from, 200});
        float x = from;
        for (int i = 0; i < steps; ++i) {
            x += lastStep;
            // No frame runs between the moves, so the release directly follows a step of the given
            // length. A negative step moves the finger left, towards the next page.
            touches.touchMoved(1, {x, 200});
        }
        touches.touchEnded(1, {x, 200});
    }
    PNListScrollView* scroller = nullptr;
    engine::RefPtr<Owner> owner;
};

}  // namespace

TEST_F(ListPagedScrollerTest, AReleaseSnapsToTheNextThePreviousOrTheNearestPage) {
    // Page 2 rests at −2 × 480 = −960, and the next page at −1440.
    EXPECT_EQ(scroller->getContentOffset(), engine::Vec2(-960, 0));
    swipe(400, -20);
    settle();
    EXPECT_EQ(scroller->getListIndex(), 3);
    EXPECT_EQ(scroller->getContentOffset(), engine::Vec2(-1440, 0));
    swipe(100, 20);
    settle();
    EXPECT_EQ(scroller->getListIndex(), 2);
    EXPECT_EQ(owner->indexes, (std::vector<int>{3, 2}));
}

TEST_F(ListPagedScrollerTest, ASlowDragSnapsToThePageUnderTheMiddleAndPastTheEndToTheLast) {
    scroller->setContentOffset({-1200, 0});
    // The start is chosen on the border: the middle of the window lies at 1200 + 240 = 1440, where
    // page 3 begins. The drag ends at −1207, so the middle moves to 1447, just inside page 3.
    swipe(300, -5, 3);  // ends at −1200 − (15 − 8)
    settle();
    EXPECT_EQ(scroller->getListIndex(), 3);

    // The last page rests at −5 × 480 = −2400, so this starts 300 beyond it. The release must
    // report the end once and still come back to page 5.
    scroller->setContentOffset({-2700, 0});
    swipe(300, -3, 4);
    settle();
    EXPECT_EQ(owner->ends, 1);
    EXPECT_EQ(scroller->getListIndex(), 5);
}

TEST_F(ListPagedScrollerTest, ASwipeOnTheLastPageStaysWithoutAskingForMore) {
    scroller->setListIndex(5, false);
    // The same swipe that turned the page from page 2 finds no next page here. Overshooting by a
    // swipe must not count as asking for more.
    swipe(400, -20);
    settle();
    EXPECT_EQ(scroller->getListIndex(), 5);
    EXPECT_EQ(owner->ends, 0);
}

TEST_F(ListPagedScrollerTest, TouchesCountOnlyInsideThePageArea) {
    auto& touches = engine::TouchDispatcher::get();
    // The window is 480 wide, so x = 500 lies just outside it.
    touches.touchBegan(1, {500, 100});
    EXPECT_EQ(touches.claimant(1), nullptr);
    touches.touchEnded(1, {500, 100});
    scroller->setListIndex(0, false);
    // Read without running a frame: passing false must move the page at once.
    EXPECT_EQ(scroller->getContentOffset(), engine::Vec2(0, 0));
}

TEST_F(ListPagedScrollerTest, AContentLayerSwallowsTouchesOnItsContentOutsideTheWindow) {
    PNContainLayer* content = PNContainLayer::create(-130);
    content->setContentSize({200, 600});
    PNScrollView* view = PNScrollView::create(-130, {200, 200}, content);
    view->setPosition(0, 300);
    scene()->addChild(view);
    EXPECT_EQ(view->getTouchPriority(), -130);
    auto& touches = engine::TouchDispatcher::get();
    touches.touchBegan(1, {100, 350});  // inside the window: the view drags, the layer leaves it
    EXPECT_NE(touches.claimant(1), content);
    touches.touchEnded(1, {100, 350});
    // The content now covers y from 0 to 600, while the window starts at 300. A touch at y = 100
    // is therefore on the content but outside the window.
    view->setContentOffset({0, -300});
    touches.touchBegan(2, {100, 100});  // on content pushed below the window
    EXPECT_EQ(touches.claimant(2), content);
    touches.touchEnded(2, {100, 100});
}
