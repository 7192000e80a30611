// Module "Operator_Skeleton", the skeleton challenge: a boss that climbs a stage with each defeat,
// fought a few times a day with a hero pool of its own (the player's team when the day's pool is
// first asked for, plus the gods called into it), resets bought within the VIP allowance, and the
// gods that can be called for ingots. Its state lives in the account under "skeleton".

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/FightSimulator.h"
#include "game/HeroCards.h"
#include "game/PlayerLevel.h"
#include "game/Stamina.h"

namespace standin {

namespace {

// Keeps the whole challenge in one JSON object of the account, which state() builds on first use;
// every handler goes through it, so none has to be called first. The pool in it is a copy of the
// team's heroes: placing them, calling gods and fighting work on that copy and leave the account's
// own heroes as they were. A fight reads the pool's positions, spends an attempt and power, and on
// a win raises the order, which sets the boss's level and the awards. Handlers refuse before they
// charge, so a refused request costs no ingots, power or attempt.
constexpr int kDailyFights = 5;
constexpr int kFightPower = 20;
constexpr int kResetPrice = 30;
constexpr int kGodPrice = 100;
constexpr int kGodCalls = 3;
constexpr int kGodLevel = 40;
// A god's hId is this base plus its 1-based row in kGods, so the three rows give 8801 to 8803.
// Reordering the rows would give a god another hId than the one already stored in existing pools.
constexpr int kGodHIdBase = 8800;
constexpr int kBossConfId = 4499;
constexpr int kBossHId = 9900;
constexpr int kBossBaseLevel = 10;
constexpr int kLevelPerStage = 3;
// Slots run from 1 to this number; position 0 marks a pool hero who is off the team.
constexpr int kLastPosition = 6;
constexpr int kAwardExpPerStage = 80;
constexpr int kAwardCashPerStage = 400;
constexpr int kStageTreasure = 2801;
constexpr int kTreasureStar = 3;
// The gods that may be called: configuration id and the skill stage they come with.
constexpr int kGods[][2] = {{4402, 1}, {4501, 3}, {4404, 2}};

Json::Value& state(Json::Value& account) {
    Json::Value& s = account["skeleton"];
    // The presence of "pool" marks the state as built, even when the array is empty. Heroes are
    // copied by value and only once, so a later change to the account's heroes or formation does
    // not reach the pool.
    if (!s.isMember("pool")) {
        s["pool"] = Json::Value(Json::arrayValue);
        for (const auto& hero : account["heroes"]) {
            const int position = JsonText::toInt(hero["position"]);
            if (position >= 1 && position <= kLastPosition) s["pool"].append(hero);
        }
        s["order"] = 1;
    }
    return s;
}

int vipLevel(Json::Value& account) { return JsonText::toInt(account["userInfo"]["vipLevel"]); }
// Reads "number", the attempts counted against the limit. The separate "fights" member feeds only
// the fight seed, so the two must not be swapped.
int fights(Json::Value& s) { return JsonText::toInt(s["number"]); }
int bought(Json::Value& s) { return JsonText::toInt(s["bought"]); }
int maxFights(Json::Value& s) { return kDailyFights + bought(s); }
// Never below 1, so the boss level and the awards are not worked out for stage 0 when the value is
// missing or too low.
int order(Json::Value& s) { return std::max(1, JsonText::toInt(s["order"], 1)); }
int inTeam(const Json::Value& pool) {
    int n = 0;
    for (const auto& hero : pool) {
        const int position = JsonText::toInt(hero["position"]);
        if (position >= 1 && position <= kLastPosition) ++n;
    }
    return n;
}

// The pool's heroes that stand in the team, as the formation shows them.
Json::Value describedPool(const World& world, const Json::Value& pool) {
    Json::Value out(Json::arrayValue);
    for (const auto& hero : pool) {
        const int position = JsonText::toInt(hero["position"]);
        if (position >= 1 && position <= kLastPosition) out.append(HeroCards::describe(world, hero));
    }
    return out;
}

// A called god takes the first free slot, or the last slot when the team is full; the hero it
// displaces stays in the pool off the team.
int slotForGod(Json::Value& pool) {
    // With slots 1, 2 and 4 taken, slot 3 is returned and no hero moves.
    for (int slot = 1; slot <= kLastPosition; ++slot) {
        bool taken = false;
        for (const auto& hero : pool) taken = taken || JsonText::toInt(hero["position"]) == slot;
        if (!taken) return slot;
    }
    // Reached only with all six slots taken. This changes the pool, so call the function only once
    // the god is certain to join.
    for (auto& hero : pool)
        if (JsonText::toInt(hero["position"]) == kLastPosition) hero["position"] = 0;
    return kLastPosition;
}

bool called(Json::Value& s, int confId) {
    for (const auto& id : s["called"])
        if (id.asInt() == confId) return true;
    return false;
}

Json::Value godInfo(const World& world, Json::Value& s) {
    Json::Value out;
    out["number"] = static_cast<int>(s["called"].size());
    out["maxNumber"] = kGodCalls;
    out["mcash"] = kGodPrice;
    out["godList"] = Json::Value(Json::arrayValue);
    int n = 0;
    for (const auto& god : kGods) {
        // Counted before the skip, so a god keeps its row number when earlier ones drop out of the
        // list: 4501 is offered as 8802 whether or not 4402 has been called, the same hId
        // pleaseGod gives it.
        ++n;
        if (called(s, god[0]) || !world.hero(god[0])) continue;
        // Position 0, since a god on offer holds no slot yet.
        Json::Value stored = HeroCards::stored(kGodHIdBase + n, god[0], kGodLevel, 0);
        stored["skill"] = god[1];
        out["godList"].append(HeroCards::describe(world, stored));
    }
    return out;
}

Json::Value vipBlock(Json::Value& account, Json::Value& s) {
    const int vip = vipLevel(account);
    Json::Value out;
    out["haveBuyPlayNumber"] = bought(s);
    // The VIP level is itself the number of resets allowed. At VIP 3 with one bought, two remain
    // and the next level would allow four. The clamp below keeps the remainder from going negative
    // if more were bought than the level now allows.
    out["maxNumber"] = vip;
    out["nextLevelMaxNumber"] = vip + 1;
    out["mcash"] = kResetPrice;
    out["canBuyNumber"] = std::max(0, vip - bought(s));
    return out;
}

// Attempts, the pool and the gods, as the detail and a bought reset both answer.
Json::Value counts(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value& s = state(account);
    Json::Value data;
    data["number"] = fights(s);
    data["maxNumber"] = maxFights(s);
    data["peopleNumber"] = static_cast<int>(s["pool"].size());
    // Gods are appended to both lists, so the difference is the number of heroes first copied from
    // the team: eight in the pool with two gods called gives six.
    data["originalNumber"] = static_cast<int>(s["pool"].size()) - static_cast<int>(s["called"].size());
    data["canFightNumber"] = inTeam(s["pool"]);
    data["vip"] = vipBlock(account, s);
    data["fightHeroInfo"] = describedPool(context.world(), s["pool"]);
    data["pleaseGodInfo"] = godInfo(context.world(), s);
    return data;
}

Json::Value award(int stage) {
    Json::Value out;
    // Grows linearly with the stage: stage 4 gives 320 exp and 1600 cash.
    out["exp"] = kAwardExpPerStage * stage;
    out["cash"] = kAwardCashPerStage * stage;
    return out;
}

ActionResult getDetail(ActionContext& context) {
    Json::Value data = counts(context);
    Json::Value& s = state(context.account());
    const int stage = order(s);
    data["monsterInfo"]["order"] = stage;
    data["monsterInfo"]["nowAward"] = award(stage);
    data["monsterInfo"]["nowAward"]["treasure"]["confId"] = kStageTreasure;
    data["monsterInfo"]["nowAward"]["treasure"]["star"] = kTreasureStar;
    // At stage 1 there is no earlier stage, so stage 1's own award is shown here too.
    data["monsterInfo"]["lastAward"] = award(std::max(1, stage - 1));
    // The climb is told once, on the first look after the defeat that caused it.
    if (s["climbed"].asBool()) {
        data["monsterIsUpdate"] = 1;
        s["climbed"] = false;
    }
    return ActionResult::ok(data);
}

// Serves both the preview and the fight, so the boss shown is the boss fought. The level is 10 + 3
// * stage: 13 at stage 1, 25 at stage 5.
Json::Value bossCard(const World& world, int stage) {
    return HeroCards::describe(world,
                               HeroCards::stored(kBossHId, kBossConfId, kBossBaseLevel + kLevelPerStage * stage, 1));
}

ActionResult getInfo(ActionContext& context) {
    Json::Value data;
    data["heroInfo"] = bossCard(context.world(), order(state(context.account())));
    return ActionResult::ok(data);
}

ActionResult fighting(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value& s = state(account);
    if (fights(s) >= maxFights(s)) return ActionResult::error(Code::kNotAllowed);
    // Called for its effect on the account, as the result is dropped; it has to come before the
    // stored power is read on the next line.
    Stamina::info(account, Stamina::Kind::power, context.now());
    if (JsonText::toInt(account["power"]["value"]) < kFightPower) return ActionResult::error(Code::kNotAllowed);
    FightSimulator::Team own;
    for (const auto& hero : s["pool"]) {
        const int position = JsonText::toInt(hero["position"]);
        if (position < 1 || position > kLastPosition) continue;
        own.fighters.push_back(HeroCards::fighterOf(HeroCards::describe(context.world(), hero)));
    }
    // A pool with nobody in a slot cannot fight; this is the last refusal, and the attempt and the
    // power are charged only after it.
    if (own.fighters.empty()) return ActionResult::error(Code::kNotAllowed);
    const int stage = order(s);
    FightSimulator::Team boss;
    FightSimulator::Fighter f = HeroCards::fighterOf(bossCard(context.world(), stage));
    f.boss = 1;
    boss.fighters.push_back(f);
    // The fight count is part of the seed because player and stage stay the same after a defeat;
    // without it a retry would be seeded with the same values. It is raised only after the seed is
    // taken.
    const auto seed = FightSimulator::seedOf({static_cast<std::uint64_t>(JsonText::toInt(account["playerId"])),
                                              static_cast<std::uint64_t>(stage),
                                              static_cast<std::uint64_t>(JsonText::toInt(s["fights"]))});
    s["fights"] = JsonText::toInt(s["fights"]) + 1;
    Json::Value data;
    data["fightInfo"] = FightSimulator::simulate(own, boss, seed);
    // Charged before the result is looked at, so a defeat costs the attempt and the power as well.
    s["number"] = fights(s) + 1;
    account["power"]["value"] = JsonText::toInt(account["power"]["value"]) - kFightPower;
    if (data["fightInfo"]["isWin"].asBool()) {
        const Json::Value won = award(stage);
        Json::Value& user = account["userInfo"];
        user["cash"] = JsonText::toInt(user["cash"]) + won["cash"].asInt();
        int level = JsonText::toInt(user["level"], 1);
        // Exp is stored as progress within the level, so one award can cross several levels. If
        // level 5 needed 100 and level 6 needed 120, a total of 230 would end at level 7 with 10
        // left over.
        int total = JsonText::toInt(user["exp"]) + won["exp"].asInt();
        while (total >= HeroCards::maxExp(level)) total -= HeroCards::maxExp(level++);
        user["level"] = level;
        user["exp"] = total;
        data["awardInfo"] = won;
        data["awardInfo"]["change"] = Json::Value(Json::arrayValue);
        // Only a win moves the stage on; after a defeat the same boss waits. The flag is kept for
        // the next getDetail, which reports the climb and clears it.
        s["order"] = stage + 1;
        s["climbed"] = true;
    }
    // Copied after the award so that the reply holds the new level, exp and cash. What is added
    // below goes into the copy and not into the account.
    data["userInfo"] = account["userInfo"];
    PlayerLevel::complete(data["userInfo"]);
    data["userInfo"]["powerInfo"] = Stamina::info(account, Stamina::Kind::power, context.now());
    return ActionResult::ok(data);
}

// One more fight for the day, for ingots, within the VIP allowance; only once the fights are used.
ActionResult buyPlayNumber(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value& s = state(account);
    // At VIP 1 the sixth fight can be bought once five are used; after that sixth, bought equals
    // the VIP level and the request is refused. VIP 0 can buy none.
    if (fights(s) < maxFights(s) || bought(s) >= vipLevel(account)) return ActionResult::error(Code::kNotAllowed);
    const int gold = JsonText::toInt(account["userInfo"]["mcash"]);
    if (gold < kResetPrice) return ActionResult::error(Code::kNoGold);
    account["userInfo"]["mcash"] = gold - kResetPrice;
    s["bought"] = bought(s) + 1;
    // Built after the purchase, so the reply already shows the raised limit and the allowance
    // left.
    return ActionResult::ok(counts(context));
}

// A god joins the pool and the team, for ingots.
ActionResult pleaseGod(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value& s = state(account);
    const int confId = context.intParam("confId");
    int n = 0, hId = 0, stage = 0;
    for (const auto& god : kGods) {
        ++n;
        if (god[0] == confId) hId = kGodHIdBase + n, stage = god[1];
    }
    // hId stays 0 when confId matches no row. Refusing a god already called also keeps its hId
    // unique in the pool, which the formation relies on to find heroes.
    if (!hId || called(s, confId)) return ActionResult::error(Code::kBadParameter);
    if (static_cast<int>(s["called"].size()) >= kGodCalls) return ActionResult::error(Code::kNotAllowed);
    const int gold = JsonText::toInt(account["userInfo"]["mcash"]);
    if (gold < kGodPrice) return ActionResult::error(Code::kNoGold);
    account["userInfo"]["mcash"] = gold - kGodPrice;
    // slotForGod may push a hero out of the last slot, so it runs only after every check has
    // passed and the price is taken.
    Json::Value stored = HeroCards::stored(hId, confId, kGodLevel, slotForGod(s["pool"]));
    stored["skill"] = stage;
    s["pool"].append(stored);
    s["called"].append(confId);
    Json::Value data;
    data["fightHeroInfo"] = describedPool(context.world(), s["pool"]);
    data["pleaseGodInfo"]["number"] = static_cast<int>(s["called"].size());
    data["pleaseGodInfo"]["maxNumber"] = kGodCalls;
    return ActionResult::ok(data);
}

// "hId:position" pairs, joined by commas; none when malformed or a position is outside the slots.
std::optional<std::map<int, int>> arrangement(const std::string& list) {
    std::map<int, int> out;
    std::stringstream in(list);
    std::string pair;
    while (std::getline(in, pair, ',')) {
        const auto colon = pair.find(':');
        // A comma at the very end is accepted, since getline yields nothing after it, but an empty
        // element between two commas has no colon and voids the whole list. An empty text gives an
        // empty map, which the caller refuses.
        if (colon == std::string::npos) return std::nullopt;
        const int hId = JsonText::toInt(Json::Value(pair.substr(0, colon)));
        const int position = JsonText::toInt(Json::Value(pair.substr(colon + 1)));
        if (hId <= 0 || position < 1 || position > kLastPosition) return std::nullopt;
        // If an hId is listed twice, its last position counts.
        out[hId] = position;
    }
    return out;
}

// The challenge's own formation: the pool's heroes named take their slots, the others step out.
ActionResult manoeuvering(ActionContext& context) {
    const auto placed = arrangement(context.param("changeList"));
    if (!placed || placed->empty()) return ActionResult::error(Code::kBadParameter);
    Json::Value& s = state(context.account());
    // All names are checked before any position is written, so one unknown hId leaves the old
    // formation whole.
    for (const auto& [hId, position] : *placed) {
        bool found = false;
        for (const auto& hero : s["pool"]) found = found || JsonText::toInt(hero["hId"]) == hId;
        if (!found) return ActionResult::error(Code::kBadParameter);
    }
    int power = 0;
    for (auto& hero : s["pool"]) {
        const auto it = placed->find(JsonText::toInt(hero["hId"]));
        // The list is the complete formation, not a set of changes: "12:1,15:3" puts 12 in slot 1
        // and 15 in slot 3 and sets everyone else to 0.
        hero["position"] = it == placed->end() ? 0 : it->second;
        if (it != placed->end()) power += JsonText::toInt(HeroCards::describe(context.world(), hero)["fightPower"]);
    }
    Json::Value data;
    data["fightPower"] = power;
    data["fightHeroInfo"] = describedPool(context.world(), s["pool"]);
    return ActionResult::ok(data);
}

// The handlers have internal linkage, so these registrars are what makes them reachable by module
// and action name.
const ActionRegistrar kGetDetail{"Operator_Skeleton", "getDetail", &getDetail};
const ActionRegistrar kGetInfo{"Operator_Skeleton", "getInfo", &getInfo};
const ActionRegistrar kFighting{"Operator_Skeleton", "fighting", &fighting};
const ActionRegistrar kBuyPlayNumber{"Operator_Skeleton", "buyPlayNumber", &buyPlayNumber};
const ActionRegistrar kPleaseGod{"Operator_Skeleton", "pleaseGod", &pleaseGod};
const ActionRegistrar kManoeuvering{"Operator_Skeleton", "manoeuvering", &manoeuvering};

}  // namespace

}  // namespace standin
