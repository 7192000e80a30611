/*
 * Carries out the file work behind the package tests. SetUp() lays out a fresh folder tree, tests
 * fill it through write(), buildInto() hands the folders to the builder, and read(), tree(),
 * pixel() and pictureSize() look at the result. TearDown() deletes the whole tree, so nothing can
 * be looked up there after a test.
 */
#include "PackageFixture.h"

#include <cairo.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "FileTree.h"

namespace packager_test {

void PackageFixture::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name together keep tests that run at the same time in separate folders.
    root = std::filesystem::temp_directory_path() / ("pelno-packager-" + std::to_string(getpid()) + "-" + test->name());
    // Process ids come round again, so a folder left by a run that broke off may have the same
    // name.
    std::filesystem::remove_all(root);
    recipes = root / "art";
    source = root / "package";
    out = root / "out";
    // Only the two input folders are made here; the output folder is left to the build.
    std::filesystem::create_directories(recipes);
    std::filesystem::create_directories(source);
}

void PackageFixture::TearDown() { std::filesystem::remove_all(root); }

// Makes missing parent folders and replaces a file that is already there. Binary mode keeps the
// bytes as given.
void PackageFixture::write(const std::filesystem::path& path, const std::string& text) const {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string PackageFixture::read(const std::filesystem::path& path) const { return packager::FileTree::read(path); }

packager::BuildReport PackageFixture::buildInto(const std::filesystem::path& folder) const {
    packager::BuildOptions options;
    options.recipes = recipes;
    options.source = source;
    options.out = folder;
    return packager::PackageBuilder::build(options);
}

std::map<std::string, std::string> PackageFixture::tree(const std::filesystem::path& folder) const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Keyed by the path relative to the folder, so that the trees of two different folders can
        // be compared directly.
        if (entry.is_regular_file()) files[std::filesystem::relative(entry.path(), folder)] = read(entry.path());
    }
    return files;
}

// The point has to lie within the picture, as x and y are not checked. A file that cannot be
// loaded fails the test and gives clear black.
packager::Colour PackageFixture::pixel(const std::filesystem::path& png, int x, int y) const {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS) << png;
    packager::Colour colour{0, 0, 0, 0};
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // A row may be longer than its pixels, so the row is found by the stride in bytes and the
        // pixel then by x in whole 32-bit words.
        uint32_t p = reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x];
        double a = ((p >> 24) & 0xff) / 255.0;
        // Cairo stores colours multiplied by their alpha, so they are divided by it here: a red
        // byte of 64 under an alpha byte of 128 gives 0.25 / 0.5, a red of 0.5. With an alpha of 0
        // there is nothing to divide by, and the colour stays clear black.
        if (a > 0) colour = {((p >> 16) & 0xff) / 255.0 / a, ((p >> 8) & 0xff) / 255.0 / a, (p & 0xff) / 255.0 / a, a};
    }
    cairo_surface_destroy(surface);
    return colour;
}

std::pair<int, int> PackageFixture::pictureSize(const std::filesystem::path& png) const {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    std::pair<int, int> size{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    cairo_surface_destroy(surface);
    return size;
}

// Each channel has the full tolerance to itself, the limit included. Alpha counts as well, so a
// clear pixel does not pass for an opaque colour at the small tolerances used in the tests.
bool near(const packager::Colour& a, const packager::Colour& b, double tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

}  // namespace packager_test
