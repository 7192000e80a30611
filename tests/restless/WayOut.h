#pragma once
/// Whether a player could leave the screen shown now. A screen has a way out when touches are
/// taken at all and some control on it (a button, an edit box, a cover or guide text that a tap
/// anywhere dismisses) is shown, enabled and really reached by a tap at its centre, not hidden
/// under a cover or the waiting spinner. The box that offers a forced upgrade is meant to keep
/// the player, and is the one screen let off.

#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace restless {

class WayOut {
public:
    /// The popup tag of the message box that also carries the upgrade offer.
    static constexpr int kMessageBox = 711;

    /// Every control in the scene that a tap could work: shown, enabled, touch-handling.
    [[nodiscard]] static std::vector<engine::Node*> controls();
    /// The controls of `controls()` that a tap at their centre reaches now.
    [[nodiscard]] static std::vector<engine::Node*> reachable();
    /// Empty when the screen has a way out, else what traps the player.
    [[nodiscard]] static std::string trapped();
    /// The forced upgrade offer is on top.
    [[nodiscard]] static bool upgradeBoxShown();
    /// The town with nothing over it: no popup, reward show, cover or guide text.
    [[nodiscard]] static bool atTown();
    /// A node as a failure names it: its member name or class, tag and centre.
    [[nodiscard]] static std::string describe(engine::Node* node);

    /// The scene's visible layers and their visible children, for a failure to show.
    [[nodiscard]] static std::string sceneOutline();

private:
    [[nodiscard]] static bool isControl(engine::Node* node);
    /// The button a guide pointer points at now.
    [[nodiscard]] static bool isGuided(engine::Node* node);
};

}  // namespace restless
