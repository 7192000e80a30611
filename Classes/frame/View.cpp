/*
 * Keeps one scene with the current page, its background and its panels, and moves between pages.
 * Requests by identifier load a page or its container and then go through toPage(page, data); back
 * and reload have shorter paths of their own. The page stack keeps pages alive for a return, while
 * s_currentTag and s_currentPageNode describe the page on the scene. launch has to come first,
 * since showing a page adds it to the scene created there. Popups are handed to PopupManager
 * instead.
 */
#include "frame/View.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Panels/CCBInfoPanel.h"
#include "Panels/CCBMenuPanel.h"
#include "Panels/CCBTeamPanel.h"
#include "Panels/TeamPanelDelegate.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FreeMemory.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "frame/PNCCBLoader.h"
#include "frame/PageBase.h"
#include "frame/PageEvents.h"
#include "frame/PopupManager.h"
#include "frame/StartTabs.h"
#include "platform/GamePlatform.h"

namespace {

constexpr float kPageWidth = 480;
constexpr float kPageHeight = 800;
constexpr float kHDWidth = 960;
constexpr float kHDHeight = 1600;

constexpr int kLoadingBackground = 1;
constexpr const char* kOnePoint = "p01_common/onePoint.png";
constexpr const char* kLoadingBar = "p00_login/img_loading_bar.png";
/// A new page comes in before the memory the pages that went freed is given back.
constexpr double kReleaseFreeMemorySeconds = 0.1;

/// Sub-page identifiers and the container each opens in.
struct Route {
    int id;
    int container;
};
// An identifier missing here is loaded as a page of its own. That includes the containers: 212
// leads to 242, but containerOf(242) gives 0.
constexpr std::array kRoutes{
    Route{111, 110}, Route{112, 110}, Route{114, 110}, Route{115, 110}, Route{118, 110},
    Route{998, 110}, Route{161, 160}, Route{163, 160}, Route{165, 160}, Route{212, 242},
    Route{243, 242}, Route{410, 400}, Route{420, 400}, Route{430, 400}, Route{511, 500},
    Route{520, 500}, Route{530, 500}, Route{994, 996}, Route{995, 996},
};
/// The only identifiers that `toPage(id, data)` routes.
constexpr int kRefiningContainer = 242;

std::vector<engine::RefPtr<PageBase>>& pageStack() {
    static auto* stack = new std::vector<engine::RefPtr<PageBase>>;  // outlives the other statics
    return *stack;
}

engine::Node* makeLoadingArt() {
    auto* art = engine::Sprite::create(kOnePoint);
    const float w = View::designWidth();
    const float h = View::designHeight();
    for (int edge = 0; edge < 2; ++edge) {
        auto* bar = engine::Sprite::create(kLoadingBar);
        const engine::Size size = bar->getContentSize();
        if (size.width > 0) bar->setScaleX(w / size.width);
        const bool top = edge == 0;
        if (top) bar->setScaleY(-1);
        // Positions are relative to the small art sprite, which stands at the centre of the design
        // area. With a height of 800 and a bar 100 high, the bars sit at 350 and -350, flush with
        // the edges.
        bar->setPosition(art->getContentSize().width * 0.5f,
                         top ? h * 0.5f - size.height * 0.5f : size.height * 0.5f - h * 0.5f);
        art->addChild(bar);
    }
    return art;
}

engine::Node* makeBackground(int bgTag) {
    if (bgTag == kLoadingBackground) return makeLoadingArt();
    // Tag 3 and the tags above 4 are jpg files: 5 gives bg_game_5.jpg, while 2 and 4 give png
    // names.
    const bool photo = bgTag == 3 || bgTag > 4;
    return engine::Sprite::create(fmt::format("p01_common/bg_game_{}.{}", bgTag, photo ? "jpg" : "png"));
}

}  // namespace

// --- start-up and geometry ----------------------------------------------------------------------

