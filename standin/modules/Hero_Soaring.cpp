// Module "Hero_HeroSoaring": five prescribed reserve heroes, each at the level cap of its star, compound into a
// new hero. Placements are kept as each hero's soaring mark (the target it is placed for), so that they outlive
// the page; a slot holds one hero, so placing a hero where one of the same kind already stands for the target
// takes the mark from the other. Also "Hero"/"getRoleInfo": the card of a hero the player may not own.

#include <algorithm>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/HeroCards.h"

namespace standin {

namespace {

// Sizes every recipe and is also the exact number of ids that compound demands.
constexpr int kSlots = 5;
constexpr int kCompoundPrice = 100;

// The order of `materials` matters: compound compares the id at index s with the kind at
// materials[s].
struct Target {
    int confId;
    int materials[kSlots];
};

// No kind occurs twice here, neither within a recipe nor across them, so slotsOfKind gives 1 for a
// material of the target and 0 for any other kind.
const Target kTargets[] = {
    {4505, {4301, 4302, 4303, 4349, 4350}},
    {4502, {4401, 4402, 4403, 4404, 4405}},
    {4503, {4201, 4202, 4203, 4204, 4205}},
};

const Target* targetOf(int confId) {
    for (const Target& t : kTargets)
        if (t.confId == confId) return &t;
    return nullptr;
}

int slotsOfKind(const Target& target, int confId) {
    return static_cast<int>(std::count(std::begin(target.materials), std::end(target.materials), confId));
}

Json::Value* heroOf(Json::Value& account, int hId) {
    if (hId <= 0) return nullptr;
    for (auto& hero : account["heroes"])
        if (JsonText::toInt(hero["hId"]) == hId) return &hero;
    return nullptr;
}

// A three-star hero is capped at level 40. A kind without configuration counts as one star, cap
// 30, and a star outside 1 to 5 gives 0.
int levelCap(const World& world, int confId) {
    const Json::Value* conf = world.hero(confId);
    const int star = conf != nullptr ? JsonText::toInt((*conf)["star"], 1) : 1;
    constexpr int kCaps[] = {30, 35, 40, 45, 50};
    return star >= 1 && star <= 5 ? kCaps[star - 1] : 0;
}

/// An unlocked reserve hero at the level cap of its star.
bool usable(const World& world, const Json::Value& hero) {
    // The level must equal the cap, not just reach it. Both selectedHero and compound ask this,
    // since changeLock can still lock a hero after it was placed.
    return JsonText::toInt(hero["position"]) == 0 && JsonText::toInt(hero["lock"]) == 0 &&
           JsonText::toInt(hero["level"]) == levelCap(world, JsonText::toInt(hero["confId"]));
}

// The answer comes from the recipe table alone, with the materials in the slot order that compound
// expects.
ActionResult getDetail(ActionContext& context) {
    Json::Value data;
    data["confInfo"] = Json::Value(Json::arrayValue);
    for (const Target& t : kTargets) {
        Json::Value entry;
        entry["confId"] = t.confId;
        for (int m : t.materials) entry["soarConf"].append(m);
        data["confInfo"].append(entry);
    }
    (void)context;
    return ActionResult::ok(data);
}

ActionResult selectedHero(ActionContext& context) {
    const Target* target = targetOf(context.intParam("confId"));
    Json::Value& account = context.account();
    Json::Value* hero = heroOf(account, context.intParam("hId"));
    if (target == nullptr || hero == nullptr) return ActionResult::error(Code::kBadParameter);
    const int kind = JsonText::toInt((*hero)["confId"]);
    const int slots = slotsOfKind(*target, kind);
    // A hero that already bears a mark is refused, even for the same target, so it stands for one
    // target at a time and is not counted among the placed ones below.
    if (slots == 0 || !usable(context.world(), *hero) || JsonText::toInt((*hero)["heroSoaring"]) != 0)
        return ActionResult::error(Code::kNotAllowed);
    // The slot the hero goes into may have held another of its kind: that one steps out.
    int placed = 0;
    for (auto& other : account["heroes"]) {
        if (JsonText::toInt(other["confId"]) == kind && JsonText::toInt(other["heroSoaring"]) == target->confId)
            ++placed;
    }
    // Marks are cleared in the account's order until one slot of the kind is free. With one slot
    // and one hero placed, that hero loses its mark, `placed` drops to 0 and the loop stops.
    for (auto& other : account["heroes"]) {
        if (placed < slots) break;
        if (JsonText::toInt(other["confId"]) == kind && JsonText::toInt(other["heroSoaring"]) == target->confId) {
            other["heroSoaring"] = 0;
            --placed;
        }
    }
    (*hero)["heroSoaring"] = target->confId;
    return ActionResult::ok();
}

ActionResult moveHero(ActionContext& context) {
    const Target* target = targetOf(context.intParam("confId"));
    Json::Value* hero = heroOf(context.account(), context.intParam("hId"));
    // The mark must match the named target, so a request for 4502 cannot take away a hero placed
    // for 4505. An unknown hero or target gets the same refusal.
    if (target == nullptr || hero == nullptr || JsonText::toInt((*hero)["heroSoaring"]) != target->confId)
        return ActionResult::error(Code::kNotAllowed);
    (*hero)["heroSoaring"] = 0;
    return ActionResult::ok();
}

// An empty result stands for a malformed list, which compound then refuses by its size. The order
// of the text is kept, as it decides the slots.
std::vector<int> idList(const std::string& text) {
    std::vector<int> ids;
    size_t start = 0;
    // The bound includes text.size(), so the empty part after a trailing comma is seen and "7,9,"
    // is refused, as is an empty text.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string part = text.substr(start, comma - start);
        if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos) return {};
        ids.push_back(std::stoi(part));
        start = comma + 1;
    }
    return ids;
}

