#include "frame/FileUtil.h"

#include <fmt/format.h>

#include "engine/FileUtils.h"
#include "frame/JsonUtil.h"
#include "net/GetAsset.h"

bool FileUtil::fileExist(const std::string& name) {
    return isPlainKey(name) && engine::FileUtils::get().exists(GetAsset::kItemFolder + name);
}

std::string FileUtil::firstOf(const std::string& first, const std::string& second) {
    return GetAsset::getImgItem(fileExist(first) ? first : second);
}

std::string FileUtil::itemImg(int id) { return firstOf(fmt::format("img_{}.png", id), fmt::format("icon_{}.png", id)); }

std::string FileUtil::itemIcon(int id) {
    return firstOf(fmt::format("icon_{}.png", id), fmt::format("img_{}.png", id));
}

bool FileUtil::isPlainKey(const std::string& name) {
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos && name.find("..") == std::string::npos;
}

std::string FileUtil::itemImg(const std::string& name) {
    if (!isPlainKey(name)) return kFallbackImg;
    return firstOf("img_" + name + ".png", "icon_" + name + ".png");
}

std::string FileUtil::itemIcon(const std::string& name) {
    if (!isPlainKey(name)) return kFallbackIcon;
    return firstOf("icon_" + name + ".png", "img_" + name + ".png");
}

std::string FileUtil::heroImg(int id, bool second) {
    const std::string secondPicture = fmt::format("img_{}_2.png", id);
    if (second && fileExist(secondPicture)) return GetAsset::getImgItem(secondPicture);
    return itemImg(id);
}

std::string FileUtil::heroIcon(int id, bool second) {
    const std::string secondPicture = fmt::format("icon_{}_2.png", id);
    if (second && fileExist(secondPicture)) return GetAsset::getIconItem(secondPicture);
    return itemIcon(id);
}

std::string FileUtil::battleSource(const std::string& name) {
    return isPlainKey(name) ? GetAsset::getBattleResource(name) : kFallbackImg;
}

Json::Value FileUtil::readJson(const std::string& path) {
    std::optional<Json::Value> parsed = JsonUtil::readFile(path);
    return parsed ? std::move(*parsed) : Json::Value();
}
