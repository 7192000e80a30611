/*
 * Shows a hint that ends with its tap: showGuiderFree puts the overlay up, and the tap, on the
 * button or on a hint without one, comes back through a selector that hides the hint and then
 * calls the step. Nothing here waits for a page or list, so the caller passes a button that
 * already exists.
 */
#include "Tutorial/GuiderFree.h"

#include "Tutorial/CCBLayerGuiderFree.h"
#include "frame/View.h"

GuiderFree* GuiderFree::getInstance() {
    static GuiderFree* instance = new GuiderFree();  // lives until the process ends
    return instance;
}

void GuiderFree::showGuiderFree(const std::string& text, CCBUnitButton* button, Selector step) {
    engine::RefPtr<CCBUnitButton> keep = button;
    m_text = text;
    if (step.target()) setSelector(std::move(step));
    if (m_overlay) resetGuider();
    if (button)
        takeButton(button, Selector(this, &GuiderFree::btnSelector));
    else
        releaseButton();
    CCBLayerGuiderFree* overlay = View::showGuilderFree();
    if (!overlay) return;
    m_overlay = overlay;
    overlay->show(text, button);
    if (!button) overlay->setSelector(this, &GuiderFree::guilderSelector);
}

void GuiderFree::btnSelector(engine::Node* sender) {
    engine::RefPtr<GuiderFree> keep(this);
    passTapToButton(sender);
    // Hidden before the step is told, since the step may show a new hint, which a later reset
    // would take down.
    resetGuider();
    invokeSelector(sender);
}

void GuiderFree::guilderSelector(engine::Node* sender) {
    engine::RefPtr<GuiderFree> keep(this);
    resetGuider();
    invokeSelector(sender);
}

void GuiderFree::resetGuider() {
    if (CCBLayerGuiderFree* overlay = m_overlay.get()) {
        overlay->resetSelector();
        overlay->hide();
    }
    m_overlay = nullptr;
    m_rowIndex = kNoRow;
}

void GuiderFree::reset() {
    clearFlags();
    releaseButton();
    resetGuider();
}
