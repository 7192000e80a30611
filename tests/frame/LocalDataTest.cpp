/*
 * Checks how LocalData keeps a player's settings in the engine's key-value store and how it seals
 * the password there. The tests make a ServicesFolders first, then work through LocalData, and
 * look at KeyValueStore directly where the stored form matters. A reload() between saving and
 * reading makes the values come from what was stored and not from memory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ServicesFixture.h"
#include "engine/KeyValueStore.h"
#include "engine/Time.h"
#include "frame/LocalData.h"

namespace {

TEST(LocalData, FreshInstallationDefaults) {
    ServicesFolders folders;
    EXPECT_TRUE(LocalData::getMusic());
    EXPECT_EQ(LocalData::getBattleSpeed(), 0);
    EXPECT_FALSE(LocalData::getAccountBound());
    EXPECT_EQ(LocalData::getPassword(), "");
}

TEST(LocalData, ValuesSurviveARestartOfTheStore) {
    ServicesFolders folders;
    LocalData::saveAccountBinding(true, "u-77", "xiaoming");
    LocalData::setUDID("dev-1");
    LocalData::saveMusic(false);
    LocalData::setBattleSpeed(2);
    engine::Clock::setFixed(1766273506);  // a fixed moment, read in local time
    LocalData::setBackgroundTime();
    engine::KeyValueStore::get().reload();
    EXPECT_TRUE(LocalData::getAccountBound());
    EXPECT_EQ(LocalData::getUserID(), "u-77");
    EXPECT_EQ(LocalData::getAccount(), "xiaoming");
    EXPECT_EQ(LocalData::getUDID(), "dev-1");
    EXPECT_FALSE(LocalData::getMusic());
    EXPECT_EQ(LocalData::getBattleSpeed(), 2);
    // The expected text comes from the same fixed clock, so the test holds in any time zone. Day,
    // hour, minute and second take two digits each, hence the 8 characters.
    std::tm t = engine::Clock::localTime();
    char expected[16];
    std::strftime(expected, sizeof expected, "%d%H%M%S", &t);
    EXPECT_EQ(LocalData::getBackgroundTime(), expected);
    EXPECT_EQ(LocalData::getBackgroundTime().size(), 8u);
    // The fixed clock would otherwise stay in force for later tests in this process.
    engine::Clock::useSystem();
}

TEST(LocalData, PasswordIsUnreadableInTheSettingsFile) {
    ServicesFolders folders;
    const std::string password = "Lacquer-gold-88";
    LocalData::saveAccount("xiaoming", password);
    const std::string file = folders.readData(std::string(engine::KeyValueStore::kFileName));
    // Finding the account name in clear shows that the file was written and read; without it, a
    // password not found would prove nothing.
    EXPECT_NE(file.find("xiaoming"), std::string::npos);
    EXPECT_EQ(file.find(password), std::string::npos);
    EXPECT_NE(engine::KeyValueStore::get().getString(LocalData::kPassword), password);

    engine::KeyValueStore::get().reload();
    EXPECT_EQ(LocalData::getPassword(), password);

    struct stat info {};
    ASSERT_EQ(stat(folders.dataPath(LocalData::kKeyFile).c_str(), &info), 0);
    // The mask drops the file type bits from st_mode; 0600 leaves reading and writing to the owner
    // alone.
    EXPECT_EQ(info.st_mode & 0777, 0600);
}

TEST(LocalData, EmptyHalfClearsBothAndOldClearTextStillReads) {
    ServicesFolders folders;
    LocalData::saveAccount("xiaoming", "");
    EXPECT_EQ(LocalData::getAccount(), "");
    EXPECT_EQ(LocalData::getPassword(), "");

    // A value stored before sealing is read as clear text, and sealed at the next save.
    engine::KeyValueStore::get().setString(LocalData::kPassword, "old-clear");
    EXPECT_EQ(LocalData::getPassword(), "old-clear");
    LocalData::saveAccount("xiaoming", LocalData::getPassword());
    EXPECT_NE(engine::KeyValueStore::get().getString(LocalData::kPassword), "old-clear");
    EXPECT_EQ(LocalData::getPassword(), "old-clear");

    // A sealed value that does not open (a lost key) gives no password rather than garbage.
    engine::KeyValueStore::get().setString(LocalData::kPassword, "s1:00ff");
    EXPECT_EQ(LocalData::getPassword(), "");
}

}  // namespace
