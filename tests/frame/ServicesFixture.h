/*
 * Gives a test two throwaway folders under the system's temporary directory and points the
 * engine's package root and writable directory at them. The object has to be built before anything
 * reads through those roots, and it has to outlive that reading, because its destructor deletes
 * the whole tree. A test fills the folders through the write methods and looks at what was saved
 * through the read side.
 */
#pragma once
/// A package folder and a writable folder of the test's own, with the language files the
/// services read at start.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/FileUtils.h"

class ServicesFolders {
public:
    ServicesFolders() {
        // The process id keeps test processes running side by side apart. Two objects in one
        // process would share the folder.
        m_root = std::filesystem::temp_directory_path() / ("pelno-services-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "package");
        std::filesystem::create_directories(m_root / "data");
        engine::FileUtils::get().setPackageRoot((m_root / "package").string());
        engine::FileUtils::get().setWritableDir((m_root / "data").string());
    }
    ~ServicesFolders() { std::filesystem::remove_all(m_root); }
    // A copy's destructor would delete the folders while the first object still uses them.
    ServicesFolders(const ServicesFolders&) = delete;
    ServicesFolders& operator=(const ServicesFolders&) = delete;

    void writePackage(const std::string& name, const std::string& text) const {
        write(m_root / "package" / name, text);
    }
    void writeData(const std::string& name, const std::string& text) const { write(m_root / "data" / name, text); }
    [[nodiscard]] std::string readData(const std::string& name) const {
        // A missing file gives an empty string, because the failed stream yields no characters.
        std::ifstream in(m_root / "data" / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    [[nodiscard]] std::filesystem::path dataPath(const std::string& name) const { return m_root / "data" / name; }

    /// The language map and a package table of the given version.
    void writeLanguage(const std::string& version, const std::string& extraBundles = "") const {
        writePackage("lang/lang_map.json", R"({"zh_CN": "zh_cn", "defaultLocale": "zh_CN"})");
        // The version goes in unescaped, so it may hold no quotes or backslashes. Extra bundles
        // land just before the closing brace and so must start with a comma.
        writePackage("lang/zh_cn/string.json", R"({"version": ")" + version + R"(", "btn": {"confirm": "确定"},
                         "error": {"1005": "体力不足", "unknown": "未知错误（%d）"},
                         "common": {"font": "LXGW WenKai"},
                         "711": {"name": "提示"})" +
                                                   extraBundles + "}");
    }

private:
    static void write(const std::filesystem::path& path, const std::string& text) {
        // Names may hold subfolders, as the language files do; opening a file would not create
        // them.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::filesystem::path m_root;
};
