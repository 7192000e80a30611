/*
 * Checks file access and saved settings against real folders on disk. The fixture gives each test
 * a fresh temporary root with a read-only role for "package" and a writable "data" folder, and
 * points the shared FileUtils at both. writePackage and writeData put files there directly, so a
 * test can set up states that FileUtils itself would not create. KeyValueStore is reached through
 * its own singleton but keeps its file in the same writable folder. Expected log lines are
 * announced to LogGuard before the call that logs them.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "LogGuard.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;
using engine::FileSearch;
using engine::FileUtils;
using testing_support::LogGuard;

/// A package folder and a writable folder of the test's own.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the path has to be a string of its own
        // that can be written to.
        std::string base = (fs::temp_directory_path() / "pelno-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(base.data()), nullptr);
        m_root = base;
        fs::create_directories(m_root / "package" / "conf");
        FileUtils::get().setPackageRoot((m_root / "package").string());
        // The fixture does not create "data" itself, yet writeData opens files in it straight
        // away, so the folder has to exist once this call returns.
        ASSERT_TRUE(FileUtils::get().setWritableDir((m_root / "data").string()));
    }
    void TearDown() override { fs::remove_all(m_root); }
    void writePackage(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the caller goes on. The folder must exist already: a stream does not create
        // one.
        std::ofstream(m_root / "package" / name, std::ios::binary) << text;
    }
    void writeData(const std::string& name, const std::string& text) {
        std::ofstream(m_root / "data" / name, std::ios::binary) << text;
    }

    fs::path m_root;
};

TEST_F(FileUtilsTest, NoNameLeavesItsFolder) {
    struct Case {
        const char* name;
        bool safe;
    };
    const Case cases[] = {
        {"ccb/page_100.json", true},
        {"a", true},
        {"item/icon_1703.png", true},
        {"", false},
        {"/etc/passwd", false},
        {"../secret", false},
        {"ccb/../../x", false},
        {"ccb/..", false},
        {"./ccb/x", false},
        {"a//b", false},
        {"a/", false},
        {"a\\..\\b", false},
    };
    for (const auto& c : cases) EXPECT_EQ(FileUtils::isSafeName(c.name), c.safe) << c.name;
    // The length is given because a plain literal would end at the zero byte and pass as the good
    // name "a".
    EXPECT_FALSE(FileUtils::isSafeName(std::string_view("a\0b", 3)));

    writeData("kept.txt", "kept");
    LogGuard::expect("file name refused (leaves its folder): '../kept.txt'");
    EXPECT_FALSE(FileUtils::get().writeAtomic("../kept.txt", std::string_view("x")));
    LogGuard::expect("file name refused (leaves its folder): '/etc/hostname'");
    EXPECT_FALSE(FileUtils::get().readData("/etc/hostname").has_value());
    LogGuard::expect("file name refused");
    // This path climbs out of the data folder and back to the very file written above. It is still
    // refused, so the rule looks at the name and not at where it would end up.
    EXPECT_FALSE(FileUtils::get().remove("sub/../../data/kept.txt"));
    EXPECT_TRUE(fs::exists(m_root / "data" / "kept.txt"));
    // Absolute paths are read only when asked for by name.
    EXPECT_TRUE(FileUtils::readAbsolute((m_root / "data" / "kept.txt").string()).has_value());
    EXPECT_FALSE(FileUtils::readAbsolute("relative/path").has_value());
}

TEST_F(FileUtilsTest, DownloadedCopyOverridesThePackageOnlyWhenAsked) {
    writePackage("conf/hero.json", "package");
    auto& files = FileUtils::get();
    // With no downloaded copy yet, DownloadsFirst falls back to the package.
    EXPECT_EQ(files.readText("conf/hero.json", FileSearch::DownloadsFirst).value_or(""), "package");
    ASSERT_TRUE(files.writeAtomic("conf/hero.json", std::string_view("downloaded")));
    // The default search still reads the package although a downloaded copy now exists; only
    // DownloadsFirst sees the new one.
    EXPECT_EQ(files.readText("conf/hero.json").value_or(""), "package");
    EXPECT_EQ(files.readText("conf/hero.json", FileSearch::DownloadsFirst).value_or(""), "downloaded");
    EXPECT_EQ(files.fullPath("conf/hero.json"), (m_root / "package" / "conf/hero.json").string());
    EXPECT_FALSE(files.exists("conf/other.json", FileSearch::DownloadsFirst));
    EXPECT_FALSE(files.readData("conf").has_value());  // a folder is no file
}

TEST_F(FileUtilsTest, AtomicWriteLeavesOldOrNewContent) {
    auto& files = FileUtils::get();
    ASSERT_TRUE(files.writeAtomic("accounts/saved.json", std::string_view("old")));
    ASSERT_TRUE(files.writeAtomic("accounts/saved.json", std::string_view("new")));
    EXPECT_EQ(files.readWritableText("accounts/saved.json").value_or(""), "new");

    // A write that fails half way (the file size limit here) keeps the old content and no
    // temporary file. Each test runs in its own process, so the limit ends with it.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. With the signal ignored, a write past 16 bytes returns an
    // error instead of ending the process, so the 4096 bytes below fail part way.
    const rlimit small{16, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    LogGuard::expect("cannot write");
    EXPECT_FALSE(files.writeAtomic("accounts/saved.json", std::string(4096, 'x')));
    EXPECT_EQ(files.readWritableText("accounts/saved.json").value_or(""), "new");
    // One entry is left in the folder, the saved file, so the failed write has removed its
    // temporary.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_root / "data" / "accounts"), fs::directory_iterator()), 1);

    // A target that cannot be replaced fails too, and says so.
    fs::create_directories(m_root / "data" / "taken" / "inside");
    LogGuard::expect("cannot write");
    // One byte stays under the 16-byte limit still in force, so this write fails for another
    // reason: a folder that is not empty cannot be replaced by a file.
    EXPECT_FALSE(files.writeAtomic("taken", std::string_view("x")));
    EXPECT_TRUE(files.remove("accounts/saved.json"));
    EXPECT_FALSE(files.writableExists("accounts/saved.json"));
    // Removing a file that never existed counts as success, since the file is gone either way.
    EXPECT_TRUE(files.remove("never-was.json"));
}

TEST_F(FileUtilsTest, AWriteRemovesTheTemporariesAKilledWriterLeftOfItsTargetOnly) {
    // What killed writers of this target left, and files of other names that must stay.
    const std::vector<std::pair<std::string, bool>> files = {
        {"saved.json.tmp-4242", false}, {"saved.json.tmp-1", false},       {"saved.json", true},
        {"saved.json.tmp-", true},      {"saved.json.tmp-12ab", true},     {"other.json.tmp-4242", true},
        {"xsaved.json.tmp-4242", true}, {"saved.json.tmp-4242.bak", true}, {"saved.jsonxtmp-4242", true},
    };
    for (const auto& [name, stays] : files) writeData(name, "left");
    ASSERT_TRUE(FileUtils::get().writeAtomic("saved.json", std::string_view("new")));
    // A leftover goes only if its name is the target's, then ".tmp-", then nothing but digits to
    // the end. So "saved.json.tmp-1" goes, while "saved.json.tmp-" has no digits,
    // "saved.json.tmp-12ab" has letters, and "xsaved.json.tmp-4242" belongs to another target.
    for (const auto& [name, stays] : files) EXPECT_EQ(fs::exists(m_root / "data" / name), stays) << name;
    EXPECT_EQ(FileUtils::get().readWritableText("saved.json").value_or(""), "new");
}

TEST_F(FileUtilsTest, SettingsRoundTripAndWrongKindsReadAsDefaults) {
    auto& store = engine::KeyValueStore::get();
    // Nothing is stored yet, so the caller's default comes back, or zero where none is given.
    EXPECT_TRUE(store.getBool("MUSIC", true));
    EXPECT_EQ(store.getInt("BATTLE_SPEED"), 0);
    store.setString("ACCOUNT", "张三");
    store.setInt("BATTLE_SPEED", 2);
    store.setBool("BOUND", true);
    store.setDouble("ratio", 0.5);
    ASSERT_TRUE(store.flush());
    // Reloading drops the values in memory, so the reads below prove what flush wrote to disk.
    store.reload();
    EXPECT_EQ(store.getString("ACCOUNT"), "张三");
    EXPECT_EQ(store.getInt("BATTLE_SPEED"), 2);
    EXPECT_TRUE(store.getBool("BOUND"));
    EXPECT_DOUBLE_EQ(store.getDouble("ratio"), 0.5);
    // Another kind under the key reads as the default, never as a conversion.
    EXPECT_EQ(store.getInt("ACCOUNT", 7), 7);
    EXPECT_EQ(store.getString("BATTLE_SPEED", "none"), "none");
    // The stored value is the number 2, and even that does not count as true.
    EXPECT_FALSE(store.getBool("BATTLE_SPEED"));
    EXPECT_EQ(store.getInt("ratio", -1), -1);
}

TEST_F(FileUtilsTest, CorruptSettingsGiveDefaults) {
    // Three ways to be corrupt: an object cut off half way, valid JSON that is not an object, and
    // bytes that are not JSON at all.
    for (const char* text : {"{\"MUSIC\": false,", "[1, 2]", "\x89PNG"}) {
        SCOPED_TRACE(text);
        writeData(std::string(engine::KeyValueStore::kFileName), text);
        auto& store = engine::KeyValueStore::get();
        store.reload();
        LogGuard::expect("is corrupt, using defaults");
        EXPECT_TRUE(store.getBool("MUSIC", true));
        EXPECT_EQ(store.getString("ACCOUNT"), "");
        // Verifying inside the loop makes each text log its own line; one message for the first
        // text would not cover the others.
        LogGuard::verify();
        // The next flush replaces the corrupt file with a good one.
        store.setBool("MUSIC", false);
        ASSERT_TRUE(store.flush());
        store.reload();
        // The default passed is true, so false can only come from the file just written.
        EXPECT_FALSE(store.getBool("MUSIC", true));
    }
}

}  // namespace
