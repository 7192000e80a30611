#include <gtest/gtest.h>

#include "Conf/HeroConfig.h"
#include "Data/FriendsModel.h"
#include "Data/PNUserData.h"
#include "Data/PlayerStores.h"
#include "LogGuard.h"
#include "NetFixture.h"
#include "Recorder.h"
#include "engine/Time.h"
#include "frame/CMD5.h"
#include "frame/Lang.h"
#include "net/PlatformFlags.h"
#include "net/Server.h"

namespace {
constexpr const char* kApi = "/www/kq/release/api.php?";
}

// --- the address and the signature, without a server ---------------------------------------------

TEST(ServerAddress, BeforeLoginOnlyTheCallersEntriesAndTheFourFixedOnes) {
    Server::setPostUrl("http://h/api.php?");
    // Clears any hash key left in the static link by an earlier login, since a key would add a
    // signature to the address.
    Server::encrypt("");
    PlatformFlags::set({.sv = 0, .cv = 3, .ad = 0});
    EXPECT_EQ(Server::encodeURL("User", "getServerList", {}), "http://h/api.php?mod=User&do=getServerList&cv=3&ad=0");
    // A logged-out client id keeps the request unsigned even with a hash key.
    Server::encrypt("secret-hash", "0");
    EXPECT_EQ(Server::encodeURL("User", "x", {{"a", 1}}), "http://h/api.php?a=1&mod=User&do=x&cv=3&ad=0");
}

TEST(ServerAddress, SignedAfterLoginOverTheUnencodedValuesInByteOrder) {
    Server::setPostUrl("http://h/api.php?");
    PlatformFlags::set({.sv = 0, .cv = 3, .ad = 0});
    Server::encrypt("HK", "77");
    GameSettings s;
    s.signingKey = "key";
    GameSettings::set(s);
    // The value holds the address's own separators, a space and a plus, so a signature taken over
    // the encoded text would differ from one over the raw text.
    const std::string url = Server::encodeURL("M", "d", {{"serverId", "a&b= +"}});
    // The signed text is sorted by key, while the address keeps the caller's entries first and the
    // fixed ones after them. The two orders are independent, and sign itself is not part of the
    // signed text.
    const std::string a = "ad0clientId77cv3dodhashKeyHKmodMserverIda&b= +";
    const std::string b = "ad=0clientId=77cv=3do=dhashKey=HKmod=MserverId=a&b= +";
    // Two digests are nested: the text without equal signs is hashed first, and that digest is put
    // between the key=value text and the signing key before the second hash.
    const std::string sign = CMD5::digest(b + CMD5::digest(a) + "key");
    EXPECT_EQ(url, "http://h/api.php?serverId=a%26b%3D%20%2B&mod=M&do=d&cv=3&ad=0&hashKey=HK&clientId=77&sign=" + sign);
}

TEST(ServerAddress, KeysSortAsBytes) {
    struct Case {
        RequestParams params;
        std::string b;  // the key=value text in signing order
    };
    // A key sorts before a longer one that it begins, so ad precedes add. Z (0x5A) precedes a
    // (0x61), which a case-blind order would reverse. The byte 0xC3 must follow z (0x7A); compared
    // as a signed char it would be negative and come first.
    const Case cases[] = {
        {{{"add", "1"}, {"ad", "2"}}, "ad=2add=1"},
        {{{"a", "1"}, {"Z", "2"}}, "Z=2a=1"},
        {{{"\xC3\xA9", "1"}, {"z", "2"}}, "z=2\xC3\xA9=1"},
    };
    for (const auto& c : cases) {
        std::string a;
        // Derives the first text by dropping the equal signs: "ad=2add=1" becomes "ad2add1". This
        // works only while no key or value in the cases contains an equal sign itself.
        for (char ch : c.b) a += ch == '=' ? std::string() : std::string(1, ch);
        EXPECT_EQ(Server::signature(c.params, "k"), CMD5::digest(c.b + CMD5::digest(a) + "k")) << c.b;
    }
}

