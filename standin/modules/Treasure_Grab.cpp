// Module "Treasure", the grab: the scraps held towards each treasure, merging a full set into the
// treasure, the players who hold a scrap, and snatching one from them in a fight. A treasure of star
// s has s + 1 scraps, numbered 90000 + treasure * 10 + i.

#include <string>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/EquipmentCards.h"
#include "game/FightSimulator.h"
#include "game/PlayerLevel.h"
#include "game/PlayerTeams.h"

namespace standin {

namespace {

// Turns scraps kept in the account's "scraps" array into equipment, and adds to them through
// simulated fights. Each record there pairs a treasure's confId with a "scrap" list of ids and
// counts. A won snatch raises one count, creating the record or entry when needed; merge lowers a
// whole set by one and appends a new piece to "equipment". Replies and the array kept after a
// merge go through the same filter, which leaves out records with no scrap left.
constexpr int kTreasureType = 4;
constexpr int kScrapBase = 90000;
constexpr int kHolders = 5;
constexpr int kFoeHIdBase = 9100;

/// The treasure a scrap belongs to, 0 for no scrap.
int treasureOf(const World& world, int scrapId) {
    const int treasure = (scrapId - kScrapBase) / 10;
    const int index = (scrapId - kScrapBase) % 10;
    const Json::Value* piece = world.equipment(treasure);
    if (!piece || JsonText::toInt((*piece)["type"]) != kTreasureType) return 0;
    const int star = JsonText::toInt((*piece)["star"]);
    return index >= 1 && index <= star + 1 ? treasure : 0;
}

// An unknown id gives 0, which merge takes as a refusal.
int scrapCount(const World& world, int treasure) {
    const Json::Value* piece = world.equipment(treasure);
    return piece ? JsonText::toInt((*piece)["star"]) + 1 : 0;
}

// The pointer leads into the array itself, so it must not be used once the array is replaced.
Json::Value* recordOf(Json::Value& scraps, int treasure) {
    for (auto& record : scraps)
        if (JsonText::toInt(record["confId"]) == treasure) return &record;
    return nullptr;
}

// Finds the entry or appends one with count 0, so callers can read or raise the number without a
// missing case. Even a lookup can therefore add an entry to the record.
Json::Value& scrapEntry(Json::Value& record, int scrapId) {
    for (auto& s : record["scrap"])
        if (JsonText::toInt(s["confId"]) == scrapId) return s;
    Json::Value s;
    s["confId"] = scrapId;
    s["number"] = 0;
    return record["scrap"].append(s);
}

/// The records that still hold a scrap.
Json::Value heldRecords(const Json::Value& scraps) {
    Json::Value out(Json::arrayValue);
    for (const auto& record : scraps) {
        for (const auto& s : record["scrap"]) {
            if (JsonText::toInt(s["number"]) > 0) {
                out.append(record);
                break;
            }
        }
    }
    return out;
}

ActionResult getList(ActionContext& context) {
    Json::Value data;
    data["treasureInfo"] = heldRecords(context.account()["scraps"]);
    return ActionResult::ok(data);
}

// A full set of scraps becomes the treasure, one scrap of each kind used.
ActionResult merge(ActionContext& context) {
    const int treasure = context.intParam("confId");
    const int count = scrapCount(context.world(), treasure);
    Json::Value& account = context.account();
    Json::Value* record = count > 0 ? recordOf(account["scraps"], treasure) : nullptr;
    if (!record) return ActionResult::error(Code::kNotAllowed);
    // The whole set is checked before any count drops, so a refused merge uses up no scraps. For
    // treasure 12 with 2 stars, this checks 90121, 90122 and 90123.
    for (int i = 1; i <= count; ++i)
        if (JsonText::toInt(scrapEntry(*record, kScrapBase + treasure * 10 + i)["number"]) < 1)
            return ActionResult::error(Code::kNotAllowed);
    for (int i = 1; i <= count; ++i) {
        Json::Value& s = scrapEntry(*record, kScrapBase + treasure * 10 + i);
        s["number"] = JsonText::toInt(s["number"]) - 1;
    }
    // Replaces the array and drops a record just emptied; record points into the old contents and
    // must not be used after this.
    account["scraps"] = heldRecords(account["scraps"]);
    Json::Value piece;
    // The piece takes the current nextId, and the counter moves one past it so that the next piece
    // gets another id.
    piece["eId"] = JsonText::toInt(account["nextId"], 1);
    account["nextId"] = piece["eId"].asInt() + 1;
    piece["confId"] = treasure;
    piece["level"] = 1;
    piece["exp"] = 0;
    account["equipment"].append(piece);
    Json::Value data;
    data["equipmentInfo"] = EquipmentCards::describe(context.world(), piece);
    data["treasureInfo"] = account["scraps"];
    return ActionResult::ok(data);
}

/// The computer-made players said to hold a scrap: a few, chosen by the scrap.
ActionResult getUserList(ActionContext& context) {
    const int scrapId = context.intParam("confId");
    if (treasureOf(context.world(), scrapId) == 0) return ActionResult::error(Code::kBadParameter);
    const auto& players = context.world().players();
    Json::Value data(Json::arrayValue);
    for (int i = 0; i < kHolders && !players.empty(); ++i) {
        // The same scrap and player list give the same rows. With 100 players, scrap 90123 picks
        // indexes 23, 30, 37, 44 and 51. The loop's empty check also keeps this modulo from
        // dividing by zero.
        const Json::Value& player = players[static_cast<std::size_t>(scrapId + i * 7) % players.size()];
        Json::Value row;
        for (const char* key : {"userId", "name", "pic", "level", "fightPower"}) row[key] = player[key];
        data.append(row);
    }
    return ActionResult::ok(data);
}

// A fight against the holder; a win takes one of the scrap.
ActionResult snatch(ActionContext& context) {
    const int scrapId = context.intParam("confId");
    const int treasure = treasureOf(context.world(), scrapId);
    const Json::Value* holder = PlayerTeams::player(context.world(), context.param("userId"));
    if (treasure == 0 || !holder) return ActionResult::error(Code::kBadParameter);
    Json::Value& account = context.account();
    const FightSimulator::Team own = PlayerTeams::own(context.world(), account);
    if (own.fighters.empty()) return ActionResult::error(Code::kNotAllowed);
    // Counted before the fight, win or lose, because the count is part of the seed: another try at
    // the same scrap is seeded differently. Requests refused above leave it unchanged.
    account["snatches"] = JsonText::toInt(account["snatches"]) + 1;
    const auto seed = FightSimulator::seedOf({static_cast<std::uint64_t>(JsonText::toInt(account["playerId"])),
                                              static_cast<std::uint64_t>(scrapId),
                                              static_cast<std::uint64_t>(account["snatches"].asInt())});
    Json::Value data;
    data["fightInfo"] = FightSimulator::simulate(own, PlayerTeams::foes(context.world(), *holder, kFoeHIdBase), seed);
    const bool win = data["fightInfo"]["isWin"].asBool();
    data["star"] = win ? 3 : 0;
    if (win) {
        if (!account["scraps"].isArray()) account["scraps"] = Json::Value(Json::arrayValue);
        Json::Value* record = recordOf(account["scraps"], treasure);
        if (!record) {
            Json::Value fresh;
            fresh["confId"] = treasure;
            fresh["scrap"] = Json::Value(Json::arrayValue);
            // Points at the element stored in the account, not at the local fresh, so the count
            // raised below is kept.
            record = &account["scraps"].append(fresh);
        }
        Json::Value& s = scrapEntry(*record, scrapId);
        s["number"] = JsonText::toInt(s["number"]) + 1;
        data["treasureInfo"] = heldRecords(account["scraps"]);
    }
    data["userInfo"] = account["userInfo"];
    // Works on the reply's copy of userInfo, leaving the account's own unchanged.
    PlayerLevel::complete(data["userInfo"]);
    return ActionResult::ok(data);
}

// The handlers are local to this file; these objects register them by module and action name
// during static initialisation.
const ActionRegistrar kGetList{"Treasure", "getList", &getList};
const ActionRegistrar kMerge{"Treasure", "merge", &merge};
const ActionRegistrar kGetUserList{"Treasure", "getUserList", &getUserList};
const ActionRegistrar kSnatch{"Treasure", "snatch", &snatch};

}  // namespace

}  // namespace standin
