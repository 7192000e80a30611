#pragma once
/// The start-up check of the hero table (packaged, stored or to fetch), the progress counters
/// the loading page shows, and the "item/" folder of pictures.

#include <string>

#include "engine/Ref.h"

class GetAsset : public engine::Ref {
public:
    static constexpr const char* kItemFolder = "item/";

    /// Files done and files to do, shown by the loading page.
    static inline int m_fileCount = 0;
    static inline int m_downFileNum = 0;

    static GetAsset* getInstance();
    /// Posts "loadAssetDown" when the packaged hero table is current, else downloads.
    void start();

    static std::string getBattleResource(const std::string& name) { return kItemFolder + name; }
    static std::string getImgItem(const std::string& name) { return kItemFolder + name; }
    static std::string getIconItem(const std::string& name) { return kItemFolder + name; }

private:
    void switchHeroConfig();
};
