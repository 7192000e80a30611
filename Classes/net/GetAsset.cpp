/*
 * Compares the packaged hero table with the announced version and either reports it ready or hands
 * over to DownLoadManager, which may still find a current stored copy.
 */
#include "net/GetAsset.h"

#include "Conf/HeroConfig.h"
#include "frame/Event.h"
#include "frame/JsonUtil.h"
#include "frame/JsonView.h"
#include "net/DownLoadManager.h"

GetAsset* GetAsset::getInstance() {
    static auto* instance = new GetAsset;  // lives as long as the process
    return instance;
}

void GetAsset::start() { switchHeroConfig(); }

void GetAsset::switchHeroConfig() {
    auto packaged = JsonUtil::readFile(HeroConfig::kFile);
    // Stays -1 for an unreadable table or one whose last element has no version, which is below an
    // announced version of 0 or more.
    int version = -1;
    if (packaged && packaged->isArray() && !packaged->empty()) {
        const JsonView last = JsonView(*packaged)[static_cast<int>(packaged->size()) - 1]["version"];
        version = last.exists() ? last.asInt() : -1;
    }
    if (version < HeroConfig::m_versionInNet) {
        DownLoadManager::getInstance()->downloadHeroConfig();
    } else {
        Event::post("loadAssetDown");
    }
}
