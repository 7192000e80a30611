// Logging in, registering, and the new player's first steps: first hero, name, story and guide progress.

#include <gtest/gtest.h>

#include <set>

#include "GameClient.h"
#include "StandInProcess.h"

namespace {

// Reply codes as the tests expect them. Two refusals of one request can differ only in the code,
// so the tests name the exact code and not just any failure.
constexpr int kSuccess = 2001;
constexpr int kBadParameter = 1014;
constexpr int kWrongPassword = 1015;
constexpr int kAccountExists = 1016;
constexpr int kBadName = 1017;
constexpr int kNotAllowed = 1018;

// Presence is all that is checked for these: isMember is also true for a member holding null, so a
// test that cares about type or content needs a check of its own.
const char* const kLoginMembers[] = {"userInfo",
                                     "binding",
                                     "userId",
                                     "platformUser",
                                     "udid",
                                     "hashKey",
                                     "clientId",
                                     "positionConfig",
                                     "rebirthInfo",
                                     "loginAwardInfo",
                                     "messageList",
                                     "stone",
                                     "stoneInfo",
                                     "drugSaleConfInfo",
                                     "fightHeroInfo",
                                     "otherHeroInfo",
                                     "equipmentInfo",
                                     "stuffInfo",
                                     "loginSignOpen",
                                     "activityNotice",
                                     "devilStatus",
                                     "newUserGuide",
                                     "followUpUserGuidStep",
                                     "enterAnimation",
                                     "treasure",
                                     "treasureUpConfig",
                                     "treasurePatchInfo",
                                     "petOpenStatus"};
const char* const kUserInfoMembers[] = {"id",         "pic",       "sex",        "name",         "cash",
                                        "mcash",      "point",     "level",      "vipLevel",     "leftVipExp",
                                        "powerInfo",  "vigorInfo", "blessInfo",  "exp",          "maxExp",
                                        "drug",       "firstPay",  "fightPower", "boxMaxNumber", "bossDialog",
                                        "purpleSoul", "goldSoul",  "lead",       "openBoxMcash", "vipIsOpen"};
// Checked on every hero of both lists of the veteran account, fighting or not.
const char* const kHeroMembers[] = {"hId",       "confId",   "level",     "exp",           "maxExp",     "position",
                                    "skill",     "sellCash", "weapon",    "clothes",       "belt",       "treasure",
                                    "mainSkill", "chance",   "skill3",    "leader",        "fightPower", "hp",
                                    "attack",    "defense",  "potential", "treasureGroup", "lock"};

// Collects the ids a table defines. Records without a "tag" are skipped, and a repeated tag counts
// once. An empty table gives an empty set, which makes the membership checks built on it fail
// instead of passing unnoticed.
std::set<int> tagsOf(const std::string& table) {
    std::set<int> tags;
    for (const auto& record : readPackageJson(table)) {
        if (record.isMember("tag")) tags.insert(record["tag"].asInt());
    }
    return tags;
}

class LoginTest : public ::testing::Test {
protected:
    // Must stay declared before the client: members are initialized in declaration order, and the
    // client's initializer asks for this object's port. Destruction runs the other way round, so
    // the client goes first.
    StandInProcess standin;
    GameClient client{standin.port()};

