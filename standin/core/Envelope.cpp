/*
 * Builds the JSON reply around an action's result, reading the account without changing it. A null
 * account, or one without an "envelope" object, gives zero for the flags.
 */
#include "core/Envelope.h"

#include "core/JsonText.h"
#include "core/World.h"

namespace standin {

Json::Value Envelope::wrap(const std::string& module, const std::string& action, const ActionResult& result,
                           const Json::Value* account, const World& world, std::int64_t now) {
    Json::Value reply;
    reply["code"] = result.code;
    reply["ts"] = static_cast<Json::UInt64>(now);
    reply["fv"].append(world.languageVersion());
    // The order matters: GameServer::envelopeText overwrites entry 0 for the language table and
    // entry 1 for the hero table.
    reply["fv"].append(world.heroConfigVersion());
    reply["appFile"] = "";
    const Json::Value none(Json::objectValue);
    const Json::Value& flags = account != nullptr && (*account)["envelope"].isObject() ? (*account)["envelope"] : none;
    reply["rewardNumber"] = JsonText::toInt(flags["rewardNumber"]);
    reply["blessNumber"] = JsonText::toInt(flags["blessNumber"]);
    reply["EventStatus"] = Json::Value(Json::objectValue);
    for (const char* name : {"lottery", "operator", "activity", "message", "pet"}) {
        const Json::Value& status = flags["EventStatus"];
        reply["EventStatus"][name] = status.isObject() ? JsonText::toInt(status[name]) : 0;
    }
    // A null payload, as ActionResult::error makes, leaves the module and action names out of the
    // reply.
    if (!result.data.isNull()) reply[module][action]["data"] = result.data;
    return reply;
}

}  // namespace standin
