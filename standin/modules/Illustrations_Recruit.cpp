// Module "Illustrations": the heroes of the catalogue, each marked seen ("view" 1) when the player
// has one.

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"

namespace standin {

namespace {

ActionResult getList(ActionContext& context) {
    const Json::Value& heroes = context.account()["heroes"];
    Json::Value data;
    data["heroList"] = Json::Value(Json::arrayValue);
    for (const auto& [tag, hero] : context.world().heroes()) {
        bool seen = false;
        for (const auto& owned : heroes) seen = seen || JsonText::toInt(owned["confId"]) == tag;
        Json::Value entry;
        entry["confId"] = tag;
        entry["view"] = seen ? 1 : 0;
        data["heroList"].append(entry);
    }
    return ActionResult::ok(data);
}

const ActionRegistrar kGetList{"Illustrations", "getList", &getList};

}  // namespace

}  // namespace standin
