// Module "Social" with the friend list, blessings and enemies, "Honor" with a player's medals, and
// "Hero"/"getInfo" with another player's team. Friends and enemies are computer-made players. The
// account keeps "friends" (their ids) and "social": today's blessings given ("dayBless", up to
// kDayMaxBless), blessings collected ("bless", up to kMaxBless), "blessed" (friends blessed today),
// "awards" (friends whose blessing waits) and "enemies" ({"userId", "status"}). There is no new day.

#include <algorithm>
#include <string>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/FightSimulator.h"
#include "game/PlayerLevel.h"
#include "game/PlayerTeams.h"

namespace standin {

namespace {

constexpr int kDayMaxBless = 10;
constexpr int kMaxBless = 10;
constexpr int kCanBless = 1;
constexpr int kBlessed = 2;
constexpr int kBlessWaiting = 1;
/// An enemy who still holds the player's scraps.
constexpr int kHoldsScraps = 3;
/// The fight is refused: the enemy holds no scrap of the player any more; fight anyway with "isHate".
constexpr int kNoScrap = 172;
constexpr int kFoeHIdBase = 9200;
constexpr int kMedalKinds = 8;
constexpr int kRanks = 3;

void removeId(Json::Value& list, const std::string& id) {
    Json::Value kept(Json::arrayValue);
    for (const auto& e : list)
        if (e.asString() != id) kept.append(e);
    list = kept;
}

Json::Value& social(Json::Value& account) {
    Json::Value& record = account["social"];
    for (const char* list : {"blessed", "awards", "enemies"})
        if (!record[list].isArray()) record[list] = Json::Value(Json::arrayValue);
    if (!account["friends"].isArray()) account["friends"] = Json::Value(Json::arrayValue);
    return record;
}

Json::Value playerRow(const Json::Value& player) {
    Json::Value row;
    for (const char* key : {"userId", "name", "pic", "level", "fightPower"}) row[key] = player[key];
    return row;
}

ActionResult getFriendList(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value& record = social(account);
    Json::Value data;
    data["blessInfo"]["dayBless"] = JsonText::toInt(record["dayBless"]);
    data["blessInfo"]["dayMaxBless"] = kDayMaxBless;
    data["blessInfo"]["bless"] = JsonText::toInt(record["bless"]);
    data["blessInfo"]["maxBless"] = kMaxBless;
    data["friendList"] = Json::Value(Json::arrayValue);
    for (const auto& id : account["friends"]) {
        const Json::Value* player = PlayerTeams::player(context.world(), id.asString());
        if (!player) continue;
        Json::Value row = playerRow(*player);
        row["bless"]["status"] = PlayerTeams::listed(record["blessed"], id.asString()) ? kBlessed : kCanBless;
        if (PlayerTeams::listed(record["awards"], id.asString())) row["award"]["status"] = kBlessWaiting;
        data["friendList"].append(row);
    }
    data["requestMsgNumber"] = static_cast<int>(record["requests"].size());
    return ActionResult::ok(data);
}

// A friend is blessed once a day, within the day's number of blessings.
ActionResult bless(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value& record = social(account);
    const std::string userId = context.param("userId");
    if (!PlayerTeams::listed(account["friends"], userId)) return ActionResult::error(Code::kBadParameter);
    if (JsonText::toInt(record["dayBless"]) >= kDayMaxBless || PlayerTeams::listed(record["blessed"], userId))
        return ActionResult::error(Code::kNotAllowed);
    record["dayBless"] = JsonText::toInt(record["dayBless"]) + 1;
    record["blessed"].append(userId);
    return ActionResult::ok(Json::Value(Json::objectValue));
}

ActionResult delFriend(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value& record = social(account);
    const std::string userId = context.param("userId");
    if (!PlayerTeams::listed(account["friends"], userId)) return ActionResult::error(Code::kBadParameter);
    removeId(account["friends"], userId);
    removeId(record["awards"], userId);
    removeId(record["blessed"], userId);
    // Every reply tells the game how many blessings wait.
    account["envelope"]["blessNumber"] = static_cast<int>(record["awards"].size());
    return ActionResult::ok(Json::Value(Json::objectValue));
}

ActionResult getEnemyList(ActionContext& context) {
    Json::Value& record = social(context.account());
    Json::Value data(Json::arrayValue);
    for (const auto& enemy : record["enemies"]) {
        const Json::Value* player = PlayerTeams::player(context.world(), enemy["userId"].asString());
        if (!player) continue;
        Json::Value row = playerRow(*player);
        row["status"] = JsonText::toInt(enemy["status"]);
        data.append(row);
    }
    return ActionResult::ok(data);
}

// Revenge: a won fight settles the score. An enemy who holds scraps then stays as one who beat the
// player; the others leave the list. Snatching from one who holds no scrap is refused with 172
// unless "isHate" says to fight anyway.
ActionResult enemyFighting(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value& record = social(account);
    const std::string userId = context.param("userId");
    Json::Value* enemy = nullptr;
    for (auto& e : record["enemies"])
        if (e["userId"].asString() == userId) enemy = &e;
    const Json::Value* player = PlayerTeams::player(context.world(), userId);
    if (!enemy || !player) return ActionResult::error(Code::kBadParameter);
    const bool snatch = context.param("isSnatch") == "1";
    if (snatch && JsonText::toInt((*enemy)["status"]) != kHoldsScraps && context.param("isHate") != "1")
        return ActionResult::error(kNoScrap);
    const FightSimulator::Team own = PlayerTeams::own(context.world(), account);
    if (own.fighters.empty()) return ActionResult::error(Code::kNotAllowed);
    record["revenges"] = JsonText::toInt(record["revenges"]) + 1;
    const auto seed = FightSimulator::seedOf({static_cast<std::uint64_t>(JsonText::toInt(account["playerId"])),
                                              static_cast<std::uint64_t>(context.intParam("userId")),
                                              static_cast<std::uint64_t>(record["revenges"].asInt())});
    Json::Value data;
    data["fightInfo"] = FightSimulator::simulate(own, PlayerTeams::foes(context.world(), *player, kFoeHIdBase), seed);
    if (data["fightInfo"]["isWin"].asBool()) {
        if (JsonText::toInt((*enemy)["status"]) == kHoldsScraps) {
            (*enemy)["status"] = 1;
        } else {
            Json::Value kept(Json::arrayValue);
            for (const auto& e : record["enemies"])
                if (e["userId"].asString() != userId) kept.append(e);
            record["enemies"] = kept;
        }
    }
    data["userInfo"] = account["userInfo"];
    PlayerLevel::complete(data["userInfo"]);
    return ActionResult::ok(data);
}

/// A player's medals and how often the player's heroes stood first to third: made up from the id.
ActionResult honorInfo(ActionContext& context) {
    const int id = context.intParam("userId");
    Json::Value data;
    data["honorNumList"] = Json::Value(Json::arrayValue);
    for (int kind = 1; kind <= kMedalKinds; ++kind) {
        const int number = (id + kind * 3) % 5;
        Json::Value medal;
        medal["id"] = kind;  // a medal not yet won is still that medal, shown grey
        medal["number"] = number;
        data["honorNumList"].append(medal);
    }
    data["heroRank"] = Json::Value(Json::arrayValue);
    for (int rank = 0; rank < kRanks; ++rank) data["heroRank"].append((id + rank) % 4);
    return ActionResult::ok(data);
}

/// Another player's fighting team; "isFriend" and "isSend" are there only when true.
ActionResult heroInfo(ActionContext& context) {
    Json::Value& account = context.account();
    const std::string userId = context.param("userId");
    const Json::Value* player = PlayerTeams::player(context.world(), userId);
    if (!player) return ActionResult::error(Code::kBadParameter);
    Json::Value data;
    data["fightHeroInfo"] = PlayerTeams::cards(context.world(), *player, kFoeHIdBase);
    if (PlayerTeams::listed(social(account)["friendsAsked"], userId)) data["isSend"] = 1;
    if (PlayerTeams::listed(account["friends"], userId)) data["isFriend"] = 1;
    return ActionResult::ok(data);
}

const ActionRegistrar kGetFriendList{"Social", "getFriendList", &getFriendList};
const ActionRegistrar kBless{"Social", "bless", &bless};
const ActionRegistrar kDelFriend{"Social", "delFriend", &delFriend};
const ActionRegistrar kGetEnemyList{"Social", "getEnemyList", &getEnemyList};
const ActionRegistrar kEnemyFighting{"Social", "enemyFighting", &enemyFighting};
const ActionRegistrar kHonorInfo{"Honor", "getInfo", &honorInfo};
const ActionRegistrar kHeroInfo{"Hero", "getInfo", &heroInfo};

}  // namespace

}  // namespace standin
