#pragma once
/// Base of the value objects that wrap one JSON value (battle record parts, configuration
/// records) and read it with the strict getters: the wrong type gives 0, "" or false.

#include <json/value.h>

#include <string>

#include "engine/Ref.h"

class VOBase : public engine::Ref {
public:
    VOBase() = default;

    /// Keeps a copy of the value; always succeeds.
    virtual bool initWithValue(const Json::Value& value);
    virtual void confVersion(int) {}
    [[nodiscard]] virtual Json::Value getValue() const { return m_value; }

    /// A copy of the member or element; null when absent. Never changes the held value.
    [[nodiscard]] Json::Value at(const std::string& key) const;
    [[nodiscard]] Json::Value at(int index) const;

    [[nodiscard]] int getInt(const std::string& key) const;
    [[nodiscard]] int getInt(int index) const;
    [[nodiscard]] std::string getString(const std::string& key) const;
    [[nodiscard]] std::string getString(int index) const;
    [[nodiscard]] bool getBool(const std::string& key) const;
    [[nodiscard]] bool getBool(int index) const;
    [[nodiscard]] double getDouble(const std::string& key) const;
    [[nodiscard]] double getDouble(int index) const;

protected:
    Json::Value m_value;
};
