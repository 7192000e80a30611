/*
 * Mirrors, from the listener's side, what dispatchers hold about it: one pointer per registration
 * under each event name, so a duplicate registration appears twice. Dispatchers add and drop the
 * entries, and the destructor walks them to withdraw.
 */
#include "frame/QxEventListener.h"

#include <algorithm>

#include "frame/QxEventDispatcher.h"

QxEventListener::~QxEventListener() {
    // The dispatchers' two-argument removal leaves this table alone while it is walked.
    auto table = std::move(m_dispatcherTable);
    for (auto& [name, dispatchers] : table) {
        for (QxEventDispatcher* d : dispatchers) d->removeEventListener(name, this);
    }
}

void QxEventListener::addDispatcher(const std::string& name, QxEventDispatcher* dispatcher) {
    m_dispatcherTable[name].push_back(dispatcher);
}

void QxEventListener::removeDispatcher(const std::string& name, QxEventDispatcher* dispatcher) {
    auto it = m_dispatcherTable.find(name);
    if (it == m_dispatcherTable.end()) return;
    auto& list = it->second;
    auto found = std::find(list.begin(), list.end(), dispatcher);
    // Drops a single entry: after two registrations on the same dispatcher the count goes from 2
    // to 1 and the name stays.
    if (found != list.end()) list.erase(found);
    if (list.empty()) m_dispatcherTable.erase(it);
}

int QxEventListener::registrationCount(const std::string& name, const QxEventDispatcher* dispatcher) const {
    auto it = m_dispatcherTable.find(name);
    if (it == m_dispatcherTable.end()) return 0;
    return static_cast<int>(std::count(it->second.begin(), it->second.end(), dispatcher));
}
