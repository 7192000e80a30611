/*
 * Exercises the scrolling list of a page from filling it to tapping, removing and emptying its
 * rows. Rows are either added directly or, in renderer mode, described by renderers that the
 * container turns into rows one per frame. The usual order is to place the list area, create the
 * list, add rows or renderers, render, and then step frames. The tests compare what the container
 * shows with what the page holds, and also cover the empty message, touch priorities and drawing
 * cost.
 */
#include <gtest/gtest.h>

#include "List/CCBListContainer.h"
#include "List/CCBListItem.h"
#include "List/PNScrollView.h"
#include "ListFixture.h"
#include "Tutorial/Guider.h"
#include "Units/CCBUnitButton.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Renderer.h"
#include "frame/Event.h"
#include "frame/SceneCover.h"
#include "frame/ScrollListItemRenderer.h"

namespace {

/// A row renderer that names its row after its record and gives it a button.
class NamedRenderer : public ScrollListItemRenderer {
public:
    static NamedRenderer* create(int n) {
        auto* r = engine::makeWith<NamedRenderer>();
        r->setJsonValue(Json::Value(n));
        return r;
    }
    void renderItem() override {
        getItem()->addBG(false);
        getItem()->addName("第" + std::to_string(getJsonValue().asInt()) + "行");
        ListFixture::addRowButton(getItem());
        ++rendered;
    }
    // Shared by all renderers, derived ones included, so the fixture sets it back to zero before
    // each test.
    static inline int rendered = 0;
};

/// A renderer whose row makes the page empty its list, as a page whose data changed would.
class EmptyingRenderer : public NamedRenderer {
public:
    // The page is held by a plain pointer, so it has to outlive the renderer.
    explicit EmptyingRenderer(CCBPage_ScrollList* page) : m_page(page) {}
    void renderItem() override {
        // The row is built and counted before the list is emptied, so the reset happens in the
        // middle of the container's walk over the renderers.
        NamedRenderer::renderItem();
        m_page->resetListItems();
    }

private:
    CCBPage_ScrollList* m_page;
};

// The two counters keep apart the container's own completion call and the event posted for the
// page.
class DoneCounter : public engine::Ref {
public:
    void done(engine::Node*) { ++calls; }
    void listReady(engine::Ref*) { ++readyPosts; }
    int calls = 0;
    int readyPosts = 0;
};

class ListScrollTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        NamedRenderer::rendered = 0;
        page = ListPage::create();
        // The area has to be in the page before a test creates the list, which takes over its
        // place.
        addListArea(page);
        scene()->addChild(page);
    }
    void makeList(bool rendererMode) {
        // The mode is chosen before the list is created, and renderers or rows are added only
        // afterwards.
        page->setRendererMode(rendererMode);
        page->createList(page, page->getPageTouchPriority());
    }
    void addRows(int n) {
        for (int i = 0; i < n; ++i) {
            // The index travels as the row's data, so a tap test can tell which row answered.
            CCBListItem* row = page->addItem(false, PageData(i), page, &ListPage::rowSelector);
            row->addName("第" + std::to_string(i) + "行");
            addRowButton(row);
        }
    }
    void addRenderers(int n) {
        for (int i = 0; i < n; ++i) page->addRenderer(NamedRenderer::create(i));
    }
    // Counts the rows in the container, that is, those built so far; in renderer mode the page may
    // still hold renderers waiting for their turn.
    [[nodiscard]] std::size_t rowsShown() const { return page->getListContainer()->getItems().size(); }
    [[nodiscard]] CCBListItem* shownRow(std::size_t i) const {
        return dynamic_cast<CCBListItem*>(page->getListContainer()->getItems().at(i).get());
    }

    ListPage* page = nullptr;
};

}  // namespace

