#pragma once
/// Mix-in that gives one object (a store, a button, a page) its own named events. Listeners
/// register a member handler per name; a dispatch calls them synchronously in registration order.

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "frame/QxEvent.h"
#include "frame/QxEventListener.h"

class QxEventDispatcher {
public:
    /// Identifies a member handler, so that one registration can be removed by its handler.
    struct HandlerKey {
        std::type_index type = typeid(void);
        std::array<unsigned char, 16> bytes{};
        bool operator==(const HandlerKey&) const = default;
        template <class L>
        static HandlerKey of(void (L::*handler)(QxEvent*)) {
            static_assert(sizeof(handler) <= sizeof(bytes), "member pointer larger than expected");
            HandlerKey key;
            key.type = typeid(L);
            std::memcpy(key.bytes.data(), &handler, sizeof(handler));
            return key;
        }
    };

    QxEventDispatcher() = default;
    QxEventDispatcher(const QxEventDispatcher&) = delete;
    QxEventDispatcher& operator=(const QxEventDispatcher&) = delete;
    virtual ~QxEventDispatcher();

    /// Registers `listener->handler` for `name`. A second registration of the same listener for
    /// the name is reported as an error and kept: its handler then runs once more per dispatch.
    template <class L>
    void addEventListener(const std::string& name, L* listener, void (L::*handler)(QxEvent*)) {
        static_assert(std::is_base_of_v<QxEventListener, L>, "listeners derive from QxEventListener");
        addRecord(
            name, listener, [listener, handler](QxEvent* e) { (listener->*handler)(e); }, HandlerKey::of(handler));
    }
    /// Removes the first record of this listener and handler, and tells the listener.
    template <class L>
    void removeEventListener(const std::string& name, L* listener, void (L::*handler)(QxEvent*)) {
        removeRecord(name, listener, HandlerKey::of(handler));
    }
    /// Removes every record of the listener under the name, leaving the listener's own table alone
    /// (the form the listener's destructor uses).
    void removeEventListener(const std::string& name, QxEventListener* listener);
    /// True once the name has had a listener, until removeAllEventListener.
    [[nodiscard]] bool hasEventListener(const std::string& name) const;
    void removeAllEventListener();

    /// Calls the handlers registered for the event's name. A handler may add or remove
    /// registrations: no remaining one is skipped or called twice, and added ones are reached.
    virtual void dispatchEvent(QxEvent* event);
    void dispatchEvent(const std::string& name, void* data);
    void dispatchEvent(const std::string& name) { dispatchEvent(name, nullptr); }

    /// Records under the name now.
    [[nodiscard]] int listenerCount(const std::string& name) const;

private:
    /// One registration: the listener, its handler and the key that finds it again.
    struct QxListener {
        QxEventListener* listener = nullptr;
        std::function<void(QxEvent*)> call;
        HandlerKey key;
        bool removed = false;
    };
    using Records = std::vector<std::shared_ptr<QxListener>>;

    void addRecord(const std::string& name, QxEventListener* listener, std::function<void(QxEvent*)> call,
                   HandlerKey key);
    void removeRecord(const std::string& name, QxEventListener* listener, const HandlerKey& key);

    std::map<std::string, std::shared_ptr<Records>, std::less<>> m_listenerTable;
};
