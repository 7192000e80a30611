// Module "Activity_Devil": the devil-king event itself. One boss for everybody with a health pool that
// fights wear down, a cooldown after each fight that paid revivals cut short, the damage ranking, and
// the awards of the ranking and of the event.
//
// The account keeps the event in "devil": "opensAt" (seconds since the epoch; 0 or past: open),
// "over" (the boss has fallen or the event has been closed), "hp", "hpMax", "cdUntil", "killNumber",
// "killHp", "revNumber", "fireRevNumber", "atkAddRate", "lastRank" (the ranking of the event before).
// A missing record is made from the account's "devilStatus" (seconds until opening, -1 none today).

#include <algorithm>
#include <string>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/FightSimulator.h"
#include "game/HeroCards.h"

namespace standin {

namespace {

// Stands for "no event" both in the account's devilStatus and in the reply of getDetail, also once
// the boss has fallen.
constexpr int kClosed = -1;
constexpr int kBossKindDevil = 2;
constexpr int kBossSlot = 1;
// Must differ from the hId of every hero in the player's team: damageTo finds the boss's losses by
// this id alone.
constexpr int kBossHId = 9901;
constexpr int kBossLevel = 60;
constexpr int kBossHp = 200000;
constexpr int kLuckyHId = 9902;
constexpr int kCooldownSeconds = 60;
constexpr int kReliveMoney = 20;
constexpr int kNirvanaMoney = 50;
// Each kind of revival has its own counter in the record, so starting from zero a player gets at
// most three nirvanas, which is 30 percent more attack.
constexpr int kReliveMax = 5;
constexpr int kNirvanaMax = 3;
/// Each nirvana raises the player's attack in the event by this many percent.
constexpr int kNirvanaAttackRate = 10;
constexpr int kReliveKind = 1;
constexpr int kNirvanaKind = 2;
// Besides cutting the ranking, this sets the scale of the pill awards in getLastRankAwardList; a
// longer list also means larger awards.
constexpr int kRankShown = 20;
constexpr int kComputerRivals = 5;
constexpr int kRivalDamageStep = 3000;
constexpr int kTopRewardCount = 10;
constexpr int kBigPillId = 1102;
constexpr int kPillId = 1101;
// First element of a fight delta that changes health; damageTo skips deltas of other kinds.
constexpr int kDeltaHp = 1;
constexpr const char* kBossName = "混世魔王";

// The boss borrows the looks of the last hero in the world's map and lucky takes the first, so
// both follow the loaded data. An empty map gives 0.
int boss(const World& world) {
    const auto& heroes = world.heroes();
    return heroes.empty() ? 0 : heroes.rbegin()->first;
}

int lucky(const World& world) {
    const auto& heroes = world.heroes();
    return heroes.empty() ? 0 : heroes.begin()->first;
}

// Takes the first five computer-made players, or fewer when the world has fewer. Their damage
// falls by one step per place: 15000, 12000, 9000, 6000, 3000.
Json::Value rivals(const World& world) {
    Json::Value list(Json::arrayValue);
    const auto& players = world.players();
    for (size_t i = 0; i < players.size() && static_cast<int>(i) < kComputerRivals; ++i) {
        Json::Value entry;
        entry["userId"] = players[i]["userId"];
        entry["name"] = players[i]["name"];
        entry["pic"] = players[i]["pic"];
        entry["level"] = players[i]["level"];
        entry["killHp"] = kRivalDamageStep * (kComputerRivals - static_cast<int>(i));
        list.append(entry);
    }
    return list;
}

// Declared ahead because record needs it to fill in lastRank.
Json::Value ranking(ActionContext& context, const Json::Value& devil);

// Returns the account's event record by reference, so what the actions write to it stays in the
// account. Missing fields are filled in one by one, which lets a partly filled record keep what it
// has. Actions that use the event call this first and can then rely on opensAt, hp, hpMax, rivals
// and lastRank being there.
Json::Value& record(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value& devil = account["devil"];
    if (!devil.isObject()) devil = Json::Value(Json::objectValue);
    if (!devil.isMember("opensAt")) {
        const int status = JsonText::toInt(account["devilStatus"]);
        // The relative countdown becomes a fixed moment once, so that later calls see it run down:
        // a status of 600 at time 1000 opens at 1600. A status of 0 or -1 stores 0, and -1 also
        // marks the event as over.
        devil["opensAt"] = static_cast<Json::Int64>(status > 0 ? context.now() + status : 0);
        if (status == kClosed) devil["over"] = true;
    }
    if (!devil.isMember("hpMax")) {
        devil["hpMax"] = kBossHp;
        devil["hp"] = kBossHp;
    }
    if (!devil["rivals"].isArray()) devil["rivals"] = rivals(context.world());
    // The event before this one has always ended, its ranking made of the same rivals.
    if (!devil["lastRank"].isArray()) {
        // With killHp at 0 the ranking leaves the player out. The rivals have to be filled in
        // before this copy is made, or the list would be empty.
        Json::Value before = devil;
        before["killHp"] = 0;
        devil["lastRank"] = ranking(context, before);
    }
    return devil;
}

// A missing time reads as 0, long past, so leftOpen and leftCooldown then find nothing left to
// wait for.
std::int64_t epochOf(const Json::Value& value) { return value.isIntegral() ? value.asInt64() : 0; }

int leftOpen(ActionContext& context, const Json::Value& devil) {
    return static_cast<int>(std::max<std::int64_t>(0, epochOf(devil["opensAt"]) - context.now()));
}

int leftCooldown(ActionContext& context, const Json::Value& devil) {
    return static_cast<int>(std::max<std::int64_t>(0, epochOf(devil["cdUntil"]) - context.now()));
}

// Either mark ends the event: the flag in the record, or the account's status, which counts even
// when the record was made earlier.
bool over(const Json::Value& account, const Json::Value& devil) {
    return devil["over"].asBool() || JsonText::toInt(account["devilStatus"]) == kClosed;
}

// Everybody's damage, the most first: the computer-made rivals and the player when it has fought.
Json::Value ranking(ActionContext& context, const Json::Value& devil) {
    // A copy, so that the player's row never gets into the stored rivals.
    Json::Value all = devil["rivals"];
    const int own = JsonText::toInt(devil["killHp"]);
    if (own > 0) {
        Json::Value me;
        me["userId"] = context.account()["playerId"].asString();
        me["name"] = context.account()["userInfo"]["name"];
        me["pic"] = context.account()["userInfo"]["pic"];
        me["level"] = context.account()["userInfo"]["level"];
        me["killHp"] = own;
        all.append(me);
    }
    std::vector<Json::Value> sorted(all.begin(), all.end());
    // The stable sort keeps equal rows in their order, and the player was added last: with 9000
    // damage the player comes after the rival with 9000, in place 4.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Json::Value& a, const Json::Value& b) {
        return JsonText::toInt(a["killHp"]) > JsonText::toInt(b["killHp"]);
    });
    Json::Value list(Json::arrayValue);
    for (size_t i = 0; i < sorted.size() && static_cast<int>(i) < kRankShown; ++i) {
        Json::Value entry = sorted[i];
        entry["rankId"] = static_cast<int>(i) + 1;
        list.append(entry);
    }
    return list;
}

