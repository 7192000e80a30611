// Test hooks, accounts kept across runs, power regained over time, downloads, reports and the command line.

#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "GameClient.h"
#include "StandInProcess.h"

namespace {

constexpr int kSuccess = 2001;
constexpr int kNotFound = 404;

Json::Value parse(const std::string& text) {
    Json::CharReaderBuilder builder;
    std::istringstream in(text);
    Json::Value value;
    std::string errors;
    return Json::parseFromStream(builder, in, &value, &errors) ? value : Json::Value();
}

// Waits until the stand-in holds a reply of the action; bounded so that a broken hold fails the test.
bool waitUntilHeld(GameClient& client, const std::string& path) {
    for (int i = 0; i < 1000; ++i) {
        if (parse(client.get(path))["waiting"].asInt() == 1) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(TestHooksTest, ReplaceHandsOutTheGivenReplyOnce) {
    StandInProcess standin;
    GameClient client(standin.port());
    client.post("/_test/replace/User/getServerList", R"({"code": 1234})");
    EXPECT_EQ(client.call("User", "getServerList")["code"].asInt(), 1234);
    EXPECT_EQ(client.call("User", "getServerList")["code"].asInt(), kSuccess) << "only the next reply is replaced";
    client.post("/_test/replace/User/getServerList", "not json at all");
    client.call("User", "getServerList");
    EXPECT_EQ(client.lastBody, "not json at all") << "the body is sent as given, so tests can send broken replies";
}

TEST(TestHooksTest, HoldKeepsTheReplyUntilReleased) {
    StandInProcess standin;
    GameClient client(standin.port());
    client.post("/_test/hold/User/getServerList", "");
    EXPECT_TRUE(parse(client.get("/_test/hold/User/getServerList"))["armed"].asBool());
    auto reply = std::async(std::launch::async, [&] {
        GameClient game(standin.port());
        return game.call("User", "getServerList");
    });
    ASSERT_TRUE(waitUntilHeld(client, "/_test/hold/User/getServerList"));
    EXPECT_EQ(reply.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    EXPECT_EQ(client.call("User_Self", "newUserGuide")["code"].asInt(), 1013) << "other actions go on meanwhile";
    client.post("/_test/release/User/getServerList", "");
    EXPECT_EQ(reply.get()["code"].asInt(), kSuccess);
    EXPECT_EQ(client.call("User", "getServerList")["code"].asInt(), kSuccess) << "a hold catches one reply";
}

TEST(TestHooksTest, AccountEditsMergeAndShowInTheNextReply) {
    StandInProcess standin;
    GameClient client(standin.port());
    client.login("edited");
    const Json::Value account =
        parse(client.post("/_test/account/edited", R"({"userInfo": {"level": 30, "name": "改过"}, "petOpen": null})"));
    EXPECT_EQ(account["userInfo"]["level"].asInt(), 30);
    EXPECT_EQ(account["userInfo"]["cash"].asInt(), 1000) << "members not in the patch stay";
    EXPECT_FALSE(account.isMember("petOpen")) << "null removes a member";
    const Json::Value data = GameClient::payload(client.login("edited"), "User_Self", "login");
    EXPECT_EQ(data["userInfo"]["level"].asInt(), 30);
    EXPECT_EQ(data["userInfo"]["name"].asString(), "改过");
    EXPECT_EQ(data["userInfo"]["powerInfo"]["maxNumber"].asInt(), 90) << "the cap follows the level";

    const Json::Value made = parse(client.post("/_test/account/veteran", R"({"userInfo": {"mcash": 7}})"));
    EXPECT_EQ(made["guide"]["enterAnimation"].asInt(), 6) << "an edit of an unknown account makes it first";
    EXPECT_EQ(made["userInfo"]["mcash"].asInt(), 7);
    int status = 0;
    client.post("/_test/account/edited", "{broken", &status);
    EXPECT_EQ(status, 400);
    client.get("/_test/account/nobody", &status);
    EXPECT_EQ(status, kNotFound);
}

TEST(TestHooksTest, HooksNeedTheirSwitch) {
    StandInProcess standin({.testHooks = false});
    GameClient client(standin.port());
    int status = 0;
    client.post("/_test/replace/User/getServerList", R"({"code": 1})", &status);
    EXPECT_EQ(status, kNotFound);
    EXPECT_EQ(client.call("User", "getServerList")["code"].asInt(), kSuccess);
}

TEST(AccountStorageTest, AccountsAndSessionsSurviveARestart) {
    const std::string dir = StandInProcess::makeTempDir();
    std::string hashKey;
    std::string clientId;
    {
        StandInProcess standin({.dataDir = dir});
        GameClient client(standin.port());
        client.login("keeper");
        ASSERT_EQ(client.call("User_Self", "setNameSex", {{"name", "长歌"}, {"sex", "1"}})["code"].asInt(), kSuccess);
        hashKey = client.hashKey();
        clientId = client.clientId();
        EXPECT_EQ(standin.stop(), 0) << "a clean stop";
    }
    EXPECT_TRUE(std::filesystem::exists(dir + "/keeper.account.json"));
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << "no temporary file left behind";
    }
    StandInProcess again({.dataDir = dir});
    GameClient client(again.port());
    client.setSession(hashKey, clientId);
    EXPECT_EQ(client.call("User_Self", "getAutoRecoverData", {{"type", "1"}})["code"].asInt(), kSuccess)
        << "the session is still valid";
    const Json::Value data = GameClient::payload(client.login("keeper"), "User_Self", "login");
    EXPECT_EQ(data["userInfo"]["name"].asString(), "长歌");
    EXPECT_EQ(data["clientId"].asString(), clientId) << "same account, same player id";
    GameClient other(again.port());
    const Json::Value fresh = GameClient::payload(other.login("newcomer"), "User_Self", "login");
    EXPECT_NE(fresh["clientId"].asString(), clientId) << "player ids are not reused after a restart";
    again.stop();
    std::filesystem::remove_all(dir);
}

TEST(AccountStorageTest, NamesThatAreNoPlainIdGetDigestFileNames) {
    StandInProcess standin;
    GameClient client(standin.port());
    client.login("../../etc/写");
    for (const auto& entry : std::filesystem::directory_iterator(standin.dataDir())) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.rfind("md5-", 0), 0u) << name;
    }
}

TEST(StaminaTest, PowerIsRegainedPerIntervalUpToTheCap) {
    StandInProcess standin;
    GameClient client(standin.port());
    client.login("tired");
    const auto now = static_cast<long long>(std::time(nullptr));
    struct Case {
        int value;
        long long secondsAgo;
        int expected;
    };
    const Case cases[] = {{10, 650, 12}, {10, 290, 10}, {60, 100000, 61}, {80, 0, 80}};
    for (const auto& c : cases) {
        client.post("/_test/account/tired", R"({"power": {"value": )" + std::to_string(c.value) + R"(, "at": )" +
                                                std::to_string(now - c.secondsAgo) + "}}");
        const Json::Value reply = client.call("User_Self", "getAutoRecoverData", {{"type", "1"}});
        const Json::Value& power = GameClient::payload(reply, "User_Self", "getAutoRecoverData")["powerInfo"];
        EXPECT_EQ(power["countNumber"].asInt(), c.expected) << c.value << " after " << c.secondsAgo << " s";
        EXPECT_EQ(power["maxNumber"].asInt(), 61);
        EXPECT_GT(power["leftTime"].asInt(), 0);
    }
}

TEST(ContentTest, HeroConfigurationIsServedFromThePackageAndReportsAreKept) {
    StandInProcess standin;
    GameClient client(standin.port());
    std::ifstream in(std::string(PELNO_PACKAGE_CONF) + "/config_hero.json");
    std::ostringstream file;
    file << in.rdbuf();
    int status = 0;
    EXPECT_EQ(client.get("//asset/config/heroConfig/config_hero.json", &status), file.str());
    EXPECT_EQ(status, 200);
    client.get("/asset/nothing.json", &status);
    EXPECT_EQ(status, kNotFound);

    client.get("/log.php?user_id=10001&p_id=4&server_id=3&content=" + GameClient::encode("缺少宝物 2101"), &status);
    EXPECT_EQ(status, 200);
    const Json::Value reports = parse(client.get("/_test/reports"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["content"].asString(), "缺少宝物 2101");
    EXPECT_EQ(reports[0]["server_id"].asString(), "3");
    EXPECT_TRUE(std::filesystem::exists(standin.dataDir() + "/reports.log"));
}

TEST(CommandLineTest, BadOptionsAndFilesGiveOneLineAndFail) {
    const std::string dir = StandInProcess::makeTempDir();
    const std::string badSettings = dir + "/bad.json";
    std::ofstream(badSettings) << R"({"gameServer": "http://example.org:80/api.php?"})";
    const std::vector<std::vector<std::string>> cases = {{"--bogus"},
                                                         {"--port"},
                                                         {"--port", "70000"},
                                                         {"--settings", dir + "/missing.json"},
                                                         {"--settings", badSettings}};
    for (const auto& args : cases) {
        std::string errors;
        EXPECT_NE(StandInProcess::runToEnd(args, errors), 0) << args[0];
        ASSERT_FALSE(errors.empty()) << args[0];
        EXPECT_EQ(errors.find('\n'), errors.size() - 1) << "one line: " << errors;
    }
    std::string errors;
    EXPECT_EQ(StandInProcess::runToEnd({"--help"}, errors), 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
