// Module "Equipment": feeding pieces into one (with a preview) and selling pieces. A piece worn by
// a team hero is never used up. The coins charged are the ones the game shows before it asks:
// for each piece fed, the "eatCard" price of the target's star and level (treasures at the
// treasure price), and for each piece sold, the "cardvalue" of its star and level.

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/EquipmentCards.h"

namespace standin {

namespace {

/// Not enough coins: the game offers the page that gives coins.
constexpr int kNoCash = 1003;
constexpr int kMaxFodder = 6;
constexpr int kTreasureType = 4;
constexpr int kExpPerLevel = 60;

Json::Value* findPiece(Json::Value& account, int eId) {
    for (auto& piece : account["equipment"]) {
        if (JsonText::toInt(piece["eId"]) == eId) return &piece;
    }
    return nullptr;
}

/// True when a hero of the team wears the piece.
bool wornInTeam(const Json::Value& account, int eId) {
    for (const auto& hero : account["heroes"]) {
        if (JsonText::toInt(hero["position"]) == 0) continue;
        for (const char* slot : {"weapon", "clothes", "belt", "treasure"}) {
            if (JsonText::toInt(hero[slot]) == eId) return true;
        }
    }
    return false;
}

const Json::Value& configOf(const World& world, const Json::Value& piece) {
    static const Json::Value none(Json::objectValue);
    const Json::Value* config = world.equipment(JsonText::toInt(piece["confId"]));
    return config != nullptr ? *config : none;
}

int typeOf(const World& world, const Json::Value& piece) { return JsonText::toInt(configOf(world, piece)["type"]); }
int starOf(const World& world, const Json::Value& piece) { return JsonText::toInt(configOf(world, piece)["star"], 1); }

int levelCap(int star) {
    static const int caps[] = {30, 35, 40, 45, 50};
    return star >= 1 && star <= 5 ? caps[star - 1] : 30;
}

std::vector<int> idList(const std::string& text) {
    std::vector<int> ids;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        if (part.empty()) continue;
        try {
            ids.push_back(std::stoi(part));
        } catch (...) {
            return {};
        }
    }
    return ids;
}

/// The distinct pieces of the caller named by `key`, none worn in the team and none `keep`; empty
/// when one of them is not so.
std::vector<int> usablePieces(ActionContext& context, const std::string& key, int keep) {
    std::vector<int> ids = idList(context.param(key));
    const std::set<int> distinct(ids.begin(), ids.end());
    if (ids.empty() || distinct.size() != ids.size()) return {};
    for (int eId : ids) {
        if (eId == keep || findPiece(context.account(), eId) == nullptr || wornInTeam(context.account(), eId))
            return {};
    }
    return ids;
}

/// Takes the pieces out of the account, and out of any hero that still names them.
void removePieces(Json::Value& account, const std::vector<int>& ids) {
    Json::Value kept(Json::arrayValue);
    for (const auto& piece : account["equipment"]) {
        if (std::find(ids.begin(), ids.end(), JsonText::toInt(piece["eId"])) == ids.end()) kept.append(piece);
    }
    account["equipment"] = kept;
    for (auto& hero : account["heroes"]) {
        for (const char* slot : {"weapon", "clothes", "belt", "treasure"}) {
            if (std::find(ids.begin(), ids.end(), JsonText::toInt(hero[slot])) != ids.end()) hero[slot] = 0;
        }
    }
}

Json::Value idsValue(const std::vector<int>& ids) {
    Json::Value list(Json::arrayValue);
    for (int id : ids) list.append(id);
    return list;
}

/// What a feeding would be: the fodder, its experience and its coins; no fodder when refused.
struct Feeding {
    std::vector<int> fodder;
    int exp = 0;
    int cost = 0;
};

Feeding feedingOf(ActionContext& context, const Json::Value& target) {
    const World& world = context.world();
    const int toEid = JsonText::toInt(target["eId"]);
    Feeding feeding;
    feeding.fodder = usablePieces(context, "fromEids", toEid);
    if (feeding.fodder.size() > kMaxFodder) feeding.fodder.clear();
    const bool treasure = typeOf(world, target) == kTreasureType;
    for (int eId : feeding.fodder) {
        const Json::Value& piece = *findPiece(context.account(), eId);
        // A treasure eats treasures only; the other kinds eat each other.
        if ((typeOf(world, piece) == kTreasureType) != treasure) return {};
        feeding.exp += JsonText::toInt(EquipmentCards::describe(world, piece)["addExp"]);
        const char* section = typeOf(world, piece) == kTreasureType ? "treasureConfig" : "equipmentConfig";
        feeding.cost += world.eatCost(section, starOf(world, target), JsonText::toInt(target["level"], 1));
    }
    return feeding;
}

/// The piece after gaining `exp`: levels rise while the experience fills them, up to the cap.
Json::Value withExperience(const World& world, Json::Value piece, int exp) {
    const int cap = levelCap(starOf(world, piece));
    int level = JsonText::toInt(piece["level"], 1);
    int have = JsonText::toInt(piece["exp"]) + exp;
    while (level < cap && have >= kExpPerLevel * level) {
        have -= kExpPerLevel * level;
        ++level;
    }
    if (level >= cap) have = std::min(have, kExpPerLevel * level - 1);
    piece["level"] = level;
    piece["exp"] = have;
    return piece;
}

// --- feeding ------------------------------------------------------------------------------------------

ActionResult inheritBefore(ActionContext& context) {
    const Json::Value* target = findPiece(context.account(), context.intParam("toEid"));
    if (target == nullptr) return ActionResult::error(Code::kBadParameter);
    const Feeding feeding = feedingOf(context, *target);
    if (feeding.fodder.empty()) return ActionResult::error(Code::kBadParameter);
    Json::Value data;
    data["cash"] = feeding.cost;
    data["inheritExp"] = feeding.exp;
    data["equipmentInfo"] =
        EquipmentCards::describe(context.world(), withExperience(context.world(), *target, feeding.exp));
    return ActionResult::ok(data);
}

ActionResult inherit(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value* target = findPiece(account, context.intParam("toEid"));
    if (target == nullptr) return ActionResult::error(Code::kBadParameter);
    const Feeding feeding = feedingOf(context, *target);
    if (feeding.fodder.empty()) return ActionResult::error(Code::kBadParameter);
    Json::Value& user = account["userInfo"];
    if (JsonText::toInt(user["cash"]) < feeding.cost) return ActionResult::error(kNoCash);
    user["cash"] = JsonText::toInt(user["cash"]) - feeding.cost;
    *target = withExperience(context.world(), *target, feeding.exp);
    const Json::Value grown = *target;  // the removal below moves the pieces
    removePieces(account, feeding.fodder);
    Json::Value data;
    data["equipmentInfo"] = EquipmentCards::describe(context.world(), grown);
    data["delEquipment"] = idsValue(feeding.fodder);
    data["userInfo"]["cash"] = -feeding.cost;
    return ActionResult::ok(data);
}

// --- selling ------------------------------------------------------------------------------------------

ActionResult sell(ActionContext& context) {
    Json::Value& account = context.account();
    const std::vector<int> sold = usablePieces(context, "eIds", 0);
    if (sold.empty()) return ActionResult::error(Code::kBadParameter);
    int gained = 0;
    for (int eId : sold) {
        const Json::Value& piece = *findPiece(account, eId);
        gained += context.world().cardValue("equipmentCashConfig", starOf(context.world(), piece),
                                            JsonText::toInt(piece["level"], 1));
    }
    removePieces(account, sold);
    account["userInfo"]["cash"] = JsonText::toInt(account["userInfo"]["cash"]) + gained;
    Json::Value data;
    data["userInfo"]["cash"] = gained;
    data["delEquipment"] = idsValue(sold);
    return ActionResult::ok(data);
}

const ActionRegistrar kInheritBefore{"Equipment", "inheritBefore", &inheritBefore};
const ActionRegistrar kInherit{"Equipment", "inherit", &inherit};
const ActionRegistrar kSell{"Equipment", "sell", &sell};

}  // namespace

}  // namespace standin
