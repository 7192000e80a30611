#pragma once
#include <json/value.h>

#include <filesystem>
#include <string>

namespace packager {

/// Reads and writes JSON files the same way everywhere: a parse error becomes one BuildError line, and written
/// JSON is always laid out alike so that the same table gives the same bytes.
class JsonFile {
public:
    static Json::Value read(const std::filesystem::path& path, const std::string& label);
    static Json::Value parse(const std::string& text, const std::string& label);
    static std::string write(const Json::Value& value);
    /// A one-line form with sorted keys, used for stamps.
    static std::string compact(const Json::Value& value);
};

}  // namespace packager