// Cuts ranking rows down to place, name and damage for the event screen; getLastRankAwardList
// reads the full rows instead.
Json::Value shortRank(const Json::Value& list) {
    Json::Value out(Json::arrayValue);
    for (const auto& e : list) {
        Json::Value entry;
        entry["rankId"] = e["rankId"];
        entry["name"] = e["name"];
        entry["killHp"] = e["killHp"];
        out.append(entry);
    }
    return out;
}

// Describes the boss as a level 60 hero, then puts the event's remaining health over the hero's
// own. The fight builds its boss from the same card, so screen and fight start from the same
// numbers.
Json::Value bossCard(const World& world, const Json::Value& devil) {
    Json::Value card = HeroCards::describe(world, HeroCards::stored(kBossHId, boss(world), kBossLevel, kBossSlot));
    card["hp"] = JsonText::toInt(devil["hp"]);
    card["hpMax"] = JsonText::toInt(devil["hpMax"]);
    card["name"] = kBossName;
    return card;
}

Json::Value reviviscence(const Json::Value& devil) {
    Json::Value r;
    r["revMoney"] = kReliveMoney;
    r["fireRevMoney"] = kNirvanaMoney;
    r["revNumber"] = JsonText::toInt(devil["revNumber"]);
    r["fireRevNumber"] = JsonText::toInt(devil["fireRevNumber"]);
    r["revMaxNumber"] = kReliveMax;
    r["fireRevMaxNumber"] = kNirvanaMax;
    r["atkAddRate"] = JsonText::toInt(devil["atkAddRate"]);
    return r;
}

