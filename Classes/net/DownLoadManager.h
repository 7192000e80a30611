#pragma once
/// Starts the downloads of the game's refreshable files, one at a time per file.

#include "engine/Ref.h"
#include "net/DownloadHeroConfig.h"

class DownLoadManager : public engine::Ref {
public:
    static DownLoadManager* getInstance();
    /// Starts the hero-table download unless one is running.
    void downloadHeroConfig();
    /// The downloader, made on first use.
    DownloadHeroConfig* heroConfigDownloader();

private:
    engine::RefPtr<DownloadHeroConfig> m_heroConfig;
};
