/*
 * Gathers the recipes of a folder into one list and refuses two with the same main output. Files
 * are sorted, each is read and checked, and its recipes are expanded with that file's own
 * defaults. The duplicate test waits until all files are in, so it also catches clashes between
 * files.
 */
#include "RecipeLoader.h"

#include <algorithm>
#include <map>

#include "BuildError.h"
#include "JsonFile.h"
#include "RecipeExpander.h"

namespace packager {
namespace {

std::vector<std::filesystem::path> recipeFiles(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) throw BuildError(folder.string() + ": no such recipe folder");
    std::vector<std::filesystem::path> files;
    // Looks at this folder alone, not at subfolders. The iteration order is unspecified, hence the
    // sort below, which keeps the recipe order and the first error the same between runs.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void loadFile(const std::filesystem::path& path, std::vector<Recipe>& recipes) {
    std::string label = path.string();
    Json::Value root = JsonFile::read(path, label);
    // The object test must come first, because looking up a key by name is not valid on a list or
    // a text.
    if (!root.isObject() || !root["recipes"].isArray()) {
        throw BuildError(label + ": should be an object with a list \"recipes\"");
    }
    for (const auto& key : root.getMemberNames()) {
        if (key != "recipes" && key != "defaults" && key != "about") {
            throw BuildError((label + ": unknown top-level field '").append(key).append("'"));
        }
    }
    // A file without defaults gives null here, which the expander treats as an empty object.
    const Json::Value& defaults = root["defaults"];
    if (!defaults.isNull() && !defaults.isObject()) throw BuildError(label + ": \"defaults\" should be an object");
    for (const auto& written : root["recipes"]) {
        auto expanded = RecipeExpander::expand(label, written, defaults);
        recipes.insert(recipes.end(), expanded.begin(), expanded.end());
    }
}

}  // namespace

std::vector<Recipe> RecipeLoader::load(const std::filesystem::path& folder) {
    std::vector<Recipe> recipes;
    for (const auto& path : recipeFiles(folder)) loadFile(path, recipes);
    // The map points into the recipe vector, which must not grow or be reordered while the map is
    // in use.
    std::map<std::string, const Recipe*> byOut;
    for (const auto& recipe : recipes) {
        auto [at, fresh] = byOut.emplace(recipe.out, &recipe);
        if (!fresh) {
            throw BuildError(recipe.where() + ": makes '" + recipe.out + "', which " + at->second->where() +
                             " makes already");
        }
    }
    return recipes;
}

}  // namespace packager
