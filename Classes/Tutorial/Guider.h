#pragma once
/// The guide that points the player at a button: a cover over the screen with a hole around the
/// button, a hand and the guide's character with a text. Only the guided button can be tapped;
/// its tap does what it always does, then tells the step. A pointer with no button is text
/// only, and a tap anywhere goes on. Lists build all their rows at once while a guide runs, so
/// that it can point at any of them.

#include <string>

#include "Tutorial/GuidePointer.h"

class CCBLayerGuilder;

class Guider : public GuidePointer {
public:
    static Guider* getInstance();

    /// Points at `button` (text alone when null) with `text`; `step` runs once the player has tapped.
    void showGuider(const std::string& text, CCBUnitButton* button, Selector step);
    void showGuider(const std::string& text, Selector step) { showGuider(text, nullptr, std::move(step)); }
    template <class T, class R>
    void showGuider(const std::string& text, CCBUnitButton* button, T* target, R (T::*handler)(engine::Node*)) {
        showGuider(text, button, Selector(target, handler));
    }
    /// Hides the pointer.
    void resetGuider();
    /// Abandons everything: the flags, the guided button, the pointer (logout).
    void reset();

    void btnSelector(engine::Node* sender);
    void guilderSelector(engine::Node* sender);

    /// The overlay while a pointer is shown, else null.
    [[nodiscard]] CCBLayerGuilder* getOverlay() const { return m_overlay.get(); }

private:
    Guider() = default;
    engine::WeakPtr<CCBLayerGuilder> m_overlay;
};
