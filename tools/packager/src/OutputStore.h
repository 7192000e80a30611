#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace packager {

/// The package folder being built, with a stamp per output recording what it was made from. A file is written
/// only when its bytes change, and outputs that nothing makes any more are removed.
class OutputStore {
public:
    static constexpr const char* kStampFile = ".pelno-stamps.json";

    explicit OutputStore(std::filesystem::path root);

    /// True when the output exists and was made from the same stamp; it then counts as made this run.
    bool upToDate(const std::string& path, const std::string& stamp);
    void put(const std::string& path, const std::string& bytes, const std::string& stamp);
    /// Saves the stamps; with `complete`, first removes the outputs of earlier runs that this run did not make.
    void finish(bool complete);

    const std::vector<std::string>& written() const { return m_written; }
    const std::vector<std::string>& removed() const { return m_removed; }
    int unchanged() const { return m_unchanged; }

private:
    void load();
    static void writeFile(const std::filesystem::path& path, const std::string& bytes);
    static bool sameBytes(const std::filesystem::path& path, const std::string& bytes);

    std::filesystem::path m_root;
    std::map<std::string, std::string> m_stamps;
    std::map<std::string, std::string> m_loaded;
    std::set<std::string> m_made;
    std::vector<std::string> m_written;
    std::vector<std::string> m_removed;
    int m_unchanged = 0;
};

}  // namespace packager
