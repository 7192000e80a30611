/*
 * Stores a handler and its sender, and calls the handler with that sender or, failing one, with
 * the object's own node.
 */
#include "frame/CCNode_Selector.h"

engine::Node* CCNode_Selector::getSelectorSender() const {
    if (auto* sender = m_selectorSender.get()) return sender;
    return dynamic_cast<engine::Node*>(const_cast<CCNode_Selector*>(this));
}

void CCNode_Selector::resetSelector() {
    m_selector = Selector();
    m_selectorSender = nullptr;
}

void CCNode_Selector::invokeSelector() {
    // The fallback is stored, unlike in getSelectorSender; it is null when this object is not a
    // node.
    if (!m_selectorSender.get()) m_selectorSender = dynamic_cast<engine::Node*>(this);
    invokeSelector(m_selector, m_selectorSender.get());
}

void CCNode_Selector::invokeSelector(const Selector& selector, engine::Node* node) {
    // Copied first: the handler may replace the stored selector while it runs.
    Selector call = selector;  // NOLINT(performance-unnecessary-copy-initialization)
    call(node);
}
