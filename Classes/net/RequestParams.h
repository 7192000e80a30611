#pragma once
/// The parameters of one game-server request: text values under unique keys, kept in the
/// order they were first added (the order of the query). Setting a key again replaces its value
/// in place.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RequestParams {
public:
    /// A value as the caller writes it: text, or an integer sent in decimal.
    struct Value {
        std::string text;
        Value(std::string s) : text(std::move(s)) {}
        Value(const char* s) : text(s ? s : "") {}
        Value(std::string_view s) : text(s) {}
        Value(int n) : text(std::to_string(n)) {}
        Value(long n) : text(std::to_string(n)) {}
        Value(long long n) : text(std::to_string(n)) {}
        Value(unsigned n) : text(std::to_string(n)) {}
    };
    using Entry = std::pair<std::string, std::string>;

    RequestParams() = default;
    RequestParams(std::initializer_list<std::pair<std::string, Value>> entries);

    void set(const std::string& key, Value value);
    [[nodiscard]] const std::string* find(std::string_view key) const;
    [[nodiscard]] const std::vector<Entry>& entries() const { return m_entries; }
    [[nodiscard]] bool empty() const { return m_entries.empty(); }
    [[nodiscard]] std::size_t size() const { return m_entries.size(); }

private:
    std::vector<Entry> m_entries;
};
