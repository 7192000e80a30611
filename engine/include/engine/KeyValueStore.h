#pragma once
/// The installation's persistent settings: typed values under string keys, kept as one JSON
/// file in the writable folder. A missing, unreadable or corrupt file reads as defaults.

#include <json/value.h>

#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
public:
    /// The file name of the store inside the writable folder.
    static constexpr std::string_view kFileName = "settings.json";

    static KeyValueStore& get();

    /// A key that is absent, or holds another kind of value, reads as the default.
    [[nodiscard]] std::string getString(std::string_view key, const std::string& def = {});
    [[nodiscard]] int getInt(std::string_view key, int def = 0);
    [[nodiscard]] bool getBool(std::string_view key, bool def = false);
    [[nodiscard]] double getDouble(std::string_view key, double def = 0);
    [[nodiscard]] bool has(std::string_view key);

    void setString(std::string_view key, const std::string& value);
    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);
    void setDouble(std::string_view key, double value);
    void remove(std::string_view key);

    /// Writes the values to disk atomically; false when the write failed (logged).
    bool flush();
    /// Forgets what is in memory and reads the file again on the next access.
    void reload();

private:
    KeyValueStore() = default;
    const Json::Value* find(std::string_view key);
    void set(std::string_view key, Json::Value value);
    void ensureLoaded();

    Json::Value m_values{Json::objectValue};
    bool m_loaded = false;
};

}  // namespace engine
