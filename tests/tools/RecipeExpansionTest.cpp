/*
 * Checks the two steps that turn a written recipe into named outputs: filling a file name pattern
 * from JSON values, and expanding one recipe with variants and items into a flat list. The pattern
 * test walks a table of cases, parses each values text and compares the optional name that comes
 * back. The expansion test passes a recipe and a defaults object to the expander and checks the
 * order of the results and which layer's field wins.
 */
#include <gtest/gtest.h>

#include "JsonFile.h"
#include "NamePattern.h"
#include "RecipeExpander.h"

namespace packager_test {
namespace {

struct PatternCase {
    const char* pattern;
    const char* values;    ///< JSON list of the id's values
    const char* expected;  ///< null: the values do not fit
};

// A minus sign counts towards the width: -3 under %04d gives -003, and under %3d it gives one
// space and then -3. The last four rows expect no name at all: a value too many, a value too few,
// text where a number belongs, and text that holds a path step.
const PatternCase kPatterns[] = {
    {"item/icon_%d.png", "[4357]", "item/icon_4357.png"},
    {"loading_%04d.png", "[12]", "loading_0012.png"},
    {"shift_%d.png", "[-3]", "shift_-3.png"},
    {"wide_%3d.png", "[-3]", "wide_ -3.png"},
    {"zero_%04d.png", "[-3]", "zero_-003.png"},
    {"sound/pet_1_%d_%d.mp3", "[2, 3]", "sound/pet_1_2_3.mp3"},
    {"p31_battle/icon_%s.png", "[\"Devil\"]", "p31_battle/icon_Devil.png"},
    {"full_100%%.png", "[]", "full_100%.png"},
    {"plain.png", "[]", "plain.png"},
    {"plain.png", "[1]", nullptr},
    {"two_%d_%d.png", "[1]", nullptr},
    {"num_%d.png", "[\"boss\"]", nullptr},
    {"name_%s.png", "[\"../up\"]", nullptr},
};

TEST(NamePattern, FillsEachPlaceInOrder) {
    for (const auto& c : kPatterns) {
        Json::Value list = packager::JsonFile::parse(c.values, "case");
        std::vector<Json::Value> values(list.begin(), list.end());
        auto name = packager::NamePattern::fill(c.pattern, values);
        if (c.expected) {
            // An absent name is compared as "(none)", so it fails as a readable mismatch and the
            // loop goes on to the next case.
            EXPECT_EQ(name.value_or("(none)"), c.expected) << c.pattern << " " << c.values;
        } else {
            EXPECT_FALSE(name) << c.pattern << " " << c.values << " gave " << name.value_or("");
        }
    }
}

TEST(RecipeExpander, VariantsTimesIdsWithLaterFieldsWinning) {
    Json::Value written = packager::JsonFile::parse(R"({
        "kind": "portrait", "size": [80, 80], "rim": "gold",
        "variants": [ { "out": "icon_%d.png" }, { "out": "img_%d.png", "size": [180, 240] } ],
        "items": { "7": { "glyph": "🐵", "rim": "orange" }, "12": { "glyph": "🐷" } }
    })",
                                                    "case");
    Json::Value defaults = packager::JsonFile::parse(R"({"quality": 2, "rim": "grey"})", "defaults");
    auto recipes = packager::RecipeExpander::expand("heroes.json", written, defaults);
    // Two variants times two items make four; the checks below index up to 3, so a wrong size has
    // to stop the test here.
    ASSERT_EQ(recipes.size(), 4u);
    // Item keys come in key order: "12" before "7".
    EXPECT_EQ(recipes[0].out, "icon_12.png");
    EXPECT_EQ(recipes[1].out, "icon_7.png");
    // Variants are the outer order: 0 and 1 belong to the first variant, 2 and 3 to the second.
    EXPECT_EQ(recipes[3].out, "img_7.png");
    EXPECT_EQ(recipes[3].fields["size"][0].asInt(), 180) << "the variant's size";
    EXPECT_EQ(recipes[1].fields["rim"].asString(), "orange") << "the item's rim over the recipe's";
    EXPECT_EQ(recipes[0].fields["rim"].asString(), "gold") << "the recipe's rim over the defaults'";
    EXPECT_EQ(recipes[0].fields["quality"].asInt(), 2) << "defaults fill what is left";
    EXPECT_FALSE(recipes[0].fields.isMember("items"));
}

}  // namespace
}  // namespace packager_test
