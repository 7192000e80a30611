// The stand-in's treasure upkeep and fragment sale: every malformed or unallowed request is
// refused whole and leaves the account as it was, and an allowed one charges exactly what the
// game takes off its own counts (one paper, one upgrade item, the fragments sold).

#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "GameClient.h"
#include "StandInProcess.h"

namespace {

constexpr int kSuccess = 2001;
constexpr int kBadParameter = 1014;
constexpr int kNotAllowed = 1018;
constexpr int kUpgradeItem = 2802;
constexpr int kTwoStarPaper = 2299;

Json::Value parsed(const std::string& text) {
    Json::CharReaderBuilder builder;
    Json::Value value;
    std::string errors;
    std::istringstream in(text);
    return Json::parseFromStream(builder, in, &value, &errors) ? value : Json::Value();
}

class TreasureUpkeepActions : public ::testing::Test {
protected:
    void SetUp() override { client.login("veteran"); }
    Json::Value account() { return parsed(client.get("/_test/account/veteran")); }
    int code(const std::string& module, const std::string& action, const GameClient::Params& params) {
        return client.call(module, action, params)["code"].asInt();
    }
    static int countOf(const Json::Value& list, int confId) {
        for (const auto& entry : list)
            if (entry["confId"].asInt() == confId) return entry["number"].asInt();
        return 0;
    }

    StandInProcess standin;
    GameClient client{standin.port()};
};

}  // namespace

TEST_F(TreasureUpkeepActions, RefusalsChangeNothing) {
    struct Case {
        const char* module;
        const char* action;
        GameClient::Params params;
        int code;
    };
    const Case cases[] = {
        {"Treasure", "upLevel", {{"eId", "203"}, {"eIds", "203"}}, kBadParameter},  // itself as material
        {"Treasure", "upLevel", {{"eId", "999"}, {"eIds", "208"}}, kBadParameter},  // no such treasure
        {"Treasure", "upLevel", {{"eId", "203"}, {"eIds", "201"}}, kNotAllowed},    // a worn material
        {"Treasure", "upLevel", {{"eId", "203"}, {"eIds", "204"}}, kNotAllowed},    // another star
        {"Treasure", "upLevel", {{"eId", "201"}, {"eIds", "202"}}, kNotAllowed},    // five stars is the top
        {"Treasure", "pullAway", {{"hId", "1"}, {"place", "3"}}, kNotAllowed},      // an empty lattice
        {"Treasure", "pullAway", {{"hId", "1"}, {"place", "2"}}, kNotAllowed},      // no paper of its star
        {"Treasure", "pullAway", {{"hId", "1"}, {"place", "4"}}, kBadParameter},    // beyond the lattices
        {"Treasure", "pullAway", {{"hId", "99"}, {"place", "1"}}, kBadParameter},   // no such hero
        {"Operator_Drug", "sell", {{"confIds", ""}}, kBadParameter},
        {"Operator_Drug", "sell", {{"confIds", "8101:x,"}}, kBadParameter},
        {"Operator_Drug", "sell", {{"confIds", "1101:1,"}}, kBadParameter},       // no fragment
        {"Operator_Drug", "sell", {{"confIds", "8101:1,8302:3,"}}, kNotAllowed},  // more than held, in part
    };
    const Json::Value before = account();
    for (const Case& c : cases) {
        EXPECT_EQ(code(c.module, c.action, c.params), c.code) << c.module << "/" << c.action << " " << client.lastBody;
    }
    const Json::Value after = account();
    for (const char* part : {"treasures", "heroes", "stuff", "rebirth", "userInfo"})
        EXPECT_EQ(after[part], before[part]) << part;
}

TEST_F(TreasureUpkeepActions, AllowedRequestsChargeWhatTheGameTakesOff) {
    const Json::Value before = account();
    // One of a kind raises the kind; the material and one upgrade item are gone.
    Json::Value reply = client.call("Treasure", "upLevel", {{"eId", "203"}, {"eIds", "208"}});
    ASSERT_EQ(reply["code"].asInt(), kSuccess) << client.lastBody;
    const Json::Value& raised = GameClient::payload(reply, "Treasure", "upLevel");
    EXPECT_EQ(raised["treasure"][0]["confId"].asInt(), 2403);
    EXPECT_EQ(raised["delTreasure"][0].asInt(), 208);
    // Taking a two-star treasure off a hero spends one two-star paper.
    Json::Value worn;
    const Json::Value now = account();
    worn["heroes"] = now["heroes"];
    worn["treasures"] = now["treasures"];
    const int wearer = worn["heroes"][7]["hId"].asInt();
    worn["heroes"][7]["treasureGroup"][0] = 205;
    for (auto& piece : worn["treasures"])
        if (piece["eId"].asInt() == 205) piece["hId"] = wearer;
    client.post("/_test/account/veteran", Json::writeString(Json::StreamWriterBuilder(), worn));
    reply = client.call("Treasure", "pullAway", {{"hId", std::to_string(wearer)}, {"place", "1"}});
    ASSERT_EQ(reply["code"].asInt(), kSuccess) << client.lastBody;
    EXPECT_EQ(GameClient::payload(reply, "Treasure", "pullAway")["change"][0]["number"].asInt(), -1);
    // Three fragments of grade one and one of grade three: 10 and 30 drug points, 50 and 150 coins.
    reply = client.call("Operator_Drug", "sell", {{"confIds", "8101:3,8302:1,"}});
    ASSERT_EQ(reply["code"].asInt(), kSuccess) << client.lastBody;
    const Json::Value& sold = GameClient::payload(reply, "Operator_Drug", "sell");
    EXPECT_EQ(sold["delta"]["drug"].asInt(), 60);
    EXPECT_EQ(sold["delta"]["cash"].asInt(), 300);

    const Json::Value after = account();
    EXPECT_EQ(countOf(after["stuff"], kUpgradeItem), countOf(before["stuff"], kUpgradeItem) - 1);
    EXPECT_EQ(countOf(after["stuff"], kTwoStarPaper), countOf(before["stuff"], kTwoStarPaper) - 1);
    EXPECT_EQ(countOf(after["rebirth"], 8101), 0);
    EXPECT_EQ(countOf(after["rebirth"], 8302), countOf(before["rebirth"], 8302) - 1);
    EXPECT_EQ(after["userInfo"]["drug"].asInt(), before["userInfo"]["drug"].asInt() + 60);
    EXPECT_EQ(after["userInfo"]["cash"].asInt(), before["userInfo"]["cash"].asInt() + 300);
    EXPECT_EQ(after["treasures"].size(), before["treasures"].size() - 1);
    for (const auto& piece : after["treasures"])
        if (piece["eId"].asInt() == 205) {
            EXPECT_EQ(piece["hId"].asInt(), 0);
        }
}
