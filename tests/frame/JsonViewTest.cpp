/*
 * Checks reading of loosely shaped data: JsonView walks a JSON document and answers a wrong kind
 * or bad index with "absent" or a default instead of failing, and PageData hands out its value
 * only to a reader that names the right type.
 */
#include <gtest/gtest.h>

#include <json/reader.h>

#include "frame/JsonView.h"
#include "frame/PageData.h"

namespace {
Json::Value parse(const std::string& text) {
    Json::Value v;
    Json::Reader().parse(text, v);
    return v;
}
}  // namespace

TEST(JsonView, WrongKindsAndBadIndexesReadAsAbsent) {
    const Json::Value doc = parse(R"({"a": [1, 2], "s": "12", "o": {"k": 3}})");
    const JsonView v(doc);
    EXPECT_FALSE(v["a"]["k"].exists());  // object access on an array
    EXPECT_FALSE(v["o"][0].exists());    // index on an object
    EXPECT_FALSE(v["a"][2].exists());
    EXPECT_FALSE(v["a"][-1].exists());
    EXPECT_FALSE(v["missing"]["deeper"][3].exists());
    EXPECT_EQ(v["s"].asInt(7), 7);  // text is not a number
    // A view of nothing can be walked like any other.
    EXPECT_EQ(JsonView()["x"].asString("none"), "none");
}

TEST(JsonView, ConvertsLikeAPlainRead) {
    const Json::Value doc = parse(R"({"i": 5, "r": 5.75, "big": 3000000000, "neg": -1e20, "t": true, "n": 12})");
    // Fractions are cut off, 5.75 to 5, and numbers beyond int stop at its limits: 3000000000
    // reads as 2147483647 and -1e20 as -2147483648.
    const JsonView v(doc);
    struct Case {
        const char* key;
        int asInt;
        double asDouble;
        const char* asString;
    };
    const Case cases[] = {
        {"i", 5, 5.0, "5"},
        {"r", 5, 5.75, "5.75"},
        {"big", 2147483647, 3e9, "3000000000"},
        {"neg", -2147483648, -1e20, nullptr},
        {"t", 1, 1.0, "true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(v[c.key].asInt(), c.asInt);
        EXPECT_DOUBLE_EQ(v[c.key].asDouble(), c.asDouble);
        // No text is checked where the case gives null.
        if (c.asString) {
            EXPECT_EQ(v[c.key].asString(), c.asString);
        }
    }
    // The wider read keeps the value that the int read has to limit.
    EXPECT_EQ(v["big"].asInt64(), 3000000000LL);
    EXPECT_EQ(v.size(), 6);
}

TEST(PageData, ReadsByTypeOnly) {
    PageData d = std::string("hello");
    ASSERT_NE(d.get<std::string>(), nullptr);
    EXPECT_EQ(*d.get<std::string>(), "hello");
    // No conversion is tried; another type simply gives null.
    EXPECT_EQ(d.get<int>(), nullptr);
    EXPECT_EQ(PageData().getOr(4), 4);
    PageData copy = d;  // NOLINT(performance-unnecessary-copy-initialization): the copy is what is tested
    // Equal addresses show that both hold the same object.
    EXPECT_EQ(copy.get<std::string>(), d.get<std::string>());  // shared, not copied
}