ActionResult getDetail(ActionContext& context) {
    Json::Value& devil = record(context);
    const Json::Value& account = context.account();
    Json::Value data;
    const int opensIn = leftOpen(context, devil);
    // The end wins over the countdown: a finished event reports -1 here and 0 as leftOpenTime,
    // even if its opening still lies ahead.
    data["devilStatus"] = over(account, devil) ? kClosed : opensIn;
    Json::Value& info = data["devilInfo"];
    info["leftOpenTime"] = over(account, devil) ? 0 : opensIn;
    info["leftCdTime"] = leftCooldown(context, devil);
    info["killNumber"] = JsonText::toInt(devil["killNumber"]);
    info["killHp"] = JsonText::toInt(devil["killHp"]);
    info["lastRankList"] = shortRank(devil["lastRank"]);
    // Worked out anew on each call, so the player's damage so far shows at once, while
    // lastRankList is the stored one.
    info["rankList"] = shortRank(ranking(context, devil));
    info["fightMsg"] = devil.isMember("fightMsg") ? devil["fightMsg"].asString() : std::string("魔王降世，众仙集结！");
    info["baseInfo"] = bossCard(context.world(), devil);
    info["reviviscence"] = reviviscence(devil);
    data["luckyHero"] =
        HeroCards::describe(context.world(), HeroCards::stored(kLuckyHId, lucky(context.world()), 1, 1));
    return ActionResult::ok(data);
}

// Fighters are made from the stored heroes in places 1 to 6; the others stay out. The nirvana
// bonus is put on these temporary fighters only, never on the stored heroes: at a rate of 20, an
// attack of 1000 fights as 1200.
FightSimulator::Team ownTeam(ActionContext& context, int attackRate) {
    FightSimulator::Team team;
    for (const auto& stored : context.account()["heroes"]) {
        const int position = JsonText::toInt(stored["position"]);
        if (position < 1 || position > 6) continue;
        FightSimulator::Fighter f = HeroCards::fighterOf(HeroCards::describe(context.world(), stored));
        f.attack += f.attack * attackRate / 100;
        team.fighters.push_back(f);
    }
    return team;
}

// Sums the boss's losses from the fight's record: the fourth element of a step lists deltas of
// kind, hId and amount. Amounts are subtracted, so -150 adds 150 to the damage and +50 takes 50
// off.
int damageTo(const Json::Value& fight, int hId) {
    int damage = 0;
    for (const auto& round : fight["process"]) {
        for (const auto& step : round) {
            for (const auto& delta : step[3]) {
                if (delta[0].asInt() == kDeltaHp && delta[1].asInt() == hId) damage -= delta[2].asInt();
            }
        }
    }
    return damage;
}

// One attack on the boss: refused before the opening, after the end and during the cooldown.
ActionResult fighting(ActionContext& context) {
    Json::Value& devil = record(context);
    if (over(context.account(), devil) || leftOpen(context, devil) > 0 || leftCooldown(context, devil) > 0)
        return ActionResult::error(Code::kNotAllowed);
    FightSimulator::Team own = ownTeam(context, JsonText::toInt(devil["atkAddRate"]));
    // Refused before anything is written, so an empty team costs neither a counted fight nor a
    // cooldown.
    if (own.fighters.empty()) return ActionResult::error(Code::kNotAllowed);
    Json::Value card = bossCard(context.world(), devil);
    FightSimulator::Fighter bossFighter = HeroCards::fighterOf(card);
    // The pool left by earlier fights is the boss's starting health, held at 1 or more so that it
    // enters the fight alive.
    bossFighter.hp = std::max(1, JsonText::toInt(devil["hp"]));
    bossFighter.boss = kBossKindDevil;
    bossFighter.position = kBossSlot;
    FightSimulator::Team foes;
    foes.fighters.push_back(bossFighter);
    const int fights = JsonText::toInt(devil["killNumber"]);
    // The number of past fights goes into the seed, so the next attack starts from other inputs
    // even with the same team.
    const auto seed =
        FightSimulator::seedOf({static_cast<std::uint64_t>(JsonText::toInt(context.account()["playerId"])), 999u,
                                static_cast<std::uint64_t>(fights)});
    Json::Value fight = FightSimulator::simulate(own, foes, seed);
    const int damage = damageTo(fight, bossFighter.hId);
    // The pool stops at 0, while the player's total below takes the full damage. A hit of 4500 on
    // a fresh boss leaves 195500 for the next fight.
    devil["hp"] = std::max(0, JsonText::toInt(devil["hp"]) - damage);
    devil["killHp"] = JsonText::toInt(devil["killHp"]) + damage;
    devil["killNumber"] = fights + 1;
    devil["fightMsg"] =
        context.account()["userInfo"]["name"].asString() + "对魔王造成了" + std::to_string(damage) + "点伤害！";
    // A fallen boss ends the event for good and starts no cooldown. The account's status is set as
    // well, because the getStatus action of the town screen reads only that.
    if (JsonText::toInt(devil["hp"]) == 0) {
        devil["over"] = true;
        context.account()["devilStatus"] = kClosed;
        // Has to come after killHp is updated, so that the final blow counts in the ranking that
        // is kept.
        devil["lastRank"] = ranking(context, devil);
    } else {
        devil["cdUntil"] = static_cast<Json::Int64>(context.now() + kCooldownSeconds);
    }
    Json::Value data;
    data["fightInfo"] = fight;
    return ActionResult::ok(data);
}

