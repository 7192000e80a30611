/*
 * Judges the screen shown now by walking the live scene graph from View::scene(). collect gathers
 * the visible nodes that isControl accepts, reachable narrows them to those whose own handler gets
 * a tap at their centre, and trapped turns an empty result into text that says where such taps go
 * instead. atTown asks a narrower question from the page, popup, reward show and guide state,
 * without probing a tap. Nothing is stored between calls, so an answer holds only until the game
 * takes its next frame.
 */
#include "WayOut.h"

#include <typeinfo>

#include <fmt/format.h>

#include "OffscreenGame.h"
#include "Popup/CCBPagePopupTip.h"
#include "TapProbe.h"
#include "Tutorial/CCBLayerGuilder.h"
#include "Tutorial/Guider.h"
#include "Tutorial/GuiderFree.h"
#include "engine/Action.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "frame/CCNode_Enabled.h"
#include "frame/CCNode_Selected.h"
#include "frame/CCNode_Touch.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"

namespace restless {

namespace {
constexpr int kHomePage = 100;
constexpr const char* kUpgradeBundle = "login";
constexpr const char* kUpgradeTitle = "upgrade_title";

// An invisible node ends the walk for its whole subtree, so a visible button inside a hidden panel
// is never offered to pick. Parents come before their children in out.
void collect(engine::Node* node, std::vector<engine::Node*>& out, bool (*pick)(engine::Node*)) {
    if (!node || !node->isVisible()) return;
    if (pick(node)) out.push_back(node);
    for (engine::Node* child : node->getChildren()) collect(child, out, pick);
}

/// A cover or a guide text that a tap anywhere answers.
bool dismissesOnTap(engine::Node* node) {
    // A cover or guide without a valid selector has nothing to call when tapped, so it does not
    // count. A guide that has a button is left out as well, since it is that button which has to
    // be tapped.
    if (auto* cover = dynamic_cast<SceneCover*>(node)) return cover->getActive() && cover->getSelector().valid();
    if (auto* guide = dynamic_cast<CCBLayerGuilder*>(node)) return !guide->getButton() && guide->getSelector().valid();
    return false;
}
}  // namespace

bool WayOut::isControl(engine::Node* node) {
    // The order matters: edit boxes and tap-anywhere nodes are decided before the CCNode_Enabled
    // and CCNode_Touch tests, so they need neither interface to count as controls.
    if (!TapProbe::handlerOf(node) || !node->isShownOnScreen()) return false;
    if (auto* box = dynamic_cast<engine::EditBox*>(node)) return box->isEnabled();
    if (dismissesOnTap(node)) return true;
    auto* enabled = dynamic_cast<CCNode_Enabled*>(node);
    if (!dynamic_cast<CCNode_Touch*>(node) || !enabled || !enabled->getEnabled()) return false;
    // A chosen tab or row answers no tap of its own, but the button the guide points at answers
    // the guide's, chosen or not (the hero strip's first hero when the guide asks for it).
    auto* selected = dynamic_cast<CCNode_Selected*>(node);
    return !selected || !selected->getSelected() || isGuided(node);
}

bool WayOut::isGuided(engine::Node* node) {
    // Both guide singletons are read through their common base. The null test keeps a guide that
    // points at nothing from matching a null node.
    for (const GuidePointer* pointer :
         {static_cast<GuidePointer*>(Guider::getInstance()), static_cast<GuidePointer*>(GuiderFree::getInstance())})
        if (pointer->getGuidedButton() && pointer->getGuidedButton() == node) return true;
    return false;
}

std::vector<engine::Node*> WayOut::controls() {
    std::vector<engine::Node*> found;
    collect(View::scene(), found, &WayOut::isControl);
    return found;
}

std::vector<engine::Node*> WayOut::reachable() {
    std::vector<engine::Node*> found;
    // With the dispatcher off no tap is delivered, so the list is empty however many controls are
    // shown.
    if (!engine::TouchDispatcher::get().isEnabled()) return found;
    for (engine::Node* node : controls()) {
        // A tap-anywhere node may fail the tappable test and still go on, but it too must be among
        // the claimants at its centre below.
        if (!TapProbe::whyNotTappable(node).empty() && !dismissesOnTap(node)) continue;
        if (TapProbe::reaches(TapProbe::claimantsAt(TapProbe::centreOf(node)), TapProbe::handlerOf(node)))
            found.push_back(node);
    }
    return found;
}

std::string WayOut::trapped() {
    // Asked before the dispatcher test, so the upgrade offer is let off even while touches are
    // switched off.
    if (upgradeBoxShown()) return {};
    if (!engine::TouchDispatcher::get().isEnabled())
        return "touches are switched off on " + OffscreenGame::describeScreen();
    // Taken without the reach test so that the message can name controls that are shown but
    // blocked. With 9 shown and none reachable it says 9 and describes the first 6.
    const std::vector<engine::Node*> all = controls();
    if (!reachable().empty()) return {};
    std::string why =
        fmt::format("no control can be reached on {} ({} shown", OffscreenGame::describeScreen(), all.size());
    constexpr std::size_t kNamed = 6;
    for (std::size_t i = 0; i < all.size() && i < kNamed; ++i) {
        const engine::Vec2 centre = TapProbe::centreOf(all[i]);
        why += fmt::format("; {} goes to {}", describe(all[i]), TapProbe::describe(TapProbe::claimantsAt(centre)));
    }
    return why + ")\n" + sceneOutline();
}

std::string WayOut::sceneOutline() {
    std::string out = "the scene's layers:";
    engine::Node* scene = View::scene();
    if (!scene) return out + " none";
    // Goes two levels deep only, layers and their direct children, which keeps the text short
    // enough to read in a failure.
    for (engine::Node* layer : scene->getChildren()) {
        if (!layer->isVisible()) continue;
        out += "\n  " + describe(layer) + " z " + std::to_string(layer->getLocalZOrder()) + ":";
        for (engine::Node* child : layer->getChildren()) {
            if (!child->isVisible()) continue;
            out += " " + describe(child);
            if (auto* cover = dynamic_cast<SceneCover*>(child))
                out += fmt::format(" [a cover, {}, priority {}]", cover->getActive() ? "active" : "inactive",
                                   engine::TouchDispatcher::get().priorityOf(cover));
            out += fmt::format(" [{} actions]", engine::ActionManager::get().countFor(child));
            // A show without a button is described as "nothing", and its tap target is left blank
            // because there is no centre to probe.
            if (auto* movie = dynamic_cast<ReceiveMovie*>(child))
                out += fmt::format(" [a reward show, {}, {} children, button {}: {}, a tap there goes to {}]",
                                   movie->isComplete() ? "over" : "running", movie->getChildren().size(),
                                   describe(movie->getBtn()), TapProbe::whyNotTappable(movie->getBtn()),
                                   movie->getBtn()
                                       ? TapProbe::describe(TapProbe::claimantsAt(TapProbe::centreOf(movie->getBtn())))
                                       : "");
        }
    }
    return out;
}

bool WayOut::upgradeBoxShown() {
    auto* box = dynamic_cast<CCBPagePopupTip*>(PopupManager::getInstance()->getCurrentPopup());
    // The tag alone does not settle it, because other messages use the same box; the title has to
    // match as well.
    if (!box || box->getPageTag() != kMessageBox || !box->getTitleLabel()) return false;
    const std::string title = Lang::getString(kUpgradeBundle, kUpgradeTitle);
    // An empty title never matches, otherwise a box with a blank title label would pass for the
    // offer.
    return !title.empty() && box->getTitleLabel()->getString() == title;
}

bool WayOut::atTown() {
    if (View::currentPageTag() != kHomePage || !View::currentPage()) return false;
    PopupManager* popups = PopupManager::getInstance();
    if (popups->getHasPopup() || popups->isCoverShown()) return false;
    // The current instance may outlive its time on screen, so it blocks the town only while it has
    // a parent.
    if (ReceiveMovie* movie = ReceiveMovie::currentInstance(); movie && movie->getParent()) return false;
    CCBLayerGuilder* guide = Guider::getInstance()->getOverlay();
    return !guide || !guide->isShownOnScreen();
}

std::string WayOut::describe(engine::Node* node) {
    if (!node) return "nothing";
    const engine::Vec2 centre = TapProbe::centreOf(node);
    // typeid on the dereferenced node gives the class of the actual object, in the spelling of the
    // compiler in use, which may be mangled.
    const std::string name = node->getName().empty() ? typeid(*node).name() : "\"" + node->getName() + "\"";
    return fmt::format("{} (tag {}) at ({:.0f}, {:.0f})", name, node->getTag(), centre.x, centre.y);
}

}  // namespace restless
