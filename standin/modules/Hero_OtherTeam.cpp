// Module "Hero", another player's team: the line-up of a computer-made player as the arena and social
// lists open it, with whether that player is the caller's friend (left out when not).

#include <string>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/HeroCards.h"

namespace standin {

namespace {

constexpr int kShownHIdBase = 9300;

ActionResult getInfo(ActionContext& context) {
    const std::string userId = context.param("userId");
    const Json::Value* player = nullptr;
    for (const auto& p : context.world().players())
        if (p["userId"].asString() == userId) player = &p;
    if (!player) return ActionResult::error(Code::kBadParameter);
    Json::Value data;
    data["fightHeroInfo"] = Json::Value(Json::arrayValue);
    int slot = 0;
    for (const auto& confId : (*player)["heroes"]) {
        ++slot;
        data["fightHeroInfo"].append(HeroCards::describe(
            context.world(),
            HeroCards::stored(kShownHIdBase + slot, confId.asInt(), JsonText::toInt((*player)["level"]), slot)));
    }
    for (const auto& e : context.account()["friends"]) {
        const std::string id = e.isObject() ? e["userId"].asString() : e.asString();
        if (id == userId) data["isFriend"] = true;
    }
    return ActionResult::ok(data);
}

const ActionRegistrar kGetInfo{"Hero", "getInfo", &getInfo};

}  // namespace

}  // namespace standin
