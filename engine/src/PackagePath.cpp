/*
 * Joins relative names to a package root that setPackageRoot() ends with a slash.
 */
#include "engine/PackagePath.h"

namespace engine {

namespace {
std::string& root() {
    static std::string r;
    return r;
}
}  // namespace

void setPackageRoot(const std::string& folder) {
    root() = folder;
    if (!root().empty() && root().back() != '/') root() += '/';
}

const std::string& packageRoot() { return root(); }

std::string packagePath(const std::string& name) {
    // Absolute and empty names bypass the root.
    if (name.empty() || name.front() == '/') return name;
    return root() + name;
}

// "ui/a.png" gives "ui/"; a bare "a.png" gives an empty string.
std::string packageFolderOf(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace engine