engine::Size View::designSizeFor(float windowWidth, float windowHeight) {
    // The tighter direction keeps the page size and the other grows, so a whole page fits. A 1536
    // by 2048 window gives 600 by 800; a 1080 by 1920 window gives 480 by about 853.
    if (windowWidth / kPageWidth > windowHeight / kPageHeight)
        return {windowWidth * kPageHeight / windowHeight, kPageHeight};
    return {kPageWidth, windowHeight * kPageWidth / windowWidth};
}

bool View::isHDWindow(float windowWidth, float windowHeight) {
    // The width limit is inclusive and the height limit is not: 960 by 1500 counts as HD, 900 by
    // 1600 does not.
    return windowWidth >= kHDWidth || windowHeight > kHDHeight;
}

void View::launch(float width, float height, bool hd) {
    pageStack().clear();
    s_hd = hd;
    s_designSize = {width, height};
    // Centres a page in the design area: a height of 860 leaves 30 points below it and 30 above.
    s_pageOrigin = {(width - kPageWidth) * 0.5f, (height - kPageHeight) * 0.5f};
    s_scene = engine::Scene::create();

    // The team strip stands under the information bar; on a taller screen the pages under it
    // spread so that their upper part rises with it.
    CCBTeamPanel* team = CCBTeamPanel::getInstance();
    // The origin cancels out vertically, which leaves height - 800. With a height of 860 the strip
    // stands at 60, twice as high as the page origin.
    team->setPosition(s_pageOrigin + engine::Vec2{0.f, height - s_pageOrigin.y - kPageHeight});
    s_scene->addChild(team, kZPanels);
    s_infoPanel = CCBInfoPanel::loadFromCCB();
    // The information panel may fail to load; showPanels checks for that too.
    if (s_infoPanel) {
        s_infoPanel->setPosition(width * 0.5f, height);
        s_scene->addChild(s_infoPanel, kZPanels);
    }
    s_menuPanel = CCBMenuPanel::create();
    s_scene->addChild(s_menuPanel, kZPanels);
    addOverlays();

    engine::Director::get().runWithScene(s_scene);
    // The platform sets the request address before the loading page asks for the server list.
    GamePlatform::getInstance()->launch();
    toPage(kLoadingPage);
}

CCBTeamPanel* View::teamPanel() { return CCBTeamPanel::getInstance(); }
CCBInfoPanel* View::infoPanel() { return static_cast<CCBInfoPanel*>(s_infoPanel.get()); }
CCBMenuPanel* View::menuPanel() { return static_cast<CCBMenuPanel*>(s_menuPanel.get()); }
PageBase* View::currentPage() { return static_cast<PageBase*>(s_currentPageNode.get()); }

engine::Node* View::platformRoot() {
    if (!s_platformRoot) {
        s_platformRoot = engine::Node::create();
        if (s_scene) s_scene->addChild(s_platformRoot, kZPlatform);
    }
    return s_platformRoot.get();
}

// --- pages ----------------------------------------------------------------------------------------

bool View::emptiesStack(int id) {
    constexpr int kArea = 100;
    constexpr int kLoginFirst = 794;
    constexpr int kLoginLast = 899;
    // Full hundreds such as 400 start a new history, while a sub-page such as 410 does not.
    return id % kArea == 0 || id == 210 || id == 220 || (id >= kLoginFirst && id <= kLoginLast);
}

int View::containerOf(int id) {
    for (const Route& r : kRoutes)
        if (r.id == id) return r.container;
    return 0;
}

int View::stackSize() { return static_cast<int>(pageStack().size()); }

PageBase* View::stackPage(int index) {
    auto& stack = pageStack();
    return index >= 0 && index < stackSize() ? stack[static_cast<std::size_t>(index)].get() : nullptr;
}

PageBase* View::toPage(int id) {
    // Asking for the page already shown refreshes it with empty data instead of loading a second
    // one.
    if (id == s_currentTag && currentPage()) {
        currentPage()->refresh(PageData());
        return currentPage();
    }
    const int container = containerOf(id);
    if (!container) return toPage(PNCCBLoader::loadPage(id), PageData());
    return toPage(loadContainer(container, id), PageData());
}

