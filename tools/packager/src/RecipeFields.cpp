/*
 * Gives the drawing code checked, typed access to a recipe's JSON fields and remembers which keys
 * were asked for. Every typed getter goes through use(), which records the key and yields null for
 * a missing field, so that the getter can return its fallback. Values of the wrong type or range
 * end in fail(), which puts the recipe's place before the message. checkAllUsed() compares the
 * record with the fields present, so it has to run after the last read.
 */
#include "RecipeFields.h"

#include "BuildError.h"

namespace packager {
namespace {

constexpr int kLargestSide = 4096;
/// Fields every recipe may carry whatever its kind; the expander and the renderer read them.
const std::set<std::string>& commonFields() {
    static const std::set<std::string> names = {"kind", "out", "name", "note"};
    return names;
}

}  // namespace

// Keeps its own copy of the fields, so a reference handed out by raw() lasts as long as this
// object.
RecipeFields::RecipeFields(const Recipe& recipe) : m_where(recipe.where()), m_fields(recipe.fields) {}

RecipeFields::RecipeFields(const Recipe& parent, const Json::Value& fields, const std::string& label)
    : m_where(parent.where() + " " + label), m_fields(fields) {}

void RecipeFields::fail(const std::string& what) const { throw BuildError(m_where + ": " + what); }

// Asking whether a field exists does not count as reading it; a field only tested here is still
// reported by checkAllUsed().
bool RecipeFields::has(const std::string& key) const { return m_fields.isObject() && m_fields.isMember(key); }

// Records the key even when the field is absent, which is harmless because checkAllUsed() walks
// only the fields present. The static null gives the returned reference something lasting to point
// to.
const Json::Value& RecipeFields::use(const std::string& key) const {
    static const Json::Value absent;
    m_used.insert(key);
    if (!has(key)) return absent;
    return m_fields[key];
}

const Json::Value& RecipeFields::raw(const std::string& key) const { return use(key); }

std::string RecipeFields::text(const std::string& key, const std::string& fallback) const {
    const Json::Value& value = use(key);
    // A field written as null counts as missing and takes the fallback, here and in the other
    // typed getters.
    if (value.isNull()) return fallback;
    if (!value.isString()) fail("field '" + key + "' should be a text");
    return value.asString();
}

std::string RecipeFields::requiredText(const std::string& key) const {
    if (!has(key)) fail("needs the field '" + key + "'");
    return text(key, "");
}

double RecipeFields::number(const std::string& key, double fallback) const {
    const Json::Value& value = use(key);
    if (value.isNull()) return fallback;
    if (!value.isNumeric() || value.isBool()) fail("field '" + key + "' should be a number");
    return value.asDouble();
}

double RecipeFields::number(const std::string& key, double fallback, double low, double high) const {
    double value = number(key, fallback);
    // The fallback is checked too, so a caller's default must lie within its own limits.
    if (value < low || value > high) {
        fail("field '" + key + "' should be from " + Json::Value(low).asString() + " to " +
             Json::Value(high).asString());
    }
    return value;
}

int RecipeFields::integer(const std::string& key, int fallback, int low, int high) const {
    double value = number(key, fallback, low, high);
    // The range check has already run, so the cast cannot overflow as both limits are ints. 2.0
    // passes as 2, while 2.5 fails.
    if (value != static_cast<int>(value)) fail("field '" + key + "' should be a whole number");
    return static_cast<int>(value);
}

bool RecipeFields::flag(const std::string& key, bool fallback) const {
    const Json::Value& value = use(key);
    if (value.isNull()) return fallback;
    if (!value.isBool()) fail("field '" + key + "' should be true or false");
    return value.asBool();
}

Colour RecipeFields::toColour(const std::string& key, const Json::Value& value) const {
    if (!value.isString()) fail("field '" + key + "' should be a colour such as \"#e2b552\" or \"gold\"");
    auto colour = Colour::parse(value.asString());
    if (!colour) fail("field '" + key + "' has an unknown colour '" + value.asString() + "'");
    return *colour;
}

Colour RecipeFields::colour(const std::string& key, const Colour& fallback) const {
    const Json::Value& value = use(key);
    if (value.isNull()) return fallback;
    return toColour(key, value);
}

std::vector<Colour> RecipeFields::colours(const std::string& key, const std::vector<Colour>& fallback) const {
    const Json::Value& value = use(key);
    if (value.isNull()) return fallback;
    // A lone colour becomes a list of one, so callers can treat both spellings alike. An empty
    // list is refused below, so a written field yields at least one colour.
    if (!value.isArray()) return {toColour(key, value)};
    if (value.empty()) fail("field '" + key + "' should list at least one colour");
    std::vector<Colour> list;
    for (const auto& item : value) list.push_back(toColour(key, item));
    return list;
}

Size RecipeFields::size(const std::string& key, Size fallback) const {
    const Json::Value& value = use(key);
    if (value.isNull()) {
        // A fallback without a positive width, such as a default Size, makes the field required.
        // The fallback is otherwise returned without the side check.
        if (fallback.width <= 0) fail("needs the field '" + key + "' as [width, height]");
        return fallback;
    }
    bool ok = value.isArray() && value.size() == 2 && value[0].isInt() && value[1].isInt();
    if (!ok) fail("field '" + key + "' should be [width, height] in whole pixels");
    Size size{value[0].asInt(), value[1].asInt()};
    if (size.width < 1 || size.height < 1 || size.width > kLargestSide || size.height > kLargestSide) {
        fail("field '" + key + "' should have sides from 1 to " + std::to_string(kLargestSide));
    }
    return size;
}

std::pair<double, double> RecipeFields::spread(const std::string& key, std::pair<double, double> fallback) const {
    const Json::Value& value = use(key);
    if (value.isNull()) return fallback;
    // A plain 5 reads as {5, 0}, and [5, 2] as {5, 2}.
    if (value.isNumeric() && !value.isBool()) return {value.asDouble(), 0.0};
    bool ok = value.isArray() && value.size() == 2 && value[0].isNumeric() && value[1].isNumeric();
    if (!ok) fail("field '" + key + "' should be a number or [value, variance]");
    return {value[0].asDouble(), value[1].asDouble()};
}

std::pair<double, double> RecipeFields::pair(const std::string& key, std::pair<double, double> fallback) const {
    const Json::Value& value = use(key);
    if (value.isNull()) return fallback;
    bool ok = value.isArray() && value.size() == 2 && value[0].isNumeric() && value[1].isNumeric();
    if (!ok) fail("field '" + key + "' should be [x, y]");
    return {value[0].asDouble(), value[1].asDouble()};
}

// The first word doubles as the default, so the list must not be empty and its order matters.
// Matching is exact, including case.
std::string RecipeFields::choice(const std::string& key, const std::vector<std::string>& words) const {
    std::string word = text(key, words.front());
    for (const auto& allowed : words) {
        if (word == allowed) return word;
    }
    std::string list;
    for (const auto& allowed : words) list += (list.empty() ? "" : ", ") + allowed;
    fail("field '" + key + "' should be one of " + list + ", not '" + word + "'");
}

// Looks at top-level keys only; keys inside a nested object or list are not checked. Calling it
// before a painter has read everything would reject valid fields.
void RecipeFields::checkAllUsed() const {
    if (!m_fields.isObject()) return;
    for (const auto& key : m_fields.getMemberNames()) {
        if (!m_used.count(key) && !commonFields().count(key)) fail("unknown field '" + key + "'");
    }
}

}  // namespace packager