TEST_F(ListScrollTest, RowsStackFromTheTopOfTheWindowAndTheListTakesThePlaceholdersPlace) {
    makeList(false);
    addRows(3);
    page->renderList(false);
    const float h = CCBListItem::height(), g = CCBListItem::gap();
    ASSERT_EQ(h, 100.f);
    ASSERT_EQ(g, 8.f);
    EXPECT_EQ(page->getChildByTag(CCBPage_ScrollList::kListAreaTag), nullptr);
    EXPECT_EQ(page->getScrollView()->getPosition(), engine::Vec2(kAreaX, kAreaY));
    // Three rows need only 3 × 100 + 2 × 8 = 316, yet the container keeps the full 400 so that
    // short lists hang from the top. The rows then sit at 300, 192 and 84.
    EXPECT_EQ(page->getListContainer()->getContentSize().height, kAreaHeight);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(shownRow(i)->getPositionY(), kAreaHeight - h - static_cast<float>(i) * (h + g)) << i;
    EXPECT_EQ(page->getScrollView()->getTouchPriority(), -127);
    // Row buttons stand ten behind the scroll view: −127 + 10 = −117.
    EXPECT_EQ(shownRow(0)->getBtn()->getTouchPriority(), -117);
}

TEST_F(ListScrollTest, RendererModeBuildsOneRowPerFrameThenReportsDone) {
    makeList(true);
    addRenderers(30);
    engine::RefPtr<DoneCounter> done = engine::makeWith<DoneCounter>();
    page->getListContainer()->setContainerSelector({done.get(), &DoneCounter::done});
    page->renderList();
    EXPECT_EQ(rowsShown(), 0u);
    step();
    EXPECT_EQ(rowsShown(), 1u);
    step(4);
    EXPECT_EQ(rowsShown(), 5u);
    EXPECT_EQ(shownRow(4)->getRenderer(), page->getRenderers()[4].get());
    EXPECT_EQ(shownRow(4)->getBtn()->getTouchPriority(), -117);
    // This makes 45 frames for 30 rows. The surplus frames show that completion is reported once
    // and not again on each later frame.
    step(40);
    EXPECT_EQ(rowsShown(), 30u);
    EXPECT_EQ(done->calls, 1);
    EXPECT_EQ(page->getContentSize().height, 800.f);
}

TEST_F(ListScrollTest, RowsFollowTheContainerWhenItsPriorityChangesLater) {
    makeList(true);
    addRenderers(4);
    page->renderList(false);
    // Stopping after two of four rows lets the new priority meet both kinds: rows already built
    // and rows still to come.
    step(2);
    ASSERT_EQ(rowsShown(), 2u);
    CCBListContainer* container = page->getListContainer();
    container->setTouchPriority(-150);
    EXPECT_EQ(container->getRowTouchPriority(), -140);
    EXPECT_EQ(shownRow(0)->getBtn()->getTouchPriority(), -140) << "a row built already moves too";
    step(4);
    ASSERT_EQ(rowsShown(), 4u);
    EXPECT_EQ(shownRow(3)->getBtn()->getTouchPriority(), -140);
    EXPECT_LT(container->getTouchPriority(), shownRow(3)->getBtn()->getTouchPriority());
}

TEST_F(ListScrollTest, OnlyTheFirstTenRowsSlideIn) {
    makeList(false);
    addRows(12);
    page->renderList(true);
    // Index 9 is the tenth row and starts one list width to the right; index 10 is the first that
    // appears in place.
    EXPECT_FLOAT_EQ(shownRow(9)->getPositionX(), kAreaWidth);
    EXPECT_FLOAT_EQ(shownRow(10)->getPositionX(), 0.f);
    step(20);
    EXPECT_FLOAT_EQ(shownRow(9)->getPositionX(), 0.f);
}

TEST_F(ListScrollTest, AListRefilledWithRenderersAfterRendererModeEndedDrawsThem) {
    makeList(true);
    addRenderers(6);
    page->renderList();
    step(2);
    // Only two of the six rows exist at this point. Ending the mode has to complete the other four
    // at once, without further frames.
    page->endRendererMode();
    EXPECT_FALSE(page->getRendererMode());
    EXPECT_EQ(page->getItems().size(), 6u);

    page->resetListItems();
    // Renderers are added although the mode is off, and they must still become rows instead of
    // leaving the list blank.
    addRenderers(4);
    page->renderList();
    step(10);
    ASSERT_EQ(rowsShown(), 4u);
    EXPECT_EQ(shownRow(3)->getRenderer(), page->getRenderers()[3].get());
    EXPECT_EQ(shownRow(3)->getNameLabel()->getString(), "第3行");
}

