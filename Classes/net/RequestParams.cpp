/*
 * Keeps the entries in a plain vector searched from the front, so order survives and a lookup
 * costs one pass.
 */
#include "net/RequestParams.h"

#include <algorithm>

// Going through `set` merges repeated keys: {a=1, b=2, a=3} ends as a=3, b=2.
RequestParams::RequestParams(std::initializer_list<std::pair<std::string, Value>> entries) {
    for (const auto& [key, value] : entries) set(key, value);
}

void RequestParams::set(const std::string& key, Value value) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == key; });
    if (it != m_entries.end()) {
        it->second = std::move(value.text);
    } else {
        m_entries.emplace_back(key, std::move(value.text));
    }
}

// The pointer refers into the vector, so a later `set` that adds a key can invalidate it.
const std::string* RequestParams::find(std::string_view key) const {
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == key; });
    return it == m_entries.end() ? nullptr : &it->second;
}
