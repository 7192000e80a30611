#include "Gallery.h"

#include <algorithm>

#include <fmt/format.h>

#include "Battle/CCBLayerBattleDialog.h"
#include "Pages/Others/CCBPageOthers.h"
#include "Units/CCBUnitTabBar.h"
#include "frame/PNCCBLoader.h"
#include "frame/PageBase.h"
#include "frame/PageTable.h"
#include "frame/PopupBase.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

namespace {

/// The server list the entry page shows over itself; null when it is not shown.
PageBase* shownServerList() {
    PageBase* entry = View::currentPage();
    if (!entry) return nullptr;
    for (engine::Node* child : entry->getChildren())
        if (auto* page = dynamic_cast<PageBase*>(child); page && page->getPageTag() == LoginRoad::kServerList)
            return page;
    return nullptr;
}

/// The settings, help and messages are seen only under the tab bar of the others area, which
/// always opens on the settings: each is shown there, its tab chosen as a player's tap chooses it.
bool isOthersTab(int id) {
    const auto& tabs = CCBPageOthers::kTabs;
    return std::find(tabs.begin(), tabs.end(), id) != tabs.end();
}

bool showOthersTab(int id) {
    auto* others = dynamic_cast<CCBPageOthers*>(View::toPage(CCBPageOthers::kPageId));
    CCBUnitTabBar* bar = others ? others->getTabBar() : nullptr;
    CCBUnitTabButton* tab = bar ? bar->getTabByTag(id) : nullptr;
    if (!tab) return false;
    bar->setSelectedTag(id);
    others->subNaviSelector(tab);
    return others->getCurrentSubPageTag() == id;
}

constexpr int kFirstServerTag = 1;
constexpr float kFramesPerSecond = 60.f;

}  // namespace

std::vector<int> Gallery::allIds() { return PageTable::ids(); }

bool Gallery::onRoad(int id) { return std::find(std::begin(kRoadIds), std::end(kRoadIds), id) != std::end(kRoadIds); }

std::string Gallery::walkLoginRoad(OffscreenGame& game, const Visitor& visit) {
    if (!game.waitForPage(LoginRoad::kLoadingPage, LoginRoad::kPageWait)) return "the loading page did not come";
    // The server list comes back within a frame or two: the picture is taken as the page comes.
    if (visit) visit(LoginRoad::kLoadingPage, OffscreenGame::topScreen());
    if (std::string why = LoginRoad::toEntry(game); !why.empty()) return why;
    game.settle(kSettleFrames, kMaxSettleFrames);
    if (visit) visit(LoginRoad::kEntryPage, OffscreenGame::topScreen());
    if (std::string why = showServerList(game, visit); !why.empty()) return why;
    return LoginRoad::enter(game);
}

std::string Gallery::showServerList(OffscreenGame& game, const Visitor& visit) {
    if (std::string why = game.tap("realmBtn"); !why.empty()) return why;
    game.settle(kSettleFrames, kMaxSettleFrames);
    PageBase* list = shownServerList();
    if (!list) return "the server list did not open";
    if (visit) visit(LoginRoad::kServerList, list);
    // Picking the first server closes the list again.
    if (std::string why = game.tap(list->getChildByTag(kFirstServerTag)); !why.empty()) return why;
    game.settle(kSettleFrames, kMaxSettleFrames);
    return shownServerList() ? "the server list stayed open" : "";
}

bool Gallery::show(int id) {
    const PageRow* row = PageTable::find(id);
    if (!row) return false;
    if (row->sample) return row->sample();
    if (isOthersTab(id)) return showOthersTab(id);
    // A routed identifier opens in its container, and the page shown is refreshed in place: both
    // as the navigator does it. Any other page is built once and shown as it was built.
    if (View::containerOf(id) != 0 || id == View::currentPageTag()) return View::toPage(id) != nullptr;
    engine::RefPtr<PageBase> page = PNCCBLoader::loadPage(id);
    if (!page) return false;
    if (dynamic_cast<PopupBase*>(page.get())) {
        View::popup(page.get());
        return true;
    }
    return View::toPage(page.get()) != nullptr;
}

bool Gallery::open(OffscreenGame& game, int id, const Visitor& visit) {
    if (!PageTable::find(id)) return false;
    View::closePopup();
    // The story dialogue's row stands on a page of its own that no player stands on: what comes
    // after it is shown over the town, not over the dialogue.
    if (PageBase* shown = View::currentPage(); shown && shown->getPageTag() == CCBLayerBattleDialog::kGalleryRow)
        View::toPage(LoginRoad::kHomePage);
    game.step();
    if (!show(id)) return false;
    game.settle(kSettleFrames, kMaxSettleFrames);
    if (visit) visit(id, OffscreenGame::topScreen());
    return true;
}

void Gallery::playMoments(OffscreenGame& game, int id, const MomentVisitor& visit) {
    const PageRow* row = PageTable::find(id);
    if (!row || row->moments.empty()) return;
    // The moments count from the opening; the settling before the first shot is part of them.
    float played = static_cast<float>(kSettleFrames) / kFramesPerSecond;
    for (float moment : row->moments) {
        const int frames = static_cast<int>((moment - played) * kFramesPerSecond);
        if (frames > 0) game.step(frames);
        played = std::max(played, moment);
        if (visit) visit(id, moment, OffscreenGame::topScreen());
    }
}

std::string Gallery::shotFile(const std::string& out, WindowSize size, int id, float seconds) {
    return fmt::format("{}/{}x{}/{}_{:04.1f}s.png", out, size.width, size.height, id, seconds);
}

std::string Gallery::shotFile(const std::string& out, WindowSize size, int id) {
    return fmt::format("{}/{}x{}/{}.png", out, size.width, size.height, id);
}