TEST_F(ListScrollTest, RemovingTheTappedRowFirstCompletesTheRowsThenRendersWithoutIt) {
    makeList(true);
    addRenderers(5);
    page->renderList();
    step(2);
    page->setActiveItem(shownRow(1));
    page->removeActiveListItem();
    // No frame runs between the removal and this check. The three unbuilt rows are completed
    // first, giving five, and then row 1 goes; the old row 2 takes its place without sliding in.
    ASSERT_EQ(rowsShown(), 4u);
    EXPECT_EQ(shownRow(1)->getNameLabel()->getString(), "第2行");
    EXPECT_FLOAT_EQ(shownRow(0)->getPositionX(), 0.f);
}

TEST_F(ListScrollTest, TheWalkStopsWhenThePageEmptiesItsRenderers) {
    makeList(true);
    engine::RefPtr<DoneCounter> done = engine::makeWith<DoneCounter>();
    page->getListContainer()->setContainerSelector({done.get(), &DoneCounter::done});
    addRenderers(2);
    page->addRenderer(engine::makeWith<EmptyingRenderer>(page));
    addRenderers(3);
    page->renderList();
    step(10);
    // The third row emptied the list while it was being built: nothing more is built, and
    // the renderers it walked were held until then (ASan would see them freed otherwise).
    EXPECT_EQ(NamedRenderer::rendered, 3);
    EXPECT_EQ(rowsShown(), 2u);
    EXPECT_FALSE(page->getListContainer()->isRendering());
    EXPECT_EQ(done->calls, 0);

    // A page that empties its list between frames stops the walk as well.
    page->resetListItems();
    addRenderers(5);
    page->renderList();
    step(2);
    page->resetListItems();
    step(5);
    // The two rows built before the reset stay in the container: emptying the page's list stops
    // the walk but does not clear what is shown until the next render.
    EXPECT_EQ(rowsShown(), 2u);
    EXPECT_EQ(done->calls, 0);
}

TEST_F(ListScrollTest, EmptyListShowsItsMessageOnceAndKeepsThePictureItDoesNotShow) {
    // The last argument switches the picture off. It is still created, but stays without a parent,
    // so the scene does not keep it alive.
    page->createList(page, page->getPageTouchPriority(), false);
    page->renderList();
    engine::Label* message = page->getEmptyLabel();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), "这里空空如也");
    EXPECT_TRUE(message->isVisible());
    engine::Sprite* picture = page->getEmptySprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getParent(), nullptr);
    step(200);  // its marks keep running; the picture must still be alive
    EXPECT_EQ(page->getEmptySprite()->getChildrenCount(), 2u);

    addRows(2);
    page->renderList(false);
    EXPECT_FALSE(message->isVisible());
    page->resetListItems();
    page->renderList();
    EXPECT_TRUE(message->isVisible());
    // The second empty render must reuse the same label, not stack another one on top of it.
    EXPECT_EQ(page->getEmptyLabel(), message);
}

TEST_F(ListScrollTest, EmptyListHidesItsAnchorAndShowsThePictureOnlyTheFirstTime) {
    engine::Node* anchor = engine::Node::create();
    page->addChild(anchor);
    page->createList(page, page->getPageTouchPriority(), "0", anchor);
    page->renderList();
    EXPECT_FALSE(anchor->isVisible());
    EXPECT_EQ(page->getEmptySprite()->getParent(), page);
    EXPECT_TRUE(page->getEmptySprite()->isVisible());
    // Content brings the anchor back and hides the picture. When the list empties again, only the
    // message returns.
    addRows(1);
    page->renderList();
    EXPECT_TRUE(anchor->isVisible());
    EXPECT_FALSE(page->getEmptySprite()->isVisible());
    page->resetListItems();
    page->renderList();
    EXPECT_TRUE(page->getEmptyLabel()->isVisible());
    EXPECT_FALSE(page->getEmptySprite()->isVisible());
}

