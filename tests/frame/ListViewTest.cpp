/*
 * Drives two scrolling list views, the horizontal PNHoriListView and the vertical PNListView,
 * inside a render fixture and checks where their items end up. The tests build items with nodes(),
 * hand them to a factory, put the view in the scene and read back positions, offsets, parents and
 * running actions. Slides advance through step() and settle(), so a row can be looked at before,
 * during and after its slide. Items holds references to the nodes, so a test can still question a
 * node that a view has let go.
 */
#include <gtest/gtest.h>

#include "List/PNContainLayer.h"
#include "List/PNHoriListView.h"
#include "List/PNListView.h"
#include "List/PNScrollView.h"
#include "LogGuard.h"
#include "RenderFixture.h"
#include "engine/ActionsMotion.h"
#include "engine/Director.h"
#include "engine/Touch.h"

namespace {

using Items = PNListViewBase::Items;

constexpr int kPriority = -130;

/// Nodes of a given size, centred anchors, so that the view has to set its own.
Items nodes(int count, engine::Size size = {80, 80}) {
    Items items;
    for (int i = 0; i < count; ++i) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(size);
        node->setAnchorPoint({0.5f, 0.5f});
        items.emplace_back(node);
    }
    return items;
}

class ListViewTest : public testing_support::RenderFixture {
protected:
    // One frame is 1/60 s, so step(9) advances 0.15 s and settle() 0.4 s.
    static void step(int frames) {
        for (int i = 0; i < frames; ++i) engine::Director::get().frame(1.0 / 60);
    }
    /// Long enough for every slide to end.
    static void settle() { step(24); }
};

}  // namespace

// The content is as wide as all the slots together but no narrower than the view: 3 slots of 100
// make 300, so the view's 400 wins, while 8 slots make 800. An empty list still gives a strip, not
// null.
TEST_F(ListViewTest, AStripPutsItsItemsInSlotsFromTheLeftOnContentAtLeastAsWideAsTheView) {
    struct Case {
        int count;
        float contentWidth;
    };
    const Case cases[] = {{0, 400}, {3, 400}, {8, 800}};
    for (const Case& c : cases) {
        const Items items = nodes(c.count);
        PNHoriListView* strip = PNHoriListView::createWith(100, kPriority, {400, 120}, items);
        ASSERT_NE(strip, nullptr);
        scene()->addChild(strip);
        PNScrollView* view = strip->getScrollView();
        EXPECT_EQ(view->getDirection(), engine::ScrollDirection::Horizontal);
        EXPECT_EQ(view->getViewSize(), engine::Size(400, 120));
        EXPECT_EQ(strip->getContentSize(), engine::Size(400, 120));
        EXPECT_EQ(view->getContentSize(), engine::Size(c.contentWidth, 120)) << c.count;
        EXPECT_EQ(view->getContainer(), strip->getContainLayer());
        EXPECT_EQ(view->getContentOffset(), engine::Vec2(0, 0));
        EXPECT_EQ(view->getTouchPriority(), kPriority);
        EXPECT_EQ(strip->getContainLayer()->getTouchPriority(), kPriority);
        for (int i = 0; i < c.count; ++i) {
            engine::Node* item = items[static_cast<std::size_t>(i)].get();
            EXPECT_EQ(item->getParent(), strip->getContainLayer());
            // With the anchor moved from the centre to the corner, a position names the item's
            // lower left corner, 7 units inside its slot both ways. Item 2 stands at 2 * 100 + 7 =
            // 207.
            EXPECT_EQ(item->getAnchorPoint(), engine::Vec2(0, 0));
            EXPECT_EQ(item->getPosition(), engine::Vec2(100.f * static_cast<float>(i) + 7, 7)) << i;
        }
        // The strip leaves the scene before the next case adds its own.
        strip->removeFromParent();
    }
}

