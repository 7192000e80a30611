#pragma once
/// The stand-in server of one test (a StandInProcess) and its test hooks: edit an account,
/// hold, release or replace a reply, list what was sent. A stand-in that does not start fails
/// the test.

#include <cstdint>
#include <set>
#include <string>

#include <json/json.h>

#include "StandInProcess.h"

namespace game_test {

class StandIn {
public:
    StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    [[nodiscard]] bool running() const { return m_process.running(); }
    [[nodiscard]] int port() const { return m_process.port(); }
    /// The game's settings: every address of the source settings on this stand-in's port.
    [[nodiscard]] const std::string& settingsFile() const { return m_process.settingsFile(); }
    /// A folder of this test for the game's own data (device id, saved settings).
    [[nodiscard]] const std::string& gameDataDir() const { return m_process.gameDataDir(); }

    /// The account document; null when there is none.
    [[nodiscard]] Json::Value account(const std::string& name) const;
    /// Merges `patch` into the account (null removes a member); the result, null on failure.
    Json::Value editAccount(const std::string& name, const Json::Value& patch);
    /// The account becomes exactly `doc` (a state read earlier put back); false on failure.
    bool putAccount(const std::string& name, const Json::Value& doc);
    /// The next reply of the action waits until released.
    bool hold(const std::string& mod, const std::string& action);
    bool release(const std::string& mod, const std::string& action);
    /// Replies of the action held now.
    [[nodiscard]] int heldCount(const std::string& mod, const std::string& action) const;
    /// The next reply of the action is exactly `body`; the action does not run.
    bool replace(const std::string& mod, const std::string& action, const std::string& body);
    /// The next `times` replies of the action (every one when negative) are spoilt by the stand-in as
    /// `kind` says ("refuse", "timeout", "drop", "broken", "empty", "dropMembers", "wrongKind",
    /// "negative", "huge", "emptied", "unknownIds", "formatText", "parentPath"), the seed choosing the
    /// parts; "delay" sends the true reply `ms` later. "*" as the action (or as both names) stands for
    /// every action; times 0 takes a tampering back. A held time-out or delay goes on `release`.
    bool tamper(const std::string& mod, const std::string& action, const std::string& kind, std::uint64_t seed = 0,
                int ms = 0, int times = 1);
    /// From now on the content server hands out `text` as the hero table and every reply
    /// announces `version` for it.
    bool replaceHeroTable(const std::string& text, int version);
    /// The same for the language table.
    bool replaceLanguageTable(const std::string& text, int version);
    /// The next `times` downloads of a content file (its path below the content address, such as
    /// "asset/lang/zh_cn/string.json", or "*" for every file) are spoilt as `kind` says: "refuse" (an
    /// error status), "timeout" (held until released or `ms`), "drop" (closed before the body),
    /// "broken" (cut short or garbage), "empty" (no bytes), and for a JSON file "dropMembers" (members
    /// or lines dropped) and "wrongKind"; "delay" sends the true file `ms` later. Times as for `tamper`.
    bool tamperFile(const std::string& path, const std::string& kind, std::uint64_t seed = 0, int ms = 0,
                    int times = 1);
    /// The content file at `path` (below the content address) as the stand-in hands it out now; empty
    /// when it has none.
    [[nodiscard]] std::string contentFile(const std::string& path) const;
    /// Sends a download held by its tampering at once.
    bool releaseFile(const std::string& path);
    /// Downloads of the file held now.
    [[nodiscard]] int heldFileCount(const std::string& path) const;
    /// Every game request received, as objects of their parameters.
    [[nodiscard]] Json::Value requests() const;
    [[nodiscard]] Json::Value reports() const;
    /// The path of every content file asked for (the tables, the activity pictures), in order.
    [[nodiscard]] Json::Value files() const;
    /// Every "module/action" whose replies this test held, replaced or spoilt ("*" for every one).
    [[nodiscard]] const std::set<std::string>& hooked() const { return m_hooked; }

private:
    [[nodiscard]] Json::Value getJson(const std::string& path) const;
    bool post(const std::string& path, const std::string& body, Json::Value* reply = nullptr);

    StandInProcess m_process;
    std::set<std::string> m_hooked;
};

}  // namespace game_test