TEST_F(ListScrollTest, TheEmptyMessageKeyComesFromThePageEntryOrAGivenText) {
    struct Case {
        bool literal;
        const char* shown;
    };
    const Case cases[] = {{false, "这里空空如也"}, {true, "还没有武将"}};
    for (const Case& c : cases) {
        // The language table has no entry for page 311, so without a given key the message falls
        // back to entry 0.
        ListPage* other = ListPage::create(311);
        addListArea(other);
        scene()->addChild(other);
        // A string literal is a message key, never the picture switch.
        if (c.literal)
            other->createList(other, -128, "hero");
        else
            other->createList(other, -128);
        other->renderList();
        ASSERT_NE(other->getEmptyLabel(), nullptr);
        // C++ prefers turning a literal into a bool over building a std::string from it. If the
        // picture switch took "hero" that way, the default message would appear here.
        EXPECT_EQ(other->getEmptyLabel()->getString(), c.shown);
        EXPECT_TRUE(other->getEmptySprite()->getParent() != nullptr);
    }
}

TEST_F(ListScrollTest, APageEntryOfTheBundleNamesItsMessage) {
    // The added bundle repeats the list_empty key, and the later one must win. Its entry 310
    // matches the page id and holds another key, so the lookup takes two steps: 310 to hero, then
    // hero to the text.
    writeLanguage(R"(, "list_empty": {"0": "这里空空如也", "hero": "还没有武将", "310": "hero"})");
    makeList(false);
    page->renderList();
    EXPECT_EQ(page->getEmptyKey(), "hero");
    EXPECT_EQ(page->getEmptyLabel()->getString(), "还没有武将");
}

TEST_F(ListScrollTest, ADragDoesNotFireARowAndATapDoes) {
    makeList(false);
    // Twenty rows need 20 × 108 − 8 = 2152, far more than the window's 400, so there is room to
    // scroll.
    addRows(20);
    page->renderList(false);
    step();
    const engine::Vec2 onFirst = buttonOf(shownRow(0));
    tap(onFirst);
    EXPECT_EQ(page->taps, 1);
    EXPECT_EQ(page->lastSender, shownRow(0));
    // The fallback −1 keeps missing data distinct from row 0, whose data is 0.
    EXPECT_EQ(page->itemRequestData().getOr(-1), 0);

    const float before = page->getScrollView()->getContentOffset().y;
    // The drag starts on the same button that just answered a tap, so only the movement can keep
    // the row from firing.
    drag(onFirst, onFirst + engine::Vec2(0, 150));
    step(30);
    EXPECT_EQ(page->taps, 1);
    EXPECT_GT(page->getScrollView()->getContentOffset().y, before + 100);
}

TEST_F(ListScrollTest, RowsOutsideTheWindowTakeNoTap) {
    makeList(false);
    addRows(8);
    page->renderList(false);
    step();
    // Row 4 starts at 400 − 5 × 100 − 4 × 8 below the window's top: wholly under the window.
    CCBListItem* hidden = shownRow(4);
    // Row 4 has its bottom at −132 and its top at −32 relative to the window, so its button lies
    // in the page below the list but must not answer there.
    const engine::Vec2 below = buttonOf(hidden);
    ASSERT_LT(below.y, kAreaY);
    tap(below);
    EXPECT_EQ(page->taps, 0);

    // Raising the content by 300 puts the row between 168 and 268, inside the window. The button's
    // position is asked for again because the old point no longer fits.
    page->getScrollView()->setContentOffset({0, page->getScrollView()->getContentOffset().y + 300});
    const engine::Vec2 inside = buttonOf(hidden);
    ASSERT_GT(inside.y, kAreaY);
    tap(inside);
    EXPECT_EQ(page->taps, 1);
    EXPECT_EQ(page->lastSender, hidden);

    // A tap beside the list, on nothing of it, is left to the rest of the screen.
    auto& touches = engine::TouchDispatcher::get();
    // The list spans x from 20 to 460, so 470 is just past its right edge, at a height where rows
    // do exist.
    touches.touchBegan(2, {470, 300});
    EXPECT_EQ(touches.claimant(2), nullptr);
    touches.touchEnded(2, {470, 300});
}