// The strip takes over the placeholder's parent, tag, z-order and position, and its size after
// scaling: 200 x 60 at scale 2 gives a 400 x 120 view. Six slots of 90 then make 540 of content.
TEST_F(ListViewTest, AStripFromALayoutTakesThePlaceholdersPlaceAndWithoutOneIsNone) {
    engine::Node* page = engine::Node::create();
    scene()->addChild(page);
    engine::Node* placeholder = engine::Node::create();
    placeholder->setContentSize({200, 60});
    placeholder->setScale(2);
    placeholder->setPosition(20, 300);
    page->addChild(placeholder, 3, 1001);

    PNHoriListView* strip = PNHoriListView::createWithCcb(placeholder, 90, kPriority, nodes(6));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(placeholder->getParent(), nullptr);
    EXPECT_EQ(page->getChildByTag(1001), strip);
    EXPECT_EQ(strip->getLocalZOrder(), 3);
    EXPECT_EQ(strip->getPosition(), engine::Vec2(20, 300));
    EXPECT_EQ(strip->getViewSize(), engine::Size(400, 120));
    EXPECT_EQ(strip->getScrollView()->getContentSize(), engine::Size(540, 120));

    // The expected message is announced before the call that logs it.
    testing_support::LogGuard::expect("no placeholder");
    EXPECT_EQ(PNHoriListView::createWithCcb(nullptr, 90, kPriority, nodes(2)), nullptr);
}

