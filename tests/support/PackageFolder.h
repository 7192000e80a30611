#pragma once
/// The package that tests read: the built one named by PELNO_PACKAGE (`./run test` sets it),
/// else the package sources of the tree (layouts and tables, no drawn art).

#include <string>

namespace testing_support {

[[nodiscard]] std::string packageFolder();
/// Makes it the package root of the files.
void usePackageFolder();

}  // namespace testing_support