    // Signs the shared client in as the account, so later calls in the test act for it, and hands
    // back the login part of the reply. The result is returned by value because the reply it comes
    // from ends with this function.
    Json::Value loginData(const std::string& account) {
        const Json::Value reply = client.login(account);
        // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which does not
        // compile in a function that returns one. After a failed login the test therefore goes on,
        // and its later checks may fail as well.
        EXPECT_EQ(reply["code"].asInt(), kSuccess) << client.lastBody;
        return GameClient::payload(reply, "User_Self", "login");
    }
    // For calls where only the outcome matters. The full reply text can still be printed from
    // client.lastBody, as long as no other call has come in between.
    int code(const std::string& module, const std::string& action, const GameClient::Params& params) {
        return client.call(module, action, params)["code"].asInt();
    }
};

TEST_F(LoginTest, NewAccountStartsBeforeTheStoryWithNothing) {
    // Nothing registers this name first, so the login itself has to bring the account into being.
    const Json::Value data = loginData("someone-unknown");
    for (const char* member : kLoginMembers) EXPECT_TRUE(data.isMember(member)) << member;
    for (const char* member : kUserInfoMembers) EXPECT_TRUE(data["userInfo"].isMember(member)) << member;
    EXPECT_EQ(data["enterAnimation"].asInt(), 0) << "the opening story starts at its first part";
    EXPECT_EQ(data["newUserGuide"].asInt(), 0);
    EXPECT_EQ(data["userInfo"]["name"].asString(), "");
    EXPECT_EQ(data["userInfo"]["level"].asInt(), 1);
    EXPECT_TRUE(data["fightHeroInfo"].empty());
    EXPECT_TRUE(data["otherHeroInfo"].empty());
    EXPECT_EQ(data["positionConfig"].size(), 6u);
    // Compared as text, since asString turns a number into its digits: the two may be sent as
    // different JSON types and still agree.
    EXPECT_EQ(data["clientId"].asString(), data["userInfo"]["id"].asString());
    const Json::Value& power = data["userInfo"]["powerInfo"];
    EXPECT_EQ(power["countNumber"].asInt(), power["maxNumber"].asInt()) << "a new player starts with full power";
    // In jsoncpp isDouble holds for whole numbers too, so any number passes; a string or a missing
    // member does not.
    EXPECT_TRUE(power["buymcash"].isDouble() && power["discount"].isDouble());
}

TEST_F(LoginTest, VeteranHasEverythingOpenAndSomethingInEveryList) {
    const Json::Value data = loginData("veteran");
    EXPECT_GT(data["enterAnimation"].asInt(), 4) << "story complete";
    // 1024 is also what the login reports once follow-up steps are recorded, see the guide
    // positions test below.
    EXPECT_GE(data["newUserGuide"].asInt(), 1024) << "player guide over";
    EXPECT_EQ(data["petOpenStatus"].asInt(), 1);
    EXPECT_FALSE(data["userInfo"]["name"].asString().empty());
    for (const char* list : {"rebirthInfo", "messageList", "stoneInfo", "drugSaleConfInfo", "fightHeroInfo",
                             "otherHeroInfo", "equipmentInfo", "stuffInfo", "treasure", "treasureUpConfig"}) {
        EXPECT_TRUE(data[list].isArray() && !data[list].empty()) << list;
    }
    // The notice would cover every page after login: tests that want it write one in.
    EXPECT_TRUE(data["activityNotice"].isArray() && data["activityNotice"].empty());
    // The size and the set of positions below work together. Six heroes placed 1, 1, 2, 3, 4, 5
    // would pass this line, but their set has only five entries and fails the comparison with 1 to
    // 6.
    EXPECT_EQ(data["fightHeroInfo"].size(), 6u);
    // Everything the account holds exists in the tables the game reads.
    const auto heroes = tagsOf("config_hero.json");
    // Each kind of belonging is looked up in its own table, so an id that exists only in another
    // table is still reported.
    const auto equipment = tagsOf("config_equip.json");
    const auto props = tagsOf("config_prop.json");
    const auto treasures = tagsOf("config_treasure.json");
    std::set<int> positions;
    for (const char* list : {"fightHeroInfo", "otherHeroInfo"}) {
        for (const auto& hero : data[list]) {
            for (const char* member : kHeroMembers) EXPECT_TRUE(hero.isMember(member)) << member;
            EXPECT_TRUE(heroes.count(hero["confId"].asInt())) << hero["confId"];
            // Only fighting heroes count here; positions of the others are not looked at.
            if (std::string(list) == "fightHeroInfo") positions.insert(hero["position"].asInt());
        }
    }
    EXPECT_EQ(positions, (std::set<int>{1, 2, 3, 4, 5, 6}));
    // Filled from the whole equipment list before any hero's places are checked, because a hero
    // may wear any piece in it, whatever the order.
    std::set<int> eIds;
    for (const auto& piece : data["equipmentInfo"]) {
        EXPECT_TRUE(equipment.count(piece["confId"].asInt())) << piece["confId"];
        eIds.insert(piece["eId"].asInt());
    }
    for (const auto& item : data["stuffInfo"]) EXPECT_TRUE(props.count(item["confId"].asInt())) << item["confId"];
    for (const auto& piece : data["treasure"]) EXPECT_TRUE(treasures.count(piece["confId"].asInt())) << piece;
    for (const auto& hero : data["fightHeroInfo"]) {
        for (const char* place : {"weapon", "clothes", "belt", "treasure"}) {
            // 0 stands for an empty place. Anything else must be the eId of an owned piece, not
            // its confId. The ids come from equipmentInfo alone, so the "treasure" place is held
            // to that list too and not to the separate treasure list.
            const int eId = hero[place].asInt();
            EXPECT_TRUE(eId == 0 || eIds.count(eId)) << "hero " << hero["hId"] << " wears unknown " << eId;
        }
    }
}

TEST_F(LoginTest, FirstHeroNameAndStoryProgress) {
    // The steps below build on one another for this one account: hero, story step, name, then a
    // fresh login that must show all of it.
    loginData("beginner");
    // Comes before the valid choice on purpose: a refused id must not use up the single choice, or
    // the next call would fail.
    EXPECT_EQ(code("User_Self", "changeRole", {{"roleId", "4101"}}), kBadParameter) << "not one of the five";
    const Json::Value reply = client.call("User_Self", "changeRole", {{"roleId", "4357"}});
    ASSERT_EQ(reply["code"].asInt(), kSuccess) << client.lastBody;
    // A reference is enough here because reply is a named local that outlives it; a payload taken
    // from a temporary reply would need a copy.
    const Json::Value& team = GameClient::payload(reply, "User_Self", "changeRole");
    ASSERT_EQ(team.size(), 1u);
    EXPECT_EQ(team[0]["confId"].asInt(), 4357);
    EXPECT_EQ(team[0]["position"].asInt(), 1);
    // The code differs from the one for 4101 above: here the choice has already been made, while
    // there the id itself was refused.
    EXPECT_EQ(code("User_Self", "changeRole", {{"roleId", "4353"}}), kNotAllowed) << "the first hero is chosen once";

    // With isEnterAnimation 1 the step is reported back as enterAnimation. The test records 2,
    // later 3, then 1.
    EXPECT_EQ(code("User_Self", "newUserGuide", {{"step", "2"}, {"isEnterAnimation", "1"}}), kSuccess);
    struct NameCase {
        std::string name;
        const char* sex;
        int code;
    };
    // The rows run in order on the same account, and the one accepted name comes last, so the
    // login below must report exactly that one. The limit is in characters and not bytes: the
    // accepted 20 characters take 60 bytes in UTF-8. The row with sex 2 has an ordinary short
    // name, so its different code comes from the sex.
    const NameCase names[] = {
        {"", "0", kBadName},
        {"一二三四五六七八九十一二三四五六七八九十一", "0", kBadName},  // 21 characters
        {"bad\nname", "0", kBadName},
        {"云逸仙", "2", kBadParameter},
        {"一二三四五六七八九十一二三四五六七八九十", "1", kSuccess},  // 20 characters
    };
    for (const auto& c : names) {
        EXPECT_EQ(code("User_Self", "setNameSex", {{"name", c.name}, {"sex", c.sex}}), c.code) << c.name;
    }
    EXPECT_EQ(code("User_Self", "newUserGuide", {{"step", "3"}, {"isEnterAnimation", "1"}}), kSuccess);
    // Going back is answered with success and yet has no effect: after steps 2, 3 and 1 the login
    // below still reports 3. A client that repeats an old step is not treated as an error.
    EXPECT_EQ(code("User_Self", "newUserGuide", {{"step", "1"}, {"isEnterAnimation", "1"}}), kSuccess);

    // Logs in again instead of trusting the earlier replies, so the values checked are those the
    // account now holds.
    const Json::Value data = loginData("beginner");
    EXPECT_EQ(data["enterAnimation"].asInt(), 3) << "the story does not go back";
    EXPECT_EQ(data["userInfo"]["name"].asString(), "一二三四五六七八九十一二三四五六七八九十");
    EXPECT_EQ(data["userInfo"]["sex"].asInt(), 1);
    // The portrait follows the first hero: it is the chosen confId, as text.
    EXPECT_EQ(data["userInfo"]["pic"].asString(), "4357");
    ASSERT_EQ(data["fightHeroInfo"].size(), 1u);

    GameClient second(standin.port());
    second.login("another");
    EXPECT_EQ(second
                  .call("User_Self", "setNameSex",
                        {{"name", "一二三四五六七八九十一二三四五六七八九十"}, {"sex", "0"}})["code"]
                  .asInt(),
              kBadName)
        << "a name already taken";
}

// The create page joins one family name and one given name from its lists; none of those may be taken by the
// computer-made players, or a new player's first suggestion is refused.
TEST_F(LoginTest, EveryNameTheCreatePageSuggestsIsFree) {
    // One account takes every suggestion in turn, renaming itself each time. That the calls keep
    // succeeding also relies on a name being changeable after it was first set.
    loginData("newcomer");
    const Json::Value lists = readPackageJson("peoplename.txt");
    // Without these two checks an empty list would run the loops zero times and the test would
    // pass having tried nothing.
    ASSERT_FALSE(lists["firstNames"].empty());
    ASSERT_FALSE(lists["secondNames"].empty());
    for (const auto& first : lists["firstNames"]) {
        for (const auto& second : lists["secondNames"]) {
            const std::string name = first.asString() + second.asString();
            // EXPECT lets the loops finish, so one run lists every suggestion that is taken and
            // not just the first.
            EXPECT_EQ(code("User_Self", "setNameSex", {{"name", name}, {"sex", "0"}}), kSuccess) << name;
        }
    }
}

// One step request feeds different members of the login reply, depending on isEnterAnimation: left
// out it sets newUserGuide, and with 2 it sets followUpUserGuidStep. The value 1, for the story,
// is covered in the first hero test.
TEST_F(LoginTest, GuidePositionsAsTheLoginReplyReportsThem) {
    struct Case {
        GameClient::Params step;
        int newUserGuide;
        int followUp;
    };
    // The rows are applied in order to one account. Step 105 is reported as it is, with no
    // follow-up. Step 200 sent with 2 shows up as follow-up 200 while newUserGuide reads 1024, and
    // step 303 then moves only the follow-up.
    const Case cases[] = {
        {{{"step", "105"}}, 105, 0},
        {{{"step", "200"}, {"isEnterAnimation", "2"}}, 1024, 200},
        {{{"step", "303"}, {"isEnterAnimation", "2"}}, 1024, 303},
    };
    loginData("guided");
    for (const auto& c : cases) {
        ASSERT_EQ(code("User_Self", "newUserGuide", c.step), kSuccess);
        const Json::Value data = loginData("guided");
        // The step is the first entry of each row's parameters, so [0].second prints its number;
        // keep it first in new rows.
        EXPECT_EQ(data["newUserGuide"].asInt(), c.newUserGuide) << c.step[0].second;
        EXPECT_EQ(data["followUpUserGuidStep"].asInt(), c.followUp) << c.step[0].second;
    }
    // A step that is not a number is refused as a bad parameter and not read as 0.
    EXPECT_EQ(code("User_Self", "newUserGuide", {{"step", "x"}}), kBadParameter);
}

TEST_F(LoginTest, OwnAccountsRegisterOnceAndCheckTheirPassword) {
    const GameClient::Params form = {{"email", "mei@example"}, {"password", "桃花"}, {"checkPassword", "桃花"}};
    // The mismatched form uses the same address as the good one and goes first: had it left an
    // account behind, the next registration would answer that the account exists.
    EXPECT_EQ(code("User_Self", "regPlatForm", {{"email", "mei@example"}, {"password", "a"}, {"checkPassword", "b"}}),
              kBadParameter);
    EXPECT_EQ(code("User_Self", "regPlatForm", form), kSuccess) << client.lastBody;
    EXPECT_EQ(code("User_Self", "regPlatForm", form), kAccountExists);
    EXPECT_EQ(code("User_Self", "login", {{"serverId", "1"}, {"email", "mei@example"}, {"password", "wrong"}}),
              kWrongPassword);
    EXPECT_EQ(code("User_Self", "login", {{"serverId", "1"}, {"email", "mei@example"}, {"password", "桃花"}}),
              kSuccess);
    // A device alone is enough for the fast login: no registration or password comes before it.
    EXPECT_EQ(code("User_Self_FastLogin", "login", {{"serverId", "2"}, {"udid", "phone-1"}}), kSuccess);
}

TEST_F(LoginTest, BindingTheDeviceAndANewHashKeyServeTheSignedInAccount) {
    const Json::Value data = loginData("veteran");
    // Lacks the udid, the one difference from the accepted call that follows.
    EXPECT_EQ(code("User_Self_FastLogin", "doBinding", {{"sessionKey", "veteran"}}), kBadParameter);
    const Json::Value bound =
        client.call("User_Self_FastLogin", "doBinding", {{"udid", "phone-9"}, {"sessionKey", "veteran"}});
    ASSERT_EQ(bound["code"].asInt(), kSuccess) << client.lastBody;
    const Json::Value& binding = GameClient::payload(bound, "User_Self_FastLogin", "doBinding");
    // Compares the JSON values themselves, so the type has to match as well as the number or text.
    EXPECT_EQ(binding["userId"], data["userId"]);
    EXPECT_EQ(binding["platformUser"].asString(), "veteran");

    // Has to be read before the change, to have something to compare the new key with.
    const std::string oldKey = client.hashKey();
    const Json::Value renewed = client.call("User_Self_FastLogin", "changeHashKey", {{"sessionKey", "veteran"}});
    ASSERT_EQ(renewed["code"].asInt(), kSuccess) << client.lastBody;
    const std::string newKey =
        GameClient::payload(renewed, "User_Self_FastLogin", "changeHashKey")["hashKey"].asString();
    EXPECT_FALSE(newKey.empty());
    EXPECT_NE(newKey, oldKey);
    // The old key signs nothing now; the new one does.
    EXPECT_NE(code("User_Self", "getMcash", {}), kSuccess);
    // Only the key is replaced; the clientId from the first login stays valid with it.
    client.setSession(newKey, data["clientId"].asString());
    EXPECT_EQ(code("User_Self", "getMcash", {}), kSuccess) << client.lastBody;
}

TEST_F(LoginTest, ServerListRemembersTheDevicesLastServer) {
    const Json::Value first = client.call("User", "getServerList", {{"udid", "device-x"}});
    const Json::Value& list = GameClient::payload(first, "User", "getServerList");
    ASSERT_GE(list["serverList"].size(), 1u);
    // 0 means that this device has not logged in to any server yet.
    EXPECT_EQ(list["nowServer"].asInt(), 0);
    bool hot = false;
    // Status 4 marks a recommended server. One such entry anywhere in the list is enough, and more
    // than one passes too.
    for (const auto& realm : list["serverList"]) hot = hot || realm["serverStatus"].asInt() == 4;
    EXPECT_TRUE(hot) << "one server is recommended";
    // The same udid ties this login to the list request. Its own reply is not checked; had the
    // login not been recorded, nowServer below would not become 3.
    client.call("User_Self", "login", {{"serverId", "3"}, {"udid", "device-x"}, {"sessionKey", "x"}});
    const Json::Value second = client.call("User", "getServerList", {{"udid", "device-x"}});
    EXPECT_EQ(GameClient::payload(second, "User", "getServerList")["nowServer"].asInt(), 3);
}

}  // namespace
