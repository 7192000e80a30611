/*
 * Keeps an account's arena: a ladder of ids from first to last, attempts for two kinds of fight
 * that come back with time, points gathered by rank, and a reward for the band a rank falls in. It
 * is stored in the account document under "arena", which of() fills in when it has no ladder yet.
 * Nothing runs in the background: amounts that grow with time are worked out from a stored moment
 * when asked for. rewardBands hands out the ids that claimReward later checks.
 */
#include "game/Arena.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"

namespace standin {

namespace {

/// Players of this level or above meet the arena already climbed, with a reward waiting.
constexpr int kSeasonedLevel = 30;
constexpr int kSeasonedRank = 12;
constexpr int kSeasonedGathering = 3 * 3600;
constexpr int kTopPointsPerMinute = 3;
constexpr int kTopBand = 10;

struct Pack {
    int number;
    int price;
    int oldPrice;
};
constexpr Pack kPacks[] = {{1, 20, 20}, {5, 95, 100}, {10, 180, 200}};

struct Band {
    int lastRank;
    const char* title;
    int points;
    int cash;
};
// Must stay ordered by lastRank, since bandOf takes the first band that fits. A band's number is
// its position counted from 1.
constexpr Band kBands[] = {{1, "第一名", 500, 50000},          {2, "第二名", 400, 40000},
                           {3, "第三名", 300, 30000},          {10, "第四至十名", 200, 20000},
                           {50, "第十一至五十名", 100, 10000}, {1000000, "五十名以后", 50, 5000}};

const char* kindMember(int kind) { return kind == Arena::kDuelKind ? "duel" : "fight"; }

Json::Value fullAttempts(std::int64_t now) {
    Json::Value a;
    a["count"] = Arena::kRegainCap;
    a["at"] = static_cast<Json::Int64>(now);
    return a;
}

Json::Value makeArena(ActionContext& context) {
    Json::Value& account = context.account();
    // This is a copy, so sorting it leaves the world's own order alone.
    std::vector<Json::Value> players = context.world().players();
    std::stable_sort(players.begin(), players.end(), [](const Json::Value& a, const Json::Value& b) {
        return JsonText::toInt(a["fightPower"]) > JsonText::toInt(b["fightPower"]);
    });
    const bool seasoned = JsonText::toInt(account["userInfo"]["level"], 1) >= kSeasonedLevel;
    // With 40 computer players a seasoned account starts at rank 12, behind the eleven strongest,
    // and any other at rank 41, below them all.
    const auto rank = static_cast<std::size_t>(seasoned ? kSeasonedRank : players.size() + 1);
    Json::Value arena;
    Json::Value& ladder = arena["ladder"];
    ladder = Json::Value(Json::arrayValue);
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (i + 1 == rank) ladder.append(Arena::selfId(account));
        ladder.append(players[i]["userId"]);
    }
    if (rank > players.size()) ladder.append(Arena::selfId(account));
    arena["fight"] = fullAttempts(context.now());
    arena["duel"] = fullAttempts(context.now());
    // Setting the clock three hours back means that 180 minutes of points have already gathered.
    arena["pointAt"] = static_cast<Json::Int64>(context.now() - (seasoned ? kSeasonedGathering : 0));
    arena["squelch"] = Json::Value(Json::arrayValue);
    // The one just above has beaten the player lately, so revenge is on offer.
    if (seasoned && rank >= 2) arena["squelch"].append(ladder[static_cast<Json::ArrayIndex>(rank - 2)]);
    arena["rewardBand"] = seasoned ? Arena::bandOf(static_cast<int>(rank)) : 0;
    return arena;
}

const Json::Value* computerPlayer(const World& world, const std::string& userId) {
    for (const auto& player : world.players())
        if (player["userId"].asString() == userId) return &player;
    return nullptr;
}

bool contains(const Json::Value& list, const std::string& userId) {
    for (const auto& e : list) {
        const std::string id = e.isObject() ? e["userId"].asString() : e.asString();
        if (id == userId) return true;
    }
    return false;
}

}  // namespace

