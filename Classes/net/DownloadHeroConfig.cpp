#include "net/DownloadHeroConfig.h"

#include "Conf/HeroConfig.h"
#include "engine/Log.h"
#include "frame/Event.h"
#include "frame/JsonUtil.h"
#include "net/GetAsset.h"
#include "net/Server.h"

namespace {
constexpr const char* kLoadAnimationEvent = "loadAnimation";
constexpr const char* kLoadAssetDownEvent = "loadAssetDown";
constexpr const char* kDownloadFailedText = "下载失败请检查网络！";
}  // namespace

void DownloadHeroConfig::initDownload(const std::string& fileName, const std::string& address) {
    m_fileName = fileName;
    m_address = address;
}

void DownloadHeroConfig::beginDownload() {
    m_downloading = true;
    engine::logInfo("begin download hero config");
    GetAsset::m_fileCount = 1;
    GetAsset::m_downFileNum = 1;
    Event::post(kLoadAnimationEvent);
}

void DownloadHeroConfig::downloadFail() {
    m_downloading = false;
    Server::presenter().prompt(kDownloadFailedText);
    Event::post(kFailedEvent);
}

void DownloadHeroConfig::downloadSuccess() { m_downloading = false; }

void DownloadHeroConfig::loadDownloadFile(bool fresh) {
    if (HeroConfig::reloadConfig()) {
        if (HeroConfig::version() >= 0) Event::post(kLoadAssetDownEvent);
        return;
    }
    // A stored copy that does not load is fetched again; a fresh one that does not is a failure,
    // so a broken copy on the server is not fetched without end.
    if (fresh) {
        downloadFail();
    } else {
        downloadFile();
    }
}

void DownloadHeroConfig::loadSuccess() { Event::post(kLoadAssetDownEvent); }

bool DownloadHeroConfig::acceptDownload(const std::string& body) const {
    auto json = JsonUtil::parse(body);
    if (!json || !ConfigTable<HeroConfig>::isWhole(*json)) return false;
    // A copy older than the server announces would be fetched again at every check: refuse it.
    const int version = ConfigTable<HeroConfig>::build(*json).version;
    return version >= 0 && version >= HeroConfig::m_versionInNet;
}

bool DownloadHeroConfig::isStoredCopyCurrent(const std::string& body) const {
    auto json = JsonUtil::parse(body);
    if (!json || !json->isArray() || json->empty()) return false;
    const JsonView version = JsonView(*json)[static_cast<int>(json->size()) - 1]["version"];
    return version.exists() && version.asInt() >= HeroConfig::m_versionInNet;
}
