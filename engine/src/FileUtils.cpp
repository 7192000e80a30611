/*
 * Finds, reads and writes files by relative name in two places: the package root, which is only
 * read here, and a writable folder, which a search may look in first. Names pass isSafeName before
 * they become paths, and a refused name turns into an empty path that the callers treat as
 * failure. Reads return an empty optional on failure instead of throwing. Writes go to a temporary
 * file that is renamed over the target, so readers see either the old content or the new.
 */
#include "engine/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Files larger than this are not read whole into memory (a package has no such file).
constexpr std::uintmax_t kMaxReadBytes = 256u * 1024u * 1024u;

// Adds a slash only where one is missing; an empty folder gives the bare name, with no leading
// slash.
std::string join(const std::string& dir, std::string_view name) {
    std::string out = dir;
    if (!out.empty() && out.back() != '/') out += '/';
    out.append(name);
    return out;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<FileUtils::Bytes> readFile(const std::string& path) {
    std::error_code ec;
    // Folders, pipes and devices are refused before opening, as their size would say nothing about
    // what can be read.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const auto size = fs::file_size(path, ec);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (ec || size > kMaxReadBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    FileUtils::Bytes bytes(static_cast<std::size_t>(size));
    // An empty file is a valid result with zero bytes. A file that shrank since its size was taken
    // fails the read and gives nothing.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> asText(std::optional<FileUtils::Bytes> bytes) {
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void logUnsafe(std::string_view name) { logError("file name refused (leaves its folder): '{}'", name); }

/// Writes all bytes to fd; false on any short or failed write.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // write may take only part of the data, so the loop goes on from where it stopped. A
        // signal that interrupts it is no failure and the call is repeated.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

/// The temporary name a writer of this process uses beside `target`.
std::string temporaryOf(const std::string& target) { return target + ".tmp-" + std::to_string(::getpid()); }

/// Removes the temporaries a killed writer left beside `target` ("<name>.tmp-<pid>"), and no
/// other file: a kill between creating the temporary and renaming it leaves one behind.
void removeStrayTemporaries(const fs::path& target, const std::string& own) {
    const std::string prefix = target.filename().string() + ".tmp-";
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For the target "save.json" this lets "save.json.tmp-123" through, but not this process's
        // own temporary nor a name that ends at the prefix.
        if (!name.starts_with(prefix) || name.size() == prefix.size() || it->path() == own) continue;
        // A process id has digits only, so "save.json.tmp-12a" is not ours and stays.
        if (name.find_first_not_of("0123456789", prefix.size()) != std::string::npos) continue;
        std::error_code ignored;
        if (it->is_regular_file(ignored)) fs::remove(it->path(), ignored);
    }
}

// Flushes the folder entry itself: fsync on a file does not make its new name survive a power
// loss. A folder that cannot be opened is skipped without an error.
void syncDir(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileUtils& FileUtils::get() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setPackageRoot(std::string dir) { m_packageRoot = std::move(dir); }

bool FileUtils::setWritableDir(std::string dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The folder is tested rather than the result of create_directories, which is also false when
    // it already exists. On failure the old folder is forgotten too, so later writes are refused
    // instead of landing there.
    if (!fs::is_directory(dir, ec)) {
        logError("writable folder cannot be created: {}", dir);
        m_writableDir.clear();
        return false;
    }
    m_writableDir = std::move(dir);
    return true;
}

// Accepts a relative name whose parts, split at '/', are neither empty nor "." nor "..". "a/../b"
// fails at its second part, while "a..b" passes.
bool FileUtils::isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    // A NUL would end the path early in the system calls, so the file opened would differ from the
    // name checked.
    if (name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The test is <= so that a trailing slash is caught: "a/" has size 2, start reaches 2, and the
    // last part is empty.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string FileUtils::packagePath(std::string_view name) const { return join(m_packageRoot, name); }

std::string FileUtils::fullPath(std::string_view name, FileSearch search) const {
    if (!isSafeName(name)) {
        logUnsafe(name);
        return {};
    }
    if (search == FileSearch::DownloadsFirst && !m_writableDir.empty()) {
        std::string downloaded = join(m_writableDir, name);
        // A downloaded file hides the package file of the same name. Without one, the package path
        // is returned whether or not a file exists there.
        if (isRegularFile(downloaded)) return downloaded;
    }
    return packagePath(name);
}

std::string FileUtils::resolvePath(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return {};
    // A leading slash marks an absolute path, which is returned unchanged.
    if (nameOrPath.front() == '/') return std::string(nameOrPath);
    return fullPath(nameOrPath);
}

std::string FileUtils::folderOf(std::string_view name) {
    const auto slash = name.rfind('/');
    // Keeps the slash, so a file name can be appended directly: "ui/a.png" gives "ui/" and "a.png"
    // gives an empty string.
    return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash + 1));
}

bool FileUtils::exists(std::string_view name, FileSearch search) const {
    const std::string path = fullPath(name, search);
    return !path.empty() && isRegularFile(path);
}

std::optional<FileUtils::Bytes> FileUtils::readData(std::string_view name, FileSearch search) const {
    const std::string path = fullPath(name, search);
    if (path.empty()) return std::nullopt;
    return readFile(path);
}

std::optional<std::string> FileUtils::readText(std::string_view name, FileSearch search) const {
    return asText(readData(name, search));
}

bool FileUtils::existsAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/' && path.find('\0') == std::string::npos && isRegularFile(path);
}

