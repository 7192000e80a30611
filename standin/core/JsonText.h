#pragma once

#include <json/json.h>

#include <optional>
#include <string>

namespace standin {

/// Small helpers for reading and writing JSON text and files without exceptions.
class JsonText {
public:
    /// Parses text (comments allowed); none when it is not JSON.
    static std::optional<::Json::Value> parse(const std::string& text);
    /// Reads and parses a file; none when it is missing or not JSON.
    static std::optional<::Json::Value> readFile(const std::string& path);
    /// One-line text of a value.
    static std::string compact(const ::Json::Value& value);
    /// Indented text of a value, for files meant to be read.
    static std::string pretty(const ::Json::Value& value);
    /// Writes text to a temporary file beside the path and renames it over the path.
    static bool writeFileAtomic(const std::string& path, const std::string& text);
    /// Merges a patch into a value: objects member by member, null removes a member, anything else replaces.
    static void mergePatch(::Json::Value& target, const ::Json::Value& patch);
    /// Integer of a member that may be a number or decimal text; the fallback otherwise.
    static int toInt(const ::Json::Value& value, int fallback = 0);
};

}  // namespace standin
