// The tampering of content downloads: each kind spoils the next download of its path only, a wildcard
// spoils every file, a held download goes on release, and a language table handed out by a test is
// announced in every reply.

#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <future>
#include <string>

#include "GameClient.h"
#include "StandInProcess.h"

namespace {

constexpr const char* kLanguage = "asset/lang/zh_cn/string.json";
constexpr const char* kHeroes = "asset/config/heroConfig/config_hero.json";
constexpr const char* kIcon = "asset/activity/101_icon.png";

std::string order(const std::string& kind, int seed = 0, int times = 1) {
    return R"({"kind": ")" + kind + R"(", "seed": )" + std::to_string(seed) + R"(, "times": )" + std::to_string(times) +
           "}";
}

/// Whether every member or line of `part` stands in `whole` too, as it is or with parts of its own dropped.
bool within(const Json::Value& part, const Json::Value& whole) {
    if (part.type() != whole.type()) return false;
    if (part.isObject()) {
        for (const std::string& name : part.getMemberNames())
            if (!whole.isMember(name) || !within(part[name], whole[name])) return false;
        return true;
    }
    if (part.isArray()) {
        Json::ArrayIndex at = 0;  // lines keep their order
        for (const Json::Value& line : part) {
            while (at < whole.size() && !within(line, whole[at])) ++at;
            if (at++ >= whole.size()) return false;
        }
        return true;
    }
    return part == whole;
}

class DownloadTamperingTest : public ::testing::Test {
protected:
    std::string download(const std::string& path, int* status = nullptr) { return client.get("/" + path, status); }
    void tamper(const std::string& path, const std::string& body) {
        int status = 0;
        client.post("/_test/tamper-file/" + path, body, &status);
        ASSERT_EQ(status, 200) << body;
    }

    StandInProcess standin;
    GameClient client{standin.port()};
};

TEST_F(DownloadTamperingTest, EachKindSpoilsTheNextDownloadOfItsFileAlone) {
    for (const char* path : {kLanguage, kHeroes}) {
        SCOPED_TRACE(path);
        const std::string truth = download(path);
        const Json::Value table = GameClient::parse(truth);
        ASSERT_TRUE(table.isObject() || table.isArray());
        for (int seed = 0; seed < 3; ++seed) {
            SCOPED_TRACE(seed);
            tamper(path, order("refuse", seed));
            int status = 0;
            download(path, &status);
            EXPECT_GE(status, 400);
            EXPECT_EQ(download(kIcon, &status).substr(1, 3), "PNG") << "another file is not spoilt";

            tamper(path, order("broken", seed));
            EXPECT_FALSE(GameClient::parse(download(path)) == table);
            for (const char* kind : {"dropMembers", "wrongKind"}) {
                tamper(path, order(kind, seed));
                const Json::Value spoilt = GameClient::parse(download(path));
                EXPECT_EQ(spoilt.type(), table.type()) << kind << ": still a table";
                EXPECT_FALSE(spoilt == table) << kind;
                if (std::string(kind) == "dropMembers") {
                    EXPECT_TRUE(within(spoilt, table)) << "only dropped";
                }
            }
            tamper(path, order("dropMembers", seed, 2));
            EXPECT_TRUE(download(path) == download(path)) << "the same seed spoils the same parts";
        }
        tamper(path, order("empty"));
        int status = 0;
        EXPECT_EQ(download(path, &status), "");
        EXPECT_EQ(status, 200);
        EXPECT_TRUE(download(path) == truth) << "only the next download was spoilt";
    }
    int status = 0;
    client.post("/_test/tamper-file/" + std::string(kLanguage), order("nonsense"), &status);
    EXPECT_EQ(status, 400);
}

TEST_F(DownloadTamperingTest, AWildcardSpoilsEveryFileUntilTakenBack) {
    const std::string icon = download(kIcon);
    tamper("*", order("broken", 1, -1));
    tamper(kLanguage, order("broken", 1, 0));  // taking back a name that was not set leaves the wildcard
    EXPECT_TRUE(download(kIcon) != icon);
    EXPECT_TRUE(download(kIcon) != icon) << "every download";
    EXPECT_FALSE(GameClient::parse(download(kLanguage)).isObject());
    tamper("*", order("broken", 1, 0));
    EXPECT_TRUE(download(kIcon) == icon);
    const Json::Value files = GameClient::parse(client.get("/_test/files"));
    ASSERT_TRUE(files.isArray());
    EXPECT_EQ(files[files.size() - 1].asString(), "/" + std::string(kIcon)) << "every download is noted";
    EXPECT_EQ(files[files.size() - 2].asString(), "/" + std::string(kLanguage));
}

TEST_F(DownloadTamperingTest, ADownloadIsHeldUntilReleasedOrCut) {
    using namespace std::chrono;
    const std::string truth = download(kHeroes);
    tamper(kHeroes, order("timeout"));
    auto held =
        std::async(std::launch::async, [&] { return GameClient(standin.port()).get("/" + std::string(kHeroes)); });
    EXPECT_EQ(held.wait_for(milliseconds(200)), std::future_status::timeout);
    EXPECT_EQ(GameClient::parse(client.get("/_test/hold-file/" + std::string(kHeroes)))["waiting"].asInt(), 1);
    client.post("/_test/release-file/" + std::string(kHeroes), "");
    EXPECT_TRUE(held.get() == truth) << "a release sends the true file";

    tamper(kHeroes, order("drop"));
    int status = 0;
    EXPECT_EQ(download(kHeroes, &status), "") << "no body came";
}

TEST_F(DownloadTamperingTest, ALanguageTableOfTheTestIsHandedOutAndAnnounced) {
    int status = 0;
    client.post("/_test/language-table?version=7", R"({"version": "7", "btn": {"confirm": "好"}})", &status);
    ASSERT_EQ(status, 200);
    EXPECT_EQ(GameClient::parse(download(kLanguage))["btn"]["confirm"].asString(), "好");
    EXPECT_EQ(client.call("User", "getServerList")["fv"][0].asInt(), 7);
    client.post("/_test/language-table?version=x", "{}", &status);
    EXPECT_EQ(status, 400);
}

}  // namespace
