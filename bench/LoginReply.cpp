/*
 * Edits a login reply by parsing its text, changing the "otherHeroInfo" array inside its payload
 * and writing the document out again. Both reshaping functions share that path and differ only in
 * the callback they pass, while applyLoginReply hands the same payload to the game's stores.
 */
#include "LoginReply.h"

#include <json/json.h>

#include <algorithm>

#include "frame/JsonUtil.h"
#include "frame/JsonView.h"
#include "platform/GamePlatform.h"

namespace bench {

namespace {

/// Hero ids of the grown reply start here, above every id the stand-in hands out.
constexpr int kGrownHeroIds = 900000;

std::string written(const Json::Value& doc) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, doc);
}

/// Calls `reshape` on the reply's reserve and writes the reply again; empty when the reply has
/// no reserve to reshape.
template <class Reshape>
std::string reshapedReserve(const std::string& body, Reshape reshape) {
    auto doc = JsonUtil::parse(body);
    Json::Value* payload = doc && doc->isObject() ? payloadOf(*doc) : nullptr;
    // An empty reserve is refused too: growing it takes an index modulo its size.
    if (!payload || !(*payload)["otherHeroInfo"].isArray() || (*payload)["otherHeroInfo"].empty()) return {};
    reshape(*payload, (*payload)["otherHeroInfo"]);
    return written(*doc);
}

}  // namespace

Json::Value* payloadOf(Json::Value& reply) {
    // Looks two levels down, module then action, and takes the first "data" in member order. The
    // pointer refers into `reply`, which must outlive its use.
    for (const std::string& module : reply.getMemberNames()) {
        if (!reply[module].isObject()) continue;
        for (const std::string& action : reply[module].getMemberNames())
            if (reply[module][action].isObject() && reply[module][action].isMember("data"))
                return &reply[module][action]["data"];
    }
    return nullptr;
}

std::string loginReplyWithHeroes(const std::string& body, int heroes) {
    return reshapedReserve(body, [heroes](Json::Value& data, Json::Value& reserve) {
        // A copy of the original heroes, since `reserve` changes below while they still serve as
        // templates.
        const Json::Value kinds = reserve;
        // Heroes in "fightHeroInfo" count towards the total: 500 asked with 5 fighting leaves 495
        // for the reserve. If it held 30, copies get ids 900000 to 900464, cycling through those
        // 30.
        const int wanted = std::max(0, heroes - static_cast<int>(data["fightHeroInfo"].size()));
        if (static_cast<int>(reserve.size()) > wanted) reserve.resize(static_cast<Json::ArrayIndex>(wanted));
        for (int i = 0; static_cast<int>(reserve.size()) < wanted; ++i) {
            Json::Value hero = kinds[static_cast<Json::ArrayIndex>(i) % kinds.size()];
            hero["hId"] = kGrownHeroIds + i;
            reserve.append(hero);
        }
    });
}

std::string loginReplyKeeping(const std::string& body, const std::set<int>& reserveIds) {
    return reshapedReserve(body, [&](Json::Value&, Json::Value& reserve) {
        // Collected apart because `reserve` is being iterated. Order is kept, and if no id matches
        // the reserve ends up empty.
        Json::Value kept(Json::arrayValue);
        for (const Json::Value& hero : reserve)
            if (reserveIds.count(JsonView(hero)["hId"].asInt()) > 0) kept.append(hero);
        reserve = kept;
    });
}

bool applyLoginReply(const std::string& body) {
    auto reply = JsonUtil::parse(body);
    Json::Value* payload = reply && reply->isObject() ? payloadOf(*reply) : nullptr;
    if (!payload) return false;
    GamePlatform::fillLoginStores(JsonView(*payload));
    return true;
}

}  // namespace bench