std::string Arena::selfId(const Json::Value& account) { return std::to_string(JsonText::toInt(account["playerId"])); }

// Returns a reference into the account, so changes made through it change the account. An account
// holding just a rewardBand of 3 keeps that value and gains the ladder and the rest.
Json::Value& Arena::of(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value& arena = account["arena"];
    if (arena.isObject() && arena.isMember("ladder") && arena["ladder"].isArray()) return arena;
    // What a test or an older account set already stays over the fresh arena.
    Json::Value made = makeArena(context);
    if (arena.isObject())
        for (const auto& key : arena.getMemberNames())
            if (!arena[key].isNull()) made[key] = arena[key];
    arena = made;
    return arena;
}

// Ranks count from 1; 0 means that the id is not on the ladder.
int Arena::rankOf(ActionContext& context, const std::string& userId) {
    const Json::Value& ladder = of(context)["ladder"];
    for (Json::ArrayIndex i = 0; i < ladder.size(); ++i)
        if (ladder[i].asString() == userId) return static_cast<int>(i) + 1;
    return 0;
}

// Brings the stored count up to date before reporting it, so this writes as well as reads.
// useAttempt and addAttempts call it for that effect.
Json::Value Arena::attempts(ActionContext& context, int kind) {
    Json::Value& store = of(context)[kindMember(kind)];
    if (!store.isObject()) store = fullAttempts(context.now());
    int count = JsonText::toInt(store["count"]);
    // A stored moment later than now is pulled back to now, or the elapsed time would be negative
    // and take attempts away.
    std::int64_t at =
        store["at"].isNumeric() ? std::min<std::int64_t>(store["at"].asInt64(), context.now()) : context.now();
    if (count < kRegainCap) {
        const auto gained = (context.now() - at) / kInterval;
        count = static_cast<int>(std::min<std::int64_t>(kRegainCap, count + gained));
        // Moves on by whole intervals only, so a started one is not lost: after two and a half
        // intervals 2 attempts are gained, the moment lies half an interval back and leftTime is
        // the other half. At the cap the clock is held at now.
        at = count >= kRegainCap ? context.now() : at + gained * kInterval;
    } else {
        at = context.now();
    }
    store["count"] = count;
    store["at"] = static_cast<Json::Int64>(at);
    Json::Value info;
    info["countNumber"] = count;
    info["intervalTime"] = kInterval;
    info["leftTime"] = count < kRegainCap ? static_cast<int>(kInterval - (context.now() - at)) : 0;
    for (const Pack& pack : kPacks) {
        info["price"][std::to_string(pack.number)] = pack.price;
        info["oldPrice"][std::to_string(pack.number)] = pack.oldPrice;
    }
    return info;
}

bool Arena::useAttempt(ActionContext& context, int kind) {
    attempts(context, kind);
    Json::Value& store = of(context)[kindMember(kind)];
    const int count = JsonText::toInt(store["count"]);
    // Regained attempts are already credited at this point; false means that nothing was spent.
    if (count < 1) return false;
    // Regaining starts when the store falls below the cap.
    if (count == kRegainCap) store["at"] = static_cast<Json::Int64>(context.now());
    store["count"] = count - 1;
    return true;
}

void Arena::addAttempts(ActionContext& context, int kind, int number) {
    attempts(context, kind);
    Json::Value& store = of(context)[kindMember(kind)];
    // The sum may exceed the cap. attempts leaves such a count as it is and regains nothing until
    // it has dropped below the cap.
    store["count"] = JsonText::toInt(store["count"]) + number;
}

int Arena::price(int number) {
    for (const Pack& pack : kPacks)
        if (pack.number == number) return pack.price;
    // 0 means that no pack has this number.
    return 0;
}

