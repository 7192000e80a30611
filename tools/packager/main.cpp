// pelno-package: builds the application package folder from its sources and art recipes.
#include <chrono>
#include <iomanip>
#include <iostream>

#include "PackageBuilder.h"

// The exit status tells a calling script what happened: 0 for a finished build or a request for
// help, 1 for a build that threw, 2 for a bad command line.
int main(int argc, char** argv) {
    std::string error;
    auto options = packager::BuildOptions::parse(argc, argv, error);
    if (!options) {
        // No options can mean help or a mistake, and only the empty error tells them apart. Help
        // goes to standard output, mistakes to standard error.
        if (error.empty()) {
            std::cout << packager::BuildOptions::kUsage;
            return 0;
        }
        std::cerr << "pelno-package: " << error << "\n";
        return 2;
    }
    // A steady clock keeps the duration right even if the system time is changed during the build.
    auto started = std::chrono::steady_clock::now();
    try {
        packager::BuildReport report = packager::PackageBuilder::build(*options);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!options->quiet) {
            std::cout << "pelno-package: " << report.written.size() << " written, " << report.removed.size()
                      << " removed, " << report.unchanged << " up to date, in " << std::fixed << std::setprecision(2)
                      << seconds << " s\n";
        }
    } catch (const std::exception& e) {  // a BuildError's text is the one line the user sees
        std::cerr << "pelno-package: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
