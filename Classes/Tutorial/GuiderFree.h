#pragma once
/// The free guide: a hint that points at a button with a hand, and perhaps a text, without
/// covering the page, which stays usable. The navigator puts it away on every page change.

#include <string>

#include "Tutorial/GuidePointer.h"

class CCBLayerGuiderFree;

class GuiderFree : public GuidePointer {
public:
    static GuiderFree* getInstance();

    void showGuiderFree(const std::string& text, CCBUnitButton* button, Selector step);
    void showGuiderFree(CCBUnitButton* button, Selector step) { showGuiderFree("", button, std::move(step)); }
    void showGuiderFree(const std::string& text, Selector step) { showGuiderFree(text, nullptr, std::move(step)); }
    /// Hides the hint.
    void resetGuider();
    /// Abandons the hint and clears the flags.
    void reset();

    void btnSelector(engine::Node* sender);
    void guilderSelector(engine::Node* sender);

    [[nodiscard]] CCBLayerGuiderFree* getOverlay() const { return m_overlay.get(); }

private:
    GuiderFree() = default;
    engine::WeakPtr<CCBLayerGuiderFree> m_overlay;
};
