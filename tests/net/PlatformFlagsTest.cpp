// The package's flags: kept once they carry a build number, read again while they do not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "StandInProcess.h"
#include "engine/FileUtils.h"
#include "net/PlatformFlags.h"

namespace {
void writeFlags(const std::string& root, const std::string& body) {
    std::filesystem::create_directories(root + "/CONF");
    std::ofstream(root + "/CONF/platform_flags.json") << body;
}
}  // namespace

TEST(PlatformFlagsFile, IsReadAgainWhileItsBuildNumberIsZeroAndKeptOnceItHasOne) {
    const std::string root = StandInProcess::makeTempDir();
    engine::FileUtils::get().setPackageRoot(root);
    EXPECT_EQ(PlatformFlags::get().cv, 0);  // no file yet
    writeFlags(root, R"({"cv": 0, "ad": 4})");
    EXPECT_EQ(PlatformFlags::get().ad, 4);
    writeFlags(root, R"({"cv": 7, "ad": 5, "sv": 2})");
    EXPECT_EQ(PlatformFlags::get().cv, 7);
    EXPECT_EQ(PlatformFlags::get().sv, 2);
    writeFlags(root, R"({"cv": 9, "ad": 6})");
    EXPECT_EQ(PlatformFlags::get().cv, 7);  // kept
    EXPECT_EQ(PlatformFlags::get().ad, 5);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}
