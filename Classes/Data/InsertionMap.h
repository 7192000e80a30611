/*
 * Stores pairs of id and record in a vector and searches them from the front, so a lookup takes
 * longer the more entries there are. put is the one way in and keeps each id unique, which is why
 * the searches can stop at the first match.
 */
#pragma once
/// A dictionary of shared records by integer id that keeps the order in which ids first came;
/// replacing a record keeps its place.

#include <algorithm>
#include <vector>

#include "engine/Ref.h"

template <class T>
class InsertionMap {
public:
    using Item = engine::RefPtr<T>;

    // Null for an unknown id; the pointer is borrowed, as the map holds the reference.
    [[nodiscard]] T* find(int id) const {
        auto it = locate(id);
        return it == m_items.end() ? nullptr : it->second.get();
    }
    [[nodiscard]] bool contains(int id) const { return locate(id) != m_items.end(); }
    // Putting ids 5, 3 and 5 again leaves the order 5, 3, with the newer record at 5.
    void put(int id, T* item) {
        auto it = std::find_if(m_items.begin(), m_items.end(), [&](auto& e) { return e.first == id; });
        if (it != m_items.end()) {
            it->second = item;
        } else {
            m_items.emplace_back(id, item);
        }
    }
    // An id put again after this goes to the end, as its old place is lost.
    bool erase(int id) {
        auto it = std::find_if(m_items.begin(), m_items.end(), [&](auto& e) { return e.first == id; });
        if (it == m_items.end()) return false;
        m_items.erase(it);
        return true;
    }
    void clear() { m_items.clear(); }
    [[nodiscard]] std::size_t size() const { return m_items.size(); }
    [[nodiscard]] bool empty() const { return m_items.empty(); }
    // The copy holds its own references, so the map may change while a caller walks it.
    [[nodiscard]] std::vector<Item> values() const {
        std::vector<Item> out;
        out.reserve(m_items.size());
        for (auto& e : m_items) out.push_back(e.second);
        return out;
    }
    // Walks the pairs themselves; erase, clear or a put of a new id invalidates the iterators.
    [[nodiscard]] auto begin() const { return m_items.begin(); }
    [[nodiscard]] auto end() const { return m_items.end(); }

private:
    [[nodiscard]] auto locate(int id) const {
        return std::find_if(m_items.begin(), m_items.end(), [&](auto& e) { return e.first == id; });
    }
    std::vector<std::pair<int, Item>> m_items;
};
