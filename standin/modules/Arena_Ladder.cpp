// Module "Arena": the ladder around the player and its fights, friend duels, bought attempts, the points
// that gather and their exchange for goods, the rank rewards and the world and friend rankings. The
// opponents are the computer-made players; a ranked win over a better-placed player swaps the two places.

#include <algorithm>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/Arena.h"
#include "game/FightSimulator.h"
#include "game/HeroCards.h"
#include "game/Stamina.h"
#include "game/Stuff.h"

namespace standin {

namespace {

// Serves the arena requests: a handler reads its parameters from the ActionContext, changes the
// account JSON or the arena store behind Arena::of, and replies with the state after the change.
// Ranked fights and friend duels share playFight, which builds both teams and runs the simulator
// with a repeatable seed; only the ranked path touches the ladder, vigour and points. The ladder
// is an array of user ids with the best first, so rank r sits at index r - 1. Refusals come before
// the charge, since no handler undoes a write.
constexpr int kAbove = 5;
constexpr int kBelow = 2;
constexpr int kTop = 10;
constexpr int kVigourPerFight = 2;
constexpr int kWinPoints = 20;
constexpr int kLossPoints = 5;
// Base of the hero ids an opponent's cards carry for the fight: slot 1 gets 9201, slot 2 gets
// 9202.
constexpr int kFoeHIdBase = 9200;
// Priced apart from kGoods, so pointsOf accepts it while getPointList, which walks kGoods, does
// not show it.
constexpr int kExchangeItem = 1701;
constexpr int kExchangeItemPoints = 2000;
constexpr int kDuelReward = 1101;

// An item and its price in arena points for a single unit.
struct Goods {
    int confId;
    int points;
};
constexpr Goods kGoods[] = {{1102, 800}, {1202, 600}, {1302, 1200}, {1402, 3000}, {1703, 1500}};

// Cuts a window out of the ladder around the player, from five places above to two below, clipped
// at both ends. Rank 3 on a long ladder gives ranks 1 to 5; rank 10 on a ladder of 12 gives 5 to
// 12.
Json::Value rankList(ActionContext& context) {
    const std::string self = Arena::selfId(context.account());
    const int rank = Arena::rankOf(context, self);
    const Json::Value& ladder = Arena::of(context)["ladder"];
    const int last = static_cast<int>(ladder.size());
    Json::Value list(Json::arrayValue);
    for (int r = std::max(1, rank - kAbove); r <= std::min(last, rank + kBelow); ++r)
        list.append(Arena::row(context, ladder[static_cast<Json::ArrayIndex>(r - 1)].asString()));
    return list;
}

// Searches the world's players by id and returns a pointer into that list, not a copy. Null means
// the id is no computer-made player, and callers use that as their test for a valid opponent.
const Json::Value* computerPlayer(const World& world, const std::string& userId) {
    for (const auto& player : world.players())
        if (player["userId"].asString() == userId) return &player;
    return nullptr;
}

// Builds the team from the heroes placed at positions 1 to 6; reserves are left out. Fighters
// follow the order of the stored heroes, not their positions. The result can be empty, so both
// fight handlers check for that before they spend an attempt.
FightSimulator::Team ownTeam(ActionContext& context) {
    FightSimulator::Team own;
    for (const auto& stored : context.account()["heroes"]) {
        const int position = JsonText::toInt(stored["position"]);
        if (position >= 1 && position <= 6)
            own.fighters.push_back(HeroCards::fighterOf(HeroCards::describe(context.world(), stored)));
    }
    return own;
}

// Makes temporary hero cards from the opponent's list of confIds, all at that player's level, and
// turns them into fighters. Nothing is written to the account.
FightSimulator::Team foeTeam(const World& world, const Json::Value& player) {
    FightSimulator::Team team;
    int slot = 0;
    for (const auto& confId : player["heroes"]) {
        ++slot;
        team.fighters.push_back(HeroCards::fighterOf(HeroCards::describe(
            world, HeroCards::stored(kFoeHIdBase + slot, confId.asInt(), JsonText::toInt(player["level"]), slot))));
    }
    return team;
}

/// Plays the fight against a computer-made player into `data`; whether the player won.
bool playFight(ActionContext& context, const Json::Value& foe, const char* counter, Json::Value& data) {
    // The counter goes up before the seed is built, so the number of this very fight is part of it
    // and a rematch against the same opponent gets other seed input. `counter` names the tally:
    // "fights" for ranked fights, "duels" for friend duels.
    Json::Value& arena = Arena::of(context);
    arena[counter] = JsonText::toInt(arena[counter]) + 1;
    // The seed depends only on the two player ids and the tally, with no clock or random source,
    // so the same three numbers lead to the same seed.
    const auto seed =
        FightSimulator::seedOf({static_cast<std::uint64_t>(JsonText::toInt(context.account()["playerId"])),
                                static_cast<std::uint64_t>(JsonText::toInt(foe["userId"])),
                                static_cast<std::uint64_t>(arena[counter].asInt())});
    data["fightInfo"] = FightSimulator::simulate(ownTeam(context), foeTeam(context.world(), foe), seed);
    const bool win = data["fightInfo"]["isWin"].asBool();
    data["star"] = win ? 3 : 0;
    return win;
}

ActionResult getList(ActionContext& context) {
    Json::Value data;
    data["pointInfo"] = Arena::pointInfo(context);
    data["rankList"] = rankList(context);
    data["fightNumInfo"] = Arena::attempts(context, Arena::kFightKind);
    return ActionResult::ok(data);
}

// The gathered points join those held.
ActionResult takePoint(ActionContext& context) {
    // The gathered amount is read before pointAt is moved to now, and pointInfo is asked again
    // afterwards so that the reply shows the state after the take.
    Json::Value info = Arena::pointInfo(context);
    Json::Value& user = context.account()["userInfo"];
    user["point"] = JsonText::toInt(user["point"]) + info["autoNumber"].asInt();
    Arena::of(context)["pointAt"] = static_cast<Json::Int64>(context.now());
    Json::Value data;
    data["pointInfo"] = Arena::pointInfo(context);
    return ActionResult::ok(data);
}

// Sells attempts for ranked fights or duels. The price depends on the number bought, not on the
// kind, and a price of 0 marks a number that is not for sale.
ActionResult buyTime(ActionContext& context) {
    const int kind = context.intParam("type");
    const int number = context.intParam("number");
    const int cost = Arena::price(number);
    if ((kind != Arena::kFightKind && kind != Arena::kDuelKind) || cost == 0)
        return ActionResult::error(Code::kBadParameter);
    Json::Value& user = context.account()["userInfo"];
    if (JsonText::toInt(user["mcash"]) < cost) return ActionResult::error(Code::kNoGold);
    user["mcash"] = JsonText::toInt(user["mcash"]) - cost;
    Arena::addAttempts(context, kind, number);
    Json::Value data;
    data["delta"]["mcash"] = -cost;
    // The reply names the attempts by kind: fightNumInfo for ranked fights, playNumInfo for duels,
    // the same names the other handlers use.
    data[kind == Arena::kFightKind ? "fightNumInfo" : "playNumInfo"] = Arena::attempts(context, kind);
    return ActionResult::ok(data);
}

// A ranked fight: an attempt and some vigour; a win over a better-placed player takes that place.
ActionResult fighting(ActionContext& context) {
    const std::string foeId = context.param("userId");
    const Json::Value* foe = computerPlayer(context.world(), foeId);
    const std::string self = Arena::selfId(context.account());
    // The conditional keeps rankOf from being asked about an unknown opponent; a rank of 0 then
    // fails the check below, as does an opponent who is not on the ladder.
    const int foeRank = foe ? Arena::rankOf(context, foeId) : 0;
    const int ownRank = Arena::rankOf(context, self);
    if (!foe || foeRank == 0) return ActionResult::error(Code::kBadParameter);
    // Only better-placed opponents may be fought, so a win can only move the player up. It also
    // guarantees that ownRank is at least foeRank, hence at least 1, which the index ownRank - 1
    // relies on.
    if (foeRank > ownRank) return ActionResult::error(Code::kNotAllowed);
    Json::Value& account = context.account();
    const Json::Value vigour = Stamina::info(account, Stamina::Kind::vigour, context.now());
    if (vigour["countNumber"].asInt() < kVigourPerFight || ownTeam(context).fighters.empty())
        return ActionResult::error(Code::kNotAllowed);
    // This is the last check because a successful call uses up the attempt; a refusal for vigour
    // or an empty team must come earlier and cost nothing.
    if (!Arena::useAttempt(context, Arena::kFightKind)) return ActionResult::error(Code::kNotAllowed);
    Json::Value& store = account["vigour"];
    // With the stored value at or above the cap for the player's level, `at` is set to now before
    // the cost is taken. Below the cap `at` keeps its earlier time. The test has to run before the
    // subtraction, which could bring a full store under the cap.
    if (JsonText::toInt(store["value"]) >=
        Stamina::cap(Stamina::Kind::vigour, JsonText::toInt(account["userInfo"]["level"], 1)))
        store["at"] = static_cast<Json::Int64>(context.now());
    store["value"] = JsonText::toInt(store["value"]) - kVigourPerFight;

    Json::Value data;
    const bool win = playFight(context, *foe, "fights", data);
    Json::Value& arena = Arena::of(context);
    if (win) {
        Json::Value& ladder = arena["ladder"];
        // The ranks read before the fight are still valid, since playFight leaves the ladder
        // alone. A player at 8 who beats rank 5 is written to index 4 and the opponent to index 7;
        // nobody between them moves.
        ladder[static_cast<Json::ArrayIndex>(foeRank - 1)] = self;
        ladder[static_cast<Json::ArrayIndex>(ownRank - 1)] = foeId;
        // The beaten opponent's id is dropped from squelch by rebuilding the array; the other ids
        // keep their order.
        Json::Value kept(Json::arrayValue);
        for (const auto& id : arena["squelch"])
            if (id.asString() != foeId) kept.append(id);
        arena["squelch"] = kept;
    }
    // A lost fight still pays 5 points, against 20 for a win. The reply carries both the gain,
    // under delta, and the new total, under userInfo.
    const int points = win ? kWinPoints : kLossPoints;
    Json::Value& user = account["userInfo"];
    user["point"] = JsonText::toInt(user["point"]) + points;
    data["delta"]["point"] = points;
    data["fightNumInfo"] = Arena::attempts(context, Arena::kFightKind);
    // Read after the swap, so the window is already centred on the new rank.
    data["rankList"] = rankList(context);
    data["pointInfo"] = Arena::pointInfo(context);
    data["userInfo"]["point"] = user["point"];
    data["userInfo"]["vigorInfo"] = Stamina::info(account, Stamina::Kind::vigour, context.now());
    return ActionResult::ok(data);
}

// Friends may be stored as objects with a userId or as bare ids; both forms come out as a plain
// array of id strings.
Json::Value friendIds(const Json::Value& account) {
    Json::Value ids(Json::arrayValue);
    for (const auto& e : account["friends"]) ids.append(e.isObject() ? e["userId"].asString() : e.asString());
    return ids;
}

ActionResult getFriendList(ActionContext& context) {
    Json::Value data;
    data["playNumInfo"] = Arena::attempts(context, Arena::kDuelKind);
    data["rankList"] = Json::Value(Json::arrayValue);
    // Friends who are not computer-made players are skipped, in line with friendFighting, which
    // refuses them.
    for (const auto& id : friendIds(context.account()))
        if (computerPlayer(context.world(), id.asString())) data["rankList"].append(Arena::row(context, id.asString()));
    return ActionResult::ok(data);
}

// A duel with a friend: an attempt; a win brings a small gift.
ActionResult friendFighting(ActionContext& context) {
    const std::string foeId = context.param("userId");
    const Json::Value* foe = computerPlayer(context.world(), foeId);
    bool isFriend = false;
    for (const auto& id : friendIds(context.account())) isFriend = isFriend || id.asString() == foeId;
    if (!foe || !isFriend) return ActionResult::error(Code::kBadParameter);
    if (ownTeam(context).fighters.empty()) return ActionResult::error(Code::kNotAllowed);
    if (!Arena::useAttempt(context, Arena::kDuelKind)) return ActionResult::error(Code::kNotAllowed);
    Json::Value data;
    // Unlike a ranked fight, a duel costs no vigour, pays no points and leaves the ladder as it
    // is. The gift is one kDuelReward, given on a win only.
    if (playFight(context, *foe, "duels", data)) {
        Stuff::addListed(context.account()["stuff"], kDuelReward, 1, data["change"]);
    }
    data["playNumInfo"] = Arena::attempts(context, Arena::kDuelKind);
    return ActionResult::ok(data);
}

/// Seconds until the next reward time, 21:00 of the server's day.
int untilRewardTime(std::int64_t now) {
    constexpr std::int64_t kDay = 24 * 3600;
    constexpr std::int64_t kRewardAt = 21 * 3600;
    // The double modulo keeps the seconds into the day between 0 and 86399, even for a negative
    // time.
    const std::int64_t into = ((now % kDay) + kDay) % kDay;
    // At 20:00 this gives 3600. At exactly 21:00 the reward time counts as passed and the result
    // is a whole day, 86400; at 22:00 it is 82800.
    return static_cast<int>(into < kRewardAt ? kRewardAt - into : kDay - into + kRewardAt);
}

ActionResult getRankConfList(ActionContext& context) {
    Json::Value data;
    data["leftTime"] = untilRewardTime(context.now());
    data["rankList"] = Arena::rewardBands(context);
    return ActionResult::ok(data);
}

// Replies with two members of pointInfo only; the gathered autoNumber is left out, and no points
// are taken or added here.
ActionResult awardPoint(ActionContext& context) {
    Json::Value data;
    Json::Value info = Arena::pointInfo(context);
    data["pointInfo"]["countNumber"] = info["countNumber"];
    data["pointInfo"]["maxNumber"] = info["maxNumber"];
    return ActionResult::ok(data);
}

ActionResult getPointList(ActionContext&) {
    Json::Value data;
    data["list"] = Json::Value(Json::arrayValue);
    for (const Goods& g : kGoods) {
        Json::Value e;
        e["confId"] = g.confId;
        e["pointNumber"] = g.points;
        data["list"].append(e);
    }
    return ActionResult::ok(data);
}

// Price of one unit, with 0 for an item that cannot be exchanged; pointExchange treats that 0 as a
// bad parameter.
int pointsOf(int confId) {
    if (confId == kExchangeItem) return kExchangeItemPoints;
    for (const Goods& g : kGoods)
        if (g.confId == confId) return g.points;
    return 0;
}

ActionResult pointExchange(ActionContext& context) {
    const int confId = context.intParam("confId");
    const int number = context.intParam("number");
    const int each = pointsOf(confId);
    // The limit of 999 also keeps the product below small: the dearest item costs 3000, so the
    // most is 2997000, well inside an int.
    if (each == 0 || number < 1 || number > 999) return ActionResult::error(Code::kBadParameter);
    Json::Value& account = context.account();
    Json::Value& user = account["userInfo"];
    const int held = JsonText::toInt(user["point"]);
    // Three units of item 1102 need 3 * 800 = 2400 points; holding exactly 2400 is enough and
    // leaves 0.
    if (held < each * number) return ActionResult::error(Code::kNotAllowed);
    user["point"] = held - each * number;
    Json::Value data;
    // Asked after the deduction, so the counts in the reply already include the price paid.
    const Json::Value info = Arena::pointInfo(context);
    data["pointInfo"]["countNumber"] = info["countNumber"];
    data["pointInfo"]["maxNumber"] = info["maxNumber"];
    Stuff::addListed(account["stuff"], confId, number, data["change"]);
    return ActionResult::ok(data);
}

ActionResult getTopHero(ActionContext& context) {
    Json::Value data;
    data["pointInfo"] = Arena::pointInfo(context);
    data["rankList"] = Json::Value(Json::arrayValue);
    const Json::Value& ladder = Arena::of(context)["ladder"];
    // Shows the first ten places, or the whole ladder when it is shorter.
    for (Json::ArrayIndex i = 0; i < ladder.size() && i < static_cast<Json::ArrayIndex>(kTop); ++i)
        data["rankList"].append(Arena::row(context, ladder[i].asString()));
    return ActionResult::ok(data);
}

// The friends by arena rank, the best first.
ActionResult getFriendRank(ActionContext& context) {
    std::vector<Json::Value> rows;
    for (const auto& id : friendIds(context.account()))
        if (computerPlayer(context.world(), id.asString())) rows.push_back(Arena::row(context, id.asString()));
    // Rows are gathered in a vector for sorting by rankId, where a lower number is better. The
    // stable sort leaves friends with equal rankId in friend-list order.
    std::stable_sort(rows.begin(), rows.end(), [](const Json::Value& a, const Json::Value& b) {
        return a["rankId"].asInt() < b["rankId"].asInt();
    });
    Json::Value data;
    data["rankList"] = Json::Value(Json::arrayValue);
    for (auto& row : rows) data["rankList"].append(std::move(row));
    return ActionResult::ok(data);
}

// These objects are built at program start and hand each handler over under a module and an action
// name. The strings are independent of the function names, so a function can be renamed without
// changing them.
const ActionRegistrar kGetList{"Arena", "getList", &getList};
const ActionRegistrar kTakePoint{"Arena", "takePoint", &takePoint};
const ActionRegistrar kBuyTime{"Arena", "buyTime", &buyTime};
const ActionRegistrar kFighting{"Arena", "fighting", &fighting};
const ActionRegistrar kGetFriendList{"Arena", "getFriendList", &getFriendList};
const ActionRegistrar kFriendFighting{"Arena", "friendFighting", &friendFighting};
const ActionRegistrar kGetRankConfList{"Arena", "getRankConfList", &getRankConfList};
const ActionRegistrar kAwardPoint{"Arena", "awardPoint", &awardPoint};
const ActionRegistrar kGetPointList{"Arena", "getPointList", &getPointList};
const ActionRegistrar kPointExchange{"Arena", "pointExchange", &pointExchange};
const ActionRegistrar kGetTopHero{"Arena", "getTopHero", &getTopHero};
const ActionRegistrar kGetFriendRank{"Arena", "getFriendRank", &getFriendRank};

}  // namespace

}  // namespace standin
