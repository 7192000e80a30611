/*
 * Spoils one reply in the middle of a journey, or records which requests a journey sends, as the
 * environment asks. A frame callback on the followed player feeds the watch; once the armed
 * request has gone out, `takeOver` runs the watch's checks, writes the report and ends the
 * process. If the request never goes out, `finish` reports that instead and writes the record when
 * one was asked for. A journey with a second game must announce it by `follow` and `left`, so that
 * the callback moves along.
 */
#include "JourneySpoiler.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>

#include <json/writer.h>

#include "Player.h"
#include "StandIn.h"
#include "StoreSnapshot.h"

namespace game_test {

namespace {

// An unset variable reads as empty, because a string must not be built from a null pointer.
std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::unique_ptr<JourneySpoiler> JourneySpoiler::fromEnvironment(Player& player, StandIn& standIn) {
    // The member of the same name hides the helper in this scope, so the helper is called by its
    // qualified name.
    const std::string request = game_test::fromEnvironment("PELNO_SPOIL");
    const std::string record = game_test::fromEnvironment("PELNO_SPOIL_RECORD");
    if (request.empty() && record.empty()) return nullptr;
    auto spoiler = std::make_unique<JourneySpoiler>(player, standIn);
    spoiler->m_recordFile = record;
    // "bag/use" gives module "bag" and action "use". Without a slash nothing is armed, and the
    // spoiler only watches.
    if (const auto slash = request.find('/'); slash != std::string::npos) {
        spoiler->m_module = request.substr(0, slash);
        spoiler->m_action = request.substr(slash + 1);
        spoiler->m_kind = game_test::fromEnvironment("PELNO_SPOIL_KIND");
        if (spoiler->m_kind.empty()) spoiler->m_kind = "none";
        // An unset seed, or one that does not start with a number, becomes 0.
        spoiler->m_seed = std::strtoull(game_test::fromEnvironment("PELNO_SPOIL_SEED").c_str(), nullptr, 10);
        spoiler->m_reportFile = game_test::fromEnvironment("PELNO_SPOIL_REPORT");
        spoiler->m_watch.arm(spoiler->m_module, spoiler->m_action, spoiler->m_kind, spoiler->m_seed);
    }
    return spoiler;
}

JourneySpoiler::JourneySpoiler(Player& player, StandIn& standIn)
    : m_owner(player), m_player(&player), m_standIn(standIn), m_watch(player, standIn) {
    m_player->onFrame([this] { afterFrame(); });
}

// The callback holds `this`, so it must be gone before the spoiler is.
JourneySpoiler::~JourneySpoiler() { m_player->onFrame({}); }

void JourneySpoiler::follow(Player& player) {
    if (m_player == &player) return;
    // The old player lets go first; otherwise frames of both games would reach `afterFrame`.
    m_player->onFrame({});
    m_player = &player;
    m_watch.follow(player);
    m_player->onFrame([this] { afterFrame(); });
}

void JourneySpoiler::left(Player& player) {
    if (m_player != &player) return;
    if (m_watch.spent() && !m_takenOver) takeOver();  // sent after that game's last frame
    m_player->onFrame({});
    m_player = &m_owner;
    m_watch.follow(m_owner);
    m_player->onFrame([this] { afterFrame(); });
}

void JourneySpoiler::afterFrame() {
    // The checks step the game themselves: their frames are theirs, not the journey's.
    if (m_takenOver) return;
    m_watch.frameStepped();
    if (m_watch.spent()) takeOver();
    // Taken after the check above, so it keeps the stores as they stood a frame before the call:
    // if the call goes out in frame 57, the snapshot is from frame 56.
    if (m_kind == "refuse") m_beforeCall = StoreSnapshot::take();
}

void JourneySpoiler::takeOver() {
    // Set before the checks step the game, as their frames come back through `afterFrame` and
    // would start a second takeover.
    m_takenOver = true;
    const std::string request = m_module + "/" + m_action;
    m_watch.guard("the spoilt reply of " + request + ", " + m_kind);
    const auto& sent = m_watch.sent();
    // Finds the first send of the request, from which repeats are counted. If no name matches, it
    // stops at the last send; with no sends it stays 0.
    std::size_t from = 0;
    while (from + 1 < sent.size() && sent[from].name != request) ++from;
    Json::Value report;
    report["request"] = request;
    report["kind"] = m_kind;
    report["seed"] = Json::UInt64(m_seed);
    report["delivered"] = true;
    report["faults"] = Json::Value(Json::arrayValue);
    const Json::Value* earlier = m_beforeCall.isNull() ? nullptr : &m_beforeCall;
    // No allowance is passed, so quick repeats do not count as faults here; they go into the
    // report separately, with their times, for its reader to judge.
    for (const std::string& fault : m_watch.check(from, nullptr, nullptr, "", earlier)) report["faults"].append(fault);
    Json::Value repeats(Json::objectValue);
    for (const auto& [name, count] : m_watch.fastRepeats(from)) {
        repeats[name]["count"] = count;
        repeats[name]["times"] = m_watch.sendTimes(name, from);
    }
    report["repeats"] = repeats;
    writeReport(report);
    // `_Exit` runs no destructors and need not flush streams, so buffered output is pushed out
    // first.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    // The journey's own expectations were of the true reply: none of them may run now.
    std::_Exit(0);
}

void JourneySpoiler::finish() {
    if (m_finished) return;
    m_finished = true;
    if (m_watch.spent() && !m_takenOver) takeOver();  // sent after the journey's last frame
    if (!m_module.empty()) {
        Json::Value report;
        report["request"] = m_module + "/" + m_action;
        report["kind"] = m_kind;
        report["delivered"] = false;
        report["why"] = "the journey ended without sending it";
        writeReport(report);
    }
    if (m_recordFile.empty()) return;
    Json::Value actions(Json::arrayValue);
    std::set<std::string> seen;
    for (const CallWatch::Sent& call : m_watch.sent()) {
        // Names without a slash are left out, and a request sent at 3 and again at 9 seconds is
        // recorded once, at 3.
        if (call.name.find('/') == std::string::npos || !seen.insert(call.name).second) continue;
        Json::Value action;
        action["name"] = call.name;
        action["seconds"] = call.seconds;
        actions.append(action);
    }
    Json::Value record;
    record["actions"] = actions;
    record["hooked"] = Json::Value(Json::arrayValue);
    for (const std::string& name : m_standIn.hooked()) record["hooked"].append(name);
    std::ofstream(m_recordFile) << Json::writeString(Json::StreamWriterBuilder(), record);
}

void JourneySpoiler::writeReport(const Json::Value& report) const {
    if (m_reportFile.empty()) {
        std::cout << "spoilt reply: " << Json::writeString(Json::StreamWriterBuilder(), report) << std::endl;
        return;
    }
    std::ofstream(m_reportFile) << Json::writeString(Json::StreamWriterBuilder(), report);
}

}  // namespace game_test
