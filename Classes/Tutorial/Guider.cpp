#include "Tutorial/Guider.h"

#include "Tutorial/CCBLayerGuilder.h"
#include "frame/View.h"

Guider* Guider::getInstance() {
    // Lives until the process ends, like the other singletons.
    static Guider* instance = new Guider();
    return instance;
}

void Guider::showGuider(const std::string& text, CCBUnitButton* button, Selector step) {
    engine::RefPtr<CCBUnitButton> keep = button;
    m_text = text;
    if (m_overlay) resetGuider();
    if (step.target()) setSelector(std::move(step));
    if (button)
        takeButton(button, Selector(this, &Guider::btnSelector));
    else
        releaseButton();
    CCBLayerGuilder* overlay = View::showGuilder();
    if (!overlay) return;  // the loader has said what was missing
    m_overlay = overlay;
    overlay->show(text, button);
    if (!button) overlay->setSelector(this, &Guider::guilderSelector);
}

void Guider::btnSelector(engine::Node* sender) {
    engine::RefPtr<Guider> keep(this);
    passTapToButton(sender);
    invokeSelector(sender);
}

void Guider::guilderSelector(engine::Node* sender) { invokeSelector(sender); }

void Guider::resetGuider() {
    if (CCBLayerGuilder* overlay = m_overlay.get()) {
        overlay->resetSelector();
        overlay->hide();
    }
    m_overlay = nullptr;
    m_rowIndex = kNoRow;
}

void Guider::reset() {
    clearFlags();
    releaseButton();
    resetSelector();
    resetGuider();
}
