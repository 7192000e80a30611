/*
 * Chooses the package folder for tests; an environment variable set to nothing counts as unset and
 * gives the compiled-in path.
 */
#include "PackageFolder.h"

#include <cstdlib>

#include "engine/FileUtils.h"

namespace testing_support {

std::string packageFolder() {
    const char* built = std::getenv("PELNO_PACKAGE");
    return built && *built ? std::string(built) : std::string(PELNO_SOURCE_PACKAGE);
}

void usePackageFolder() { engine::FileUtils::get().setPackageRoot(packageFolder()); }

}  // namespace testing_support
