#pragma once
/// Named notifications across the program: an observer (a target and its handler) subscribes
/// to a name, optionally only for one sender, and every post of that name reaches it. Targets
/// are held weakly: a dead one is skipped and dropped. Observers may subscribe and unsubscribe
/// freely while a post is being delivered.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Callback.h"
#include "engine/Ref.h"

namespace engine {

class NotificationCenter {
public:
    static NotificationCenter& get();

    /// Subscribes the callback's target to `name`; with a sender, only posts whose object is
    /// that sender reach it. A target already subscribed to the name (with the same sender)
    /// is not subscribed again: each post reaches it once.
    void addObserver(Callback<Ref*> handler, std::string name, Ref* sender = nullptr);
    template <class T>
    void addObserver(T* target, void (T::*handler)(Ref*), std::string name, Ref* sender = nullptr) {
        addObserver(Callback<Ref*>(target, handler), std::move(name), sender);
    }

    /// Removes the target's subscriptions to `name`, or all of them.
    void removeObserver(const Ref* target, std::string_view name);
    void removeAllObservers(const Ref* target);

    /// Calls, in subscription order, every observer of `name` that was subscribed when the post
    /// started and is still subscribed when its turn comes.
    void post(std::string_view name, Ref* object = nullptr);

    /// Live subscriptions to `name` (dead targets are not counted).
    [[nodiscard]] std::size_t observerCount(std::string_view name) const;

private:
    struct Observer {
        std::string name;
        Callback<Ref*> handler;
        const void* target = nullptr;
        WeakPtr<Ref> sender;
        bool hasSender = false;
        bool removed = false;
        [[nodiscard]] bool alive() const { return !removed && handler.valid(); }
    };

    NotificationCenter() = default;
    void dropDead();

    std::vector<std::shared_ptr<Observer>> m_observers;
};

}  // namespace engine
