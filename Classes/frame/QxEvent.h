#pragma once
/// One dispatch of a per-object event: its name, the caller's data (not owned, valid during
/// the dispatch) and the dispatcher that sent it.

#include <string>

#include "engine/Ref.h"

class QxEventDispatcher;

class QxEvent : public engine::Ref {
public:
    static QxEvent* create(std::string name, void* data, QxEventDispatcher* dispatcher) {
        return engine::makeWith<QxEvent>(std::move(name), data, dispatcher);
    }
    QxEvent(std::string name, void* data, QxEventDispatcher* dispatcher)
        : m_name(std::move(name)), m_data(data), m_dispatcher(dispatcher) {}

    [[nodiscard]] const std::string& getName() const { return m_name; }
    [[nodiscard]] void* getData() const { return m_data; }
    /// The data as an integer, for the posters that pass the address of one; null when none.
    [[nodiscard]] const int* getIntData() const { return static_cast<const int*>(m_data); }
    [[nodiscard]] QxEventDispatcher* getDispatcher() const { return m_dispatcher; }

private:
    std::string m_name;
    void* m_data = nullptr;
    QxEventDispatcher* m_dispatcher = nullptr;
};
