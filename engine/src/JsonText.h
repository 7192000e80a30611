#pragma once
/// The engine's one place that turns JSON text into values, for layouts and the settings
/// store. It never throws: bad text, too deep nesting or duplicate keys give false and a reason.

#include <json/value.h>

#include <string>
#include <string_view>

namespace engine::json {

/// Comments are allowed (layouts are written by hand); trailing text and repeated keys are not.
bool parse(std::string_view text, Json::Value& out, std::string& error);
/// Indented text, keys in order; never throws.
std::string write(const Json::Value& value);

}  // namespace engine::json
