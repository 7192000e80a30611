/*
 * Holds the single hero-table downloader and decides when a direct call or an announced version
 * sets it going.
 */
#include "net/DownLoadManager.h"

#include "Conf/HeroConfig.h"
#include "net/GameSettings.h"

DownLoadManager* DownLoadManager::getInstance() {
    static auto* instance = new DownLoadManager;  // lives as long as the process
    return instance;
}

DownloadHeroConfig* DownLoadManager::heroConfigDownloader() {
    if (!m_heroConfig) {
        m_heroConfig = DownloadHeroConfig::create();
        m_heroConfig->initDownload(DownloadHeroConfig::kFileName,
                                   GameSettings::get().contentServer + DownloadHeroConfig::kContentPath);
    }
    return m_heroConfig.get();
}

void DownLoadManager::downloadHeroConfig() {
    DownloadHeroConfig* downloader = heroConfigDownloader();
    if (downloader->isDownloading()) return;
    // Recorded before the outcome is known, so a failed attempt also counts for
    // announceHeroConfig. The early return above records nothing, so a version announced during a
    // running download can still start one later.
    m_attemptedVersion = HeroConfig::m_versionInNet;
    downloader->checkHaveDownloadFile();
}

void DownLoadManager::announceHeroConfig(int version) {
    if (version == m_attemptedVersion) return;
    downloadHeroConfig();
}
