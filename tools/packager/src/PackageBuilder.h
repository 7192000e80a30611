#pragma once
#include <string>
#include <vector>

#include "BuildOptions.h"

namespace packager {

/// What one build did.
struct BuildReport {
    std::vector<std::string> written;
    std::vector<std::string> removed;
    int unchanged = 0;
};

/// Builds the package folder: copies layouts and tables, merges the language bundles, lays in the artists' files
/// and renders every recipe whose output is missing or whose recipe changed. Throws BuildError on the first fault.
class PackageBuilder {
public:
    static BuildReport build(const BuildOptions& options);
};

}  // namespace packager
