/*
 * Keeps a list of observers and calls those registered for a name when it is posted. Removal only
 * sets a flag on the shared Observer, so a post already under way skips it; dropDead() then erases
 * entries that are no longer alive. The list is not locked, so calls must not overlap across
 * threads.
 */
#include "engine/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::get() {
    static NotificationCenter instance;
    return instance;
}

void NotificationCenter::addObserver(Callback<Ref*> handler, std::string name, Ref* sender) {
    if (!handler.valid()) return;
    // Read before the handler is moved from below.
    const void* target = handler.rawTarget();
    // The handler itself is not compared: a second one with the same target, name and sender is
    // ignored. Handlers without a target are always added.
    const bool duplicate = std::any_of(m_observers.begin(), m_observers.end(), [&](const auto& o) {
        return o->alive() && o->target == target && target != nullptr && o->name == name &&
               o->hasSender == (sender != nullptr) && o->sender.get() == sender;
    });
    if (duplicate) return;
    auto observer = std::make_shared<Observer>();
    observer->name = std::move(name);
    observer->handler = std::move(handler);
    observer->target = target;
    observer->sender = sender;
    // Remembers that a sender was asked for, so once that sender is gone the observer matches
    // nothing instead of matching any object.
    observer->hasSender = sender != nullptr;
    m_observers.push_back(std::move(observer));
}

void NotificationCenter::removeObserver(const Ref* target, std::string_view name) {
    for (auto& o : m_observers)
        if (o->target == static_cast<const void*>(target) && o->name == name) o->removed = true;
    dropDead();
}

void NotificationCenter::removeAllObservers(const Ref* target) {
    for (auto& o : m_observers)
        if (o->target == static_cast<const void*>(target)) o->removed = true;
    dropDead();
}

void NotificationCenter::post(std::string_view name, Ref* object) {
    // A snapshot: observers added by a handler wait for the next post; removed ones are
    // marked and skipped when their turn comes.
    std::vector<std::shared_ptr<Observer>> snapshot;
    for (auto& o : m_observers)
        if (o->name == name) snapshot.push_back(o);
    for (auto& o : snapshot) {
        if (!o->alive()) continue;
        if (o->hasSender && (o->sender.get() == nullptr || o->sender.get() != object)) continue;
        o->handler(object);
    }
    dropDead();
}

void NotificationCenter::dropDead() {
    // Safe during a post too: the post walks its own snapshot.
    std::erase_if(m_observers, [](const auto& o) { return !o->alive(); });
}

std::size_t NotificationCenter::observerCount(std::string_view name) const {
    return static_cast<std::size_t>(std::count_if(m_observers.begin(), m_observers.end(),
                                                  [&](const auto& o) { return o->alive() && o->name == name; }));
}

}  // namespace engine
