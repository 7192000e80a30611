#include "HeroListScroll.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <vector>

#include "Gallery.h"
#include "List/CCBListContainer.h"
#include "List/CCBListItem.h"
#include "List/PNScrollView.h"
#include "LoginReply.h"
#include "LoginRoad.h"
#include "OffscreenGame.h"
#include "Pages/Cards/CCBPageCardsHeroList.h"
#include "Pages/Cards/HeroListItemRenderer.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/Touch.h"
#include "frame/View.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

/// A finger of the measure's own, apart from the ids the host gives the mouse and fingers.
constexpr int kFinger = 41;
/// The finger moves up and back down over this distance (beyond the drag threshold), a step a
/// frame: the same stretch at the top of either list stays in view.
constexpr float kSwing = 300;
constexpr float kSwingPerFrame = 7;
constexpr int kFramesPerSwing = 2 * static_cast<int>(kSwing / kSwingPerFrame);
/// Swings timed after one that draws every row of the stretch once.
constexpr int kTimedSwings = 4;
/// Each list is dragged this often, in turn with the other, and its best drag counts: another
/// program on the machine only ever slows a drag, and both lists meet it alike.
constexpr int kDrags = 3;
/// Frames a list is given to build its rows (one a frame) after its page has come in.
constexpr int kBuildFrames = 1200;
constexpr int kSettleFrames = 10;
constexpr int kMaxSettleFrames = 600;

CCBPageCardsHeroList* heroListUnder(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* page = dynamic_cast<CCBPageCardsHeroList*>(node)) return page;
    for (engine::Node* child : node->getChildren())
        if (auto* page = heroListUnder(child)) return page;
    return nullptr;
}

/// Whether every row of the page's list has been built.
bool allRowsBuilt(const CCBPageCardsHeroList* page) {
    const CCBListContainer* list = page ? page->getListContainer() : nullptr;
    return list && !list->isRendering() && !page->getRenderers().empty() &&
           list->getItems().size() == page->getRenderers().size();
}

/// The hero list opened afresh from the home page, its rows built; null when it did not come.
CCBPageCardsHeroList* openHeroList(OffscreenGame& game) {
    View::closePopup();
    View::toPage(LoginRoad::kHomePage);
    game.settle(kSettleFrames, kMaxSettleFrames);
    if (!Gallery::show(CCBPageCardsHeroList::kPageId)) return nullptr;
    game.settle(kSettleFrames, kMaxSettleFrames);
    auto page = [] { return heroListUnder(engine::Director::get().getRunningScene()); };
    return game.waitUntil([&] { return allRowsBuilt(page()); }, kBuildFrames) ? page() : nullptr;
}

struct Dragged {
    std::vector<double> frameNanos;
    std::size_t quads = 0;
    std::string error;
};

/// Drags the list up and down with one finger, timing each frame: the finger's move and the
/// frame it brings.
Dragged drag(OffscreenGame& game, CCBPageCardsHeroList* page) {
    Dragged out;
    PNScrollView* view = page->getScrollView();
    if (!view) {
        out.error = "the hero list has no scroll view";
        return out;
    }
    auto& touches = engine::TouchDispatcher::get();
    auto& director = engine::Director::get();
    const engine::Vec2 start = view->getViewRectInWorld().center();
    const float top = view->getContentOffset().y;
    float lift = 0, step = kSwingPerFrame;
    auto frame = [&] {
        lift += step;
        if (lift >= kSwing + engine::ScrollView::kDragThreshold || lift <= 0) step = -step;
        touches.touchMoved(kFinger, {start.x, start.y + lift});
        engine::Clock::advance(OffscreenGame::kFrameTime);
        director.frame(OffscreenGame::kFrameTime);
    };
    touches.touchBegan(kFinger, start);
    float highest = top;
    for (int i = 0; i < kFramesPerSwing; ++i) {
        frame();
        highest = std::max(highest, view->getContentOffset().y);
    }
    if (highest - top < kSwing / 2) {
        touches.touchEnded(kFinger, {start.x, start.y + lift});
        out.error = "the finger did not move the hero list";
        return out;
    }
    for (int i = 0; i < kTimedSwings * kFramesPerSwing; ++i) {
        const auto begun = Clock::now();
        frame();
        out.frameNanos.push_back(std::chrono::duration<double, std::nano>(Clock::now() - begun).count());
        // Halfway up the first timed swing: the same place in both lists.
        if (i == kFramesPerSwing / 4) out.quads = director.renderer()->quadsThisFrame();
    }
    touches.touchEnded(kFinger, {start.x, start.y + lift});
    game.settle(kSettleFrames, kMaxSettleFrames);
    return out;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

/// Fills the stores from the reply, opens the list and drags it: its median frame goes to
/// `figures` when it is the best so far. With `firstRows`, the heroes of the list's first rows
/// are put there. Empty, or what went wrong.
std::string dragOnce(OffscreenGame& game, const std::string& reply, Json::Value& figures, std::set<int>* firstRows) {
    if (reply.empty() || !applyLoginReply(reply)) return "the login reply had no heroes to copy";
    CCBPageCardsHeroList* page = openHeroList(game);
    if (!page) return "the hero list did not build its rows";
    const engine::RefPtr<CCBPageCardsHeroList> keep(page);
    if (firstRows) {
        for (const auto& renderer : page->getRenderers()) {
            const auto* row = dynamic_cast<const HeroListItemRenderer*>(renderer.get());
            if (row && row->getItemType() == HeroListItemRenderer::kHeroRow && row->getHeroId() != 0)
                firstRows->insert(row->getHeroId());
            if (static_cast<int>(firstRows->size()) >= HeroListScroll::kFewHeroes) break;
        }
    }
    const Dragged dragged = drag(game, page);
    if (!dragged.error.empty()) return dragged.error;
    const double frame = median(dragged.frameNanos);
    if (figures.isMember("frameNanos") && figures["frameNanos"].asDouble() <= frame) return {};
    figures["frameNanos"] = frame;
    figures["rows"] = static_cast<int>(page->getRenderers().size());
    figures["quads"] = static_cast<double>(dragged.quads);
    return {};
}

}  // namespace

void HeroListScroll::measure(OffscreenGame& game, const std::string& loginBody, Json::Value& out) {
    // The account of few heroes holds the first rows of the one of many, so that both lists show
    // the same rows where they are dragged.
    const std::string many = loginReplyWithHeroes(loginBody, kManyHeroes);
    std::set<int> firstRows;
    Json::Value& figures = out["scroll"];
    std::string why = dragOnce(game, many, figures[std::to_string(kManyHeroes)], &firstRows);
    const std::string few = why.empty() ? loginReplyKeeping(many, firstRows) : std::string();
    for (int i = 0; i < kDrags && why.empty(); ++i) {
        why = dragOnce(game, few, figures[std::to_string(kFewHeroes)], nullptr);
        if (why.empty() && i + 1 < kDrags) why = dragOnce(game, many, figures[std::to_string(kManyHeroes)], nullptr);
    }
    if (!why.empty()) out["scrollError"] = why;
}

}  // namespace bench
