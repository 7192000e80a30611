#pragma once
#include <json/value.h>

#include <string>

namespace packager {

/// One fully expanded recipe: a single output name (or sheet/particle plist) and every field it is drawn from.
struct Recipe {
    std::string file;  ///< the recipe file it came from, as given on the command line
    std::string name;  ///< what error lines call it: its "name" field, else its output
    std::string kind;
    std::string out;     ///< output path inside the package, with the pattern filled in
    Json::Value fields;  ///< every field after merging defaults, variant, item and per-id values

    /// Where error lines point: `file: recipe 'name'`.
    std::string where() const { return file + ": recipe '" + name + "'"; }
};

}  // namespace packager
