#pragma once
/// The one callback type: a target object and a member function of it (or a function that
/// runs on the target's behalf). A weak callback skips a dead target; a strong one keeps the
/// target alive until the callback itself is dropped.

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/Ref.h"

namespace engine {

template <class... Args>
class Callback {
public:
    Callback() = default;

    /// Weak: the target may die first, and the call is then skipped.
    template <class T, class R>
    Callback(T* target, R (T::*fn)(Args...)) {
        bindMember(target, fn);
    }

    /// Weak, with a function in place of a member; the function runs only while the target lives.
    template <class T, class F, class = std::enable_if_t<std::is_invocable_v<F, Args...> && std::is_base_of_v<Ref, T>>>
    Callback(T* target, F fn)
        : m_weak(target),
          m_hasTarget(true),
          m_rawTarget(static_cast<const void*>(static_cast<Ref*>(target))),
          m_identity(nextIdentity()),
          m_fn(std::move(fn)) {}

    /// A callback with no target, for the engine's own plumbing and tests.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F, Args...>>>
    static Callback function(F fn) {
        Callback cb;
        cb.m_fn = std::move(fn);
        cb.m_identity = nextIdentity();
        return cb;
    }

    /// Keeps the target alive until this callback is dropped (server calls, reward movies).
    Callback& hold() {
        if (auto* t = m_weak.get()) m_strong = t;
        return *this;
    }
    void releaseHold() { m_strong.reset(); }

    /// True when calling would run something.
    [[nodiscard]] bool valid() const { return m_fn && (!m_hasTarget || m_weak.get() != nullptr); }
    explicit operator bool() const { return valid(); }

    /// Runs the callback unless its target has died; returns whether it ran.
    bool operator()(Args... args) const {
        if (!valid()) return false;
        auto fn = m_fn;  // the call may replace this callback
        fn(args...);
        return true;
    }

    [[nodiscard]] Ref* target() const { return m_weak.get(); }

    /// Same target and same member function: scheduling a selector twice keeps one timer.
    /// Copies of one callback made from a function are the same as each other, too.
    [[nodiscard]] bool sameAs(const Callback& o) const {
        if (m_rawTarget != o.m_rawTarget) return false;
        if (m_hasMember && o.m_hasMember) return m_member == o.m_member;
        return m_identity != 0 && m_identity == o.m_identity;
    }
    [[nodiscard]] const void* rawTarget() const { return m_rawTarget; }

private:
    template <class T, class R>
    void bindMember(T* target, R (T::*fn)(Args...)) {
        static_assert(std::is_base_of_v<Ref, T>, "callback targets are engine objects");
        static_assert(sizeof(fn) <= sizeof(m_member), "member pointer larger than expected");
        m_weak = target;
        m_hasTarget = true;
        m_rawTarget = static_cast<const void*>(static_cast<Ref*>(target));
        m_hasMember = true;
        std::memcpy(m_member.data(), &fn, sizeof(fn));
        m_fn = [target, fn](Args... args) { (target->*fn)(args...); };
    }

    static unsigned long long nextIdentity() {
        static unsigned long long counter = 0;
        return ++counter;
    }

    WeakPtr<Ref> m_weak;
    RefPtr<Ref> m_strong;
    bool m_hasTarget = false;
    bool m_hasMember = false;
    const void* m_rawTarget = nullptr;
    unsigned long long m_identity = 0;  // set for callbacks made from a function
    std::array<unsigned char, 16> m_member{};
    std::function<void(Args...)> m_fn;
};

}  // namespace engine
