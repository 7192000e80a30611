#include <gtest/gtest.h>

#include "Conf/HeroConfig.h"
#include "NetFixture.h"
#include "Recorder.h"
#include "engine/FileUtils.h"
#include "frame/Event.h"
#include "net/DownLoadManager.h"
#include "net/DownloadHeroConfig.h"
#include "net/PlatformFlags.h"

class HeroDownload : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        startStandin();
        m_events = Recorder::create();
        Event::add(m_events.get(), &Recorder::onEvent, "loadAssetDown");
    }
    /// A downloader whose address answers with exactly `body` (through the stand-in's replace hook).
    engine::RefPtr<DownloadHeroConfig> downloaderReplying(const std::string& body) {
        EXPECT_EQ(hook("/_test/replace/User/getServerList", body), 200);
        engine::RefPtr<DownloadHeroConfig> d = DownloadHeroConfig::create();
        d->initDownload(DownloadHeroConfig::kFileName,
                        "http://127.0.0.1:" + std::to_string(m_standin->port()) +
                            "/www/kq/release/api.php?mod=User&do=getServerList&cv=49&ad=0");
        return d;
    }
    engine::RefPtr<Recorder> m_events;
};

TEST_F(HeroDownload, ANewerTableIsFetchedStoredAndTakenIntoUse) {
    HeroConfig::m_versionInNet = 1;
    DownLoadManager::getInstance()->downloadHeroConfig();
    EXPECT_TRUE(DownLoadManager::getInstance()->heroConfigDownloader()->isDownloading());
    DownLoadManager::getInstance()->downloadHeroConfig();  // one at a time
    ASSERT_TRUE(runUntil([&] { return m_events->events == 1; }));
    EXPECT_TRUE(engine::FileUtils::get().writableExists(HeroConfig::kDownloadedFile));
    EXPECT_GE(HeroConfig::version(), 1);
    // The stored copy is current now: the next check reloads it without a fetch.
    DownLoadManager::getInstance()->downloadHeroConfig();
    EXPECT_FALSE(DownLoadManager::getInstance()->heroConfigDownloader()->isDownloading());
    EXPECT_EQ(m_events->events, 2);
}

TEST_F(HeroDownload, ACorruptCopyReplacesNothingAndIsNotFetchedAgain) {
    auto& files = engine::FileUtils::get();
    const std::string good = R"([{"tag": 4101, "star": 4}, {"version": 5}])";
    ASSERT_TRUE(files.writeAtomic(HeroConfig::kDownloadedFile, std::string_view(good)));
    HeroConfig::m_versionInNet = 6;  // the stored copy is outdated
    // Cut or garbage, no version, or the true table with a record that lost its tag, a record turned into
    // a number, or its version turned into a text.
    for (const char* corrupt :
         {"not json", R"([{"tag": 4101}, {"tag": 4102}])", "[]", R"([{"star": 4}, {"version": 6}])",
          R"([7, {"tag": 4101}, {"version": 6}])", R"([{"tag": 4101}, {"version": "6"}])"}) {
        auto d = downloaderReplying(corrupt);
        const auto before = m_shown.size();
        d->checkHaveDownloadFile();
        ASSERT_TRUE(runUntil([&] { return !d->isDownloading(); })) << corrupt;
        runUntil([] { return false; }, 30);
        EXPECT_FALSE(d->isDownloading()) << corrupt;  // no second fetch
        EXPECT_EQ(files.readWritableText(HeroConfig::kDownloadedFile), good) << corrupt;
        EXPECT_EQ(m_events->events, 0) << corrupt;
        EXPECT_NE(std::find(m_shown.begin() + static_cast<long>(before), m_shown.end(), "prompt: 下载失败请检查网络！"),
                  m_shown.end());
    }
}
