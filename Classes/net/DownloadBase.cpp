/*
 * Runs one file's refresh: checkHaveDownloadFile either loads the stored copy or calls
 * downloadFile, whose reply comes back to loadFile. From there each path ends in downloadFail, or
 * in downloadSuccess followed by loadDownloadFile(true). The default hooks accept everything and
 * load nothing, and initDownload stores neither argument, so a subclass must set the name and
 * address itself.
 */
#include "net/DownloadBase.h"

#include "engine/FileUtils.h"
#include "engine/HttpRequest.h"
#include "engine/Log.h"
#include "net/PNHttpClient.h"
#include "net/Server.h"

namespace {
constexpr const char* kFetchFailedText = "更新失败请检查网络！";
constexpr const char* kWriteFailedText = "更新文件不存在！";
}  // namespace

void DownloadBase::initDownload(const std::string&, const std::string&) {}

void DownloadBase::checkHaveDownloadFile() {
    auto stored = engine::FileUtils::get().readWritableText(m_fileName);
    if (stored && isStoredCopyCurrent(*stored)) {
        loadDownloadFile(false);
    } else {
        downloadFile();
    }
}

void DownloadBase::downloadFile() {
    beginDownload();
    auto* request = engine::HttpRequest::create(m_address, engine::HttpRequest::Handler(this, &DownloadBase::loadFile));
    request->setTag(m_fileName);
    PNHttpClient::getInstance()->send(request);
}

void DownloadBase::loadDownloadFile(bool) {}

bool DownloadBase::acceptDownload(const std::string&) const { return true; }

bool DownloadBase::isStoredCopyCurrent(const std::string&) const { return true; }

void DownloadBase::loadFile(const engine::HttpResponse& response) {
    // Holds a reference until the end, so a hook that drops the last outside one cannot destroy
    // the object halfway through.
    engine::RefPtr<DownloadBase> self(this);
    if (!response.succeeded) {
        engine::logInfo("download of {} failed: {}", m_fileName, response.error);
        Server::presenter().prompt(kFetchFailedText);
        downloadFail();
        return;
    }
    const std::string body = response.text();
    if (!acceptDownload(body)) {
        engine::logWarning("download of {} is not a usable copy; the stored one stays", m_fileName);
        downloadFail();
        return;
    }
    if (!engine::FileUtils::get().writeAtomic(response.tag.empty() ? m_fileName : response.tag, body)) {
        Server::presenter().prompt(kWriteFailedText);
        downloadFail();
        return;
    }
    engine::logInfo("download {} complete!", m_fileName);
    // Must come before the load: DownloadHeroConfig clears its downloading flag here, and the load
    // may still end in downloadFail.
    downloadSuccess();
    loadDownloadFile(true);
}
