/*
 * Reads the members common to the table records and resolves texts, icons and item ids.
 * initWithValue sets the bundle before it calls readMembers, so a subclass can change the bundle
 * there, and the text getters then use the changed one.
 */
#include "Conf/ObjectConfig.h"

#include "Conf/HeroConfig.h"
#include "Conf/PropConfig.h"
#include "Conf/SkillConfig.h"
#include "Conf/TreasureConfig.h"
#include "engine/FileUtils.h"
#include "frame/Lang.h"
#include "net/GetAsset.h"

namespace {
constexpr int kStarCapBase = 25;
constexpr int kStarCapStep = 5;

/// The icon of an item id: its icon picture, else its big picture.
std::string itemIconOf(int id) {
    std::string icon = GetAsset::getIconItem("icon_" + std::to_string(id) + ".png");
    // Only the small icon is checked for existence; the big picture's path is returned as it is.
    if (engine::FileUtils::get().exists(icon)) return icon;
    return GetAsset::getImgItem("img_" + std::to_string(id) + ".png");
}
}  // namespace

bool ObjectConfig::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    tag = getInt("tag");
    star = getInt("star");
    bundle = std::to_string(tag);
    readMembers();
    return true;
}

std::string ObjectConfig::getName() const {
    return Lang::hasString(bundle, "name") ? Lang::getString(bundle, "name") : getString("name");
}

std::string ObjectConfig::getDesc() const {
    return Lang::hasString(bundle, "desc") ? Lang::getString(bundle, "desc") : getString("desc");
}

std::string ObjectConfig::getIcon() const { return itemIconOf(tag); }

std::string ObjectConfig::itemIcon(int id) { return itemIconOf(id); }

int ObjectConfig::getTypeByTag(int tag) {
    // The bounds are tested from the highest down, so the order matters: 2150 fails 4000 and 3000
    // and stops at 2100 with 6, while 2050 goes on to 2.
    if (tag >= 4000) return 4;
    if (tag >= 3000) return 3;
    if (tag >= 2100) return 6;
    if (tag >= 2000) return 2;
    if (tag >= 1100) return 1;
    if (tag >= 1000) return 9;
    return 0;
}

ObjectConfig* ObjectConfig::getByTag(int tag) {
    // Props come first, so a prop record wins even when its tag lies in another table's range.
    if (auto* prop = PropConfig::getByTag(tag)) return prop;
    switch (getTypeByTag(tag)) {
        case 2:
        case 6:
            return TreasureConfig::getByTag(tag);
        case 3:
            return SkillConfig::getByTag(tag);
        case 4:
            return HeroConfig::getByTag(tag);
        // Types 0, 1 and 9 have no table besides the props.
        default:
            return nullptr;
    }
}

int ObjectConfig::heroMaxLv(int star) {
    // Star 3 gives 25 + 5 * 3 = 40.
    if (star >= 1 && star <= 5) return kStarCapBase + kStarCapStep * star;
    return star - 1;
}
