#pragma once
/// A cheap read-only view of JSON from outside (server replies, downloads). Reading never
/// throws: a wrong kind, a missing key or a bad index reads as absent, and conversions are
/// those of a plain read (integer and real either way, a number as text).

#include <json/value.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class JsonView {
public:
    JsonView() = default;
    explicit JsonView(const Json::Value& v) : m_v(&v) {}

    /// Member of an object; absent when this is no object or has no such member.
    [[nodiscard]] JsonView operator[](std::string_view key) const;
    [[nodiscard]] JsonView operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    /// Element of an array; absent when this is no array or the index is out of range.
    [[nodiscard]] JsonView operator[](int index) const;

    [[nodiscard]] bool exists() const { return m_v && !m_v->isNull(); }
    explicit operator bool() const { return exists(); }
    [[nodiscard]] bool isObject() const { return m_v && m_v->isObject(); }
    [[nodiscard]] bool isArray() const { return m_v && m_v->isArray(); }
    [[nodiscard]] bool isString() const { return m_v && m_v->isString(); }
    [[nodiscard]] bool isNumber() const { return m_v && (m_v->isIntegral() || m_v->isDouble()) && !m_v->isBool(); }
    [[nodiscard]] bool isBool() const { return m_v && m_v->isBool(); }
    [[nodiscard]] bool has(std::string_view key) const { return (*this)[key].exists(); }
    /// Elements of an array or members of an object; 0 for anything else.
    [[nodiscard]] int size() const;

    /// Numbers convert either way (reals truncate and clamp to the range); true is 1; other kinds give def.
    [[nodiscard]] int asInt(int def = 0) const;
    [[nodiscard]] std::int64_t asInt64(std::int64_t def = 0) const;
    [[nodiscard]] double asDouble(double def = 0) const;
    [[nodiscard]] float asFloat(float def = 0) const { return static_cast<float>(asDouble(def)); }
    /// Booleans, and numbers (non-zero is true).
    [[nodiscard]] bool asBool(bool def = false) const;
    /// Strings as they are; numbers and booleans as text; other kinds give def.
    [[nodiscard]] std::string asString(const std::string& def = {}) const;

    [[nodiscard]] std::vector<std::string> memberNames() const;
    /// Array elements, or an object's member values in key order.
    [[nodiscard]] std::vector<JsonView> elements() const;
    /// The underlying value, for copying into a store; null JSON when absent.
    [[nodiscard]] const Json::Value& value() const;

private:
    const Json::Value* m_v = nullptr;
};
