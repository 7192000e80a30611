#pragma once
#include <json/value.h>

#include <set>
#include <string>
#include <vector>

#include "Colour.h"
#include "Recipe.h"

namespace packager {

struct Size {
    int width = 0;
    int height = 0;
};

/// Reads a recipe's fields by name and kind; a wrong kind, a bad value or an unused (misspelt) field is a
/// BuildError whose line names the file and the recipe.
class RecipeFields {
public:
    explicit RecipeFields(const Recipe& recipe);
    /// For a sub-recipe (a sheet frame, a particle texture) that reports errors under its parent.
    RecipeFields(const Recipe& parent, const Json::Value& fields, const std::string& label);

    bool has(const std::string& key) const;
    std::string text(const std::string& key, const std::string& fallback) const;
    std::string requiredText(const std::string& key) const;
    double number(const std::string& key, double fallback) const;
    double number(const std::string& key, double fallback, double low, double high) const;
    int integer(const std::string& key, int fallback, int low, int high) const;
    bool flag(const std::string& key, bool fallback) const;
    Colour colour(const std::string& key, const Colour& fallback) const;
    /// One colour or a list of them (a gradient from top to bottom, or layers from far to near).
    std::vector<Colour> colours(const std::string& key, const std::vector<Colour>& fallback) const;
    /// [width, height], each from 1 to the largest picture side.
    Size size(const std::string& key, Size fallback) const;
    /// [value, variance] or a single value (variance 0).
    std::pair<double, double> spread(const std::string& key, std::pair<double, double> fallback) const;
    /// [x, y].
    std::pair<double, double> pair(const std::string& key, std::pair<double, double> fallback) const;
    /// One of the given words.
    std::string choice(const std::string& key, const std::vector<std::string>& words) const;
    const Json::Value& raw(const std::string& key) const;

    /// Fails on a field that no drawing read: almost always a misspelling.
    void checkAllUsed() const;
    [[noreturn]] void fail(const std::string& what) const;

private:
    const Json::Value& use(const std::string& key) const;
    Colour toColour(const std::string& key, const Json::Value& value) const;

    std::string m_where;
    Json::Value m_fields;
    mutable std::set<std::string> m_used;
};

}  // namespace packager
