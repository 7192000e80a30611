#pragma once
/// What a player's finger would meet: whether a node can be tapped at all (shown, enabled, on
/// the screen, inside the window of every list it scrolls in), where its centre is, and which
/// touch handler a touch there reaches first.

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Touch.h"

class TapProbe {
public:
    /// The touch id the probe and the Player use; the host's mouse and fingers use others.
    static constexpr int kTouchId = 900;

    /// Why the node cannot be tapped now ("hidden", "disabled"...), empty when it can.
    [[nodiscard]] static std::string whyNotTappable(engine::Node* node);
    /// The world centre of what the node hit-tests: its hit rectangle when it has one, else its content.
    [[nodiscard]] static engine::Vec2 centreOf(engine::Node* node);
    using Claimants = std::vector<const engine::TargetedTouchDelegate*>;
    /// The handlers that claim a touch beginning at `point`, in priority order (one that
    /// swallows it comes last); the touch is then cancelled, so nothing is pressed or tapped.
    [[nodiscard]] static Claimants claimantsAt(engine::Vec2 point);
    /// Whether `handler` is among them.
    [[nodiscard]] static bool reaches(const Claimants& claimants, const engine::TargetedTouchDelegate* handler);
    /// Who kept the touch: the last claimant, or nothing.
    [[nodiscard]] static std::string describe(const Claimants& claimants);
    /// The node's own touch handler, or null when it handles no touches.
    [[nodiscard]] static const engine::TargetedTouchDelegate* handlerOf(engine::Node* node);
    /// A readable name of a handler: its node's name or class.
    [[nodiscard]] static std::string describe(const engine::TargetedTouchDelegate* handler);
    /// Buttons under `screen` that a player should be able to tap: shown, enabled, not selected,
    /// inside their scroll windows.
    [[nodiscard]] static std::vector<engine::Node*> tappableButtons(engine::Node* screen);

private:
    [[nodiscard]] static bool insideScrollWindows(engine::Node* node, engine::Vec2 world);
};
