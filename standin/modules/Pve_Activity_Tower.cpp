// Module "Pve_Activity", the towers: the tower hub, the experience tower's gates, the rebirth tower's
// maps and their gates, a gate's fight or ten-fold sweep, and attempts bought back with ingots.
// A gate's attempts live in the account under "towers" by the gate's id.

#include <algorithm>
#include <string>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/FightSimulator.h"
#include "game/HeroCards.h"
#include "game/PlayerLevel.h"
#include "game/Stamina.h"
#include "game/Stuff.h"

namespace standin {

namespace {

constexpr int kExpTower = 1;
constexpr int kRebirthTower = 2;
constexpr int kSweeps = 10;
constexpr int kSweepVip = 8;
constexpr int kResetPrice = 50;
constexpr int kFoeCount = 3;
// The defenders get the ids 9101 to 9103, apart from the 9001 to 9003 that the campaign's fights
// use.
constexpr int kFoeHIdBase = 9100;

struct Tower {
    int id;
    int userLevel;
};
constexpr Tower kTowers[] = {{kExpTower, 20}, {kRebirthTower, 30}};

// One row of a gate table. A 0 in items is an empty slot, maxNumber counts the attempts before
// bought ones are added, and userLevel both bars weaker players and sets the defenders' level.
struct Gate {
    int confId;
    int userLevel;
    int maxNumber;
    int exp;
    int cash;
    int items[3];
    bool canEnter;
};

// The experience tower's floors; the last stands above the veteran's level.
constexpr Gate kExpGates[] = {
    {1001, 20, 5, 120, 600, {1101, 1102, 0}, true},     {1002, 30, 5, 240, 900, {1103, 0, 0}, true},
    {1003, 40, 4, 360, 1200, {1101, 1103, 1102}, true}, {1004, 50, 3, 480, 1500, {0, 0, 0}, true},
    {1005, 80, 3, 600, 1800, {1104, 0, 0}, true},
};

struct RebirthMap {
    int confId;
    int userLevel;
    bool canEnter;
};
constexpr RebirthMap kMaps[] = {{21, 30, true}, {22, 40, false}, {23, 80, true}};
// A gate's id divided by 100 is the id of its map, 2101 belonging to map 21. getMapsInfo finds a
// map's gates by this alone, so a new row must keep to it.
constexpr Gate kMapGates[] = {
    {2101, 30, 3, 300, 1000, {1101, 0, 0}, true}, {2102, 30, 3, 360, 1100, {1102, 0, 0}, true},
    {2103, 35, 2, 420, 1200, {1103, 0, 0}, true}, {2201, 40, 3, 500, 1500, {0, 0, 0}, true},
    {2301, 80, 3, 800, 2000, {0, 0, 0}, true},
};
constexpr int kGatePower = 20;
constexpr int kGatesPerMap = 100;

// Looks through both tables, and progress is stored by the same id, so an id must not appear in
// both. The pointer leads into a constant table and stays good for the whole run; it is null for
// an unknown id.
const Gate* findGate(int confId) {
    for (const Gate& g : kExpGates)
        if (g.confId == confId) return &g;
    for (const Gate& g : kMapGates)
        if (g.confId == confId) return &g;
    return nullptr;
}

const RebirthMap* findMap(int confId) {
    for (const RebirthMap& m : kMaps)
        if (m.confId == confId) return &m;
    return nullptr;
}

int level(Json::Value& account) { return JsonText::toInt(account["userInfo"]["level"], 1); }
int vipLevel(Json::Value& account) { return JsonText::toInt(account["userInfo"]["vipLevel"]); }
// Looking up a missing gate adds an empty entry to the account, so even used and bought, which
// only read, need an account they may change.
Json::Value& progressOf(Json::Value& account, int confId) { return account["towers"][std::to_string(confId)]; }
int used(Json::Value& account, int confId) { return JsonText::toInt(progressOf(account, confId)["nowNumber"]); }
int bought(Json::Value& account, int confId) { return JsonText::toInt(progressOf(account, confId)["bought"]); }
// Buying raises the limit and leaves the used count alone: a gate of 5 with 2 bought allows 7.
int maxOf(Json::Value& account, const Gate& g) { return g.maxNumber + bought(account, g.confId); }
/// Resets a VIP level may buy of one gate a day.
int resetsAllowed(int vip) { return vip / 2; }

Json::Value gateJson(Json::Value& account, const Gate& g) {
    Json::Value out;
    out["confId"] = g.confId;
    out["power"] = kGatePower;
    out["userLevel"] = g.userLevel;
    out["nowNumber"] = used(account, g.confId);
    out["maxNumber"] = maxOf(account, g);
    out["isCanEnter"] = g.canEnter ? 1 : 0;
    out["reward"]["exp"] = g.exp;
    out["reward"]["cash"] = g.cash;
    // Set to an empty array first, so that a gate without items sends an empty list and not null.
    out["reward"]["change"] = Json::Value(Json::arrayValue);
    for (int item : g.items)
        if (item) out["reward"]["change"].append(item);
    return out;
}

// The hub's towers as a numbered object, as the game reads it.
ActionResult getList(ActionContext&) {
    Json::Value data;
    int n = 0;
    for (const Tower& t : kTowers) {
        // The keys count from 0, so the experience tower is "0" and the rebirth tower "1", while
        // their ids are 1 and 2.
        Json::Value& tower = data["list"][std::to_string(n++)];
        tower["id"] = t.id;
        tower["userLevel"] = t.userLevel;
    }
    return ActionResult::ok(data);
}

// Tower 1 lists its gates, tower 2 its maps.
ActionResult getInfo(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value data;
    // Made an array up front so that the reply holds a list even if nothing is appended.
    data["list"] = Json::Value(Json::arrayValue);
    const int id = context.intParam("id");
    if (id == kExpTower) {
        for (const Gate& g : kExpGates) data["list"].append(gateJson(account, g));
    } else if (id == kRebirthTower) {
        for (const RebirthMap& m : kMaps) {
            Json::Value map;
            map["confId"] = m.confId;
            map["userLevel"] = m.userLevel;
            map["isCanEnter"] = m.canEnter ? 1 : 0;
            data["list"].append(map);
        }
    } else {
        return ActionResult::error(Code::kBadParameter);
    }
    return ActionResult::ok(data);
}

ActionResult getMapsInfo(ActionContext& context) {
    const int mapId = context.intParam("mapsId");
    if (!findMap(mapId)) return ActionResult::error(Code::kBadParameter);
    Json::Value data;
    data["list"] = Json::Value(Json::arrayValue);
    // Whole-number division takes the map out of the gate's id: 2103 / 100 is 21.
    for (const Gate& g : kMapGates)
        if (g.confId / kGatesPerMap == mapId) data["list"].append(gateJson(context.account(), g));
    return ActionResult::ok(data);
}

// Only heroes placed on positions 1 to 6 fight. The team may come out empty, which fighting checks
// for.
FightSimulator::Team ownTeam(ActionContext& context) {
    FightSimulator::Team team;
    for (const auto& stored : context.account()["heroes"]) {
        const int position = JsonText::toInt(stored["position"]);
        if (position < 1 || position > 6) continue;
        team.fighters.push_back(HeroCards::fighterOf(HeroCards::describe(context.world(), stored)));
    }
    return team;
}

FightSimulator::Team foeTeam(const World& world, const Gate& g) {
    FightSimulator::Team team;
    const auto& heroes = world.heroes();
    // Without heroes there is nobody to pick, and the remainder below would divide by zero.
    if (heroes.empty()) return team;
    auto it = heroes.begin();
    // The gate's id picks the first defender, and the following heroes of the table fill the other
    // slots, starting over at its end. With 50 heroes gate 1001 starts at index 1. A table of
    // fewer than three heroes repeats them.
    std::advance(it, g.confId % static_cast<int>(heroes.size()));
    for (int slot = 1; slot <= kFoeCount; ++slot) {
        // Defenders have half the gate's level, rounded down: 10 at gate 1001 and 17 at gate 2103.
        Json::Value card =
            HeroCards::describe(world, HeroCards::stored(kFoeHIdBase + slot, it->first, g.userLevel / 2, slot));
        team.fighters.push_back(HeroCards::fighterOf(card));
        if (++it == heroes.end()) it = heroes.begin();
    }
    return team;
}

// The gate's rewards, `times` over: experience (with level-ups), coins and one of each item.
void grant(ActionContext& context, const Gate& g, int times, Json::Value& award) {
    Json::Value& account = context.account();
    Json::Value& user = account["userInfo"];
    user["cash"] = JsonText::toInt(user["cash"]) + g.cash * times;
    // The experience of all fights is added at once, 1200 for ten at gate 1001, and the loop then
    // pays for one level after another. Each round tests and subtracts the need of the same level
    // before moving up, so one grant can give several levels and the rest is kept.
    int lv = level(account);
    int total = JsonText::toInt(user["exp"]) + g.exp * times;
    while (total >= HeroCards::maxExp(lv)) total -= HeroCards::maxExp(lv++);
    user["level"] = lv;
    user["exp"] = total;
    // The award holds what was gained, not the new balances, which fighting sends under
    // "userInfo".
    award["cash"] = g.cash * times;
    award["exp"] = g.exp * times;
    award["change"] = Json::Value(Json::arrayValue);
    for (int item : g.items) {
        // Empty slots and items missing from the world's table are passed over, so they reach
        // neither the bag nor the award.
        if (!item || !context.world().prop(item)) continue;
        Stuff::addListed(account["stuff"], item, times, award["change"]);
    }
}

// A fight of a gate, or with "isRaids" ten of them at once for a VIP who fought it today: one
// attempt either way, the stamina of each fight, and the rewards of each win.
ActionResult fighting(ActionContext& context) {
    const int confId = context.intParam("gateConfId");
    const Gate* gate = findGate(confId);
    Json::Value& account = context.account();
    // The null test has to come first, as the other two read the gate. A closed gate and too low a
    // level give the same error as an unknown id.
    if (!gate || !gate->canEnter || level(account) < gate->userLevel) return ActionResult::error(Code::kBadParameter);
    const bool raid = context.param("isRaids") == "1";
    // Only a win raises this count, so a lost fight costs neither an attempt nor stamina.
    const int now = used(account, confId);
    if (now >= maxOf(account, *gate)) return ActionResult::error(Code::kNotAllowed);
    // A sweep needs a counted win at this gate as well as VIP level 8.
    if (raid && (now == 0 || vipLevel(account) < kSweepVip)) return ActionResult::error(Code::kNotAllowed);
    // A sweep costs 200 stamina against 20 for a fight, though it uses up a single attempt.
    const int cost = kGatePower * (raid ? kSweeps : 1);
    // The result is dropped: the call is made for its effect on the account at the present time,
    // so it must stay ahead of the stamina check.
    Stamina::info(account, Stamina::Kind::power, context.now());
    if (JsonText::toInt(account["power"]["value"]) < cost) return ActionResult::error(Code::kNotAllowed);

    Json::Value data;
    // A sweep is not simulated. It counts as won from the start, and its reply has no "fightInfo".
    bool win = true;
    if (!raid) {
        FightSimulator::Team own = ownTeam(context);
        if (own.fighters.empty()) return ActionResult::error(Code::kNotAllowed);
        Json::Value& progress = progressOf(account, confId);
        // The seed is made from the player, the gate and the number of fights so far. The counter
        // goes up right after, whether the fight is won or lost, so a second try does not repeat
        // the same inputs.
        const auto seed = FightSimulator::seedOf({static_cast<std::uint64_t>(JsonText::toInt(account["playerId"])),
                                                  static_cast<std::uint64_t>(confId),
                                                  static_cast<std::uint64_t>(JsonText::toInt(progress["fights"]))});
        progress["fights"] = JsonText::toInt(progress["fights"]) + 1;
        data["fightInfo"] = FightSimulator::simulate(own, foeTeam(context.world(), *gate), seed);
        win = data["fightInfo"]["isWin"].asBool();
    }
    if (win) {
        account["power"]["value"] = JsonText::toInt(account["power"]["value"]) - cost;
        progressOf(account, confId)["nowNumber"] = now + 1;
        grant(context, *gate, raid ? kSweeps : 1, data["awardInfo"]);
    }
    // All or nothing: heroes lost in the fight do not lower it, unlike in the campaign.
    data["star"] = win ? 6 : 0;
    data["nowNumber"] = used(account, confId);
    data["maxNumber"] = maxOf(account, *gate);
    // A copy taken after the rewards, so it shows the new level and coins. What is added to it
    // below goes to the game and is not stored in the account.
    data["userInfo"] = account["userInfo"];
    PlayerLevel::complete(data["userInfo"]);
    data["userInfo"]["powerInfo"] = Stamina::info(account, Stamina::Kind::power, context.now());
    return ActionResult::ok(data);
}

Json::Value vipBlock(Json::Value& account, int confId) {
    const int vip = vipLevel(account);
    const int allowed = resetsAllowed(vip);
    Json::Value out;
    out["mcash"] = kResetPrice;
    out["maxNumber"] = allowed;
    out["haveBuyPlayNumber"] = bought(account, confId);
    // Never below 0, even if more was bought than the present VIP level allows.
    out["canBuyNumber"] = std::max(0, allowed - bought(account, confId));
    // Two VIP levels are worth one more attempt, so the next level does not always add one: level
    // 7 has 3 and the next gives 4, but level 8 has 4 and the next gives 4 too.
    out["nextLevelMaxNumber"] = resetsAllowed(vip + 1);
    return out;
}

ActionResult getVipStatus(ActionContext& context) {
    const int confId = context.intParam("gateConfId");
    if (!findGate(confId)) return ActionResult::error(Code::kBadParameter);
    Json::Value data;
    data["vip"] = vipBlock(context.account(), confId);
    return ActionResult::ok(data);
}

// One more attempt at a used-up gate for ingots, within the VIP level's resets. The game lowers its
// ingots by the price it was shown.
ActionResult buyPlayNumber(ActionContext& context) {
    const int confId = context.intParam("gateConfId");
    const Gate* gate = findGate(confId);
    if (!gate) return ActionResult::error(Code::kBadParameter);
    Json::Value& account = context.account();
    // Attempts can be bought only when none are left, so a second purchase has to wait until the
    // first is used.
    if (used(account, confId) < maxOf(account, *gate)) return ActionResult::error(Code::kNotAllowed);
    if (bought(account, confId) >= resetsAllowed(vipLevel(account))) return ActionResult::error(Code::kNotAllowed);
    const int gold = JsonText::toInt(account["userInfo"]["mcash"]);
    if (gold < kResetPrice) return ActionResult::error(Code::kNoGold);
    // Reached only after every check has passed, so a refused purchase takes no ingots.
    account["userInfo"]["mcash"] = gold - kResetPrice;
    // Gate 2103 used up at 2 of 2 becomes 2 of 3; the used count is not set back.
    progressOf(account, confId)["bought"] = bought(account, confId) + 1;
    Json::Value data;
    data["nowNumber"] = used(account, confId);
    data["maxNumber"] = maxOf(account, *gate);
    return ActionResult::ok(data);
}

const ActionRegistrar kGetList{"Pve_Activity", "getList", &getList};
const ActionRegistrar kGetInfo{"Pve_Activity", "getInfo", &getInfo};
const ActionRegistrar kGetMapsInfo{"Pve_Activity", "getMapsInfo", &getMapsInfo};
// The campaign registers a "fighting" of its own under "Pve", so the module name is what tells the
// two apart.
const ActionRegistrar kFighting{"Pve_Activity", "fighting", &fighting};
const ActionRegistrar kGetVipStatus{"Pve_Activity", "getVipStatus", &getVipStatus};
const ActionRegistrar kBuyPlayNumber{"Pve_Activity", "buyPlayNumber", &buyPlayNumber};

}  // namespace

}  // namespace standin
