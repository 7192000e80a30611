/*
 * Keeps, behind one mutex, the overrides a test sets for later replies and downloads, and the log
 * of what was asked for. Setters store under a module and action pair or a file path; the take
 * functions find an entry and use it up in the same locked step, so two threads cannot both get a
 * one-shot entry. Holds share one condition variable, and a waiting thread gives up the mutex, so
 * other calls go on meanwhile.
 */
#include "core/TestHooks.h"

#include <chrono>

namespace standin {

namespace {

Json::Value toJson(const Params& params) {
    Json::Value out(Json::objectValue);
    for (const auto& [key, value] : params) out[key] = value;
    return out;
}

}  // namespace

std::optional<std::string> TestHooks::takeReplacement(const std::string& module, const std::string& action) {
    std::lock_guard lock(m_mutex);
    auto it = m_replacements.find({module, action});
    // A drained queue stays in the map, so an empty one also counts as nothing set. Bodies leave
    // in the order they were set.
    if (it == m_replacements.end() || it->second.empty()) return std::nullopt;
    std::string body = std::move(it->second.front());
    it->second.pop_front();
    return body;
}

void TestHooks::setReplacement(const std::string& module, const std::string& action, const std::string& body) {
    std::lock_guard lock(m_mutex);
    m_replacements[{module, action}].push_back(body);
}

void TestHooks::setTampering(const std::string& module, const std::string& action, Tampering tampering, int times) {
    std::lock_guard lock(m_mutex);
    if (times == 0) {
        m_tamperings.erase({module, action});
        return;
    }
    m_tamperings[{module, action}] = {tampering, times};
}

std::optional<Tampering> TestHooks::takeTampering(const std::string& module, const std::string& action) {
    std::lock_guard lock(m_mutex);
    // The most exact key wins, and only the entry found is counted down; a wildcard keeps its
    // count while an exact entry answers.
    for (const Key& key : {Key{module, action}, Key{module, "*"}, Key{"*", "*"}}) {
        auto it = m_tamperings.find(key);
        if (it == m_tamperings.end()) continue;
        const Tampering tampering = it->second.tampering;
        // With times 2 the first call leaves 1 and the second erases the entry; a negative count
        // never changes. The value is copied out first because erasing destroys it.
        if (it->second.times > 0 && --it->second.times == 0) m_tamperings.erase(it);
        return tampering;
    }
    return std::nullopt;
}

void TestHooks::setFileTampering(const std::string& path, Tampering tampering, int times) {
    std::lock_guard lock(m_mutex);
    if (times == 0) {
        m_fileTamperings.erase(path);
        return;
    }
    m_fileTamperings[path] = {tampering, times};
}

std::optional<Tampering> TestHooks::takeFileTampering(const std::string& path) {
    std::lock_guard lock(m_mutex);
    for (const std::string& key : {path, std::string("*")}) {
        auto it = m_fileTamperings.find(key);
        if (it == m_fileTamperings.end()) continue;
        const Tampering tampering = it->second.tampering;
        if (it->second.times > 0 && --it->second.times == 0) m_fileTamperings.erase(it);
        return tampering;
    }
    return std::nullopt;
}

void TestHooks::holdFor(const std::string& module, const std::string& action, int ms) {
    std::unique_lock lock(m_mutex);
    // This reference stays valid through the wait: map nodes do not move, and no entry of m_holds
    // is ever erased.
    Hold& hold = m_holds[{module, action}];
    ++hold.waiting;
    // Waiting for a change from this snapshot means that a release made before this call does not
    // count, and a spurious wake-up goes back to waiting.
    const unsigned releases = hold.releases;
    m_released.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_stopping || hold.releases != releases; });
    --hold.waiting;
}

void TestHooks::waitIfHeld(const std::string& module, const std::string& action) {
    std::unique_lock lock(m_mutex);
    Hold& hold = m_holds[{module, action}];
    if (!hold.armed) return;
    // Disarming on entry makes one arm hold one request; the next one passes unless the action is
    // armed again.
    hold.armed = false;
    ++hold.waiting;
    const unsigned releases = hold.releases;
    m_released.wait(lock, [&] { return m_stopping || hold.releases != releases; });
    --hold.waiting;
}

void TestHooks::arm(const std::string& module, const std::string& action) {
    std::lock_guard lock(m_mutex);
    m_holds[{module, action}].armed = true;
}

void TestHooks::release(const std::string& module, const std::string& action) {
    std::lock_guard lock(m_mutex);
    Hold& hold = m_holds[{module, action}];
    // Releasing before the request has come cancels the arm, so that request is not held.
    hold.armed = false;
    ++hold.releases;
    // Waiters of different actions share the condition variable, so all must wake and check their
    // own counter; waking just one could pick the wrong action.
    m_released.notify_all();
}

void TestHooks::releaseAll() {
    std::lock_guard lock(m_mutex);
    // Nothing sets this back, so from here on both kinds of hold return without blocking.
    m_stopping = true;
    m_released.notify_all();
}

Json::Value TestHooks::holdStatus(const std::string& module, const std::string& action) {
    std::lock_guard lock(m_mutex);
    const Hold& hold = m_holds[{module, action}];
    Json::Value status;
    status["armed"] = hold.armed;
    status["waiting"] = hold.waiting;
    return status;
}

void TestHooks::setHeroTable(ServedTable table) {
    std::lock_guard lock(m_mutex);
    m_heroTable = std::move(table);
}

std::optional<TestHooks::ServedTable> TestHooks::heroTable() {
    std::lock_guard lock(m_mutex);
    return m_heroTable;
}

void TestHooks::setLanguageTable(ServedTable table) {
    std::lock_guard lock(m_mutex);
    m_languageTable = std::move(table);
}

std::optional<TestHooks::ServedTable> TestHooks::languageTable() {
    std::lock_guard lock(m_mutex);
    return m_languageTable;
}

void TestHooks::recordRequest(const Params& params) {
    std::lock_guard lock(m_mutex);
    m_requests.append(toJson(params));
}

void TestHooks::recordReport(const Params& params) {
    std::lock_guard lock(m_mutex);
    m_reports.append(toJson(params));
}

void TestHooks::recordFile(const std::string& path) {
    std::lock_guard lock(m_mutex);
    m_files.append(path);
}

Json::Value TestHooks::requests() {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

Json::Value TestHooks::reports() {
    std::lock_guard lock(m_mutex);
    return m_reports;
}

Json::Value TestHooks::files() {
    std::lock_guard lock(m_mutex);
    return m_files;
}

}  // namespace standin
