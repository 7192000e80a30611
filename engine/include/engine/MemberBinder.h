#pragma once
/// Hands an owner the named members of its layout, by type: `bind("title", m_title)` sets the
/// field when the file has a node of that name and of that class. A missing or mistyped member
/// leaves the field null and writes one line naming the binding's source file, function and
/// line; loading goes on. Members that the owner does not ask for are fine.

#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/SourceSite.h"

namespace engine {

class MemberBinder {
public:
    MemberBinder(std::string file, const std::map<std::string, Node*, std::less<>>& members)
        : m_file(std::move(file)), m_members(members) {}

    template <class T>
    bool operator()(std::string_view name, T*& slot, SourceSite at = SourceSite::current()) {
        slot = cast<T>(name, at);
        return slot != nullptr;
    }
    template <class T>
    bool operator()(std::string_view name, RefPtr<T>& slot, SourceSite at = SourceSite::current()) {
        slot = cast<T>(name, at);
        return slot.get() != nullptr;
    }
    template <class T>
    bool operator()(std::string_view name, WeakPtr<T>& slot, SourceSite at = SourceSite::current()) {
        slot = cast<T>(name, at);
        return slot.get() != nullptr;
    }

    /// The member's node whatever its class, without any log line; null when absent.
    [[nodiscard]] Node* find(std::string_view name) const;
    [[nodiscard]] const std::string& file() const { return m_file; }

private:
    template <class T>
    T* cast(std::string_view name, const SourceSite& at) {
        Node* node = find(name);
        if (!node) {
            reportMissing(name, at);
            return nullptr;
        }
        T* typed = dynamic_cast<T*>(node);
        if (!typed) reportWrongType(name, *node, typeid(T), at);
        return typed;
    }
    void reportMissing(std::string_view name, const SourceSite& at) const;
    void reportWrongType(std::string_view name, const Node& node, const std::type_info& wanted,
                         const SourceSite& at) const;

    std::string m_file;
    const std::map<std::string, Node*, std::less<>>& m_members;
};

}  // namespace engine
