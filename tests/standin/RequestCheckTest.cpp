// The stand-in's checks of every game request: signature, session, unknown actions, and the envelope.

#include <gtest/gtest.h>

#include "GameClient.h"
#include "StandInProcess.h"

namespace {

constexpr int kSuccess = 2001;
constexpr int kUnknownAction = 1011;
constexpr int kBadSignature = 1012;
constexpr int kNoSession = 1013;
constexpr int kBadParameter = 1014;

class RequestCheckTest : public ::testing::Test {
protected:
    StandInProcess standin;
    GameClient client{standin.port()};

    // Every test starts signed in, which base() needs for its hash key and client id.
    void SetUp() override { ASSERT_EQ(client.login("checker")["code"].asInt(), kSuccess) << client.lastBody; }

    // All the entries of a valid request except the signature. They are deliberately not in key
    // order, and only the note varies, so a test can sign one value and send another.
    GameClient::Params base(const std::string& extraValue = "1") {
        return {{"type", "1"}, {"note", extraValue}, {"mod", "User_Self"},          {"do", "getAutoRecoverData"},
                {"cv", "49"},  {"ad", "0"},          {"hashKey", client.hashKey()}, {"clientId", client.clientId()}};
    }
};

TEST_F(RequestCheckTest, SignatureIsCheckedOverTheUnencodedSortedEntries) {
    struct Case {
        const char* what;
        std::string key;         // signing key used
        std::string signedNote;  // value signed
        std::string sentNote;    // value sent
        int code;
    };
    const std::string key = client.signingKey;
    // Holds the characters that have a meaning in a query, a space and a character outside ASCII,
    // so that its raw and encoded forms differ.
    const std::string awkward = "a&b=c+d e/%中";
    // Each refused row changes a single thing from an accepted one. The last row is the
    // counterpart of the second: the same value is sent, but the signature was made over its
    // encoded form.
    const Case cases[] = {
        {"right key and values", key, "1", "1", kSuccess},
        {"value with reserved characters, signed raw", key, awkward, awkward, kSuccess},
        {"another signing key", key + "x", "1", "1", kBadSignature},
        {"value changed after signing", key, "1", "2", kBadSignature},
        {"signed over the encoded value", key, GameClient::encode(awkward), awkward, kBadSignature},
    };
    for (const Case& c : cases) {
        // Two separate lists, so that the signed note can differ from the sent one. In the
        // accepted rows they are equal.
        auto signedOver = base(c.signedNote);
        auto sent = base(c.sentNote);
        const std::string sign = GameClient::sign(signedOver, c.key);
        std::string query;
        // Built by hand because the client's own calls would sign what they send. The entries go
        // out in the order of base(), unsorted, so the receiver has to sort them itself before it
        // checks the signature.
        for (const auto& [k, v] : sent) {
            if (!query.empty()) query += '&';
            query.append(k).append("=").append(GameClient::encode(v));
        }
        // The signature comes last and is not one of the entries it covers.
        query.append("&sign=").append(sign);
        const Json::Value reply = client.rawQuery(query);
        EXPECT_EQ(reply["code"].asInt(), c.code) << c.what << ": " << client.lastBody;
    }
}

TEST_F(RequestCheckTest, SignatureOrderIsByteOrderOfKeys) {
    // "Z" sorts before "a", and "ad" before "add": a signer that sorted otherwise would be refused.
    const GameClient::Params extra = {{"add", "x"}, {"Zeta", "y"}, {"type", "1"}};
    EXPECT_EQ(client.call("User_Self", "getAutoRecoverData", extra)["code"].asInt(), kSuccess) << client.lastBody;
    // Takes the signed query without sending it, so that it can be altered first.
    std::string upper = client.query("User_Self", "getAutoRecoverData", extra);
    // Upper-cases everything from behind "sign=" to the end, which is the digest alone only while
    // the signature is the last entry. The 5 is the length of "sign=".
    for (size_t i = upper.find("sign=") + 5; i < upper.size(); ++i) {
        upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[i])));
    }
    EXPECT_EQ(client.rawQuery(upper)["code"].asInt(), kBadSignature) << "an upper-case digest is not the signature";
}