TEST_F(ListScrollTest, APopupsRowsStandInFrontOfItsCover) {
    ListPopup* popup = ListPopup::create();
    addListArea(popup);
    scene()->addChild(popup);
    popup->createList(popup, popup->getPageTouchPriority());
    EXPECT_EQ(popup->getScrollView()->getTouchPriority(), -399);
    // A smaller number is further in front. The rows must fall between the list's −399 and the
    // cover's priority: behind their own scroll view, yet ahead of the cover, or the cover would
    // take their taps.
    EXPECT_LT(popup->getItemTouchPriority(), SceneCover::kPopupPriority);
    EXPECT_GT(popup->getItemTouchPriority(), -399);

    SceneCover* cover = SceneCover::create(SceneCover::kPopupPriority);
    scene()->addChild(cover, -1);
    cover->setActive(true);
    CCBListItem* row = popup->addItem(false, {popup, &ListPopup::rowSelector});
    addRowButton(row);
    popup->renderList(false);
    step();
    tap(buttonOf(row));
    EXPECT_EQ(popup->taps, 1);
}

TEST_F(ListScrollTest, AGuideGetsEveryRowAtOnceAndHearsTheListIsReady) {
    Guider::getInstance()->setActive(true);
    engine::RefPtr<DoneCounter> heard = engine::makeWith<DoneCounter>();
    // The event name ends in the page's id. The listener is added before rendering because the
    // event is posted during that call.
    Event::add(heard.get(), &DoneCounter::listReady, "pageListReady310");
    makeList(true);
    addRenderers(25);
    page->renderList();
    // With a guide active the rows are complete without a single frame, so it can point at any of
    // them straight away.
    EXPECT_EQ(rowsShown(), 25u);
    EXPECT_EQ(page->getItems().size(), 25u);
    EXPECT_TRUE(page->getIsListReady());
    EXPECT_EQ(heard->readyPosts, 1);
    EXPECT_EQ(page->getEmptyLabel(), nullptr);
    page->resetListItems();
    page->renderList();
    // An empty list is announced as ready too, but shows no empty message while the guide is
    // active.
    EXPECT_EQ(heard->readyPosts, 2);
    EXPECT_EQ(page->getEmptyLabel(), nullptr);
    // The guide is a shared instance, so leaving it active would change how lists render in later
    // tests. The checks above do not stop the test when they fail, so this line is still reached.
    Guider::getInstance()->setActive(false);
}

TEST_F(ListScrollTest, RowsOutsideTheWindowAreNotDrawn) {
    auto quadsWhileScrolled = [this](int rows) {
        ListPage* p = ListPage::create(320 + rows);
        addListArea(p);
        scene()->addChild(p);
        p->createList(p, -128);
        for (int i = 0; i < rows; ++i) p->addItem(false)->addName("第" + std::to_string(i) + "行");
        p->renderList(false);
        // Measured from the top, 540 is five rows of 108, so both lists show rows 5 to 8. Their
        // names have equally many characters, which makes the quad counts comparable.
        p->getScrollView()->setContentOffset({0, p->getScrollView()->minContainerOffset().y + 540});
        frame();
        const std::size_t quads = engine::Director::get().renderer()->quadsThisFrame();
        // The first page has to leave the scene, or its quads would be added to the second
        // measurement.
        p->removeFromParent();
        return quads;
    };
    const std::size_t few = quadsWhileScrolled(20);
    const std::size_t many = quadsWhileScrolled(500);
    // Without this check, two lists that drew nothing at all would also compare equal.
    EXPECT_GT(few, 0u);
    EXPECT_EQ(many, few);
}
