/*
 * Judges whether a touch at a node's centre could land on that node, and who would take it.
 * whyNotTappable checks the node's state first and its geometry last, and gives the first reason
 * that holds; its point comes from centreOf and is tested against the design area and the scroll
 * views above the node. It does not look for nodes lying on top: claimantsAt puts that question to
 * the shared touch dispatcher, and reaches looks up the result of handlerOf in the answer.
 */
#include "TapProbe.h"

#include <algorithm>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/ScrollView.h"
#include "frame/CCNode_Enabled.h"
#include "frame/CCNode_Selected.h"
#include "frame/CCNode_Touch.h"

std::string TapProbe::whyNotTappable(engine::Node* node) {
    if (!node) return "not found";
    if (!node->isShownOnScreen()) return "hidden";
    if (auto* enabled = dynamic_cast<CCNode_Enabled*>(node); enabled && !enabled->getEnabled()) return "disabled";
    if (auto* box = dynamic_cast<engine::EditBox*>(node); box && !box->isEnabled()) return "disabled";
    if (!handlerOf(node)) return "not a touch handler";
    const engine::Vec2 centre = centreOf(node);
    const engine::Size design = engine::Director::get().getDesignSize();
    // The centre alone decides, so a node that is partly off the screen still passes while its
    // middle is inside.
    if (!engine::Rect(0, 0, design.width, design.height).contains(centre))
        return fmt::format("off the screen at ({:.0f}, {:.0f})", centre.x, centre.y);
    if (!insideScrollWindows(node, centre)) return "outside its scroll window";
    return {};
}

engine::Vec2 TapProbe::centreOf(engine::Node* node) {
    // The hit rectangle belongs to the hit node, which may be another node than this one, so the
    // hit node must do the conversion to world space.
    if (auto* touch = dynamic_cast<CCNode_Touch*>(node); touch && touch->getHitNode()) {
        const engine::Rect r = touch->getHitRect();
        return touch->getHitNode()->convertToWorldSpace({r.midX(), r.midY()});
    }
    const engine::Size s = node->getContentSize();
    return node->convertToWorldSpace({s.width * 0.5f, s.height * 0.5f});
}

TapProbe::Claimants TapProbe::claimantsAt(engine::Vec2 point) {
    auto& touches = engine::TouchDispatcher::get();
    // The touch really begins, so the handlers' own begin code runs. The claimants have to be read
    // before cancelAll ends the touch.
    touches.touchBegan(kTouchId, point);
    Claimants who = touches.claimants(kTouchId);
    touches.cancelAll();
    return who;
}

bool TapProbe::reaches(const Claimants& claimants, const engine::TargetedTouchDelegate* handler) {
    return handler && std::find(claimants.begin(), claimants.end(), handler) != claimants.end();
}

std::string TapProbe::describe(const Claimants& claimants) {
    return describe(claimants.empty() ? nullptr : claimants.back());
}

const engine::TargetedTouchDelegate* TapProbe::handlerOf(engine::Node* node) {
    return dynamic_cast<const engine::TargetedTouchDelegate*>(node);
}

std::string TapProbe::describe(const engine::TargetedTouchDelegate* handler) {
    if (!handler) return "nothing";
    const auto* node = dynamic_cast<const engine::Node*>(handler);
    if (node && !node->getName().empty()) return fmt::format("\"{}\"", node->getName());
    return fmt::format("a {} (tag {})", typeid(*handler).name(), node ? node->getTag() : engine::kInvalidTag);
}

std::vector<engine::Node*> TapProbe::tappableButtons(engine::Node* screen) {
    std::vector<engine::Node*> found;
    if (!screen) return found;
    // An explicit stack takes the place of recursion. Children are pushed before the node itself
    // is judged, so buttons below a rejected node are still visited and judged on their own.
    std::vector<engine::Node*> todo{screen};
    while (!todo.empty()) {
        engine::Node* node = todo.back();
        todo.pop_back();
        for (engine::Node* child : node->getChildren()) todo.push_back(child);
        const bool button = dynamic_cast<CCNode_Touch*>(node) && dynamic_cast<CCNode_Enabled*>(node);
        if (!button) continue;
        if (auto* selected = dynamic_cast<CCNode_Selected*>(node); selected && selected->getSelected()) continue;
        if (whyNotTappable(node).empty()) found.push_back(node);
    }
    return found;
}

bool TapProbe::insideScrollWindows(engine::Node* node, engine::Vec2 world) {
    // The walk starts at the parent, so a scroll view is not measured against its own window. With
    // nested lists, each one that clips must contain the point.
    for (engine::Node* up = node->getParent(); up; up = up->getParent()) {
        auto* scroll = dynamic_cast<engine::ScrollView*>(up);
        if (scroll && scroll->isClippingToBounds() && !scroll->getViewRectInWorld().contains(world)) return false;
    }
    return true;
}