/// The five placed heroes, in slot order, become one hero of the target.
ActionResult compound(ActionContext& context) {
    const Target* target = targetOf(context.intParam("confId"));
    const std::vector<int> ids = idList(context.param("hIds"));
    if (target == nullptr || ids.size() != kSlots) return ActionResult::error(Code::kBadParameter);
    Json::Value& account = context.account();
    // All five are checked before the price is taken or a hero removed. For target 4503 the second
    // id must be a hero of kind 4202 that is marked for 4503 and still usable.
    for (int s = 0; s < kSlots; ++s) {
        const Json::Value* hero = heroOf(account, ids[s]);
        // The count refuses a hero that is named more than once.
        if (hero == nullptr || std::count(ids.begin(), ids.end(), ids[s]) != 1 ||
            JsonText::toInt((*hero)["confId"]) != target->materials[s] ||
            JsonText::toInt((*hero)["heroSoaring"]) != target->confId || !usable(context.world(), *hero))
            return ActionResult::error(Code::kNotAllowed);
    }
    Json::Value& user = account["userInfo"];
    if (JsonText::toInt(user["mcash"]) < kCompoundPrice) return ActionResult::error(Code::kNoGold);
    user["mcash"] = JsonText::toInt(user["mcash"]) - kCompoundPrice;
    // The five materials are left out of the rebuilt list and the new hero joins it, so both
    // changes reach the account in one assignment.
    Json::Value kept(Json::arrayValue);
    for (const auto& hero : account["heroes"])
        if (std::find(ids.begin(), ids.end(), JsonText::toInt(hero["hId"])) == ids.end()) kept.append(hero);
    // Made at level 1 and position 0, thus in the reserve. The id is drawn only after the checks
    // and the payment, so a refused request uses none up.
    const Json::Value made = HeroCards::stored(context.nextId(), target->confId, 1, 0);
    kept.append(made);
    account["heroes"] = kept;
    Json::Value data;
    data["heroInfo"] = HeroCards::describe(context.world(), made);
    // Sent as a negative change, -100, to match what was taken from the account above.
    data["delta"]["mcash"] = -kCompoundPrice;
    return ActionResult::ok(data);
}

ActionResult getRoleInfo(ActionContext& context) {
    const int confId = context.intParam("confId");
    if (context.world().hero(confId) == nullptr) return ActionResult::error(Code::kBadParameter);
    Json::Value data;
    // The record exists only for this reply: it has hId 0 and level 1, and the account is not
    // touched.
    data["heroInfo"] = HeroCards::describe(context.world(), HeroCards::stored(0, confId, 1, 0));
    return ActionResult::ok(data);
}

const ActionRegistrar kGetDetail{"Hero_HeroSoaring", "getDetail", &getDetail};
const ActionRegistrar kSelectedHero{"Hero_HeroSoaring", "selectedHero", &selectedHero};
const ActionRegistrar kMoveHero{"Hero_HeroSoaring", "moveHero", &moveHero};
const ActionRegistrar kCompound{"Hero_HeroSoaring", "compound", &compound};
// Belongs to module "Hero", while the four actions above answer under "Hero_HeroSoaring".
const ActionRegistrar kGetRoleInfo{"Hero", "getRoleInfo", &getRoleInfo};

}  // namespace

}  // namespace standin
