// Layout files are parsed once, and their expanded trees kept; a file that changes on disk is
// read again, and every tree made of it is made again.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LogGuard.h"
#include "engine/FileUtils.h"
#include "engine/LayoutReader.h"
#include "engine/Node.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LogGuard;

// Gives each test a scratch package of its own and makes it the package root. Tests rewrite files
// with write() and load the layout "kept" again, so that a stale tree shows up as an old tag or
// scale.
class LayoutDocumentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_root / "ccb");
        engine::FileUtils::get().setPackageRoot(m_root.string());
    }
    void TearDown() override { fs::remove_all(m_root); }

    void write(const std::string& text, const std::string& name = "kept") {
        const fs::path file = m_root / "ccb" / (name + ".json");
        std::ofstream(file, std::ios::trunc) << text;
        // A clock coarser than two writes in a row must not hide the change.
        fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(++m_writes));
    }
    // Gives -1 when nothing could be loaded, a value the layouts here do not use as a tag.
    static int tagRead() {
        engine::RefPtr<engine::Node> node = engine::LayoutReader::load("kept");
        return node ? node->getTag() : -1;
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path m_root = fs::temp_directory_path() / ("pelno-layouts-" + std::to_string(getpid()));
    // Grows with each write, so the third file written is dated three seconds ahead and a
    // rewritten file always differs in time from its last state.
    int m_writes = 0;
};

TEST_F(LayoutDocumentsTest, AFileIsReadAgainWhenItChangesAndABrokenOneEachTime) {
    write(R"({"class": "Node", "tag": 1})");
    EXPECT_EQ(tagRead(), 1);
    EXPECT_EQ(tagRead(), 1);
    // The same length, another content.
    write(R"({"class": "Node", "tag": 2})");
    EXPECT_EQ(tagRead(), 2);

    // Not kept: each read says so again.
    LogGuard::expect("ccb/kept.json: (root): malformed JSON");
    // One expectation for each of the two reads below: a failed parse must not be kept and then
    // pass in silence.
    LogGuard::expect("ccb/kept.json: (root): malformed JSON");
    write(R"({"class": "Node", "tag": )");
    EXPECT_EQ(tagRead(), -1);
    EXPECT_EQ(tagRead(), -1);

    // Removal has to be noticed as well, rather than answered from a kept document.
    fs::remove(m_root / "ccb" / "kept.json");
    LogGuard::expect("missing: layout ccb/kept.json");
    EXPECT_EQ(tagRead(), -1);
}

TEST_F(LayoutDocumentsTest, AKeptTreeFollowsItsIncludesAndStylesAndAFaultIsToldOnEachRead) {
    write(R"({"class": "Node", "tag": 1})", "part");
    write(R"({"wide": {"scale": 2}})", "styles");
    write(R"({"class": "Node", "children": [{"include": "part", "member": "part"},
                                            {"class": "Node", "member": "styled", "style": "wide"}]})");
    auto read = [] {
        engine::RefPtr<engine::Node> node = engine::LayoutReader::load("kept");
        return node ? std::pair(node->getChildByName("part")->getTag(), node->getChildByName("styled")->getScale())
                    : std::pair(-1, 0.f);
    };
    EXPECT_EQ(read(), std::pair(1, 2.f));
    EXPECT_EQ(read(), std::pair(1, 2.f));
    // Only the included file changes here; kept.json itself stays untouched, so its own time
    // cannot give the change away.
    write(R"({"class": "Node", "tag": 2})", "part");
    EXPECT_EQ(read(), std::pair(2, 2.f));
    write(R"({"wide": {"scale": 3}})", "styles");
    EXPECT_EQ(read(), std::pair(2, 3.f));

    // The style the node asks for is now gone. The node falls back to scale 1, its sibling keeps
    // tag 2, and the second read must repeat the fault although the files have not changed in
    // between.
    write(R"({"narrow": {"scale": 3}})", "styles");
    LogGuard::expect("ccb/kept.json: Node/styled: unknown style 'wide'");
    LogGuard::expect("ccb/kept.json: Node/styled: unknown style 'wide'");
    EXPECT_EQ(read(), std::pair(2, 1.f));
    EXPECT_EQ(read(), std::pair(2, 1.f));
}

}  // namespace
