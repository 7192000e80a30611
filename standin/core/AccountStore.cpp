/*
 * Loads the account documents from one folder into a map and writes each back to its own file.
 * open() must run first: it sets the folder and the next player id that save() and create() rely
 * on. Changes made through the pointer from find() stay in memory until save() is called with that
 * name.
 */
#include "core/AccountStore.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>

#include "core/JsonText.h"
#include "core/Md5.h"

namespace standin {

namespace fs = std::filesystem;

namespace {

constexpr int kFirstPlayerId = 10001;
constexpr size_t kLongestPlainName = 64;
constexpr const char* kAccountSuffix = ".account.json";

bool isPlainId(const std::string& name) {
    if (name.empty() || name.size() > kLongestPlainName) return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '-'; });
}

}  // namespace

std::string AccountStore::fileNameFor(const std::string& name) {
    // The name "anna_1" gives "anna_1.account.json"; "a/b" is not plain, so its digest keeps the
    // slash out of the path.
    return (isPlainId(name) ? name : "md5-" + md5Hex(name)) + kAccountSuffix;
}

bool AccountStore::open(const std::string& dir, std::string& error) {
    m_dir = dir;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The folder check decides, not ec, because a folder that already exists is no failure.
    if (!fs::is_directory(dir, ec)) {
        error = "data folder " + dir + " cannot be made";
        return false;
    }
    m_nextPlayerId = kFirstPlayerId;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string file = entry.path().filename().string();
        if (file.size() <= std::string(kAccountSuffix).size() || !file.ends_with(kAccountSuffix)) continue;
        const auto doc = JsonText::readFile(entry.path().string());
        if (!doc || !doc->isObject() || !(*doc)["account"].isString()) {
            std::cerr << "pelno-standin: skipping unreadable account file " << entry.path().string() << "\n";
            continue;
        }
        // The key comes from the document, since a digest file name cannot be turned back into the
        // account name.
        m_accounts[(*doc)["account"].asString()] = *doc;
        // Stays one above the highest id read: files with 10001 and 10007 make the next id 10008.
        m_nextPlayerId = std::max(m_nextPlayerId, JsonText::toInt((*doc)["playerId"]) + 1);
    }
    return true;
}

Json::Value* AccountStore::find(const std::string& name) {
    const auto it = m_accounts.find(name);
    return it == m_accounts.end() ? nullptr : &it->second;
}

Json::Value& AccountStore::create(const std::string& name, Json::Value doc) {
    doc["account"] = name;
    doc["playerId"] = std::to_string(m_nextPlayerId++);
    doc["userInfo"]["id"] = doc["playerId"];
    // A map reference stays valid while other accounts are added, so callers may keep using it.
    Json::Value& stored = m_accounts[name] = doc;
    save(name);
    return stored;
}

bool AccountStore::save(const std::string& name) {
    const Json::Value* doc = find(name);
    if (doc == nullptr) return false;
    const std::string path = m_dir + "/" + fileNameFor(name);
    if (JsonText::writeFileAtomic(path, JsonText::pretty(*doc))) return true;
    std::cerr << "pelno-standin: cannot write " << path << "\n";
    return false;
}

std::optional<std::string> AccountStore::nameByClientId(const std::string& clientId) const {
    for (const auto& [name, doc] : m_accounts) {
        if (doc["playerId"].isString() && doc["playerId"].asString() == clientId) return name;
    }
    return std::nullopt;
}

}  // namespace standin