TEST_F(RequestCheckTest, SessionMustBeTheAccountsCurrentOne) {
    // Tries out the sessions on a client of its own, so the signed-in one keeps its valid session
    // for the rows that use it.
    GameClient other(standin.port());
    struct Case {
        const char* what;
        std::string hashKey;
        std::string clientId;
        int code;
    };
    // The two refused rows each spoil one half of the pair and keep the other valid, which shows
    // that both halves are checked.
    const Case cases[] = {
        {"the current session", client.hashKey(), client.clientId(), kSuccess},
        {"a made-up hash key", std::string(32, 'a'), client.clientId(), kNoSession},
        {"an unknown client id", client.hashKey(), "99999999", kNoSession},
    };
    for (const Case& c : cases) {
        other.setSession(c.hashKey, c.clientId);
        EXPECT_EQ(other.call("User_Self", "getAutoRecoverData", {{"type", "1"}})["code"].asInt(), c.code) << c.what;
    }
    // Has never logged in and was given no session.
    GameClient unsignedClient(standin.port());
    EXPECT_EQ(unsignedClient.call("User_Self", "getAutoRecoverData", {{"type", "1"}})["code"].asInt(), kNoSession)
        << "a request of a logged-in action without a session";

    const std::string oldKey = client.hashKey();
    ASSERT_EQ(client.login("checker")["code"].asInt(), kSuccess);
    // If both logins gave the same key, the old session would be the current one and the check
    // below would prove nothing.
    ASSERT_NE(client.hashKey(), oldKey);
    // Pairs the old key with the current client id, so the key is the only thing out of date.
    other.setSession(oldKey, client.clientId());
    EXPECT_EQ(other.call("User_Self", "getAutoRecoverData", {{"type", "1"}})["code"].asInt(), kNoSession)
        << "a new login ends the old session";
}

TEST_F(RequestCheckTest, UnknownActionsAndMissingNamesAreErrorReplies) {
    struct Case {
        const char* query;
        int code;
    };
    // None of these queries is signed or has a session, yet none is answered with a signature or
    // session error: the names are looked at first. A missing module is a bad parameter, while a
    // name that is present but not known is an unknown action.
    const Case cases[] = {
        {"mod=User_Self&do=noSuchAction&cv=49&ad=0", kUnknownAction},
        {"mod=NoSuchModule&do=login&cv=49&ad=0", kUnknownAction},
        {"do=login&cv=49&ad=0", kBadParameter},
        {"", kBadParameter},
    };
    for (const Case& c : cases) {
        const Json::Value reply = client.rawQuery(c.query);
        EXPECT_EQ(reply["code"].asInt(), c.code) << c.query;
        // Refusals carry the same envelope members as successful replies, so a client can read
        // them without looking at the code first.
        for (const char* member : {"ts", "fv", "rewardNumber", "EventStatus", "blessNumber", "appFile"}) {
            EXPECT_TRUE(reply.isMember(member)) << member << " missing from the reply to " << c.query;
        }
    }
}

TEST_F(RequestCheckTest, EnvelopeCarriesTimeFileVersionsAndTheAccountsFlags) {
    // Only two envelope members are edited, and within EventStatus only "pet".
    const std::string edited =
        client.post("/_test/account/checker", R"({"envelope": {"rewardNumber": 2, "EventStatus": {"pet": 1}}})");
    ASSERT_EQ(edited, client.get("/_test/account/checker")) << "the edit is what the account now holds";
    const Json::Value reply = client.call("User_Self", "getAutoRecoverData", {{"type", "2"}});
    EXPECT_EQ(reply["rewardNumber"].asInt(), 2);
    EXPECT_EQ(reply["EventStatus"]["pet"].asInt(), 1);
    // A flag the edit did not name stays 0; asInt also gives 0 for an absent one, so this does not
    // prove that it is sent.
    EXPECT_EQ(reply["EventStatus"]["lottery"].asInt(), 0);
    // Just a lower bound, so that a zero or a small counter is not taken for the time of day.
    EXPECT_GT(reply["ts"].asUInt64(), 1600000000u);
    const Json::Value heroes = readPackageJson("config_hero.json");
    ASSERT_TRUE(reply["fv"].isArray() && reply["fv"].size() == 2);
    // The version stands in the last record of the hero table, so the expected number is read from
    // there and follows the file when it changes.
    EXPECT_EQ(reply["fv"][1].asInt(), heroes[heroes.size() - 1]["version"].asInt());
    EXPECT_TRUE(GameClient::payload(reply, "User_Self", "getAutoRecoverData")["vigorInfo"].isObject());
}

}  // namespace
