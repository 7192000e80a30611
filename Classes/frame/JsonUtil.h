#pragma once
/// The one place that parses JSON text (bounded depth, never throws), and the strict getters:
/// each tests the stored type (and the signed 32-bit range) and gives a default otherwise.

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

class JsonUtil {
public:
    static constexpr int kMaxDepth = 64;

    /// The parsed value, or nothing when the text is not JSON (comments are allowed).
    static std::optional<Json::Value> parse(std::string_view text);
    /// A package file (through the engine's files), or nothing when missing or not JSON.
    static std::optional<Json::Value> readFile(std::string_view name);
    /// Compact JSON text.
    static std::string write(const Json::Value& value);

    /// null → false; a boolean → itself; a signed integer → true when 1; "true" → true; else false.
    static bool getBool(const Json::Value& value);
    static bool getBool(const Json::Value& value, const std::string& key);
    static bool getBool(const Json::Value& value, int index);
    /// A value held as a signed 32-bit integer; anything else (reals, strings, unsigned beyond) → 0.
    static int getInt(const Json::Value& value);
    static int getInt(const Json::Value& value, const std::string& key);
    static int getInt(const Json::Value& value, int index);
    /// A value held as a real; anything else, integers included → 0.0.
    static double getDouble(const Json::Value& value);
    static double getDouble(const Json::Value& value, const std::string& key);
    static double getDouble(const Json::Value& value, int index);
    /// A string → itself; anything else → "".
    static std::string getString(const Json::Value& value);
    static std::string getString(const Json::Value& value, const std::string& key);
    static std::string getString(const Json::Value& value, int index);
    /// From [r, g, b] or {"r", "g", "b"}, each component modulo 256.
    static engine::Color3B getColor(const Json::Value& value);

    /// The member or element, or null JSON when the value is no object/array or lacks it.
    static const Json::Value& member(const Json::Value& value, const std::string& key);
    static const Json::Value& element(const Json::Value& value, int index);
};
