#pragma once
/// Starts the downloads of the game's refreshable files, one at a time per file.

#include "engine/Ref.h"
#include "net/DownloadHeroConfig.h"

class DownLoadManager : public engine::Ref {
public:
    static DownLoadManager* getInstance();
    /// Starts the hero-table download unless one is running.
    void downloadHeroConfig();
    /// A reply announced this hero-table version: downloads once per announced version, so a
    /// failing or outdated copy on the content server is not fetched at every reply.
    void announceHeroConfig(int version);
    /// The downloader, made on first use.
    DownloadHeroConfig* heroConfigDownloader();

private:
    engine::RefPtr<DownloadHeroConfig> m_heroConfig;
    int m_attemptedVersion = kNoVersion;
    static constexpr int kNoVersion = -1;
};
