#pragma once
/// Where the program's files live: the read-only package and the writable folder (downloads,
/// settings, saved accounts). Every name is relative to one of them and can never leave it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where a package name is looked up. A downloaded copy in the writable folder overrides the
/// package file only when the caller asks for it by name.
enum class FileSearch { Package, DownloadsFirst };

class FileUtils {
public:
    using Bytes = std::vector<std::uint8_t>;

    static FileUtils& get();

    /// Set by the host before anything is read. The writable folder is created when missing.
    void setPackageRoot(std::string dir);
    bool setWritableDir(std::string dir);
    [[nodiscard]] const std::string& writableDir() const { return m_writableDir; }

    /// A relative name of forward-slash parts, none empty, "." or "..", without NUL or backslash.
    [[nodiscard]] static bool isSafeName(std::string_view name);

    // --- package (and, when asked, downloads) --------------------------------------------------
    /// The path the name reads from: the package file, or with DownloadsFirst the downloaded copy
    /// when there is one. Empty when the name is unsafe (logged once per call).
    [[nodiscard]] std::string fullPath(std::string_view name, FileSearch search = FileSearch::Package) const;
    [[nodiscard]] bool exists(std::string_view name, FileSearch search = FileSearch::Package) const;
    [[nodiscard]] std::optional<Bytes> readData(std::string_view name, FileSearch search = FileSearch::Package) const;
    [[nodiscard]] std::optional<std::string> readText(std::string_view name,
                                                      FileSearch search = FileSearch::Package) const;

    /// The file a picture, sheet, sound or particle name reads from: an absolute path stands as
    /// it is, anything else is a package name (empty when unsafe, logged).
    [[nodiscard]] std::string resolvePath(std::string_view nameOrPath) const;
    /// The folder part of a name ("a/b.plist" → "a/"), for files named beside it.
    [[nodiscard]] static std::string folderOf(std::string_view name);

    // --- absolute paths (a picture the player chose, a file the host names) --------------------
    [[nodiscard]] static bool existsAbsolute(const std::string& path);
    [[nodiscard]] static std::optional<Bytes> readAbsolute(const std::string& path);

    // --- the writable folder -------------------------------------------------------------------
    /// Empty when the name is unsafe or no writable folder is set.
    [[nodiscard]] std::string writablePath(std::string_view name) const;
    [[nodiscard]] bool writableExists(std::string_view name) const;
    [[nodiscard]] std::optional<Bytes> readWritable(std::string_view name) const;
    [[nodiscard]] std::optional<std::string> readWritableText(std::string_view name) const;
    /// Writes a temporary file beside the target, flushes it to disk and renames it over the
    /// target, so the file holds either its old or its new content. Missing folders of the name
    /// are created. False (and one log line) when anything fails; the old content then stays.
    /// Temporaries of the same target left by a writer killed mid-write are removed first.
    bool writeAtomic(std::string_view name, const Bytes& bytes);
    bool writeAtomic(std::string_view name, std::string_view text);
    /// True when the file is gone afterwards (also when it never existed).
    bool remove(std::string_view name);

private:
    FileUtils() = default;
    [[nodiscard]] std::string packagePath(std::string_view name) const;

    std::string m_packageRoot = ".";
    std::string m_writableDir;
};

}  // namespace engine