PageBase* View::toPage(int id, const PageData& data) {
    const bool refining = containerOf(id) == kRefiningContainer;
    // Refining sub-pages share one container, so the comparison uses the container's identifier.
    // With 242 on the scene, a request for 243 stores that tab and refreshes the container.
    const int shown = refining ? kRefiningContainer : id;
    if (shown == s_currentTag && currentPage()) {
        if (refining) StartTabs::set(kRefiningContainer, id);
        currentPage()->refresh(data);
        return currentPage();
    }
    // Other sub-pages are loaded directly here, not through their containers as in toPage(id).
    return toPage(refining ? loadContainer(kRefiningContainer, id) : PNCCBLoader::loadPage(id), data);
}

PageBase* View::loadContainer(int container, int subPage) {
    // The container reads its start tab while it is built; a container that cannot be built
    // leaves the tab as it was.
    const int before = StartTabs::get(container);
    StartTabs::set(container, subPage);
    PageBase* page = PNCCBLoader::loadPage(container);
    if (!page) StartTabs::set(container, before);
    return page;
}

PageBase* View::toPage(PageBase* page, const PageData& data) {
    if (!page) return nullptr;  // nothing could be built: stay where we are
    engine::RefPtr<PageBase> keep = page;
    placePage(page);
    page->prepare(data);
    stopGuider();
    if (PageBase* current = currentPage()) {
        // Has to come before showPage, which overwrites the tag and the node of the page being
        // left.
        PageEvents::post(PageEvents::kOut, s_currentTag, current);
        // A page that belongs on the stack leaves without cleanup, because back may show it again.
        current->removeFromParent(!current->getToStack());
    }
    showPage(page);
    // Tests the new page's tag, which showPage has just set. Emptying comes before the push below;
    // otherwise the new page would lose its own place on the stack.
    if (emptiesStack(s_currentTag)) emptyStack();
    if (page->getToStack()) pageStack().emplace_back(page);
    page->activate();
    // What the pages that went freed goes back to the system once the new page has come in.
    engine::releaseFreeMemoryAfter(kReleaseFreeMemorySeconds);
    return page;
}

void View::setSubPage(PageBase* page) { s_subPage = page; }

PageBase* View::back() {
    engine::logInfo("[View::back] {}", s_currentTag);
    if (s_currentTag == kNoBackPage) return nullptr;
    auto& stack = pageStack();
    // The page to return to: the stack top, or the one below it when the current page is the top.
    const bool currentOnTop = !stack.empty() && stack.back().get() == currentPage();
    // With A and B stacked and B shown, the target is A. With an unstacked C shown over them, it
    // is B.
    const std::size_t below = currentOnTop ? 1 : 0;
    if (stack.size() <= below) return nullptr;
    // The target stays on the stack, so showing it again needs no push.
    engine::RefPtr<PageBase> target = stack[stack.size() - 1 - below];
    stopGuider();
    if (currentPage()) PageEvents::post(PageEvents::kOut, s_currentTag, currentPage());
    // Removes the page for good and takes it off the stack if it was on top, which leaves the
    // target there.
    removeCurrent();
    showPage(target);
    target->reactivate();
    return target.get();
}

// The other branch is a temporary, so the conditional yields a copy of the page data; it stays
// valid after the old page is removed.
PageBase* View::reload() { return reload(currentPage() ? currentPage()->getPageData() : PageData()); }

PageBase* View::reload(const PageData& data) {
    // Loaded before the old page is touched, so a failed load changes nothing.
    engine::RefPtr<PageBase> page = PNCCBLoader::loadPage(s_currentTag);
    if (!page) return nullptr;  // the current page stays
    removeCurrent();
    stopGuider();
    placePage(page);
    page->prepare(data);
    s_currentPageNode = page;
    // Added directly and not through showPage: the tag, background and panels stay, and no page
    // events are posted.
    s_scene->addChild(page, kZPage);
    // removeCurrent has taken the old copy off the stack, so this puts the new one in its place.
    if (page->getToStack()) pageStack().emplace_back(page);
    page->activate();
    return page.get();
}

