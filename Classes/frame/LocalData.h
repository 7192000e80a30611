#pragma once
/// The installation's persistent local settings. Every setter writes through to disk. The
/// password is kept sealed with a per-installation key; the settings file never holds it clear.

#include <string>

class LocalData {
public:
    static constexpr const char* kBound = "BOUND";
    static constexpr const char* kUserId = "USER_ID";
    static constexpr const char* kAccount = "ACCOUNT";
    static constexpr const char* kPassword = "PASSWORD";
    static constexpr const char* kUdid = "UDID";
    static constexpr const char* kMusic = "MUSIC";
    static constexpr const char* kBattleSpeed = "BATTLE_SPEED";
    static constexpr const char* kBackgroundTime = "backgroundTime";
    /// The owner-only key file in the writable folder.
    static constexpr const char* kKeyFile = "local.key";

    static bool getAccountBound();
    static std::string getUserID();
    static std::string getAccount();
    /// The clear password; a stored value not in the sealed form is read as clear text.
    static std::string getPassword();
    static std::string getUDID();
    static bool getMusic();
    static int getBattleSpeed();
    /// Day, hour, minute and second of going to the background, eight digits ("20233146").
    static std::string getBackgroundTime();

    static void saveAccountBinding(bool bound, const std::string& userId, const std::string& account);
    /// Stores both empty when either is empty.
    static void saveAccount(const std::string& account, const std::string& password);
    static void setAccount(const std::string& account);
    static void setUDID(const std::string& udid);
    static void saveMusic(bool on);
    static void setBattleSpeed(int speed);
    static void setBackgroundTime();
};
