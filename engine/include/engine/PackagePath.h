#pragma once
/// Where the drawing code finds package files (pictures, sheets, particle files). All its
/// look-ups go through packagePath, so the place of the package is decided in one spot.

#include <string>

namespace engine {

/// The folder that package names are relative to (the working directory when unset).
void setPackageRoot(const std::string& folder);
[[nodiscard]] const std::string& packageRoot();
/// The file of a package name; an absolute path stands as it is.
[[nodiscard]] std::string packagePath(const std::string& name);
/// The folder part of a package name ("a/b.plist" → "a/"), for files named beside it.
[[nodiscard]] std::string packageFolderOf(const std::string& name);

}  // namespace engine
