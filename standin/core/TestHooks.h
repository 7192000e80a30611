#pragma once

#include <json/json.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "core/Signature.h"
#include "core/Tampering.h"

namespace standin {

/// What tests may do to the stand-in besides playing: hold the next reply of an action until released,
/// replace the next reply of an action, and read back what was sent. Safe to call from any server thread.
class TestHooks {
public:
    /// Spoils the next `times` replies of the action (every one when `times` is negative) as `tampering`
    /// says; "*" as the action, or as both names, stands for every action not named itself. A
    /// tampering of times 0 takes back what was set for those names.
    void setTampering(const std::string& module, const std::string& action, Tampering tampering, int times);
    /// The tampering of this request, counted off; none when nothing was set.
    std::optional<Tampering> takeTampering(const std::string& module, const std::string& action);
    /// Blocks the calling server thread until the action is released or `ms` have passed; counts as
    /// a held reply meanwhile.
    void holdFor(const std::string& module, const std::string& action, int ms);

    /// Spoils the next `times` downloads of a content file (its path below the content address, or "*" for
    /// every file not named itself) as `tampering` says; times as for the actions' tamperings.
    void setFileTampering(const std::string& path, Tampering tampering, int times);
    /// The tampering of this download, counted off; none when nothing was set.
    std::optional<Tampering> takeFileTampering(const std::string& path);
    /// The module name under which a download held by its tampering is held, released and counted, with its
    /// path as the action: no action's module, so a download's hold never meets an action's.
    static constexpr const char* kFileHold = "/file";

    /// The reply text that replaces this request's reply, once; none when nothing was set.
    std::optional<std::string> takeReplacement(const std::string& module, const std::string& action);
    void setReplacement(const std::string& module, const std::string& action, const std::string& body);

    /// Blocks the calling server thread while a hold is armed for the action, until it is released.
    void waitIfHeld(const std::string& module, const std::string& action);
    void arm(const std::string& module, const std::string& action);
    void release(const std::string& module, const std::string& action);
    void releaseAll();
    /// {"armed": whether a hold waits for its request, "waiting": how many replies are held now}.
    Json::Value holdStatus(const std::string& module, const std::string& action);

    /// The hero table that the content server hands out from now on, and the version that every
    /// reply announces for it (the text need not be a table: a broken copy is a case to test).
    struct ServedTable {
        std::string text;
        int version = 0;
    };
    void setHeroTable(ServedTable table);
    std::optional<ServedTable> heroTable();
    /// The same for the language table.
    void setLanguageTable(ServedTable table);
    std::optional<ServedTable> languageTable();

    void recordRequest(const Params& params);
    void recordReport(const Params& params);
    /// A content file asked for, by its path.
    void recordFile(const std::string& path);
    Json::Value requests();
    Json::Value reports();
    Json::Value files();

private:
    struct Hold {
        bool armed = false;
        int waiting = 0;
        unsigned releases = 0;
    };
    using Key = std::pair<std::string, std::string>;

    std::mutex m_mutex;
    std::condition_variable m_released;
    std::map<Key, std::deque<std::string>> m_replacements;
    std::map<Key, Hold> m_holds;
    struct Armed {
        Tampering tampering;
        int times = 0;
    };
    std::map<Key, Armed> m_tamperings;
    std::map<std::string, Armed> m_fileTamperings;
    std::optional<ServedTable> m_heroTable;
    std::optional<ServedTable> m_languageTable;
    Json::Value m_requests{Json::arrayValue};
    Json::Value m_reports{Json::arrayValue};
    Json::Value m_files{Json::arrayValue};
    bool m_stopping = false;
};

}  // namespace standin
