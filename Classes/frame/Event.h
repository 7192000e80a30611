#pragma once
/// Named events across the game (page changes, store changes, tutorial progress), over the
/// engine's notification centre. Observers are held weakly; a dead one is skipped.

#include <string>
#include <string_view>

#include "engine/Callback.h"
#include "engine/NotificationCenter.h"
#include "engine/Ref.h"
#include "frame/Lang.h"

class Event {
public:
    using Handler = engine::Callback<engine::Ref*>;

    static void post(std::string_view name, engine::Ref* object = nullptr);
    /// Builds the name with the checked formatter ("pageIn%d" with 310 posts "pageIn310").
    template <class... Args>
    static void postWithFormat(std::string_view format, const Args&... args) {
        post(Lang::format(format, args...));
    }
    template <class... Args>
    static void postWithFormat(engine::Ref* object, std::string_view format, const Args&... args) {
        post(Lang::format(format, args...), object);
    }

    /// Subscribes the target's handler to `name`; with a sender, only that sender's posts.
    static void add(Handler handler, std::string name, engine::Ref* sender = nullptr);
    template <class T>
    static void add(T* target, void (T::*handler)(engine::Ref*), std::string name, engine::Ref* sender = nullptr) {
        add(Handler(target, handler), std::move(name), sender);
    }
    template <class T, class... Args>
    static void addWithFormat(T* target, void (T::*handler)(engine::Ref*), std::string_view format,
                              const Args&... args) {
        add(Handler(target, handler), Lang::format(format, args...));
    }
    template <class T, class... Args>
    static void addWithFormat(T* target, void (T::*handler)(engine::Ref*), engine::Ref* sender, std::string_view format,
                              const Args&... args) {
        add(Handler(target, handler), Lang::format(format, args...), sender);
    }

    /// Every subscription of the target, or only its subscription to `name`.
    static void remove(const engine::Ref* target);
    static void remove(const engine::Ref* target, std::string_view name);
    template <class... Args>
    static void removeWithFormat(const engine::Ref* target, std::string_view format, const Args&... args) {
        remove(target, Lang::format(format, args...));
    }
};
