#pragma once
/// Keeps the hero table as new as the server announces: a current stored copy is reloaded,
/// otherwise a newer one is fetched, checked, stored and loaded. Progress goes to the loading
/// page through "loadAnimation" and "loadAssetDown", a failure through "loadAssetFail".

#include "net/DownloadBase.h"

class DownloadHeroConfig : public DownloadBase {
public:
    static constexpr const char* kFileName = "config_hero.json";
    static constexpr const char* kContentPath = "asset/config/heroConfig/config_hero.json";
    /// Posted when a fetch fails or its copy is refused, so the loading page offers a retry.
    static constexpr const char* kFailedEvent = "loadAssetFail";

    static DownloadHeroConfig* create() { return engine::makeWith<DownloadHeroConfig>(); }

    void initDownload(const std::string& fileName, const std::string& address) override;
    void beginDownload() override;
    void downloadFail() override;
    void downloadSuccess() override;
    void loadDownloadFile(bool fresh) override;
    void loadSuccess() override;
    [[nodiscard]] bool acceptDownload(const std::string& body) const override;
    [[nodiscard]] bool isStoredCopyCurrent(const std::string& body) const override;

    [[nodiscard]] bool isDownloading() const { return m_downloading; }

private:
    bool m_downloading = false;
};