// One reset covers a node that stays, one that leaves and one that is taken over from another
// parent.
TEST_F(ListViewTest, ResettingKeepsTheSharedItemsRunningAndCleansUpThoseThatLeave) {
    Items first = nodes(3);
    PNHoriListView* strip = PNHoriListView::createWith(100, kPriority, {400, 120}, first);
    scene()->addChild(strip);
    // Ten seconds outlast the test, so an action missing later was stopped and did not simply end.
    for (const auto& item : first) item->runAction(engine::MoveBy::create(10, {0, 1}));
    // Scroll away: a new list starts again at its left end.
    strip->getScrollView()->setContentOffset({-150, 0});

    engine::Node* elsewhere = engine::Node::create();
    scene()->addChild(elsewhere);
    // The null entry and the second first[2] must be skipped without leaving an empty slot. Five
    // entries become three items, and first[0] lands in the second slot, at 107, not in the third.
    const Items next{first[2], nullptr, first[0], first[2], engine::RefPtr<engine::Node>(elsewhere)};
    strip->resetarr(next);

    ASSERT_EQ(strip->getItems().size(), 3u);
    EXPECT_EQ(strip->getItems()[0], first[2]);
    EXPECT_EQ(strip->getItems()[2].get(), elsewhere);
    EXPECT_EQ(elsewhere->getParent(), strip->getContainLayer());
    EXPECT_EQ(first[2]->getPositionX(), 7);
    EXPECT_EQ(first[0]->getPositionX(), 107);
    EXPECT_EQ(first[0]->getNumberOfRunningActions(), 1u);
    // The node that left is detached and its actions are stopped; it is still there to ask because
    // the list "first" holds it.
    EXPECT_EQ(first[1]->getParent(), nullptr);
    EXPECT_EQ(first[1]->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(strip->getContainLayer()->getChildrenCount(), 3u);
    EXPECT_EQ(strip->getScrollView()->getContentOffset(), engine::Vec2(0, 0));

    // A node the owner has since put elsewhere stays where the owner put it.
    elsewhere->removeFromParent(false);
    // From here the strip still lists the node while the scene is its parent, so the next reset
    // has to check the parent before it detaches anything.
    scene()->addChild(elsewhere);
    strip->resetarr({});
    EXPECT_EQ(elsewhere->getParent(), scene());
    EXPECT_EQ(strip->getContainLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(strip->getScrollView()->getContentSize(), engine::Size(400, 120));
}

// Rows count from the top while y grows upwards, so row i ends at contentHeight - 100 * (i + 1).
// Showing the top of content taller than the window takes a negative offset: 300 - 500 = -200 for
// five rows. Two rows need only 200, so their content is stretched to the window's 300 and the
// offset is 0.
TEST_F(ListViewTest, RowsSlideInFromTheRightToTheirPlacesUnderTheTopAndTheTopIsShown) {
    struct Case {
        int count;
        float contentHeight;
    };
    const Case cases[] = {{2, 300}, {5, 500}};
    for (const Case& c : cases) {
        const Items rows = nodes(c.count, {240, 100});
        PNListView* list = PNListView::createWith(100, kPriority, {240, 300}, rows);
        ASSERT_NE(list, nullptr);
        scene()->addChild(list);
        PNScrollView* view = list->getScrollView();
        EXPECT_EQ(list->getAcType(), PNListView::kAcSlide);
        EXPECT_EQ(view->getDirection(), engine::ScrollDirection::Vertical);
        EXPECT_EQ(view->getContentSize(), engine::Size(240, c.contentHeight));
        EXPECT_EQ(view->getContentOffset(), engine::Vec2(0, 300 - c.contentHeight));
        // For two rows this is 300 - 200 = 100, for five it is 0. Before the first frame the row
        // already has its final height; only its x is still off, at 190.
        const float lastY = c.contentHeight - 100.f * static_cast<float>(c.count);
        EXPECT_EQ(rows.back()->getPosition(), engine::Vec2(190, lastY));
        step(9);  // half-way
        EXPECT_GT(rows.back()->getPositionX(), 0);
        EXPECT_LT(rows.back()->getPositionX(), 190);
        settle();
        for (int i = 0; i < c.count; ++i) {
            const auto& row = rows[static_cast<std::size_t>(i)];
            EXPECT_EQ(row->getPosition(), engine::Vec2(0, c.contentHeight - 100.f * static_cast<float>(i + 1)));
        }
        list->removeFromParent();
    }
}

// Switching the slide off has to stop the slides under way as well as place the rows, or the old
// actions would go on moving them.
TEST_F(ListViewTest, WithoutTheSlideRowsStandInPlaceAtOnceAndStaySoThoughTheyWereSliding) {
    const Items rows = nodes(4, {240, 100});
    PNListView* list = PNListView::createWith(100, kPriority, {240, 300}, rows);
    scene()->addChild(list);
    step(5);
    list->setAcType(PNListView::kAcNone);
    EXPECT_EQ(rows[0]->getPosition(), engine::Vec2(0, 300));
    // A slide left running would show itself in these frames.
    settle();
    EXPECT_EQ(rows[0]->getPosition(), engine::Vec2(0, 300));

    // Reset while the rows slide: each row runs only its new slide, to its new place.
    list->setAcType(PNListView::kAcSlide);
    list->resetarr(rows);
    step(5);
    // The first slides are cut off after five frames. The reversed order sends rows[0] from y 300
    // to y 0, so a surviving old slide would be seen both in the count of actions and in the final
    // place.
    list->resetarr({rows[3], rows[2], rows[1], rows[0]});
    EXPECT_EQ(rows[0]->getNumberOfRunningActions(), 1u);
    settle();
    EXPECT_EQ(rows[3]->getPosition(), engine::Vec2(0, 300));
    EXPECT_EQ(rows[0]->getPosition(), engine::Vec2(0, 0));
}

TEST_F(ListViewTest, ADragScrollsTheRowsAndARowOutsideTheWindowTakesNoTap) {
    PNListView* list = PNListView::createWith(100, kPriority, {240, 300}, nodes(6, {240, 100}));
    list->setAcType(PNListView::kAcNone);
    list->setPosition(0, 300);
    scene()->addChild(list);
    PNContainLayer* content = list->getContainLayer();
    auto& touches = engine::TouchDispatcher::get();

    // The window spans 300 to 600; rows 4 to 6 hang below it, on content reaching down to 0.
    touches.touchBegan(1, {100, 250});
    // The content layer claims a touch outside the window itself, which keeps it from the row
    // lying there. Inside the window it leaves the touch to others, as the second touch shows.
    EXPECT_EQ(touches.claimant(1), content);
    touches.touchEnded(1, {100, 250});

    // Six rows make 600 of content, so the offset starts at 300 - 600 = -300. The finger then
    // travels 100 upwards, and the check asks for more than half of that.
    const float before = list->getScrollView()->getContentOffset().y;
    touches.touchBegan(2, {100, 350});
    EXPECT_NE(touches.claimant(2), content);
    for (int y = 370; y <= 450; y += 20) {
        touches.touchMoved(2, {100, static_cast<float>(y)});
        step(1);
    }
    touches.touchEnded(2, {100, 450});
    settle();
    EXPECT_GT(list->getScrollView()->getContentOffset().y, before + 50);
}
