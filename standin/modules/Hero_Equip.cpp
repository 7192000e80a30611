// Module "Hero", the equipment a team hero wears: putting a piece into the slot of its kind (the
// piece before it comes off) and taking a piece off. A piece goes to one team hero at a time, and
// only to a hero whose class it fits.

#include <string>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/HeroCards.h"

namespace standin {

namespace {

constexpr const char* kSlots[] = {"weapon", "clothes", "belt", "treasure"};

Json::Value* findHero(Json::Value& account, int hId) {
    for (auto& hero : account["heroes"]) {
        if (JsonText::toInt(hero["hId"]) == hId) return &hero;
    }
    return nullptr;
}

const Json::Value* findPiece(const Json::Value& account, int eId) {
    for (const auto& piece : account["equipment"]) {
        if (JsonText::toInt(piece["eId"]) == eId) return &piece;
    }
    return nullptr;
}

/// The class a hero's job belongs to, as the game reads it from the job number.
int jobClass(int job) {
    const int r = job % 100;
    if (r == 97 || r < 6) return 3;
    if (r == 96 || r == 98 || r < 11) return 2;
    return 1;
}

bool wornByAnotherInTeam(const Json::Value& account, int eId, int hId) {
    for (const auto& hero : account["heroes"]) {
        if (JsonText::toInt(hero["hId"]) == hId || JsonText::toInt(hero["position"]) == 0) continue;
        for (const char* slot : kSlots) {
            if (JsonText::toInt(hero[slot]) == eId) return true;
        }
    }
    return false;
}

ActionResult heroReply(const World& world, const Json::Value& hero) {
    Json::Value data;
    data["heroInfo"].append(HeroCards::describe(world, hero));
    return ActionResult::ok(data);
}

ActionResult wearBelong(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value* hero = findHero(account, context.intParam("hId"));
    const int eId = context.intParam("eId");
    const Json::Value* piece = findPiece(account, eId);
    if (hero == nullptr || piece == nullptr) return ActionResult::error(Code::kBadParameter);
    const Json::Value* config = context.world().equipment(JsonText::toInt((*piece)["confId"]));
    const Json::Value* heroConfig = context.world().hero(JsonText::toInt((*hero)["confId"]));
    if (config == nullptr || heroConfig == nullptr) return ActionResult::error(Code::kBadParameter);
    const int type = JsonText::toInt((*config)["type"]);
    const int attribute = JsonText::toInt((*config)["attribute"]);
    if (type < 1 || type > 4 || JsonText::toInt((*hero)["position"]) == 0 ||
        wornByAnotherInTeam(account, eId, JsonText::toInt((*hero)["hId"])) ||
        (attribute != 0 && attribute != jobClass(JsonText::toInt((*heroConfig)["job"]))))
        return ActionResult::error(Code::kNotAllowed);
    (*hero)[kSlots[type - 1]] = eId;
    return heroReply(context.world(), *hero);
}

ActionResult takeOffBelong(ActionContext& context) {
    Json::Value* hero = findHero(context.account(), context.intParam("hId"));
    const int eId = context.intParam("eId");
    if (hero == nullptr || eId == 0) return ActionResult::error(Code::kBadParameter);
    for (const char* slot : kSlots) {
        if (JsonText::toInt((*hero)[slot]) != eId) continue;
        (*hero)[slot] = 0;
        return heroReply(context.world(), *hero);
    }
    return ActionResult::error(Code::kNotAllowed);
}

const ActionRegistrar kWearBelong{"Hero", "wearBelong", &wearBelong};
const ActionRegistrar kTakeOffBelong{"Hero", "takeOffBelong", &takeOffBelong};

}  // namespace

}  // namespace standin
