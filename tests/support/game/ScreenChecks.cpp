#include "ScreenChecks.h"

#include <algorithm>

#include "Battle/CCBPageBattleField.h"
#include "frame/QxTopLayer.h"
#include "frame/SceneCover.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

bool shown(engine::Node* node) {
    for (engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return node->isRunning();
}

std::string where(engine::Node* node) {
    std::string path;
    for (engine::Node* n = node; n; n = n->getParent()) {
        const std::string name = n->getName().empty() ? std::to_string(n->getTag()) : n->getName();
        if (!path.empty()) path.insert(0, "/");
        path.insert(0, name);
    }
    return path;
}

/// The battle's skip cover is a clear tap-catcher over the replay, there for as long as the replay plays
/// (a long while when a reply lists many rounds): it is that presentation's until the result shows.
bool skipsAPlayingReplay(const engine::Node* cover) {
    for (engine::Node* n = cover->getParent(); n; n = n->getParent())
        if (const auto* field = dynamic_cast<const CCBPageBattleField*>(n))
            return field->skipCover() == cover && !field->resultShown();
    return false;
}

void findCovers(engine::Node* node, std::vector<std::string>& out) {
    const auto& children = node->getChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* cover = dynamic_cast<SceneCover*>(children[i]);
        if (cover && cover->getActive() && shown(cover)) {
            const auto content = [](engine::Node* n) { return !dynamic_cast<SceneCover*>(n) && n->isVisible(); };
            // What it dims for stands above it, or is its own content (a view that is a cover itself, as
            // a battle's loss view is, waiting for the player's tap).
            const bool dimsSomething =
                std::any_of(children.begin() + static_cast<long>(i) + 1, children.end(), content) ||
                std::any_of(cover->getChildren().begin(), cover->getChildren().end(), content);
            if (!dimsSomething && !skipsAPlayingReplay(cover))
                out.push_back("a cover with nothing above it at " + where(cover));
        }
        findCovers(children[i], out);
    }
}

}  // namespace

bool ScreenChecks::spinnerLeft() { return QxTopLayer::getInstance()->getIsWating() && !Server::isBusy(); }

bool ScreenChecks::lockLeft() { return View::isLocked(); }

std::vector<std::string> ScreenChecks::orphanCovers() {
    std::vector<std::string> out;
    if (engine::Scene* scene = View::scene()) findCovers(scene, out);
    return out;
}
