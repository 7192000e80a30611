// A reply that announces a newer language table, played against the stand-in with a content
// server of the test: a good table goes live; garbage opens the message box whose only way out is
// the retry; a retry closes it and a new failure opens it again; a good table then ends it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <sstream>

#include "LanguageServer.h"
#include "LogGuard.h"
#include "Player.h"
#include "Popup/CCBPagePopupBuy.h"
#include "Popup/CCBPagePopupTip.h"
#include "Popup/PopupBuyManager.h"
#include "StandIn.h"
#include "frame/JsonUtil.h"
#include "frame/Lang.h"
#include "frame/PopupBase.h"
#include "frame/PopupManager.h"

using game_test::Player;
using game_test::StandIn;
using testing_support::LanguageServer;
using testing_support::LogGuard;

namespace {

constexpr int kOpening = 40;
constexpr int kPromptGone = 150;

class LangJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(standIn.running());
        Player::Options o;
        o.settingsFile = settingsWithContent();
        o.dataDir = standIn.gameDataDir();
        player = std::make_unique<Player>(o);
        ASSERT_TRUE(player->loginAs("veteran"));
        player->step(kPromptGone);
        liveVersion = Lang::getInstance()->tableVersion();
        ASSERT_GT(liveVersion, 0);
    }
    /// The stand-in's settings with the content server of the test.
    std::string settingsWithContent() {
        std::ifstream in(standIn.settingsFile());
        std::stringstream text;
        text << in.rdbuf();
        Json::Value settings = JsonUtil::parse(text.str()).value_or(Json::Value());
        settings["contentServer"] = content.address();
        std::string file = standIn.gameDataDir() + "/../content-settings.json";
        std::ofstream(file) << settings.toStyledString();
        return file;
    }
    /// The stand-in's table as `version`, with `confirm` for the confirm caption.
    std::string table(int version, const std::string& confirm) {
        httplib::Client client("127.0.0.1", standIn.port());
        auto served = client.Get(LanguageServer::kLanguagePath);
        Json::Value t = served ? JsonUtil::parse(served->body).value_or(Json::Value()) : Json::Value();
        EXPECT_TRUE(t.isObject()) << "the stand-in serves the package's table";
        t["version"] = std::to_string(version);
        t["btn"]["confirm"] = confirm;
        return t.toStyledString();
    }
    /// The stand-in refuses the next purchase with a reply that announces `version`; the refusal's
    /// text is looked up, and the lookup finds the table old.
    void replyAnnouncing(int version) {
        standIn.replace("Market_Store", "buyPower", R"({"code":1018,"ts":1,"fv":[)" + std::to_string(version) + "]}");
        if (!dynamic_cast<CCBPagePopupBuy*>(Player::topScreen())) {
            PopupBuyManager::getInstance()->buyPower();
            player->step(kOpening);
        }
        ASSERT_TRUE(player->tap("buyBtn"));
    }
    /// The language box, once the download has failed; null when none came.
    CCBPagePopupTip* failureBox() {
        player->waitUntil(
            [] {
                auto* box = dynamic_cast<CCBPagePopupTip*>(PopupManager::getInstance()->getCurrentPopup());
                return box && !Lang::isDownloading();
            },
            Player::kDefaultWait, "the language box");
        player->step(kOpening);
        return dynamic_cast<CCBPagePopupTip*>(PopupManager::getInstance()->getCurrentPopup());
    }
    /// Steps until the content server has answered `requests` downloads and the last has ended.
    void waitForDownload(int requests) {
        player->waitUntil([&] { return content.requests() >= requests && !Lang::isDownloading(); },
                          Player::kDefaultWait, "the download");
        player->step();
    }

    StandIn standIn;
    LanguageServer content;
    std::unique_ptr<Player> player;
    int liveVersion = 0;
};

}  // namespace

TEST_F(LangJourney, GoodThenGarbageThenRetriesUntilGood) {
    // Good: the new table is live at once, and no box.
    content.answer(table(liveVersion + 1, "好的"));
    replyAnnouncing(liveVersion + 1);
    waitForDownload(1);
    EXPECT_EQ(content.requests(), 1);
    EXPECT_EQ(Lang::getInstance()->tableVersion(), liveVersion + 1);
    EXPECT_EQ(Lang::btnConfirm(), "好的");
    EXPECT_NE(dynamic_cast<CCBPagePopupBuy*>(Player::topScreen()), nullptr) << "no box came over the count box";
    player->step(kPromptGone);

    // Garbage: the box with its one retry button, and the table stays.
    content.answer("<html>oops</html>");
    replyAnnouncing(liveVersion + 2);
    CCBPagePopupTip* box = failureBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPageTag(), 711);
    ASSERT_NE(box->getBtn(), nullptr);
    EXPECT_FALSE(box->getPopupCloseBtn() && box->getPopupCloseBtn()->isVisible());
    EXPECT_EQ(Lang::btnConfirm(), "好的");
    player->back();
    EXPECT_EQ(PopupManager::getInstance()->getCurrentPopup(), box) << "the retry is the only way out";
    player->step(kPromptGone);  // the refusal's prompt goes

    // A retry closes the box; the new failure opens it again.
    ASSERT_TRUE(player->tap(box->getBtn()));
    EXPECT_NE(PopupManager::getInstance()->getCurrentPopup(), box);
    CCBPagePopupTip* again = failureBox();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, box);
    EXPECT_EQ(content.requests(), 3);

    // Good at last: the retry closes the box for good.
    content.answer(table(liveVersion + 2, "遵命"));
    ASSERT_TRUE(player->tap(again->getBtn()));
    waitForDownload(4);
    player->step(kOpening);
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup());
    EXPECT_EQ(Lang::getInstance()->tableVersion(), liveVersion + 2);
    EXPECT_EQ(Lang::btnConfirm(), "遵命");
    EXPECT_EQ(content.requests(), 4);
}

TEST_F(LangJourney, ABoxThatAnotherPopupReplacedComesBackWithTheNextFailure) {
    content.answer("<html>oops</html>");
    replyAnnouncing(liveVersion + 1);
    ASSERT_NE(failureBox(), nullptr);
    player->step(kPromptGone);

    // A late dialog takes the box's place, and the player closes it.
    PopupBuyManager::getInstance()->buyPower();
    player->step(kOpening);
    ASSERT_TRUE(player->tap(dynamic_cast<PopupBase*>(Player::topScreen())->getPopupCloseBtn()));
    ASSERT_FALSE(PopupManager::getInstance()->getHasPopup());

    // The next announcement fails too: the player is told again.
    replyAnnouncing(liveVersion + 2);
    CCBPagePopupTip* box = failureBox();
    ASSERT_NE(box, nullptr) << "the failure is shown";
    EXPECT_EQ(content.requests(), 2);
}