TEST(ServerAddress, SecretsAreMaskedInQueriesAndReplies) {
    // One text mixes query form and JSON, with and without a space after the colon, because a log
    // line can hold either.
    const std::string masked = Server::maskSecrets(
        "x?hashKey=abc&password=pw&checkPassword=pw2&sessionKey=s&name=ok {\"hashKey\": \"abc\", "
        "\"sessionKey\":\"s\"}");
    // The one-letter session key is searched for together with its delimiters, as a bare s also
    // occurs in the field names.
    for (const char* secret : {"abc", "pw", "pw2", "=s&", "\"s\""}) EXPECT_EQ(masked.find(secret), std::string::npos);
    EXPECT_NE(masked.find("name=ok"), std::string::npos);

    // The platform's user, a numeric key, and the session id under any name.
    PNUserData::getInstance()->setSessionKey("sess-77");
    const std::string reply = Server::maskSecrets(
        R"(x?udid=sess-77&cv=3 {"platformUser": "pu-1", "hashKey": 123456, "other": "sess-77", "level": 12})");
    for (const char* secret : {"pu-1", "123456", "sess-77"}) EXPECT_EQ(reply.find(secret), std::string::npos) << reply;
    EXPECT_NE(reply.find("\"level\": 12"), std::string::npos) << reply;
    EXPECT_NE(reply.find("cv=3"), std::string::npos) << reply;
    // The user data is a singleton, so the key is cleared to keep it from masking text in later
    // tests.
    PNUserData::getInstance()->setSessionKey("");
}

// --- against the stand-in --------------------------------------------------------------------------

class ServerLink : public NetFixture {
protected:
    void SetUp() override {
        // The base comes first: it loads the settings that startStandin then copies and redirects.
        NetFixture::SetUp();
        startStandin();
        PlatformFlags::set({.sv = 0, .cv = 49, .ad = 0});
    }
    /// Sends one request to User/getServerList whose reply is exactly `body`.
    Recorder* replyWith(const std::string& body) {
        EXPECT_EQ(hook("/_test/replace/User/getServerList", body), 200);
        auto* r = Recorder::create();
        Server::request("User", "getServerList", {}, r, &Recorder::handler);
        // Taken before any frame runs, because the frame's pool gives up the reference that create
        // left with it. The raw pointer returned here stays good for as long as the fixture holds
        // this list.
        m_keep.emplace_back(r);
        // Waits for the link to fall idle, not for a reply, so that the caller can check how many
        // replies came.
        EXPECT_TRUE(runUntil([&] { return !Server::isBusy(); }));
        return r;
    }
    std::vector<engine::RefPtr<Recorder>> m_keep;
};

TEST_F(ServerLink, ASignedRequestIsAcceptedAndNoLogLineHoldsTheSession) {
    ASSERT_GT(login("net-alice"), Server::kSuccessAbove);
    const std::string hashKey = Server::getHashKey();
    ASSERT_FALSE(hashKey.empty());
    engine::RefPtr<Recorder> r = Recorder::create();
    Server::request("User_Self", "getAutoRecoverData", {{"type", 1}}, r.get(), &Recorder::handler);
    ASSERT_TRUE(runUntil([&] { return !r->replies.empty(); }));
    EXPECT_GT(r->replies[0].code, Server::kSuccessAbove);
    EXPECT_TRUE(r->replies[0].payload["powerInfo"].isObject());
    // The login reply itself carried this key, so the lines logged for that reply are covered
    // along with those of the signed request.
    for (const auto& line : testing_support::LogGuard::lines())
        EXPECT_EQ(line.find(hashKey), std::string::npos) << line;

    // A wrong key is refused by the server: the signature is really checked.
    GameSettings s = GameSettings::get();
    s.signingKey = "not-the-servers-key-000";
    GameSettings::set(s);
    // The hash key and client id are unchanged, so the refusal can only come from the different
    // signing key.
    Server::request("User_Self", "getAutoRecoverData", {{"type", 1}}, r.get(), &Recorder::handler);
    ASSERT_TRUE(runUntil([&] { return r->replies.size() == 2; }));
    EXPECT_EQ(r->replies[1].code, 1012);
}

