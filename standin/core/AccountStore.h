#pragma once

#include <json/json.h>

#include <map>
#include <optional>
#include <string>

namespace standin {

/// The player accounts: one JSON document per account in the data folder, kept in memory while the stand-in
/// runs and written back (temporary file, then rename) after every change.
class AccountStore {
public:
    /// Creates the folder when needed and reads every account in it; on failure puts one line into error.
    bool open(const std::string& dir, std::string& error);

    /// The account of that name, or null.
    Json::Value* find(const std::string& name);
    /// Stores a new account under that name; gives it the next player id ("playerId", also its client id).
    Json::Value& create(const std::string& name, Json::Value doc);
    /// Writes the account to its file; false when the file cannot be written.
    bool save(const std::string& name);
    /// Name of the account whose player id is clientId.
    std::optional<std::string> nameByClientId(const std::string& clientId) const;
    /// Names of all accounts.
    std::map<std::string, Json::Value>& all() { return m_accounts; }
    const std::string& dir() const { return m_dir; }

    /// The file name of an account: the name itself when it is a plain id, else a digest of it.
    static std::string fileNameFor(const std::string& name);

private:
    std::string m_dir;
    std::map<std::string, Json::Value> m_accounts;
    int m_nextPlayerId = 0;
};

}  // namespace standin
