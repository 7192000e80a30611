#include "HostileScreens.h"

#include <algorithm>

#include "CallWatch.h"
#include "LoginRoad.h"
#include "OffscreenGame.h"
#include "TapProbe.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "frame/PNCCBLoader.h"
#include "frame/PageBase.h"
#include "frame/PageTable.h"
#include "frame/PopupBase.h"
#include "frame/PopupManager.h"
#include "frame/PromptView.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"

namespace hostile {

namespace {

/// Frames a message box is given to go by itself.
constexpr int kPromptFrames = static_cast<int>(PromptView::kLifetime / OffscreenGame::kFrameTime) + 10;

bool promptIn(engine::Node* node) {
    if (!node) return false;
    if (dynamic_cast<PromptView*>(node)) return true;
    const auto& children = node->getChildren();
    return std::any_of(children.begin(), children.end(), promptIn);
}

}  // namespace

bool shown(int page) { return View::currentPageTag() == page && View::currentPage(); }

engine::Node* member(const char* name) { return OffscreenGame::findByName(OffscreenGame::topScreen(), name); }

bool tap(game_test::CallWatch& watch, engine::Node* node) {
    if (!node || !TapProbe::whyNotTappable(node).empty()) return false;
    const engine::Vec2 centre = TapProbe::centreOf(node);
    auto& touches = engine::TouchDispatcher::get();
    touches.touchBegan(TapProbe::kTouchId, centre);
    if (!TapProbe::reaches(touches.claimants(TapProbe::kTouchId), TapProbe::handlerOf(node))) {
        touches.cancelAll();
        watch.step();
        return false;
    }
    watch.step();
    touches.touchEnded(TapProbe::kTouchId, centre);
    // A call the tap sends at once goes out before the next frame: it is noted at the time of the tap.
    watch.note();
    watch.step();
    return true;
}

void leaveIfShown(game_test::CallWatch& watch, int page) {
    const int container = View::containerOf(page);
    if (View::currentPageTag() != page && (container == 0 || View::currentPageTag() != container)) return;
    View::toPage(LoginRoad::kHomePage);
    watch.settle();
}

bool openAsTable(int page) {
    const PageRow* row = PageTable::find(page);
    if (!row) return false;
    if (row->sample) return row->sample();
    // A routed page opens in its container, as the navigator opens it: building it alone first would
    // send its opening requests twice.
    if (View::containerOf(page) != 0) return View::toPage(page);
    engine::RefPtr<PageBase> built = PNCCBLoader::loadPage(page);
    if (!built) return false;
    if (dynamic_cast<PopupBase*>(built.get())) {
        View::popup(built.get());
        return true;
    }
    return View::toPage(built.get());
}

void putAway(game_test::CallWatch& watch) {
    // A message box keeps every tap until it goes (after its lifetime, or on a tap): one shown by the
    // last page, still up over the next screen, is waited out.
    watch.waitUntil([] { return !promptIn(engine::Director::get().getRunningScene()); }, kPromptFrames);
    for (int i = 0; i < 4; ++i) {
        ReceiveMovie* movie = ReceiveMovie::currentInstance();
        if (!movie || !movie->getParent()) break;
        movie->removeFromParent(true);
        watch.step();
    }
    PopupManager::getInstance()->closeAll();
    if (View::isLocked()) View::unlock();
}

}  // namespace hostile
