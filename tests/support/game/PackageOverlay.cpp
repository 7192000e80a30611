/*
 * Builds a temporary folder of symbolic links into a source package and turns links into real
 * folders and files only where a test writes. The constructor links the top level alone; write()
 * then opens the path of the new file one folder at a time through ownFolder.
 */
#include "PackageOverlay.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

namespace game_test {

namespace fs = std::filesystem;

namespace {
// Links one level only: a subfolder becomes a single link, not a copy of its tree.
void linkEntries(const fs::path& from, const fs::path& into) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(from, ec))
        fs::create_symlink(entry.path(), into / entry.path().filename(), ec);
}
}  // namespace

PackageOverlay::PackageOverlay(const std::string& base) {
    std::string source = base;
    if (source.empty())
        if (const char* package = std::getenv("PELNO_PACKAGE")) source = package;
    char pattern[] = "/tmp/pelno-package-XXXXXX";
    if (!::mkdtemp(pattern)) {
        ADD_FAILURE() << "cannot make a package folder";
        return;
    }
    m_dir = pattern;
    if (!source.empty()) linkEntries(source, m_dir);
}

PackageOverlay::~PackageOverlay() {
    std::error_code ec;
    if (!m_dir.empty()) fs::remove_all(m_dir, ec);  // removes the links, never what they point at
}

void PackageOverlay::ownFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_symlink(folder, ec)) {
        // The target has to be read before the link goes, since afterwards nothing tells where it
        // pointed.
        const fs::path target = fs::read_symlink(folder, ec);
        fs::remove(folder, ec);
        fs::create_directory(folder, ec);
        linkEntries(target, folder);
    } else if (!fs::exists(folder, ec)) {
        fs::create_directory(folder, ec);
    }
}

void PackageOverlay::write(const std::string& name, const std::string& text) {
    const fs::path relative(name);
    fs::path folder = m_dir;
    for (const auto& part : relative.parent_path()) {
        folder /= part;
        ownFolder(folder);
    }
    const fs::path file = m_dir / relative;
    std::error_code ec;
    // Opening a stream on a link would follow it and empty the real package's file, so the link is
    // removed first.
    if (fs::is_symlink(file, ec)) fs::remove(file, ec);
    std::ofstream(file) << text;
}

}  // namespace game_test
