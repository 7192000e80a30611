#pragma once
/// A temporary recipe folder, source folder and package folder for one test, with helpers to write recipes,
/// build, and read back files and pixels.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "Colour.h"
#include "PackageBuilder.h"

namespace packager_test {

class PackageFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void write(const std::filesystem::path& path, const std::string& text) const;
    std::string read(const std::filesystem::path& path) const;
    /// Builds `recipes` and `source` into `out` (or another folder).
    packager::BuildReport build() const { return buildInto(out); }
    packager::BuildReport buildInto(const std::filesystem::path& folder) const;
    /// Every file of a folder (stamps included) with its bytes.
    std::map<std::string, std::string> tree(const std::filesystem::path& folder) const;
    /// A pixel of a PNG file in straight alpha, and its size.
    packager::Colour pixel(const std::filesystem::path& png, int x, int y) const;
    std::pair<int, int> pictureSize(const std::filesystem::path& png) const;

    std::filesystem::path root, recipes, source, out;
};

/// Whether two colours agree to within `tolerance` on every channel.
bool near(const packager::Colour& a, const packager::Colour& b, double tolerance);

}  // namespace packager_test