std::optional<FileUtils::Bytes> FileUtils::readAbsolute(const std::string& path) {
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos) return std::nullopt;
    return readFile(path);
}

// All access to the writable folder by name starts here. The result is empty when the name is
// refused or no folder is set, and both cases are logged.
std::string FileUtils::writablePath(std::string_view name) const {
    if (!isSafeName(name)) {
        logUnsafe(name);
        return {};
    }
    if (m_writableDir.empty()) {
        logError("no writable folder set for '{}'", name);
        return {};
    }
    return join(m_writableDir, name);
}

bool FileUtils::writableExists(std::string_view name) const {
    const std::string path = writablePath(name);
    return !path.empty() && isRegularFile(path);
}

std::optional<FileUtils::Bytes> FileUtils::readWritable(std::string_view name) const {
    const std::string path = writablePath(name);
    if (path.empty()) return std::nullopt;
    return readFile(path);
}

std::optional<std::string> FileUtils::readWritableText(std::string_view name) const {
    return asText(readWritable(name));
}

bool FileUtils::writeAtomic(std::string_view name, std::string_view text) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    return writeAtomic(name, Bytes(data, data + text.size()));
}

// The bytes are written and flushed before the rename, so a crash cannot leave the new name
// pointing at half a file. On failure the old target stays and the temporary is deleted.
bool FileUtils::writeAtomic(std::string_view name, const Bytes& bytes) {
    const std::string target = writablePath(name);
    if (target.empty()) return false;
    const fs::path dir = fs::path(target).parent_path();
    std::error_code ec;
    fs::create_directories(dir, ec);
    // It sits in the target's own folder because rename replaces a file in one step only within
    // one file system.
    const std::string temp = temporaryOf(target);
    removeStrayTemporaries(target, temp);

    // O_TRUNC empties a leftover that bears this process's own id, which the cleanup above skips.
    // Mode 0600 lets only the owner read and write the file.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        logError("cannot write {}: {}", target, std::strerror(errno));
        return false;
    }
    const bool written = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Saved at once because close may overwrite errno before the message is logged.
    const int writeErrno = errno;
    // close can report a delayed write error, so its result decides too whether the rename goes
    // ahead.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
        logError("cannot write {}: {}", target, std::strerror(written && closed ? errno : writeErrno));
        ::unlink(temp.c_str());
        return false;
    }
    syncDir(dir.string());
    return true;
}

bool FileUtils::remove(std::string_view name) {
    const std::string path = writablePath(name);
    if (path.empty()) return false;
    std::error_code ec;
    fs::remove(path, ec);
    // Success means that nothing is left at the path, so removing a file that was never there
    // returns true.
    return !ec && !fs::exists(path, ec);
}

}  // namespace engine