// A paid end of the cooldown: kind 1 relives, kind 2 (nirvana) also raises the attack.
ActionResult revival(ActionContext& context) {
    Json::Value& devil = record(context);
    const int kind = context.intParam("type");
    if (kind != kReliveKind && kind != kNirvanaKind) return ActionResult::error(Code::kBadParameter);
    // Without a running cooldown there is nothing to buy, so the player is not charged.
    if (over(context.account(), devil) || leftCooldown(context, devil) == 0)
        return ActionResult::error(Code::kNotAllowed);
    const char* counter = kind == kReliveKind ? "revNumber" : "fireRevNumber";
    const int used = JsonText::toInt(devil[counter]);
    // All refusals come before the first payment or counter change, so a refused revival takes no
    // money and uses up no try.
    if (used >= (kind == kReliveKind ? kReliveMax : kNirvanaMax)) return ActionResult::error(Code::kNotAllowed);
    const int price = kind == kReliveKind ? kReliveMoney : kNirvanaMoney;
    Json::Value& user = context.account()["userInfo"];
    if (JsonText::toInt(user["mcash"]) < price) return ActionResult::error(Code::kNoGold);
    user["mcash"] = JsonText::toInt(user["mcash"]) - price;
    devil[counter] = used + 1;
    // Zero lies in the past, so leftCooldown gives 0 and the next attack is allowed at once.
    devil["cdUntil"] = 0;
    if (kind == kNirvanaKind) devil["atkAddRate"] = JsonText::toInt(devil["atkAddRate"]) + kNirvanaAttackRate;
    Json::Value data;
    // The reply carries the change, -20 or -50, and not the new balance.
    data["userInfo"]["mcash"] = -price;
    data["devilInfo"]["reviviscence"] = reviviscence(devil);
    return ActionResult::ok(data);
}

Json::Value reward(int confId, int number) {
    Json::Value r;
    r["confId"] = confId;
    r["number"] = number;
    return r;
}

// Tells the stored ranking with the awards of each place; it pays nothing out and marks nothing as
// claimed.
ActionResult getLastRankAwardList(ActionContext& context) {
    Json::Value& devil = record(context);
    Json::Value data;
    data["playerTitle"] = "上届伏魔榜";
    data["rankList"] = Json::Value(Json::arrayValue);
    for (const auto& e : devil["lastRank"]) {
        Json::Value row;
        const int rank = JsonText::toInt(e["rankId"]);
        row["rankId"] = rank;
        row["userId"] = e["userId"];
        row["level"] = e["level"];
        row["name"] = e["name"];
        row["uerPic"] = e["pic"];
        row["killHp"] = e["killHp"];
        // Place 1 gets 200 of the first item and 10 of the second, place 10 gets 110 and 1, place
        // 11 gets 100 of the first alone. The lower bound of 1 matters only for places past 20.
        row["reward"].append(reward(kBigPillId, std::max(1, (kRankShown + 1 - rank) * 10)));
        if (rank <= kTopRewardCount) row["reward"].append(reward(kPillId, kTopRewardCount + 1 - rank));
        data["rankList"].append(row);
    }
    return ActionResult::ok(data);
}

// The same fixed table for every account. The three arrays belong together by index, so a new row
// needs an entry in each and a higher loop bound.
ActionResult getConfAwardList(ActionContext&) {
    static const char* const titles[] = {"伏魔第一", "伏魔前三", "伏魔前十", "参战有赏"};
    static const char* const texts[] = {"伤害排名第一", "伤害排名第二至第三", "伤害排名第四至第十", "每次出战都有奖励"};
    static const int golds[] = {500, 300, 100, 10};
    Json::Value data;
    data["fightTitle"] = "伏魔奖励";
    data["awardList"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < 4; ++i) {
        Json::Value row;
        row["title"] = titles[i];
        row["description"] = texts[i];
        row["award"].append(reward(kBigPillId, golds[i]));
        data["awardList"].append(row);
    }
    return ActionResult::ok(data);
}

// These share their module name with getStatus, which is registered in a file of its own, so
// action names have to differ across both.
const ActionRegistrar kGetDetail{"Activity_Devil", "getDetail", &getDetail};
const ActionRegistrar kFighting{"Activity_Devil", "fighting", &fighting};
const ActionRegistrar kRevival{"Activity_Devil", "revival", &revival};
const ActionRegistrar kLastRank{"Activity_Devil", "getLastRankAwardList", &getLastRankAwardList};
const ActionRegistrar kConfAward{"Activity_Devil", "getConfAwardList", &getConfAwardList};

}  // namespace

}  // namespace standin
