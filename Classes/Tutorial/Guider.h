#pragma once
/// The guide that points the player at a button: whether one is running now. Lists build all
/// their rows at once while it runs, so that it can point at any of them.

#include "engine/Ref.h"

class Guider : public engine::Ref {
public:
    static Guider* getInstance();
    [[nodiscard]] bool getActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    /// Whether the opening story has been seen (or skipped) to its end.
    [[nodiscard]] bool getAnimationComplete() const { return m_animationComplete; }
    void setAnimationComplete(bool complete) { m_animationComplete = complete; }

private:
    Guider() = default;
    bool m_active = false;
    bool m_animationComplete = false;
};
