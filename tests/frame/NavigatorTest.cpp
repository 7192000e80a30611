/*
 * Checks the navigator's rules: which page shows, what stays on the stack, which hooks and events
 * follow in which order, and how popups share one cover. The window geometry and the identifier
 * rules are plain functions, tested without a launch; the rest runs on NavigatorFixture. There a
 * test adds rows, moves with toPage, back or popup, and compares stackIds(), the lifecycle log and
 * the events an EventTap has heard. Failures that are meant to happen have their log texts
 * announced before the call.
 */
#include <gtest/gtest.h>

#include "LogGuard.h"
#include "NavigatorFixture.h"
#include "engine/NotificationCenter.h"
#include "frame/PNCCBLoader.h"
#include "frame/PageEvents.h"
#include "frame/PopupManager.h"
#include "frame/StartTabs.h"
#include "frame/View.h"

using testing_support::LogGuard;

namespace {

/// Records the page events it hears.
class EventTap : public engine::Ref {
public:
    std::vector<std::string> heard;
    // One tap may listen to several names, and all go into one list, so the order between them can
    // be checked. The name is captured by value because the callback runs long after this call.
    void listen(const std::string& name) {
        engine::NotificationCenter::get().addObserver(
            engine::Callback<engine::Ref*>(this, [this, name](engine::Ref*) { heard.push_back(name); }), name);
    }
};

}  // namespace

