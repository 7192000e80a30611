// The stand-in's activity board: the veteran is told of every event with an address on the
// stand-in's own port, each event's icon and picture are real pictures served from there, and an
// unknown event or file is refused. The stone merge takes every fragment or refuses.

#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "GameClient.h"
#include "StandInProcess.h"

namespace {

constexpr int kSuccess = 2001;
constexpr int kBadParameter = 1014;
constexpr int kNotAllowed = 1018;
constexpr int kNotFound = 404;
constexpr int kEvents = 5;
const std::string kPngSignature = "\x89PNG\r\n\x1a\n";

class ActivityBoardActions : public ::testing::Test {
protected:
    void SetUp() override { client.login("veteran"); }

    StandInProcess standin;
    GameClient client{standin.port()};
};

}  // namespace

TEST_F(ActivityBoardActions, TheListLeadsToPicturesOnTheStandInsOwnPort) {
    const Json::Value reply = client.call("Activity", "getList");
    ASSERT_EQ(reply["code"].asInt(), kSuccess);
    const Json::Value& data = GameClient::payload(reply, "Activity", "getList");
    ASSERT_EQ(data["list"].size(), static_cast<unsigned>(kEvents)) << "the veteran sees the timed events too";
    const std::string address = data["imgUrl"].asString();
    const std::string port = ":" + std::to_string(standin.port()) + "/";
    const auto at = address.find(port);
    ASSERT_NE(at, std::string::npos) << address;
    const std::string folder = address.substr(at + port.size() - 1);
    for (const auto& activity : data["list"]) {
        const std::string id = std::to_string(activity["id"].asInt());
        for (const char* suffix : {"_icon.png", "_1.png"}) {
            int status = 0;
            const std::string body = client.get(folder + id + suffix, &status);
            EXPECT_EQ(status, 200) << id << suffix;
            EXPECT_EQ(body.substr(0, kPngSignature.size()), kPngSignature) << id << suffix;
        }
        EXPECT_TRUE(activity["button"].isArray() && activity["text"].isArray());
    }
    for (const char* bad : {"999_icon.png", "101_2.png", "x101_1.png", "101_icon.png.bak"}) {
        int status = 0;
        client.get(folder + bad, &status);
        EXPECT_EQ(status, kNotFound) << bad;
    }
}

TEST_F(ActivityBoardActions, TheDetailOfAnEventOnly) {
    const Json::Value reply = client.call("Activity", "getDetail", {{"id", "103"}});
    ASSERT_EQ(reply["code"].asInt(), kSuccess);
    EXPECT_FALSE(GameClient::payload(reply, "Activity", "getDetail")["desc"].asString().empty());
    EXPECT_EQ(client.call("Activity", "getDetail", {{"id", "7"}})["code"].asInt(), kBadParameter);
    EXPECT_EQ(client.call("Activity", "getDetail")["code"].asInt(), kBadParameter);
}

TEST_F(ActivityBoardActions, TheStoneTakesEveryFragmentOrNone) {
    ASSERT_EQ(client.call("Operator_Stone", "merge")["code"].asInt(), kSuccess);
    EXPECT_EQ(client.call("Operator_Stone", "merge")["code"].asInt(), kNotAllowed) << "no fragments are left";
}
