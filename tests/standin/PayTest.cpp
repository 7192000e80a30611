// Top-ups: an order per pay item, credited once when the platform reports it paid.

#include <gtest/gtest.h>

#include "GameClient.h"
#include "StandInProcess.h"

namespace {

constexpr int kSuccess = 2001;
constexpr int kBadParameter = 1014;
constexpr int kNotAllowed = 1018;

class PayTest : public ::testing::Test {
protected:
    // Stays ahead of the client, which is given its port on construction.
    StandInProcess standin;
    GameClient client{standin.port()};

    /// Opens an order; its id, or empty when refused with `code`.
    std::string order(const std::string& money, const std::string& type, int* code = nullptr) {
        const Json::Value reply = client.call("Pay", "getPayOrderId", {{"number", money}, {"type", type}});
        // Written for refused orders too, so a caller can tell why the id came back empty.
        if (code) *code = reply["code"].asInt();
        return GameClient::payload(reply, "Pay", "getPayOrderId")["orderId"].asString();
    }
    Json::Value paid(const std::string& orderId, const std::string& money) {
        return client.call("Pay", "platformPaid", {{"orderId", orderId}, {"money", money}});
    }
    // Reads the balance from a new login each time, so it is the amount the account holds now. It
    // also signs the client in as the payer, which the calls after it depend on.
    int gold() {
        const Json::Value login = GameClient::payload(client.login("payer"), "User_Self", "login");
        return login["userInfo"]["mcash"].asInt();
    }
};

}  // namespace

TEST_F(PayTest, OnlyTheGamesPayItemsMakeOrders) {
    client.login("payer");
    struct Case {
        const char* money;
        const char* type;
        // Amount and type are judged as a pair: 888 is sold with type 0 but not with type 1, while
        // 30 exists in both.
        int code;
    } cases[] = {{"6", "1", kSuccess},        {"30", "1", kSuccess},     {"888", "0", kSuccess},  {"30", "0", kSuccess},
                 {"888", "1", kBadParameter}, {"7", "0", kBadParameter}, {"", "0", kBadParameter}};
    for (const Case& c : cases) {
        int code = 0;
        const std::string id = order(c.money, c.type, &code);
        EXPECT_EQ(code, c.code) << c.money << "/" << c.type;
        // Holds both ways: a refused order must bring no id, and an accepted one must bring one.
        EXPECT_EQ(id.empty(), c.code != kSuccess) << c.money << "/" << c.type;
    }
}

TEST_F(PayTest, APaidOrderIsCreditedOnceAndOnlyForItsPrice) {
    // Taken before the order is opened, both for the balance and for the login it performs.
    const int before = gold();
    const std::string id = order("888", "0");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(paid(id, "6")["code"].asInt(), kNotAllowed) << "the amount paid must be the order's";
    // The report with the wrong amount must leave the order open, or this one would be refused as
    // well.
    const Json::Value first = paid(id, "888");
    EXPECT_EQ(first["code"].asInt(), kSuccess) << client.lastBody;
    EXPECT_EQ(paid(id, "888")["code"].asInt(), kNotAllowed) << "a second report credits nothing";
    EXPECT_EQ(paid("po-unknown", "888")["code"].asInt(), kBadParameter);
    // One order of 888 brings 11000. Had the repeated report been credited too, the difference
    // would be 22000.
    EXPECT_EQ(gold(), before + 11000);
}
