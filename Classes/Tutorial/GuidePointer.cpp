/*
 * Swaps the guided button's handler and touch priority for the guide's own; takeButton saves what
 * releaseButton later restores.
 */
#include "Tutorial/GuidePointer.h"

void GuidePointer::takeButton(CCBUnitButton* button, Selector onTap) {
    releaseButton();
    if (!button) return;
    m_button = button;
    m_buttonSelector = button->getSelector();
    m_buttonPriority = button->getTouchPriority();
    button->setSelector(std::move(onTap));
    button->setTouchPriority(kGuidedButtonPriority);
}

void GuidePointer::releaseButton() {
    engine::RefPtr<CCBUnitButton> button = std::move(m_button);
    Selector own = std::move(m_buttonSelector);
    m_button = nullptr;
    m_buttonSelector = Selector();
    if (!button) return;
    button->setTouchPriority(m_buttonPriority);
    button->setSelector(std::move(own));
}

void GuidePointer::passTapToButton(engine::Node* sender) {
    // Both are copied first because releaseButton empties the members; the local reference keeps
    // the button alive while its own handler runs.
    engine::RefPtr<CCBUnitButton> button = m_button;
    const Selector own = m_buttonSelector;
    releaseButton();
    invokeSelector(own, sender);
}

void GuidePointer::clearFlags() {
    m_active = false;
    m_animationComplete = false;
}
