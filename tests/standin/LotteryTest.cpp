// Recruiting with ingots: every hero drawn is of a star its kind promises, a ten-fold draw of the
// better kinds always holds a hero of the kind's best star, and the detail carries what both
// recruiting pages read.

#include <algorithm>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "GameClient.h"
#include "StandInProcess.h"

namespace {

constexpr int kSuccess = 2001;
// Rounds for each kind, of which the first is a single draw and the other 14 are ten-fold. That
// makes 141 heroes a kind and 423 for the three kinds, well within the box room set up below.
constexpr int kTenDraws = 15;

class LotteryTest : public ::testing::Test {
protected:
    // Prepares the account before logging in to it, then builds the star table from the same hero
    // file the drawn ids are looked up in.
    void SetUp() override {
        // Ingots and room enough for every draw of the test.
        client.post("/_test/account/drawer", R"({"userInfo": {"mcash": 1000000, "boxMaxNumber": 5000}})");
        client.login("drawer");
        // Keyed by the hero's tag, which is what a drawn hero carries as confId. Records without a
        // tag are passed over.
        for (const Json::Value& hero : readPackageJson("config_hero.json"))
            if (hero.isMember("tag")) stars[hero["tag"].asInt()] = hero["star"].asInt();
    }
    // A single draw leaves isTen out altogether instead of sending 0. If the call fails, the
    // heroes come back as an empty value, and the size check in the test stops there.
    Json::Value draw(int kind, bool ten) {
        GameClient::Params params{{"id", std::to_string(kind)}};
        if (ten) params.emplace_back("isTen", "1");
        const Json::Value reply = client.call("Market_Lottery", "getAward", params);
        EXPECT_EQ(reply["code"].asInt(), kSuccess) << client.lastBody;
        return GameClient::payload(reply, "Market_Lottery", "getAward")["heroInfo"];
    }

    // Declared before the client, whose initializer needs the port.
    StandInProcess standin;
    GameClient client{standin.port()};
    std::map<int, int> stars;
};

}  // namespace

TEST_F(LotteryTest, EachKindDrawsTheStarsItsPagePromises) {
    struct Case {
        int kind, lowest, highest, sureInTen;  // sureInTen 0: no promise
    };
    // Kind 2, for example, may give only 3 and 4 star heroes, and a ten-fold draw of it must hold
    // at least one of 4. Kind 1 makes no such promise, so only its range is checked.
    for (const Case& c : {Case{1, 1, 3, 0}, Case{2, 3, 4, 4}, Case{3, 4, 5, 5}}) {
        for (int n = 0; n < kTenDraws; ++n) {
            const Json::Value heroes = draw(c.kind, n > 0);
            ASSERT_EQ(heroes.size(), n > 0 ? 10u : 1u) << "kind " << c.kind;
            int best = 0;
            for (const Json::Value& hero : heroes) {
                // An id missing from the table gets 0 from the map's operator[]. Every lowest is
                // at least 1, so an unknown hero fails the next check.
                const int star = stars[hero["confId"].asInt()];
                EXPECT_GE(star, c.lowest) << "kind " << c.kind << " drew " << hero["confId"];
                EXPECT_LE(star, c.highest) << "kind " << c.kind << " drew " << hero["confId"];
                best = std::max(best, star);
            }
            if (n > 0 && c.sureInTen > 0) {
                // The promise is the kind's highest star, so the best one drawn has to equal it
                // exactly.
                EXPECT_EQ(best, c.sureInTen) << "kind " << c.kind << ", ten-draw " << n;
            }
        }
    }
}

TEST_F(LotteryTest, TheDetailCarriesWhatBothRecruitingPagesRead) {
    const Json::Value reply = client.call("Market_Lottery", "getDetail");
    ASSERT_EQ(reply["code"].asInt(), kSuccess) << client.lastBody;
    const Json::Value& data = GameClient::payload(reply, "Market_Lottery", "getDetail");
    for (const char* key : {"vipIsOpen", "firstStoneLotteryAward", "firstMcashLotteryAward"})
        EXPECT_TRUE(data[key].isInt()) << key;
    // The kinds are object keys and not array positions, hence text.
    for (const char* kind : {"1", "2", "3"}) {
        const Json::Value& info = data["lotteryInfo"][kind];
        for (const char* key : {"leftTime", "tenMoney", "number", "maxTime"})
            EXPECT_TRUE(info[key].isInt()) << kind << key;
        EXPECT_TRUE(info["list"].isArray()) << kind;
    }
    EXPECT_TRUE(data["lotteryInfo"]["1"]["nowNumber"].isInt());
    EXPECT_GT(data["lotteryInfo"]["1"]["maxNumber"].asInt(), 0);
    const Json::Value& luck = data["luckyInfo"];
    EXPECT_GT(luck["leftTime"].asInt(), 0) << "a luck countdown at 0 would make the paper page ask every second";
    // The time left can never exceed the full span it counts down from.
    EXPECT_GE(luck["topTime"].asInt(), luck["leftTime"].asInt());
    EXPECT_EQ(luck["awardList"].size(), 3u);
    EXPECT_TRUE(luck["value"].isInt());
    // The three steps must rise strictly; two equal ones fail.
    EXPECT_LT(luck["config"]["1"].asInt(), luck["config"]["2"].asInt());
    EXPECT_LT(luck["config"]["2"].asInt(), luck["config"]["3"].asInt());
}
