#pragma once
#include <filesystem>
#include <vector>

#include "Recipe.h"

namespace packager {

/// Reads every recipe file (`*.json`) of the recipe folder, in name order, and expands it; two recipes that make
/// the same output are an error.
class RecipeLoader {
public:
    static std::vector<Recipe> load(const std::filesystem::path& folder);
};

}  // namespace packager