TEST_F(ServerLink, EnvelopeAndCodes) {
    struct Case {
        const char* body;
        int code;
        Json::Value payload;
    };
    Json::Value payload;
    payload["x"] = 1;
    // The payload is passed on even with a failure code such as 1015. A body that is not a JSON
    // object gives kNotJson with payload 0, while an object without a numeric code gives 0 with a
    // null payload. The text "2001" is not converted.
    const Case cases[] = {
        {R"({"code": 2001, "User": {"getServerList": {"data": {"x": 1}}}})", 2001, payload},
        {R"({"code": 2000})", 2000, Json::Value()},
        {R"({"code": 1015, "User": {"getServerList": {"data": {"x": 1}}}})", 1015, payload},
        {"not json", Server::kNotJson, Json::Value(0)},
        {"[1, 2]", Server::kNotJson, Json::Value(0)},
        {"{}", 0, Json::Value()},
        {R"({"code": "2001"})", 0, Json::Value()},
        {R"({"code": 2001, "User": {"getServerList": 5}})", 2001, Json::Value()},
    };
    for (const auto& c : cases) {
        Recorder* r = replyWith(c.body);
        ASSERT_EQ(r->replies.size(), 1u) << c.body;
        EXPECT_EQ(r->replies[0].code, c.code) << c.body;
        EXPECT_EQ(r->replies[0].payload, c.payload) << c.body;
    }
}

TEST_F(ServerLink, EnvelopeUpdatesClockFlagsBlessingsAndVersions) {
    auto* user = PNUserData::getInstance();
    // Both flags start as true so that the reply can show the difference between a 0, which clears
    // the pet flag, and a missing member, which leaves the message flag set.
    user->setHasNewPet(true);
    user->setHasNewMessage(true);
    Server::openCheck = false;
    // With the local clock fixed, the expected time is exact: the reply sets the server time to
    // 5000, and 30 more local seconds make it 5030.
    engine::Clock::setFixed(1000);
    replyWith(R"({"code": 2001, "ts": 5000, "rewardNumber": 2, "EventStatus": {"pet": 0, "lottery": 3},
                  "blessNumber": 4, "fv": [7, 99]})");
    engine::Clock::advance(30);
    EXPECT_EQ(Server::getTime(), 5030);
    engine::Clock::useSystem();
    EXPECT_TRUE(user->getHasNewReward());
    EXPECT_FALSE(user->getHasNewPet());
    EXPECT_TRUE(user->getHasNewlottery());
    EXPECT_TRUE(user->getHasNewMessage());  // absent: unchanged
    EXPECT_EQ(FriendsModel::getInstance()->getIncomeBlessCount(), 4);
    EXPECT_EQ(Lang::getVersion(), 7);
    EXPECT_EQ(HeroConfig::m_versionInNet, 99);  // recorded; no download before home
    // Members of the wrong kind read as absent.
    replyWith(R"({"code": 2001, "rewardNumber": "0", "EventStatus": {"lottery": "0"}, "fv": ["1", "2"]})");
    EXPECT_TRUE(user->getHasNewReward());
    EXPECT_TRUE(user->getHasNewlottery());
    EXPECT_EQ(Lang::getVersion(), 7);
    EXPECT_EQ(HeroConfig::m_versionInNet, 99);
}

