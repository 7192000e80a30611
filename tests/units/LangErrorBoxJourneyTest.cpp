// The language service's failure box as the player meets it: when another popup takes its place
// before the retry, a later failure must show the box again.
#include <gtest/gtest.h>

#include "Popup/CCBPagePopupTip.h"
#include "PopupFixture.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Time.h"
#include "frame/Lang.h"
#include "frame/LangHooks.h"
#include "frame/PopupManager.h"

namespace {

/// Nothing listens on this port of the loopback: every download fails at once.
constexpr const char* kDeadServer = "http://127.0.0.1:1/";
constexpr int kFirstVersion = 900001;
constexpr int kLaterVersion = 900002;

class LangErrorBox : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        LangHooks::install();
        Lang::setContentServer(kDeadServer);
    }
    /// Announces a newer table and lets its download fail.
    static void failDownloadFor(int version) {
        Lang::setVersion(version);
        Lang::getInstance()->downloadLang();
        waitForDownload();
    }
    static void waitForDownload() {
        const double deadline = engine::Clock::monotonic() + 10;
        while (Lang::isDownloading() && engine::Clock::monotonic() < deadline) {
            engine::Director::get().frame(1 / 60.0);
            engine::HttpClient::get().waitForActivity(20);
        }
        ASSERT_FALSE(Lang::isDownloading());
        settle();
    }
    /// The failure box on screen, or null.
    static CCBPagePopupTip* shownErrorBox() {
        auto* box = dynamic_cast<CCBPagePopupTip*>(PopupManager::getInstance()->getCurrentPopup());
        if (!box || box->getTitleLabel()->getString() != Lang::getString("711", "langError_title")) return nullptr;
        return box;
    }
};

}  // namespace

TEST_F(LangErrorBox, AnotherPopupInItsPlaceLetsTheNextFailureShowItAgain) {
    Lang* lang = Lang::getInstance();
    failDownloadFor(kFirstVersion);
    ASSERT_NE(shownErrorBox(), nullptr);
    EXPECT_TRUE(lang->isErrorBoxOpen());

    auto* other = dynamic_cast<CCBPagePopupTip*>(PopupManager::getInstance()->open(CCBPagePopupTip::kPageId));
    ASSERT_NE(other, nullptr);
    other->addText("提示", "另一件事");
    other->addCloseBtnWithKey("close");
    settle();
    EXPECT_EQ(shownErrorBox(), nullptr);
    EXPECT_FALSE(lang->isErrorBoxOpen()) << "the box has gone, so the service must not think it open";

    tapOn(other->getBtn());
    failDownloadFor(kLaterVersion);
    CCBPagePopupTip* again = shownErrorBox();
    ASSERT_NE(again, nullptr) << "a later failure shows the box again";
    EXPECT_TRUE(lang->isErrorBoxOpen());

    engine::RefPtr<CCBPagePopupTip> retried = again;
    tapOn(again->getBtn());  // retry: the box goes and a new download starts, and fails again
    EXPECT_FALSE(PopupManager::getInstance()->getHasPopup());
    waitForDownload();
    EXPECT_NE(shownErrorBox(), nullptr);
    EXPECT_NE(shownErrorBox(), retried.get());
}
