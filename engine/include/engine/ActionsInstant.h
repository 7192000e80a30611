#pragma once
/// Actions that happen at once: show, hide, toggle, call a function, leave the parent. Inside
/// a sequence each runs exactly once, when its turn comes.

#include "engine/Action.h"
#include "engine/Callback.h"

namespace engine {

/// Makes the node visible; reverses to Hide.
class Show : public ActionInstant {
public:
    static Show* create() { return makeWith<Show>(); }
    [[nodiscard]] Show* clone() const override { return create(); }
    [[nodiscard]] ActionInstant* reverse() const override;

protected:
    void fire() override;
};

/// Makes the node invisible; reverses to Show.
class Hide : public ActionInstant {
public:
    static Hide* create() { return makeWith<Hide>(); }
    [[nodiscard]] Hide* clone() const override { return create(); }
    [[nodiscard]] ActionInstant* reverse() const override { return Show::create(); }

protected:
    void fire() override;
};

/// Flips the node's visibility.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create() { return makeWith<ToggleVisibility>(); }
    [[nodiscard]] ToggleVisibility* clone() const override { return create(); }

protected:
    void fire() override;
};

/// Calls a call-back (weak by default: a dead target is skipped).
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Callback<> fn) { return makeWith<CallFunc>(std::move(fn)); }
    explicit CallFunc(Callback<> fn) : m_fn(std::move(fn)) {}
    [[nodiscard]] CallFunc* clone() const override { return create(m_fn); }

protected:
    void fire() override { m_fn(); }

private:
    Callback<> m_fn;
};

/// Calls a call-back with the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(Callback<Node*> fn) { return makeWith<CallFuncN>(std::move(fn)); }
    explicit CallFuncN(Callback<Node*> fn) : m_fn(std::move(fn)) {}
    [[nodiscard]] CallFuncN* clone() const override { return create(m_fn); }

protected:
    void fire() override { m_fn(m_target); }

private:
    Callback<Node*> m_fn;
};

/// Removes the node from its parent, by default with clean-up (its actions and timers stop).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true) { return makeWith<RemoveSelf>(cleanup); }
    explicit RemoveSelf(bool cleanup) : m_cleanup(cleanup) {}
    [[nodiscard]] RemoveSelf* clone() const override { return create(m_cleanup); }

protected:
    void fire() override;

private:
    bool m_cleanup;
};

}  // namespace engine
