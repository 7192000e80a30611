#pragma once
#include <json/value.h>

#include <optional>
#include <string>
#include <vector>

namespace packager {

/// Fills an output name such as "item/icon_%d.png" or "skill%d_effect%04d.png" with the values of one id.
class NamePattern {
public:
    /// Counts the %d / %0Nd / %s places in the pattern ("%%" is a plain percent sign).
    static int places(const std::string& pattern);
    /// The name with each place filled in order; nothing when a value does not fit its place.
    static std::optional<std::string> fill(const std::string& pattern, const std::vector<Json::Value>& values);
};

}  // namespace packager
