/*
 * Talks HTTP to the server that m_process runs, turning each call into a request on one of its
 * test hooks. Reads go through getJson, which answers null quietly when something goes wrong;
 * changes go through post, or a PUT for a whole account, and fail the test unless the status is
 * 200. Holding, replacing or tampering with an action's replies also notes the action in m_hooked,
 * which hooked() hands out.
 */
#include "StandIn.h"

#include <httplib.h>
#include <sstream>

#include <gtest/gtest.h>

namespace game_test {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
/// How long a hook waits for the stand-in: a game that has just asked for a hundred pictures at once
/// keeps every one of its workers busy for a while.
constexpr int kHookWaitSeconds = 60;

// A new client is made for each call, so no connection is kept between hooks. Only the read and
// write timeouts are raised; the connection timeout stays at the library's default.
httplib::Client hookClient(int port) {
    httplib::Client client(kLoopback, port);
    client.set_read_timeout(kHookWaitSeconds, 0);
    client.set_write_timeout(kHookWaitSeconds, 0);
    return client;
}

// Text that is not valid JSON gives null, whatever part of it had been read before the error.
Json::Value parse(const std::string& text) {
    Json::Value out;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream in(text);
    if (!Json::parseFromStream(builder, in, &out, &errors)) return Json::Value();
    return out;
}

// For example "hold", "A" and "b" give "/_test/hold/A/b"; the names are joined as they are,
// without escaping.
std::string hookPath(const char* verb, const std::string& mod, const std::string& action) {
    return std::string("/_test/") + verb + "/" + mod + "/" + action;
}

}  // namespace

StandIn::StandIn() {
    if (!m_process.running()) ADD_FAILURE() << m_process.error();
}

Json::Value StandIn::getJson(const std::string& path) const {
    httplib::Client client = hookClient(port());
    auto reply = client.Get(path);
    // No answer at all and a status other than 200 look the same to the caller: both give null.
    if (!reply || reply->status != 200) return Json::Value();
    return parse(reply->body);
}

bool StandIn::post(const std::string& path, const std::string& body, Json::Value* parsed) {
    httplib::Client client = hookClient(port());
    auto reply = client.Post(path, body, "application/json");
    // `reply` is false when no response came, and then there is no body to quote in the failure.
    // `parsed` is written only on success and may be null when the caller does not need the
    // answer.
    if (!reply || reply->status != 200) {
        ADD_FAILURE() << "stand-in hook " << path << " failed" << (reply ? ": " + reply->body : std::string());
        return false;
    }
    if (parsed) *parsed = parse(reply->body);
    return true;
}

Json::Value StandIn::account(const std::string& name) const { return getJson("/_test/account/" + name); }

Json::Value StandIn::editAccount(const std::string& name, const Json::Value& patch) {
    Json::Value result;
    Json::StreamWriterBuilder writer;
    // The failure has already been reported by post, so the null returned here only tells the
    // caller.
    if (!post("/_test/account/" + name, Json::writeString(writer, patch), &result)) return Json::Value();
    return result;
}

bool StandIn::putAccount(const std::string& name, const Json::Value& doc) {
    httplib::Client client = hookClient(port());
    Json::StreamWriterBuilder writer;
    auto reply = client.Put("/_test/account/" + name, Json::writeString(writer, doc), "application/json");
    if (!reply || reply->status != 200) {
        ADD_FAILURE() << "stand-in hook: the account " << name << " was not put back"
                      << (reply ? ": " + reply->body : std::string());
        return false;
    }
    return true;
}

bool StandIn::hold(const std::string& mod, const std::string& action) {
    // Noted before the hook is sent, so the action stays in the set even if the hook fails.
    // Nothing takes it out again, neither release() nor a tampering taken back with times 0.
    m_hooked.insert(mod + "/" + action);
    return post(hookPath("hold", mod, action), "");
}

bool StandIn::release(const std::string& mod, const std::string& action) {
    return post(hookPath("release", mod, action), "");
}

int StandIn::heldCount(const std::string& mod, const std::string& action) const {
    const Json::Value state = getJson(hookPath("hold", mod, action));
    // A failed read gives a null state, whose "waiting" is not numeric, so the count is then 0; a
    // reply of {"waiting": 2} gives 2.
    return state["waiting"].isNumeric() ? state["waiting"].asInt() : 0;
}

bool StandIn::replace(const std::string& mod, const std::string& action, const std::string& body) {
    m_hooked.insert(mod + "/" + action);
    return post(hookPath("replace", mod, action), body);
}

namespace {

std::string tamperingOrder(const std::string& kind, std::uint64_t seed, int ms, int times) {
    Json::Value order;
    order["kind"] = kind;
    // The cast picks one of jsoncpp's integer types explicitly, since std::uint64_t may be a
    // different type of the same size and leave the overload ambiguous. All 64 bits of the seed
    // are kept.
    order["seed"] = Json::UInt64(seed);
    order["ms"] = ms;
    order["times"] = times;
    Json::StreamWriterBuilder writer;
    return Json::writeString(writer, order);
}

}  // namespace

bool StandIn::tamper(const std::string& mod, const std::string& action, const std::string& kind, std::uint64_t seed,
                     int ms, int times) {
    m_hooked.insert(mod + "/" + action);
    return post(hookPath("tamper", mod, action), tamperingOrder(kind, seed, ms, times));
}

bool StandIn::tamperFile(const std::string& path, const std::string& kind, std::uint64_t seed, int ms, int times) {
    // m_hooked is left alone here, as it holds "module/action" names and not content files.
    return post("/_test/tamper-file/" + path, tamperingOrder(kind, seed, ms, times));
}

std::string StandIn::contentFile(const std::string& path) const {
    httplib::Client client = hookClient(port());
    auto reply = client.Get("/" + path);
    // A file that exists but has no bytes gives the same empty string as one that could not be
    // fetched.
    return reply && reply->status == 200 ? reply->body : std::string();
}

bool StandIn::releaseFile(const std::string& path) { return post("/_test/release-file/" + path, ""); }

int StandIn::heldFileCount(const std::string& path) const {
    const Json::Value state = getJson("/_test/hold-file/" + path);
    return state["waiting"].isNumeric() ? state["waiting"].asInt() : 0;
}

bool StandIn::replaceLanguageTable(const std::string& text, int version) {
    // The version travels in the query and the table itself is the body, sent unchanged: version 7
    // ends the path with "?version=7".
    return post("/_test/language-table?version=" + std::to_string(version), text);
}

bool StandIn::replaceHeroTable(const std::string& text, int version) {
    return post("/_test/hero-table?version=" + std::to_string(version), text);
}

Json::Value StandIn::requests() const { return getJson("/_test/requests"); }

Json::Value StandIn::reports() const { return getJson("/_test/reports"); }

Json::Value StandIn::files() const { return getJson("/_test/files"); }

}  // namespace game_test
