/*
 * Keeps named settings in one JSON object that is read from the writable directory on first use
 * and written back only by flush. Lookups go through find and changes through ensureLoaded, so no
 * call has to load the file first. A getter returns the caller's default when the key is absent or
 * holds another type.
 */
#include "engine/KeyValueStore.h"

#include <cmath>

#include "JsonText.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

KeyValueStore& KeyValueStore::get() {
    static KeyValueStore instance;
    return instance;
}

void KeyValueStore::ensureLoaded() {
    if (m_loaded) return;
    // Set before reading, so a missing or corrupt file is tried once and not again on every
    // lookup.
    m_loaded = true;
    m_values = Json::Value(Json::objectValue);
    auto& files = FileUtils::get();
    if (files.writableDir().empty() || !files.writableExists(kFileName)) return;
    const auto text = files.readWritableText(kFileName);
    Json::Value parsed;
    std::string error;
    // The text is parsed into a local value, so any failure leaves m_values as the empty object
    // made above.
    if (!text || !json::parse(*text, parsed, error) || !parsed.isObject()) {
        logError("settings file {} is corrupt, using defaults: {}", files.writablePath(kFileName),
                 error.empty() ? "not a JSON object" : error);
        return;
    }
    m_values = std::move(parsed);
}

const Json::Value* KeyValueStore::find(std::string_view key) {
    ensureLoaded();
    // Taking both ends of the key means the view needs no terminating zero. The pointer refers
    // into m_values, so use it before the store changes.
    return m_values.find(key.data(), key.data() + key.size());
}

std::string KeyValueStore::getString(std::string_view key, const std::string& def) {
    const auto* v = find(key);
    return v && v->isString() ? v->asString() : def;
}

int KeyValueStore::getInt(std::string_view key, int def) {
    const auto* v = find(key);
    if (!v) return def;
    // isInt alone also accepts a real such as 3.0; the type test limits this to stored integers,
    // and isInt then rejects those too large for int.
    const bool integer = v->type() == Json::intValue || v->type() == Json::uintValue;
    return integer && v->isInt() ? v->asInt() : def;
}

bool KeyValueStore::getBool(std::string_view key, bool def) {
    const auto* v = find(key);
    return v && v->isBool() ? v->asBool() : def;
}

double KeyValueStore::getDouble(std::string_view key, double def) {
    const auto* v = find(key);
    // Stored integers count as well: 5 reads as 5.0.
    return v && v->isNumeric() && !v->isBool() ? v->asDouble() : def;
}

bool KeyValueStore::has(std::string_view key) { return find(key) != nullptr; }

void KeyValueStore::set(std::string_view key, Json::Value value) {
    ensureLoaded();
    m_values[std::string(key)] = std::move(value);
}

void KeyValueStore::setString(std::string_view key, const std::string& value) { set(key, value); }
void KeyValueStore::setInt(std::string_view key, int value) { set(key, value); }
void KeyValueStore::setBool(std::string_view key, bool value) { set(key, value); }
void KeyValueStore::setDouble(std::string_view key, double value) {
    // JSON has no infinities or NaN; keep the file readable.
    set(key, std::isfinite(value) ? value : 0.0);
}

void KeyValueStore::remove(std::string_view key) {
    ensureLoaded();
    m_values.removeMember(std::string(key));
}

bool KeyValueStore::flush() {
    // Without this, a flush before any other access would write an unloaded store over the saved
    // settings.
    ensureLoaded();
    return FileUtils::get().writeAtomic(kFileName, json::write(m_values));
}

// The next access replaces m_values with what the file holds, dropping changes that were not
// flushed.
void KeyValueStore::reload() { m_loaded = false; }

}  // namespace engine
