#pragma once
/// The table of handlers that an owner offers its layout: `bind("backBtnSelector",
/// &Page::backBtnSelector)`. The reader gives each node that names a selector the handler
/// of that name; a name the owner does not offer is logged.

#include <map>
#include <string>
#include <string_view>

#include "engine/Callback.h"
#include "engine/Node.h"

namespace engine {

class SelectorBinder {
public:
    explicit SelectorBinder(Node* owner) : m_owner(owner) {}

    /// A member of the owner taking the sender, held weakly like every handler.
    template <class T, class R>
    void operator()(std::string_view name, R (T::*handler)(Node*)) {
        if (T* self = dynamic_cast<T*>(m_owner)) {
            m_table[std::string(name)] = Callback<Node*>(self, handler);
        } else {
            reportWrongOwner(name);
        }
    }
    /// Any handler, e.g. a function on the owner's behalf.
    void operator()(std::string_view name, Callback<Node*> handler) { m_table[std::string(name)] = std::move(handler); }

    [[nodiscard]] const Callback<Node*>* find(std::string_view name) const;

private:
    void reportWrongOwner(std::string_view name) const;

    Node* m_owner;
    std::map<std::string, Callback<Node*>, std::less<>> m_table;
};

}  // namespace engine