TEST_F(ServerLink, ForcedUpgradeCallsNoHandlerAndTheNextCallGoesOn) {
    // The replacement serves a single request: the first call gets the forced upgrade and the
    // second gets the ordinary reply. One recorded reply therefore proves that the first call
    // never reached the handler.
    ASSERT_EQ(hook("/_test/replace/User/getServerList", R"({"code": 1997, "appFile": "http://x/new.apk"})"), 200);
    engine::RefPtr<Recorder> r = Recorder::create();
    Server::request("User", "getServerList", {}, r.get(), &Recorder::handler);
    Server::request("User", "getServerList", {}, r.get(), &Recorder::handler);
    ASSERT_TRUE(runUntil([&] { return r->replies.size() == 1 && !Server::isBusy(); }));
    EXPECT_GT(r->replies[0].code, Server::kSuccessAbove);
    EXPECT_NE(std::find(m_shown.begin(), m_shown.end(), "upgrade: http://x/new.apk forced"), m_shown.end());

    // Alone, the upgrade finishes its call at once: nothing waits, no timer is left to fire, and
    // the target is let go.
    ASSERT_EQ(hook("/_test/replace/User/getServerList", R"({"code": 1997, "appFile": "http://x/new.apk"})"), 200);
    engine::RefPtr<Recorder> alone = Recorder::create();
    Server::request("User", "getServerList", {}, alone.get(), &Recorder::handler);
    const auto upgrades = [&] {
        return std::count(m_shown.begin(), m_shown.end(), "upgrade: http://x/new.apk forced");
    };
    ASSERT_TRUE(runUntil([&] { return upgrades() == 2; }));
    EXPECT_FALSE(Server::isBusy());
    EXPECT_FALSE(Server::isWaiting());
    EXPECT_EQ(m_shown.back(), "waitingEnd");
    // One frame drains the pool's own reference, so a count of 1 means that only the local pointer
    // is left and the link holds nothing.
    step(kFrame);
    EXPECT_EQ(alone->referenceCount(), 1u);
    const std::size_t shown = m_shown.size();
    // Runs past the whole time-out, so a timer left over from the finished call would have fired
    // by now, the slow-reply one included.
    step(Server::kTimeoutSeconds + 1);
    EXPECT_TRUE(alone->replies.empty());
    EXPECT_EQ(m_shown.size(), shown);  // no slow-reply prompt, no spinner, no time-out
}

TEST_F(ServerLink, CallsGoOneAtATimeAndAHandlersRequestQueuesBehind) {
    std::vector<std::string> order;
    struct Chain : engine::Ref {
        std::vector<std::string>* order = nullptr;
        void first(int, JsonView) {
            order->push_back("first");
            EXPECT_TRUE(Server::isBusy());  // still in flight while its handler runs
            // Asked from inside the first handler, while second is already queued, so third has to
            // come last.
            Server::request("User", "getServerList", {}, this, &Chain::third);
        }
        void second(int, JsonView) { order->push_back("second"); }
        void third(int, JsonView) { order->push_back("third"); }
    };
    engine::RefPtr<Chain> c = engine::makeWith<Chain>();
    c->order = &order;
    Server::request("User", "getServerList", {}, c.get(), &Chain::first);
    Server::request("User", "getServerList", {}, c.get(), &Chain::second);
    EXPECT_EQ(Server::queuedCount(), 1u);  // the first is in flight, nothing delivered inside request
    ASSERT_TRUE(runUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
    // The waiting display covers the whole run of calls; it does not close and open again between
    // them.
    EXPECT_EQ(std::count(m_shown.begin(), m_shown.end(), "waitingEnd"), 1);
}

TEST_F(ServerLink, AStalledServerPromptsAt15sTimesOutAt60sAndTheLateReplyIsIgnored) {
    ASSERT_EQ(hook("/_test/hold/User/getServerList"), 200);
    engine::RefPtr<Recorder> r = Recorder::create();
    Server::request("User", "getServerList", {}, r.get(), &Recorder::handler);
    // Makes sure the request has reached the server and is held there before time is counted. The
    // frames spent here add to the sums below, which leave only half a second of room.
    ASSERT_TRUE(runUntil(
        [&] { return hookGet("/_test/hold/User/getServerList").find("\"waiting\":1") != std::string::npos; }, 600));
    auto prompts = [&] {
        return std::count(m_shown.begin(), m_shown.end(), std::string("prompt: ") + Server::kSlowReplyText);
    };
    // The steps add up to 14.5, 15.5, 59.5 and 60.5 seconds, half a second on either side of the
    // prompt at 15 and the time-out at 60.
    step(14.5f);
    EXPECT_EQ(prompts(), 0);
    step(1.0f);
    EXPECT_EQ(prompts(), 1);
    step(44.0f);
    EXPECT_TRUE(r->replies.empty());
    step(1.0f);
    ASSERT_EQ(r->replies.size(), 1u);
    EXPECT_EQ(r->replies[0].code, Server::kTimeout);
    EXPECT_EQ(r->replies[0].payload, Json::Value(0));
    EXPECT_FALSE(Server::isBusy());
    EXPECT_EQ(m_shown.back(), "waitingEnd");

    ASSERT_EQ(hook("/_test/release/User/getServerList"), 200);
    step(1.0f);
    // A condition that never holds turns runUntil into a fixed wait of 60 frames that also polls
    // the network, which step alone does not do. The late reply gets its chance to arrive here.
    runUntil([] { return false; }, 60);
    EXPECT_EQ(r->replies.size(), 1u);
    EXPECT_EQ(prompts(), 1);
}

TEST_F(ServerLink, AnUnreachableServerIsAnHttpFailure) {
    Server::setPostUrl("http://127.0.0.1:1/api.php?");
    engine::RefPtr<Recorder> r = Recorder::create();
    Server::request("User", "getServerList", {}, r.get(), &Recorder::handler);
    // The wait gives up after 50 seconds of engine time, before the 60 second time-out could
    // answer in place of the connection failure.
    ASSERT_TRUE(runUntil([&] { return !r->replies.empty(); }));
    EXPECT_EQ(r->replies[0].code, Server::kHttpFailure);
}

TEST_F(ServerLink, ACallKeepsItsTargetAlive) {
    // Static because a member function of a local class cannot use the enclosing function's
    // ordinary variables, and the target may be gone when the result is read. The assignment below
    // resets it if the test runs more than once in one process.
    static int answered = 0;
    answered = 0;
    struct Gone : engine::Ref {
        void handler(int, JsonView) { ++answered; }
    };
    Server::request("User", "getServerList", {}, engine::makeWith<Gone>(), &Gone::handler);
    step(kFrame);  // the frame's pool lets go of the target: only the call holds it now
    ASSERT_TRUE(runUntil([&] { return answered == 1; }));
}

TEST_F(ServerLink, LogoutWithARequestInFlightLetsNothingReachTheNextAccount) {
    ASSERT_GT(login("net-first"), Server::kSuccessAbove);
    // Holding the reply leaves the first call in flight and the second in the queue, so the logout
    // has to drop one of each.
    ASSERT_EQ(hook("/_test/hold/User_Self/getAutoRecoverData"), 200);
    struct Applier : engine::Ref {
        int calls = 0;
        void handler(int, JsonView data) {
            ++calls;
            PNUserData::getInstance()->parsePowerInfo(data["powerInfo"]);
        }
    };
    engine::RefPtr<Applier> a = engine::makeWith<Applier>();
    Server::request("User_Self", "getAutoRecoverData", {{"type", 1}}, a.get(), &Applier::handler);
    Server::request("User_Self", "getAutoRecoverData", {{"type", 1}}, a.get(), &Applier::handler);
    ASSERT_TRUE(runUntil(
        [&] { return hookGet("/_test/hold/User_Self/getAutoRecoverData").find("\"waiting\":1") != std::string::npos; },
        600));
    PlayerStores::logout();
    EXPECT_FALSE(Server::isBusy());
    EXPECT_EQ(Server::queuedCount(), 0u);
    EXPECT_EQ(a->referenceCount(), 1u);  // the dropped calls let go of the target

    // This login succeeds while the old reply is still held, so the dropped call no longer blocks
    // the link.
    ASSERT_GT(login("net-second"), Server::kSuccessAbove);
    ASSERT_EQ(hook("/_test/release/User_Self/getAutoRecoverData"), 200);
    // Passing 70 seconds covers the old calls' 60 second time-out as well: neither the released
    // reply nor a time-out may reach the first account's handler.
    step(70.0f);
    runUntil([] { return false; }, 60);
    EXPECT_EQ(a->calls, 0);
    EXPECT_EQ(PNUserData::getInstance()->getTotalPower(), 0);
}
