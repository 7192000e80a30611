#include "frame/Event.h"

void Event::post(std::string_view name, engine::Ref* object) { engine::NotificationCenter::get().post(name, object); }

void Event::add(Handler handler, std::string name, engine::Ref* sender) {
    engine::NotificationCenter::get().addObserver(std::move(handler), std::move(name), sender);
}

void Event::remove(const engine::Ref* target) { engine::NotificationCenter::get().removeAllObservers(target); }

void Event::remove(const engine::Ref* target, std::string_view name) {
    engine::NotificationCenter::get().removeObserver(target, name);
}
