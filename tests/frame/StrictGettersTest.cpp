/*
 * Pins down how JSON is read: a getter answers only for the kinds it accepts and otherwise gives
 * zero, an empty string or false. Most tests turn a literal into a value with the parsed helper
 * and read it through JsonUtil or a VOBase built from it. The parse tests call the parser
 * directly, since they look at whether it returned a value. The last test runs the MD5 class over
 * known texts.
 */
#include <gtest/gtest.h>

#include "frame/CMD5.h"
#include "frame/JsonUtil.h"
#include "frame/VOBase.h"

namespace {

// A text that fails to parse becomes a null value, so a typo in a literal shows up as defaults in
// the checks, not as a parse error.
Json::Value parsed(const char* text) { return JsonUtil::parse(text).value_or(Json::Value()); }

TEST(StrictGetters, TestTheStoredKind) {
    const Json::Value v = parsed(R"({"i": 5, "r": 5.5, "r0": 5.0, "s": "12", "t": "true", "T": "True", "one": 1,
                                     "two": 2, "neg": -1, "b": true, "big": 3000000000, "n": null, "a": [1], "o": {}})");
    EXPECT_EQ(JsonUtil::getInt(v, "i"), 5);
    EXPECT_EQ(JsonUtil::getInt(v, "r"), 0);
    // A whole number written as 5.0 is still stored as a real, so the integer getter refuses it.
    EXPECT_EQ(JsonUtil::getInt(v, "r0"), 0);
    EXPECT_EQ(JsonUtil::getInt(v, "s"), 0);
    // 3000000000 is over the largest int, 2147483647, and gives the default instead of a wrapped
    // or clamped number.
    EXPECT_EQ(JsonUtil::getInt(v, "big"), 0);
    EXPECT_EQ(JsonUtil::getInt(v, "b"), 0);
    // The strictness runs both ways: a stored integer is not widened to a real.
    EXPECT_EQ(JsonUtil::getDouble(v, "i"), 0.0);
    EXPECT_EQ(JsonUtil::getDouble(v, "r"), 5.5);
    EXPECT_EQ(JsonUtil::getDouble(v, "r0"), 5.0);
    EXPECT_EQ(JsonUtil::getString(v, "s"), "12");
    EXPECT_EQ(JsonUtil::getString(v, "i"), "");
    // Of the strings tried, lowercase "true" alone counts; of the integers, 1 alone does.
    EXPECT_TRUE(JsonUtil::getBool(v, "t"));
    EXPECT_FALSE(JsonUtil::getBool(v, "T"));
    EXPECT_FALSE(JsonUtil::getBool(v, "s"));
    EXPECT_TRUE(JsonUtil::getBool(v, "one"));
    EXPECT_FALSE(JsonUtil::getBool(v, "two"));
    EXPECT_FALSE(JsonUtil::getBool(v, "neg"));
    EXPECT_TRUE(JsonUtil::getBool(v, "b"));
    // JsonCpp's own conversions throw on arrays and objects, so these keys also show that the
    // getters test the kind first.
    for (const char* key : {"n", "a", "o", "absent"}) {
        EXPECT_EQ(JsonUtil::getInt(v, key), 0) << key;
        EXPECT_EQ(JsonUtil::getString(v, key), "") << key;
        EXPECT_FALSE(JsonUtil::getBool(v, key)) << key;
    }
    // A keyed getter on an array and an indexed one on an object give the default.
    EXPECT_EQ(JsonUtil::getInt(v["a"], "x"), 0);
    EXPECT_EQ(JsonUtil::getInt(v, 0), 0);
}

TEST(StrictGetters, ColoursWrapEachComponent) {
    // Components keep their low eight bits: 300 - 256 = 44, and -1 becomes 255 in the next check.
    // A value that is neither list nor object gives black.
    EXPECT_EQ(JsonUtil::getColor(parsed("[300, 20, 30]")), (engine::Color3B{44, 20, 30}));
    EXPECT_EQ(JsonUtil::getColor(parsed(R"({"r": 1, "g": 2, "b": -1})")), (engine::Color3B{1, 2, 255}));
    EXPECT_EQ(JsonUtil::getColor(parsed(R"("red")")), (engine::Color3B{0, 0, 0}));
}

TEST(StrictGetters, ValueObjectsNeverChangeWhatTheyHold) {
    engine::RefPtr<VOBase> vo = engine::makeWith<VOBase>();
    ASSERT_TRUE(vo->initWithValue(parsed(R"({"x": 5, "y": 5.5, "z": "1", "list": [7]})")));
    // Taken before the reads, so a getter that inserted a missing key, as JsonCpp's non-const
    // lookup does, would make the last comparison fail.
    const Json::Value before = vo->getValue();
    EXPECT_EQ(vo->getDouble("x"), 0.0);
    EXPECT_EQ(vo->getDouble("y"), 5.5);
    EXPECT_EQ(vo->getInt("y"), 0);
    EXPECT_FALSE(vo->getBool("z"));
    EXPECT_TRUE(vo->at("absent").isNull());
    EXPECT_EQ(vo->getInt(3), 0);
    EXPECT_EQ(vo->getValue(), before);

    engine::RefPtr<VOBase> list = engine::makeWith<VOBase>();
    list->initWithValue(parsed("[7, \"a\", 2.5]"));
    EXPECT_EQ(list->getInt(0), 7);
    EXPECT_EQ(list->getInt(5), 0);
    EXPECT_EQ(list->getString(1), "a");
    EXPECT_EQ(list->getDouble(2), 2.5);
    // Reading index 5 must not stretch the list; JsonCpp's non-const index would have grown it to
    // six entries.
    EXPECT_EQ(list->getValue().size(), 3u);
}

TEST(JsonParse, RefusesWhatIsNotJsonAndDeepNesting) {
    EXPECT_FALSE(JsonUtil::parse("{\"a\": ").has_value());
    EXPECT_FALSE(JsonUtil::parse("not json").has_value());
    // The brackets balance, so the depth of 100000 is what gets the text refused.
    EXPECT_FALSE(JsonUtil::parse(std::string(100000, '[') + std::string(100000, ']')).has_value());
    EXPECT_TRUE(JsonUtil::parse("// note\n{\"a\": 1}").has_value());
}

TEST(Digest, ReproducesTheReferenceValues) {
    struct Case {
        const char* text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // One object digests every text in turn, so state left over from an earlier text would spoil a
    // later digest. The last two texts, 62 and 80 characters long, need a second 64-byte block
    // once padded.
    CMD5 md5;
    for (const auto& c : cases) EXPECT_EQ(md5.MD5(c.text), c.digest) << '"' << c.text << '"';
}

}  // namespace
