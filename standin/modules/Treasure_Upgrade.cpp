// Module "Treasure", raising a treasure by one star: an unworn treasure of the same star is used
// up as material, and so is one unit of the upgrade item, which the game takes off its own count.
// Two treasures of one kind give that kind's next star; two of different kinds give the next star
// of one of them, which the game cannot know before.

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/HeroCards.h"
#include "game/TreasureRules.h"

namespace standin {

namespace {

constexpr int kNextStarStep = 100;

Json::Value* findById(Json::Value& list, const char* key, int id) {
    for (auto& entry : list) {
        if (JsonText::toInt(entry[key]) == id) return &entry;
    }
    return nullptr;
}

int starOf(const World& world, const Json::Value& treasure) {
    const Json::Value* config = world.treasure(JsonText::toInt(treasure["confId"]));
    return config ? JsonText::toInt((*config)["star"]) : 0;
}

/// The next-star configuration of an upgrade: the base's own kind when both are one kind, else
/// that of either, by the parity of the two ids.
int resultOf(const Json::Value& base, const Json::Value& material) {
    const int baseConf = JsonText::toInt(base["confId"]);
    const int materialConf = JsonText::toInt(material["confId"]);
    const bool keepBase =
        baseConf == materialConf || (JsonText::toInt(base["eId"]) + JsonText::toInt(material["eId"])) % 2 == 0;
    return (keepBase ? baseConf : materialConf) + kNextStarStep;
}

void removeTreasure(Json::Value& account, int eId) {
    Json::Value kept(Json::arrayValue);
    for (const auto& piece : account["treasures"]) {
        if (JsonText::toInt(piece["eId"]) != eId) kept.append(piece);
    }
    account["treasures"] = kept;
}

/// "eId" is the treasure raised, "eIds" the material treasure.
ActionResult upLevel(ActionContext& context) {
    Json::Value& account = context.account();
    const World& world = context.world();
    const int baseId = context.intParam("eId");
    const int materialId = context.intParam("eIds");
    Json::Value* base = findById(account["treasures"], "eId", baseId);
    Json::Value* material = findById(account["treasures"], "eId", materialId);
    if (base == nullptr || material == nullptr || baseId == materialId) return ActionResult::error(Code::kBadParameter);
    const int star = starOf(world, *base);
    const int result = resultOf(*base, *material);
    if (star < 1 || star >= TreasureRules::kTopStar || starOf(world, *material) != star ||
        JsonText::toInt((*material)["hId"]) != 0 || world.treasure(result) == nullptr)
        return ActionResult::error(Code::kNotAllowed);
    Json::Value* item = findById(account["stuff"], "confId", TreasureRules::kUpgradeItem);
    if (item == nullptr || JsonText::toInt((*item)["number"]) < TreasureRules::kItemsPerUpgrade)
        return ActionResult::error(Code::kNotAllowed);

    (*item)["number"] = JsonText::toInt((*item)["number"]) - TreasureRules::kItemsPerUpgrade;
    (*base)["confId"] = result;
    const Json::Value raised = *base;
    removeTreasure(account, materialId);

    Json::Value data;
    data["delTreasure"].append(materialId);
    data["treasure"].append(raised);
    data["heroInfo"] = Json::Value(Json::arrayValue);
    if (Json::Value* wearer = findById(account["heroes"], "hId", JsonText::toInt(raised["hId"])))
        data["heroInfo"].append(HeroCards::describe(world, *wearer));
    return ActionResult::ok(data);
}

const ActionRegistrar kUpLevel{"Treasure", "upLevel", &upLevel};

}  // namespace

}  // namespace standin
