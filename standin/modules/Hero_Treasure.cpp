// Module "Hero", the treasure lattices: opening the next lattice of a hero for ingots, and putting an unworn
// treasure into an opened lattice. A treasure put where another stood devours the other, which leaves the
// account. Each action checks what the game checks, charges what the game deducts by itself (the lattice's
// price, as the reply's negative "delta"."mcash") and answers the changes the game applies to its stores.

#include <string>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/HeroCards.h"

namespace standin {

namespace {

constexpr int kFirstPricedLattice = 2;
constexpr int kMaxLattices = 4;

Json::Value* heroOf(Json::Value& account, int hId) {
    for (auto& hero : account["heroes"])
        if (JsonText::toInt(hero["hId"]) == hId) return &hero;
    return nullptr;
}

Json::Value* treasureOf(Json::Value& account, int eId) {
    for (auto& piece : account["treasures"])
        if (JsonText::toInt(piece["eId"]) == eId) return &piece;
    return nullptr;
}

/// How many lattices a hero of this star shows: two, three or four.
int latticesShown(const World& world, const Json::Value& hero) {
    const Json::Value* config = world.hero(JsonText::toInt(hero["confId"]));
    const int star = config != nullptr ? JsonText::toInt((*config)["star"], 1) : 1;
    if (star <= 1) return 2;
    return star <= 3 ? 3 : kMaxLattices;
}

/// The price of lattice `place` (2 to 4); -1 when the account has none.
int latticePrice(const Json::Value& account, int place) {
    const Json::Value& prices = account["userInfo"]["openBoxMcash"];
    const int index = place - kFirstPricedLattice;
    if (!prices.isArray() || index < 0 || index >= static_cast<int>(prices.size())) return -1;
    return JsonText::toInt(prices[index], -1);
}

Json::Value heroList(const World& world, const Json::Value& hero) {
    Json::Value list(Json::arrayValue);
    list.append(HeroCards::describe(world, hero));
    return list;
}

/// "place" is the lattice after the opened ones, shown for the hero's star and priced.
ActionResult openTreasureBox(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value* hero = heroOf(account, context.intParam("hId"));
    if (hero == nullptr) return ActionResult::error(Code::kBadParameter);
    Json::Value& lattices = (*hero)["treasureGroup"];
    const int place = context.intParam("place");
    if (place != static_cast<int>(lattices.size()) + 1 || place > latticesShown(context.world(), *hero))
        return ActionResult::error(Code::kNotAllowed);
    const int price = latticePrice(account, place);
    if (price < 0) return ActionResult::error(Code::kNotAllowed);
    Json::Value& user = account["userInfo"];
    const int gold = JsonText::toInt(user["mcash"]);
    if (gold < price) return ActionResult::error(Code::kNoGold);
    user["mcash"] = gold - price;
    lattices.append(0);
    Json::Value data;
    data["heroInfo"] = heroList(context.world(), *hero);
    data["delta"]["mcash"] = -price;
    data["openBox"] = place;
    return ActionResult::ok(data);
}

/// An unworn treasure of the player into an opened lattice of one of the player's heroes.
ActionResult wearTreasure(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value* hero = heroOf(account, context.intParam("hId"));
    const int eId = context.intParam("eId");
    Json::Value* piece = treasureOf(account, eId);
    if (hero == nullptr || piece == nullptr) return ActionResult::error(Code::kBadParameter);
    if (JsonText::toInt((*piece)["hId"]) != 0) return ActionResult::error(Code::kNotAllowed);
    Json::Value& lattices = (*hero)["treasureGroup"];
    const int place = context.intParam("place");
    if (place < 1 || place > static_cast<int>(lattices.size())) return ActionResult::error(Code::kNotAllowed);
    const int hId = JsonText::toInt((*hero)["hId"]);
    const int old = JsonText::toInt(lattices[place - 1]);
    lattices[place - 1] = eId;
    (*piece)["hId"] = hId;
    Json::Value data;
    data["treasure"].append(*piece);
    data["delTreasure"] = Json::Value(Json::arrayValue);
    if (old != 0) {
        Json::Value kept(Json::arrayValue);
        for (const auto& t : account["treasures"]) {
            if (JsonText::toInt(t["eId"]) != old) kept.append(t);
        }
        account["treasures"] = kept;
        data["delTreasure"].append(old);
    }
    data["heroInfo"] = heroList(context.world(), *hero);
    return ActionResult::ok(data);
}

const ActionRegistrar kOpenTreasureBox{"Hero", "openTreasureBox", &openTreasureBox};
const ActionRegistrar kWearTreasure{"Hero", "wearTreasure", &wearTreasure};

}  // namespace

}  // namespace standin