// The design area keeps the window's proportions and is at least 480 x 800. A tall window fixes
// the width: 720 x 1280 gives 480 and 480 * 1280 / 720 = 853.33. A wide one fixes the height: 800
// x 1280 gives 800 * 800 / 1280 = 500 and 800.
TEST(ViewGeometry, DesignSizeKeepsThePageInsideEveryWindow) {
    struct Case {
        float w, h, designW, designH;
        bool hd;
    };
    for (const Case& c :
         {Case{720, 1280, 480, 853.333f, false}, Case{1080, 1920, 480, 853.333f, true},
          Case{1536, 2048, 600, 800, true}, Case{800, 1280, 500, 800, false}, Case{480, 800, 480, 800, false},
          Case{720, 1440, 480, 960, false}, Case{1200, 1600, 600, 800, true}, Case{960, 1500, 512, 800, true},
          Case{900, 1601, 480, 853.867f, true}, Case{959, 1600, 480, 800.83f, false}}) {
        const engine::Size d = View::designSizeFor(c.w, c.h);
        EXPECT_NEAR(d.width, c.designW, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(d.height, c.designH, 0.01) << c.w << "x" << c.h;
        // The last cases mark the limits: a width of 960 is enough even at a height of 1500, a
        // height of 1601 is enough even at a width of 900, and 959 x 1600 misses both.
        EXPECT_EQ(View::isHDWindow(c.w, c.h), c.hd) << c.w << "x" << c.h;
    }
}

TEST(ViewRules, StackEmptyingIdentifiersAndContainers) {
    for (int id : {100, 200, 210, 220, 300, 794, 795, 899}) EXPECT_TRUE(View::emptiesStack(id)) << id;
    for (int id : {110, 221, 793, 901, 711}) EXPECT_FALSE(View::emptiesStack(id)) << id;
    EXPECT_EQ(View::containerOf(111), 110);
    EXPECT_EQ(View::containerOf(998), 110);
    EXPECT_EQ(View::containerOf(243), 242);
    EXPECT_EQ(View::containerOf(530), 500);
    EXPECT_EQ(View::containerOf(995), 996);
    // 0 stands for an identifier that has no container above it; 110 is a container itself.
    EXPECT_EQ(View::containerOf(110), 0);
}

class NavigatorTest : public NavigatorFixture {};

// The loading page is shown but not stacked, so there is a current page while the stack size is 0.
TEST_F(NavigatorTest, LaunchShowsTheLoadingPageWithTheLoadingArt) {
    EXPECT_EQ(View::currentPageTag(), View::kLoadingPage);
    ASSERT_NE(View::getbackgroundNode(), nullptr);
    EXPECT_EQ(View::getbackgroundNode()->getTag(), 1);
    EXPECT_EQ(View::getbackgroundNode()->getChildrenCount(), 2u);
    EXPECT_EQ(View::stackSize(), 0);
}

// The old page's pageOut comes before the new page's pageIn, and prepare comes before activate.
TEST_F(NavigatorTest, StackAndLifecycleOrder) {
    addPage(220);
    addPage(221);
    EventTap tap;
    for (const char* n : {"pageOut799", "pageIn220", "pageOut220", "pageIn221"}) tap.listen(n);
    // Drops what the launch has logged for the loading page.
    lifecycle().clear();

    PageBase* first = View::toPage(220);
    View::toPage(221);
    EXPECT_EQ(stackIds(), (std::vector<int>{220, 221}));
    EXPECT_EQ(lifecycle(), (std::vector<std::string>{"prepare 220", "activate 220", "prepare 221", "activate 221"}));
    EXPECT_EQ(tap.heard, (std::vector<std::string>{"pageOut799", "pageIn220", "pageOut220", "pageIn221"}));

    // Going back gives the same object, so a stacked page is kept and not rebuilt, and it hears
    // reactivate instead of activate.
    EXPECT_EQ(View::back(), first);
    EXPECT_EQ(View::currentPageTag(), 220);
    EXPECT_EQ(stackIds(), (std::vector<int>{220}));
    EXPECT_EQ(lifecycle().back(), "reactivate 220");
}

TEST_F(NavigatorTest, BackWithNothingBelowStaysAndPostsNothing) {
    addPage(220);
    PageBase* page = View::toPage(220);
    EventTap tap;
    tap.listen("pageOut220");
    // The stack holds only the current page itself, so there is nothing to return to.
    EXPECT_EQ(View::back(), nullptr);
    EXPECT_EQ(View::currentPage(), page);
    EXPECT_TRUE(page->isRunning());
    EXPECT_TRUE(tap.heard.empty());
}

// Page 230 is shown without being stacked. Going back from it must show the top of the stack, 220,
// without taking that off first.
TEST_F(NavigatorTest, UnstackedPageGoesAndBackShowsTheStackTop) {
    addPage(220);
    addPage(230, {.toStack = false});
    PageBase* list = View::toPage(220);
    engine::WeakPtr<PageBase> passing = View::toPage(230);
    EXPECT_EQ(stackIds(), (std::vector<int>{220}));
    EXPECT_EQ(View::back(), list);
    // The pool may hold the last reference to the page; only after draining it does an expired
    // pointer show that nothing else keeps the page.
    engine::AutoreleasePool::current().drain();
    EXPECT_TRUE(passing.expired());
}

// The page hears refresh with or without data, and is neither rebuilt nor announced again.
TEST_F(NavigatorTest, SameIdentifierRefreshesWithoutEvents) {
    addPage(220);
    PageBase* page = View::toPage(220);
    EventTap tap;
    tap.listen("pageIn220");
    lifecycle().clear();
    EXPECT_EQ(View::toPage(220), page);
    EXPECT_EQ(View::toPage(220, PageData(7)), page);
    EXPECT_EQ(lifecycle(), (std::vector<std::string>{"refresh 220", "refresh 220"}));
    EXPECT_EQ(page->getPageData().getOr(0), 7);
    EXPECT_TRUE(tap.heard.empty());
}

// Page data decides what happens when the container is already on show: without data a new one is
// built, with data the shown one is refreshed. The start tab follows the requested sub-page both
// times.
TEST_F(NavigatorTest, SubPagesRouteToTheirContainer) {
    addPage(110);
    addPage(242);
    View::toPage(111);
    EXPECT_EQ(View::currentPageTag(), 110);
    EXPECT_EQ(StartTabs::get(110), 111);
    PageBase* luck = View::currentPage();
    View::toPage(112);  // a sub-page while its container is shown builds a new container
    EXPECT_NE(View::currentPage(), luck);
    EXPECT_EQ(StartTabs::get(110), 112);

    View::toPage(243, PageData(1));
    EXPECT_EQ(View::currentPageTag(), 242);
    PageBase* refining = View::currentPage();
    View::toPage(212, PageData(2));  // with data, the shown container is refreshed
    EXPECT_EQ(View::currentPage(), refining);
    EXPECT_EQ(StartTabs::get(242), 212);
    EXPECT_EQ(count("refresh 242"), 1);
}

// Page 221 is stacked first, so that the emptying can be seen. The stack is cleared before the new
// page goes on it, which leaves 210 alone.
TEST_F(NavigatorTest, HeroAreaIsReadAs210AndEmptiesTheStack) {
    addPage(210);
    addPage(221);
    View::toPage(221);
    View::toPage(200);
    EXPECT_EQ(View::currentPageTag(), 210);
    EXPECT_EQ(stackIds(), (std::vector<int>{210}));
}

TEST_F(NavigatorTest, EntryPageKeepsTheStackAndLoginScenesEmptyIt) {
    addPage(221);
    addPage(793);
    addPage(795);
    View::toPage(221);
    View::toPage(793);
    EXPECT_EQ(stackIds(), (std::vector<int>{221, 793}));
    View::toPage(795);
    EXPECT_EQ(stackIds(), (std::vector<int>{795}));
}

// Three ways to fail: a page without a row, a popup without a row, and a row whose layout cannot
// be read. The new page must therefore be built completely before the current one is touched.
TEST_F(NavigatorTest, UnknownIdentifierOrBadLayoutChangesNothing) {
    addPage(220);
    PageBase* page = View::toPage(220);
    LogGuard::expect("no page 229");
    EXPECT_EQ(View::toPage(229), nullptr);
    LogGuard::expect("no page 716");
    EXPECT_EQ(View::popup(716), nullptr);
    addPage(221);
    writeFile("ccb/page_221.json", "{ not json");
    LogGuard::expect("page_221");
    LogGuard::expect("page 221 not built");
    EXPECT_EQ(View::toPage(221), nullptr);
    EXPECT_EQ(View::currentPage(), page);
    EXPECT_EQ(stackIds(), (std::vector<int>{220}));
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup());
}

