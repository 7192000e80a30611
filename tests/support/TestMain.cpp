#include <gtest/gtest.h>

#include <cstdlib>

#include "LogGuard.h"
#include "PackageFolder.h"

int main(int argc, char** argv) {
    // No display and no sound card are needed: SDL draws off screen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The game's tests play without a sound device (the game's own "no sound" road): with one open, the leak
    // checker's look at the threads at exit faults under load. The engine's sound tests ask for the driver
    // that plays to nowhere.
    setenv("SDL_AUDIODRIVER", "none", 0);
    // The software rasteriser draws on the test's own thread: its pool of threads, one per core, only slows
    // the many test processes that run at once and races the leak checker's look at the threads at exit.
    setenv("LP_NUM_THREADS", "0", 0);
    // The shader cache writes from a thread of its own that is still going down when the leak checker
    // stops the world at exit, and the checker's tracer faults on it: tests compile few shaders anyway.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    ::testing::InitGoogleTest(&argc, argv);
    testing_support::LogGuard::install();
    // Tests that draw their own pictures set a scratch package instead (RenderFixture).
    testing_support::usePackageFolder();
    return RUN_ALL_TESTS();
}