Json::Value Arena::pointInfo(ActionContext& context) {
    Json::Value& arena = of(context);
    const int rank = rankOf(context, selfId(context.account()));
    const std::int64_t at = arena["pointAt"].isNumeric() ? arena["pointAt"].asInt64() : context.now();
    const std::int64_t minutes = std::max<std::int64_t>(0, context.now() - at) / 60;
    const int perMinute = rank <= kTopBand ? kTopPointsPerMinute : 1;
    Json::Value info;
    info["countNumber"] = JsonText::toInt(context.account()["userInfo"]["point"]);
    // Only computed here: neither the user's points nor pointAt change. At rank 12, 180 minutes
    // give 180 before the cap; at rank 10 they give 540.
    info["autoNumber"] = static_cast<int>(std::min<std::int64_t>(kAutoPointCap, minutes * perMinute));
    info["maxNumber"] = kAutoPointCap;
    return info;
}

Json::Value Arena::row(ActionContext& context, const std::string& userId) {
    Json::Value& account = context.account();
    Json::Value out;
    out["userId"] = userId;
    out["rankId"] = rankOf(context, userId);
    if (userId == selfId(account)) {
        const Json::Value& user = account["userInfo"];
        out["name"] = user["name"];
        out["pic"] = user["pic"];
        out["level"] = user["level"];
        out["point"] = user["point"];
        out["fightPower"] = JsonText::toInt(user["fightPower"]);
        out["isSelf"] = true;
        return out;
    }
    const Json::Value* player = computerPlayer(context.world(), userId);
    // An id that is neither the player nor a computer player gets a row with just userId and
    // rankId.
    if (!player) return out;
    for (const char* key : {"name", "pic", "level", "fightPower"}) out[key] = (*player)[key];
    // Derived from strength with the fraction dropped: a fightPower of 1234 shows as 123 points.
    out["point"] = JsonText::toInt((*player)["fightPower"]) / 10;
    out["hero"] = (*player)["heroes"];
    // Flags that are false are left out: the game counts them by their presence.
    if (contains(account["friends"], userId)) out["isFriend"] = true;
    if (contains(of(context)["squelch"], userId)) out["squelch"] = true;
    return out;
}

// Rank 12 passes the limits 1, 2, 3 and 10 and stops at 50, which is band 5. A rank beyond the
// last limit leaves the loop with 7 and is put back into band 6.
int Arena::bandOf(int rank) {
    int band = 1;
    for (const Band& b : kBands) {
        if (rank <= b.lastRank) return band;
        ++band;
    }
    return band - 1;
}

Json::Value Arena::rewardBands(ActionContext& context) {
    const int waiting = JsonText::toInt(of(context)["rewardBand"]);
    Json::Value list(Json::arrayValue);
    int band = 1;
    for (const Band& b : kBands) {
        Json::Value e;
        e["rankId"] = band;
        e["title"] = b.title;
        Json::Value points;
        points["confId"] = 5;
        points["number"] = b.points;
        Json::Value cash;
        cash["confId"] = 3;
        cash["number"] = b.cash;
        e["award"].append(points);
        e["award"].append(cash);
        // Only the waiting band's row carries the two ids; with a rewardBand of 0 no row has them.
        if (band == waiting) {
            e["id"] = kRewardIdBase + band;
            e["awardId"] = kRewardAwardBase + band;
        }
        list.append(e);
        ++band;
    }
    return list;
}

bool Arena::claimReward(ActionContext& context, int id, int awardId, Json::Value& data) {
    // Tested before of() is called, because of() would create the missing arena; a claim on such
    // an account fails instead.
    if (!context.account()["arena"].isObject()) return false;
    Json::Value& arena = of(context);
    const int band = JsonText::toInt(arena["rewardBand"]);
    // The band comes from the account document, so its range is checked before it indexes kBands.
    // A band of 0, nothing waiting, fails here too.
    if (band < 1 || band > static_cast<int>(std::size(kBands)) || id != kRewardIdBase + band ||
        awardId != kRewardAwardBase + band)
        return false;
    const Band& b = kBands[band - 1];
    Json::Value& user = context.account()["userInfo"];
    user["cash"] = JsonText::toInt(user["cash"]) + b.cash;
    user["point"] = JsonText::toInt(user["point"]) + b.points;
    // Clearing the band makes the same claim fail the next time, so a reward is paid once.
    arena["rewardBand"] = 0;
    data["delta"]["cash"] = b.cash;
    data["delta"]["point"] = b.points;
    return true;
}

}  // namespace standin
