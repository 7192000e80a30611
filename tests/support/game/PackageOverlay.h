#pragma once
/// A package folder of one test: the real package (PELNO_PACKAGE) seen through links, with
/// files of the test written over it (fixture layouts, an extra table), so the real package is
/// never touched. Removed at the end.

#include <filesystem>
#include <string>

namespace game_test {

class PackageOverlay {
public:
    /// Over `base`; PELNO_PACKAGE when empty, or an empty package when that is unset too.
    explicit PackageOverlay(const std::string& base = "");
    ~PackageOverlay();
    PackageOverlay(const PackageOverlay&) = delete;
    PackageOverlay& operator=(const PackageOverlay&) = delete;

    [[nodiscard]] std::string dir() const { return m_dir.string(); }
    /// Writes a package file; the folders on its way become the test's own.
    void write(const std::string& name, const std::string& text);

private:
    /// Replaces a linked folder by a real one holding links to what it held.
    void ownFolder(const std::filesystem::path& folder);

    std::filesystem::path m_dir;
};

}  // namespace game_test
