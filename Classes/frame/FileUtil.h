#pragma once
/// Names of the pictures of items, heroes and the battle, each with its fallback, and JSON
/// files of the package.

#include <json/value.h>

#include <string>

class FileUtil {
public:
    /// Shown for a text key that could leave the picture folder.
    static constexpr const char* kFallbackIcon = "p01_common/icon_icon.png";
    static constexpr const char* kFallbackImg = "p01_common/img_img.png";

    /// Whether "item/<name>" is in the package.
    static bool fileExist(const std::string& name);
    static std::string itemImg(int id);
    static std::string itemIcon(int id);
    /// A key with a path separator or ".." gives the fallback picture.
    static std::string itemImg(const std::string& name);
    static std::string itemIcon(const std::string& name);
    static std::string heroImg(int id, bool second);
    static std::string heroIcon(int id, bool second);
    static std::string heroImg(int id) { return heroImg(id, false); }
    static std::string heroIcon(int id) { return itemIcon(id); }
    static std::string battleSource(const std::string& name);
    /// The file parsed with comments allowed; null when it is missing or does not parse.
    static Json::Value readJson(const std::string& path);

    /// A plain name: no path separator, no "..", no NUL.
    [[nodiscard]] static bool isPlainKey(const std::string& name);

private:
    static std::string firstOf(const std::string& first, const std::string& second);
};