void View::placePage(PageBase* page) {
    // Pages that do not ask for centring keep the position they were loaded with.
    if (page->getCenterInScene()) page->setPosition(s_pageOrigin);
}

void View::showPage(PageBase* page) {
    // Saved before the tag is overwritten, because the team strip is told both the new and the
    // previous page.
    const int previousTag = s_currentTag;
    s_currentPageNode = page;
    s_currentTag = page->getTag();
    s_scene->addChild(page, kZPage);
    PageEvents::post(PageEvents::kIn, s_currentTag, page);
    showBackground(page->getBGTag());
    showPanels(page, previousTag);
}

void View::removeCurrent() {
    // Held here because the scene and the stack may both drop their references below.
    engine::RefPtr<PageBase> current = currentPage();
    if (!current) return;
    current->removeFromParent(true);
    auto& stack = pageStack();
    if (!stack.empty() && stack.back().get() == current.get()) stack.pop_back();
}

void View::emptyStack() {
    auto& stack = pageStack();
    // Stacked pages left the scene without cleanup, so they get it now. The page on the scene is
    // spared, as it is still in use.
    for (auto& page : stack)
        if (page.get() != currentPage()) page->cleanup();
    stack.clear();
}

void View::showBackground(int bgTag) {
    // Pages with the same background tag share the node, which is not rebuilt between them.
    if (s_background && s_background->getTag() == bgTag) return;
    if (s_background) s_background->removeFromParent(true);
    s_background = makeBackground(bgTag);
    s_background->setTag(bgTag);
    s_background->setPosition(designCenter());
    // The ground covers the whole window, wider or taller than a page: no bare bands at its sides.
    const engine::Size own = s_background->getContentSize();
    // The larger ratio covers both directions and 1 prevents shrinking: a 480 by 800 picture on a
    // 600 by 800 area is scaled by 1.25. The loading art is left out because its bars are already
    // fitted to the design size, and scaling the parent would enlarge them.
    if (bgTag != kLoadingBackground && own.width > 0 && own.height > 0)
        s_background->setScale(std::max({1.f, s_designSize.width / own.width, s_designSize.height / own.height}));
    s_scene->addChild(s_background, kZBackground);
}

void View::showPanels(PageBase* page, int previousTag) {
    if (s_infoPanel) s_infoPanel->setVisible(page->getWithInfoPanel());
    if (s_menuPanel) s_menuPanel->setVisible(page->getWithMenuPanel());
    CCBTeamPanel* team = teamPanel();
    if (page->getWithTeamPanel()) {
        // The cast gives null for a page that is not a TeamPanelDelegate, and the strip is then
        // shown without one.
        team->showOnPage(page->getTag(), previousTag, dynamic_cast<TeamPanelDelegate*>(page));
    } else {
        team->hide();
    }
}

void View::backGroundNodeAction() {
    if (!s_background) return;
    // The three moves add up to zero (35 - 55 + 20), so the background ends where it began.
    auto* shake =
        engine::Sequence::create(engine::MoveBy::create(0.03f, {35, 35}), engine::MoveBy::create(0.03f, {-55, -55}),
                                 engine::MoveBy::create(0.01f, {20, 20}));
    s_background->runAction(engine::Ease::backOut(shake));
}

// --- popups ---------------------------------------------------------------------------------------

PageBase* View::popup(int id) { return popup(PNCCBLoader::loadPage(id)); }

PageBase* View::popup(int id, const PageData& data) { return popup(PNCCBLoader::loadPage(id), data); }

PageBase* View::popup(PageBase* page) {
    if (!page) return nullptr;
    PopupManager::getInstance()->open(page);
    return page;
}

PageBase* View::popup(PageBase* page, const PageData& data) {
    if (!page) return nullptr;
    // The page receives its data before the manager opens it; the overloads without data skip this
    // step.
    page->prepare(data);
    return popup(page);
}

void View::closePopup() { PopupManager::getInstance()->close(); }
