#pragma once
/// The program's callback holder: a target's handler taking the sender node. A unit stores the
/// owner's handler and calls invokeSelector when its event happens (a tap, a change of selection).

#include "engine/Callback.h"
#include "engine/Node.h"

class CCNode_Selector {
public:
    using Selector = engine::Callback<engine::Node*>;

    virtual ~CCNode_Selector() = default;

    [[nodiscard]] virtual engine::Ref* getTarget() const { return m_selector.target(); }
    [[nodiscard]] virtual const Selector& getSelector() const { return m_selector; }
    virtual void setSelector(Selector selector) { m_selector = std::move(selector); }
    template <class T, class R>
    void setSelector(T* target, R (T::*handler)(engine::Node*)) {
        setSelector(Selector(target, handler));
    }
    /// The node handed to the handler by invokeSelector(); this mixin's own node when unset.
    [[nodiscard]] virtual engine::Node* getSelectorSender() const;
    virtual void setSelectorSender(engine::Node* sender) { m_selectorSender = sender; }
    virtual void resetSelector();

    /// The stored handler with the sender.
    virtual void invokeSelector();
    /// The stored handler with `node`.
    virtual void invokeSelector(engine::Node* node) { invokeSelector(m_selector, node); }
    /// Any handler; nothing happens when it has no live target.
    static void invokeSelector(const Selector& selector, engine::Node* node);

private:
    Selector m_selector;
    engine::WeakPtr<engine::Node> m_selectorSender;
};