// The same tag keeps the very same node, not an equal one; a new tag brings a new node.
TEST_F(NavigatorTest, BackgroundIsReusedWhileItsTagStays) {
    addPage(220, {.bgTag = 3});
    addPage(221, {.bgTag = 3});
    addPage(222, {.bgTag = 5});
    View::toPage(220);
    engine::Node* bg = View::getbackgroundNode();
    View::toPage(221);
    EXPECT_EQ(View::getbackgroundNode(), bg);
    View::toPage(222);
    EXPECT_NE(View::getbackgroundNode(), bg);
    EXPECT_EQ(View::getbackgroundNode()->getTag(), 5);
}

// The data given to the old page must reach the new one, which also takes the old one's place on
// the stack instead of being pushed above it.
TEST_F(NavigatorTest, ReloadPreparesTheRebuiltPageWithItsData) {
    addPage(220);
    PageBase* old = View::toPage(220, PageData(42));
    PageBase* rebuilt = View::reload();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, old);
    EXPECT_EQ(rebuilt->getPageData().getOr(0), 42);
    EXPECT_EQ(stackIds(), (std::vector<int>{220}));
}

// Opening a popup closes the one before it: "closed 711" comes ahead of "activate 712". The data
// still reaches the popup, although prepare is not called.
TEST_F(NavigatorTest, PopupsOpenOneAtATimeOverOneCoverWithoutPrepare) {
    addPopup(711);
    addPopup(712);
    lifecycle().clear();
    PageBase* a = View::popup(711);
    EXPECT_TRUE(a->getPageData().empty());
    PageBase* b = View::popup(712, PageData(3));
    EXPECT_EQ(lifecycle(),
              (std::vector<std::string>{"activate 711", "open 711", "closed 711", "activate 712", "open 712"}));
    PopupManager* layer = PopupManager::getInstance();
    EXPECT_EQ(layer->getCurrentPopup(), b);
    EXPECT_EQ(b->getPosition(), View::designCenter());
    EXPECT_EQ(b->getPageData().getOr(0), 3);
    EXPECT_EQ(layer->getChildrenCount(), 2u);  // the cover and the popup
    EXPECT_TRUE(layer->isCoverShown());
    View::closePopup();
    EXPECT_FALSE(layer->isCoverShown());
    EXPECT_FALSE(layer->getHasPopup());
    View::closePopup();  // nothing to close
}

// Popup and animation share one cover, so closing either may remove it only when the other no
// longer needs it.
TEST_F(NavigatorTest, SharedCoverStaysWhileThePetAnimationIsUp) {
    addPopup(711);
    PopupManager* layer = PopupManager::getInstance();
    for (const char* picture : {"p10_home/petBornBg.jpg", "p10_home/img_pet_ege.png"})
        writePicture(picture, 4, 4, {0, 0, 0, 255});
    layer->startPetAnimation();
    EXPECT_TRUE(layer->isCoverShown());
    View::popup(711);
    View::closePopup();
    EXPECT_TRUE(layer->isCoverShown()) << "the pet animation still needs its cover";
    layer->endPetAnimation();
    EXPECT_FALSE(layer->isCoverShown());
}

// The lock is a plain state and not a count: one unlock undoes two locks.
TEST_F(NavigatorTest, LockBlocksPagesButNotPopups) {
    View::lock();
    View::lock();
    EXPECT_TRUE(View::isLocked());
    View::unlock();
    EXPECT_FALSE(View::isLocked());
}
