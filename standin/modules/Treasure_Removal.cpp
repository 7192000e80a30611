// Module "Treasure", taking a treasure off a hero: the treasure in the named lattice goes back
// to the player's treasures for one treasure paper of its star, the paper the game checks for
// and takes off its own count.

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/HeroCards.h"

namespace standin {

namespace {

constexpr int kPaperBase = 2099;
constexpr int kPapersPerRemoval = 1;

Json::Value* findById(Json::Value& list, const char* key, int id) {
    for (auto& entry : list) {
        if (JsonText::toInt(entry[key]) == id) return &entry;
    }
    return nullptr;
}

int paperOf(const World& world, const Json::Value& treasure) {
    const Json::Value* config = world.treasure(JsonText::toInt(treasure["confId"]));
    return config ? JsonText::toInt((*config)["star"]) * 100 + kPaperBase : 0;
}

/// "place" (1-based lattice) and "hId" name a worn treasure; its paper must be held.
ActionResult pullAway(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value* hero = findById(account["heroes"], "hId", context.intParam("hId"));
    const int place = context.intParam("place");
    if (hero == nullptr || place < 1 || place > static_cast<int>((*hero)["treasureGroup"].size()))
        return ActionResult::error(Code::kBadParameter);
    Json::Value& slot = (*hero)["treasureGroup"][place - 1];
    Json::Value* treasure = findById(account["treasures"], "eId", JsonText::toInt(slot));
    if (treasure == nullptr) return ActionResult::error(Code::kNotAllowed);
    const int paper = paperOf(context.world(), *treasure);
    Json::Value* owned = findById(account["stuff"], "confId", paper);
    if (paper == 0 || owned == nullptr || JsonText::toInt((*owned)["number"]) < kPapersPerRemoval)
        return ActionResult::error(Code::kNotAllowed);

    (*owned)["number"] = JsonText::toInt((*owned)["number"]) - kPapersPerRemoval;
    slot = 0;
    (*treasure)["hId"] = 0;

    Json::Value data;
    Json::Value change;
    change["confId"] = paper;
    change["number"] = -kPapersPerRemoval;
    data["change"].append(change);
    data["heroInfo"].append(HeroCards::describe(context.world(), *hero));
    return ActionResult::ok(data);
}

const ActionRegistrar kPullAway{"Treasure", "pullAway", &pullAway};

}  // namespace

}  // namespace standin
