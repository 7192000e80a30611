// The tampering hook: a refusal that leaves the account alone, payloads spoilt the same way for the same
// seed with the envelope kept true, counted and wildcard tamperings, and replies held, delayed or cut.

#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <future>
#include <string>

#include "GameClient.h"
#include "StandInProcess.h"

namespace {

constexpr int kSuccess = 2001;

// Builds the JSON body of a tampering request: order("refuse", 0, 0, 2) gives {"kind": "refuse",
// "seed": 0, "ms": 0, "times": 2}. The kind goes in unescaped, so it must hold no quotes or
// backslashes.
std::string order(const std::string& kind, int seed = 0, int ms = 0, int times = 1) {
    return R"({"kind": ")" + kind + R"(", "seed": )" + std::to_string(seed) + R"(, "ms": )" + std::to_string(ms) +
           R"(, "times": )" + std::to_string(times) + "}";
}

class TamperingTest : public ::testing::Test {
protected:
    void SetUp() override { client.login("spoilt"); }
    Json::Value serverList() { return client.call("User", "getServerList"); }

    // Declared before the client, whose initialiser reads the port; destruction runs the other
    // way, so the client goes first.
    StandInProcess standin;
    GameClient client{standin.port()};
};

TEST_F(TamperingTest, ARefusalRunsNoActionAndKeepsATrueEnvelope) {
    client.post("/_test/tamper/User_Self/setNameSex", order("refuse"));
    const Json::Value refused = client.call("User_Self", "setNameSex", {{"name", "不改"}, {"sex", "1"}});
    EXPECT_LT(refused["code"].asInt(), 2000);
    EXPECT_TRUE(refused["ts"].isNumeric());
    EXPECT_TRUE(refused["fv"].isArray());
    EXPECT_FALSE(refused.isMember("User_Self"));
    // The account is read back through the test hook, since the refused reply itself cannot show
    // whether the name was stored.
    EXPECT_NE(GameClient::parse(client.get("/_test/account/spoilt"))["userInfo"]["name"].asString(), "不改");
    EXPECT_EQ(client.call("User_Self", "setNameSex", {{"name", "再改"}, {"sex", "1"}})["code"].asInt(), kSuccess)
        << "only the next reply is refused";
}

TEST_F(TamperingTest, PayloadKindsSpoilThePayloadAloneAndFollowTheSeed) {
    // Taken before any tampering is ordered, as the measure for every spoilt reply below.
    const Json::Value truth = serverList();
    const char* kinds[] = {"dropMembers", "wrongKind",  "negative",   "huge",
                           "emptied",     "unknownIds", "formatText", "parentPath"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        client.post("/_test/tamper/User/getServerList", order(kind, 7));
        const Json::Value first = serverList();
        // An order covers one reply by default, so the same one is placed again for the second
        // call.
        client.post("/_test/tamper/User/getServerList", order(kind, 7));
        const Json::Value again = serverList();
        EXPECT_EQ(first["code"].asInt(), kSuccess);
        EXPECT_EQ(first["fv"], truth["fv"]);
        EXPECT_EQ(first["User"], again["User"]) << "the same seed spoils the same parts";
        EXPECT_NE(first["User"], truth["User"]) << "something of the payload changed";
    }
    for (int seed = 0; seed < 8; ++seed) {
        client.post("/_test/tamper/User/getServerList", order("broken", seed));
        // Whether the call throws on a broken body is left open: the check is made on the raw
        // body, which must not parse to a JSON object whichever way the seed broke it.
        try {
            serverList();
        } catch (const std::exception&) {
        }
        EXPECT_FALSE(GameClient::parse(client.lastBody).isObject()) << client.lastBody.substr(0, 80);
    }
    client.post("/_test/tamper/User/getServerList", order("empty", 2));
    const Json::Value empty = serverList();
    EXPECT_EQ(empty["code"].asInt(), kSuccess);
    // An empty payload still comes with the success code, so only the payload tells it from a true
    // reply.
    EXPECT_NE(empty["User"], truth["User"]);
    int status = 0;
    client.post("/_test/tamper/User/getServerList", order("nonsense"), &status);
    EXPECT_EQ(status, 400);
}

// The log is a nested structure, and growth at each level would multiply: lists made 100 times
// longer at two nested depths would give 10,000 times the entries. The bound of 200 times the true
// size leaves room for one growth, not for two such.
TEST_F(TamperingTest, AHugeFightLogGrowsItsListsOnceAndNotAtEveryDepth) {
    GameClient veteran{standin.port()};
    veteran.login("veteran");
    const GameClient::Params fight{{"mId", "20"}};
    ASSERT_EQ(veteran.call("Message_Fight", "viewLog", fight)["code"].asInt(), kSuccess);
    const std::size_t truth = veteran.lastBody.size();
    for (int seed = 0; seed < 6; ++seed) {
        // Each seed needs an order of its own, because the call that follows uses it up.
        veteran.post("/_test/tamper/Message_Fight/viewLog", order("huge", seed));
        EXPECT_EQ(veteran.call("Message_Fight", "viewLog", fight)["code"].asInt(), kSuccess) << seed;
        EXPECT_LT(veteran.lastBody.size(), truth * 200) << seed;
    }
}

TEST_F(TamperingTest, CountedAndWildcardTamperingsAndTakingThemBack) {
    client.post("/_test/tamper/User/*", order("refuse", 0, 0, 2));
    EXPECT_NE(serverList()["code"].asInt(), kSuccess);
    EXPECT_NE(serverList()["code"].asInt(), kSuccess);
    EXPECT_EQ(serverList()["code"].asInt(), kSuccess) << "two replies were asked for";
    // A count of -1 does not run out after a number of replies; it lasts until an order with a
    // count of 0 for the same name takes it back, as the last step does.
    client.post("/_test/tamper/*/*", order("refuse", 0, 0, -1));
    client.post("/_test/tamper/User/getServerList", order("refuse", 0, 0, 0));
    EXPECT_NE(serverList()["code"].asInt(), kSuccess) << "taking back one name leaves the wildcard";
    client.post("/_test/tamper/*/*", order("refuse", 0, 0, 0));
    EXPECT_EQ(serverList()["code"].asInt(), kSuccess);
}

TEST_F(TamperingTest, RepliesAreDelayedHeldOrCut) {
    using namespace std::chrono;
    client.post("/_test/tamper/User/getServerList", order("delay", 0, 300));
    // The clock starts after the order is posted, so the 300 ms are measured over the delayed call
    // alone.
    const auto start = steady_clock::now();
    EXPECT_EQ(serverList()["code"].asInt(), kSuccess);
    EXPECT_GE(steady_clock::now() - start, milliseconds(300));

    client.post("/_test/tamper/User/getServerList", order("timeout"));
    // The held call blocks its caller, so it runs on a thread with a client of its own; the
    // fixture's client stays free to ask for the hold and release it.
    auto held =
        std::async(std::launch::async, [&] { return GameClient(standin.port()).call("User", "getServerList"); });
    EXPECT_EQ(held.wait_for(milliseconds(200)), std::future_status::timeout);
    EXPECT_EQ(GameClient::parse(client.get("/_test/hold/User/getServerList"))["waiting"].asInt(), 1);
    client.post("/_test/release/User/getServerList", "");
    EXPECT_EQ(held.get()["code"].asInt(), kSuccess) << "a release sends the held reply";

    client.post("/_test/tamper/User/getServerList", order("drop"));
    // A dropped reply surfaces as a null value, not as an exception.
    EXPECT_TRUE(serverList().isNull());
    EXPECT_EQ(client.lastBody, "") << "no body came";
}

}  // namespace
