/*
 * Lists the regular files below a folder and loads whole files as bytes. A missing folder gives an
 * empty list, but a file that cannot be opened throws a BuildError with its path.
 */
#include "FileTree.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "BuildError.h"

namespace packager {

std::vector<std::string> FileTree::files(const std::filesystem::path& folder) {
    std::vector<std::string> list;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return list;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().filename().string();
        if (name.empty() || name[0] == '.') continue;  // editor and system leftovers
        list.push_back(std::filesystem::relative(entry.path(), folder).generic_string());
    }
    // Directory iteration has no defined order, so sorting is what makes the result repeatable.
    std::sort(list.begin(), list.end());
    return list;
}

std::string FileTree::read(const std::filesystem::path& path) {
    // Binary mode keeps line endings as they are on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BuildError(path.string() + ": cannot be read");
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace packager
