#pragma once
#include <json/value.h>

#include <string>
#include <vector>

#include "Recipe.h"

namespace packager {

/// Turns one written recipe into the recipes of its outputs: every variant times every id of its range, id list
/// or item table, with the per-id values of "each" and the item's own fields merged in.
class RecipeExpander {
public:
    /// `where` names the file (and, for sheet frames, the parent recipe) in error lines.
    static std::vector<Recipe> expand(const std::string& where, const Json::Value& written,
                                      const Json::Value& defaults = Json::Value());
};

}  // namespace packager
