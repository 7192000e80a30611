#pragma once
/// Mix-in of a class that listens to per-object events: it remembers where it is registered
/// and unregisters itself from every dispatcher when it is destroyed.

#include <map>
#include <string>
#include <vector>

class QxEvent;
class QxEventDispatcher;

class QxEventListener {
public:
    QxEventListener() = default;
    QxEventListener(const QxEventListener&) = delete;
    QxEventListener& operator=(const QxEventListener&) = delete;
    virtual ~QxEventListener();

    /// The default handler: does nothing.
    virtual void onDispatch(QxEvent*) {}

    /// Forgets one registration on `dispatcher` for `name` (called by dispatchers).
    void removeDispatcher(const std::string& name, QxEventDispatcher* dispatcher);
    /// Records one registration on `dispatcher` for `name` (called by dispatchers).
    void addDispatcher(const std::string& name, QxEventDispatcher* dispatcher);
    /// Registrations this listener holds on `dispatcher` for `name`.
    [[nodiscard]] int registrationCount(const std::string& name, const QxEventDispatcher* dispatcher) const;

private:
    std::map<std::string, std::vector<QxEventDispatcher*>> m_dispatcherTable;
};
