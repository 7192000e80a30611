/*
 * Reads and writes account, music, battle speed and background time settings as single keys of one
 * shared key-value store. Each setter flushes once, after its last value. Only the password passes
 * through PasswordSeal, in both directions.
 */
#include "frame/LocalData.h"

#include <ctime>

#include "engine/KeyValueStore.h"
#include "engine/Time.h"
#include "frame/PasswordSeal.h"

namespace {
engine::KeyValueStore& store() { return engine::KeyValueStore::get(); }

constexpr std::size_t kTimeBuffer = 64;
constexpr const char* kTimePattern = "%d%H%M%S";
}  // namespace

bool LocalData::getAccountBound() { return store().getBool(kBound, false); }
std::string LocalData::getUserID() { return store().getString(kUserId); }
std::string LocalData::getAccount() { return store().getString(kAccount); }
std::string LocalData::getUDID() { return store().getString(kUdid); }
// Music counts as on until a choice has been saved.
bool LocalData::getMusic() { return store().getBool(kMusic, true); }
int LocalData::getBattleSpeed() { return store().getInt(kBattleSpeed, 0); }
std::string LocalData::getBackgroundTime() { return store().getString(kBackgroundTime); }

std::string LocalData::getPassword() {
    std::string stored = store().getString(kPassword);
    // A seal that opens gives the password, and a sealed value that does not open gives an empty
    // text, so the sealed form never reaches the caller as a password.
    if (auto clear = PasswordSeal::open(stored)) return *clear;
    // A value from before the sealing is clear text; the next saveAccount seals it.
    return PasswordSeal::isSealed(stored) ? std::string() : stored;
}

void LocalData::saveAccountBinding(bool bound, const std::string& userId, const std::string& account) {
    store().setBool(kBound, bound);
    store().setString(kUserId, userId);
    store().setString(kAccount, account);
    store().flush();
}

void LocalData::saveAccount(const std::string& account, const std::string& password) {
    // The two are kept or cleared as a pair: an account with an empty password erases the stored
    // account too.
    bool keep = !account.empty() && !password.empty();
    store().setString(kAccount, keep ? account : std::string());
    store().setString(kPassword, keep ? PasswordSeal::seal(password) : std::string());
    store().flush();
}

// Replaces the account name alone; unlike saveAccount, it leaves the stored password as it is.
void LocalData::setAccount(const std::string& account) {
    store().setString(kAccount, account);
    store().flush();
}

void LocalData::setUDID(const std::string& udid) {
    store().setString(kUdid, udid);
    store().flush();
}

void LocalData::saveMusic(bool on) {
    store().setBool(kMusic, on);
    store().flush();
}

void LocalData::setBattleSpeed(int speed) {
    store().setInt(kBattleSpeed, speed);
    store().flush();
}

void LocalData::setBackgroundTime() {
    std::tm now = engine::Clock::localTime();
    char buffer[kTimeBuffer] = {};
    // strftime returns the length without the terminating null, 8 for this pattern, so the rest of
    // the buffer is not stored.
    std::size_t n = std::strftime(buffer, sizeof buffer, kTimePattern, &now);
    store().setString(kBackgroundTime, std::string(buffer, n));
    store().flush();
}
