#pragma once
#include <string>
#include <vector>

#include "OutputFile.h"
#include "Recipe.h"

namespace packager {

/// Turns a recipe into its files, whatever its kind.
class RecipeRenderer {
public:
    /// The package paths a recipe makes (a sheet or particle makes its plist and its texture).
    static std::vector<std::string> outputs(const Recipe& recipe);
    static std::vector<OutputFile> render(const Recipe& recipe);
    /// What the outputs depend on: the kind, the name and every field except "note", plus the drawing code's
    /// version, so that a change to any of them redoes the outputs and nothing else does.
    static std::string stamp(const Recipe& recipe);
};

}  // namespace packager
