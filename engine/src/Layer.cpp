#include "engine/Node.h"

namespace engine {

// The layer's touch and back-key registration; the rest of the layer lives with Node.

void Layer::onEnter() {
    // Registered before the children enter, so the layer is asked before children of equal priority.
    if (m_touchEnabled && !m_touchRegistered) {
        m_touchRegistered = true;
        registerWithTouchDispatcher();
    }
    if (m_keypadEnabled) KeypadDispatcher::get().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (m_touchRegistered) {
        m_touchRegistered = false;
        unregisterWithTouchDispatcher();
    }
    KeypadDispatcher::get().removeDelegate(this);
    Node::onExit();
}

void Layer::registerWithTouchDispatcher() {
    if (m_touchMode == TouchMode::OneByOne)
        TouchDispatcher::get().addTargetedDelegate(this, m_touchPriority, m_swallowsTouches);
    else
        TouchDispatcher::get().addStandardDelegate(this, m_touchPriority);
}

void Layer::unregisterWithTouchDispatcher() { TouchDispatcher::get().removeDelegate(this); }

void Layer::refreshTouchRegistration() {
    const bool wanted = m_touchEnabled && isRunning();
    if (m_touchRegistered) {
        m_touchRegistered = false;
        unregisterWithTouchDispatcher();
    }
    if (wanted) {
        m_touchRegistered = true;
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchEnabled(bool on) {
    if (on == m_touchEnabled) return;
    m_touchEnabled = on;
    refreshTouchRegistration();
}

void Layer::setTouchMode(TouchMode mode) {
    if (mode == m_touchMode) return;
    m_touchMode = mode;
    if (m_touchRegistered) refreshTouchRegistration();
}

void Layer::setTouchPriority(int priority) {
    if (priority == m_touchPriority) return;
    m_touchPriority = priority;
    // The dispatcher keeps the layer's place among equals and any touch it holds.
    if (m_touchRegistered) TouchDispatcher::get().setPriority(priority, this);
}

void Layer::setSwallowsTouches(bool on) {
    if (on == m_swallowsTouches) return;
    m_swallowsTouches = on;
    // Registering again updates the entry in place.
    if (m_touchRegistered) registerWithTouchDispatcher();
}

void Layer::setKeypadEnabled(bool on) {
    if (on == m_keypadEnabled) return;
    m_keypadEnabled = on;
    if (!on)
        KeypadDispatcher::get().removeDelegate(this);
    else if (isRunning())
        KeypadDispatcher::get().addDelegate(this);
}

}  // namespace engine
