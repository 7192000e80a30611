// The devil king's ranking value object: what it reads of a ranking, and what it refuses.
#include <gtest/gtest.h>
#include <json/json.h>

#include "Data/RankProperties.h"

namespace {

// Neither the parser's result nor its errors are looked at, so the texts given here must be valid
// JSON.
Json::Value parse(const std::string& text) {
    Json::Value v;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    reader->parse(text.data(), text.data() + text.size(), &v, &errors);
    return v;
}

TEST(RankProperties, ReadsEachEntryAndRefusesWhatIsNoList) {
    engine::RefPtr<RankProperties> ranks(RankProperties::create(
        parse(R"([{"rankId":1,"name":"甲","killHp":900},{"rankId":2,"name":"乙","killHp":800},{}])")));
    ASSERT_NE(ranks, nullptr);
    // The empty third entry reads as 0, an empty name and 0, so the three lists keep equal lengths
    // and one index serves them all.
    EXPECT_EQ(ranks->rankId, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(ranks->name, (std::vector<std::string>{"甲", "乙", ""}));
    EXPECT_EQ(ranks->killHp, (std::vector<int>{900, 800, 0}));
    // Only an array makes a ranking; null, an object, a number and a string each give a null
    // pointer.
    for (const char* notAList : {"null", "{}", "3", R"("x")"})
        EXPECT_EQ(RankProperties::create(parse(notAList)), nullptr) << notAList;
}

}  // namespace
