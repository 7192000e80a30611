#include <gtest/gtest.h>

#include <cstdlib>

#include "LogGuard.h"
#include "PackageFolder.h"

int main(int argc, char** argv) {
    // No display and no sound card are needed: SDL draws off screen and plays to nowhere.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    testing_support::LogGuard::install();
    // Tests that draw their own pictures set a scratch package instead (RenderFixture).
    testing_support::usePackageFolder();
    return RUN_ALL_TESTS();
}
