// Module "Market_Lottery": recruiting heroes with ingots. Kinds 1-3 have a free single draw on a
// cooldown; the single prices are the game's fixed ones, the ten-draw prices are told in the detail.
// A draw charges ingots and grants heroes only: the recruiting pages read "change" in two different
// ways, so a draw never sends one.

#include <array>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/HeroCards.h"

namespace standin {

namespace {

constexpr int kKinds = 3;
constexpr int kTenDraw = 10;
constexpr std::array<int, kKinds + 1> kOnePrice = {0, 10, 100, 300};
constexpr std::array<int, kKinds + 1> kTenPrice = {0, 90, 900, 2800};
constexpr std::array<int, kKinds + 1> kFreeEvery = {0, 600, 86400, 259200};
constexpr std::array<int, kKinds + 1> kLowestStar = {0, 1, 2, 3};
constexpr std::array<int, kKinds + 1> kHighestStar = {0, 3, 4, 5};
constexpr int kFeedHeroEnding = 99;
constexpr int kShownPool = 8;

std::vector<int> poolOf(const World& world, int kind) {
    std::vector<int> pool;
    for (const auto& [tag, hero] : world.heroes()) {
        const int star = JsonText::toInt(hero["star"]);
        if (tag % 100 == kFeedHeroEnding || star < kLowestStar[kind] || star > kHighestStar[kind]) continue;
        pool.push_back(tag);
    }
    return pool;
}

int leftTime(const Json::Value& account, int kind, std::int64_t now) {
    const std::int64_t next = account["lottery"][std::to_string(kind)].asInt64();
    return next > now ? static_cast<int>(next - now) : 0;
}

Json::Value kindInfo(const World& world, const Json::Value& account, int kind, std::int64_t now) {
    Json::Value info;
    info["leftTime"] = leftTime(account, kind, now);
    info["tenMoney"] = kTenPrice[kind];
    const std::vector<int> pool = poolOf(world, kind);
    for (size_t i = 0; i < pool.size() && i < kShownPool; ++i) info["list"].append(pool[pool.size() - 1 - i]);
    return info;
}

ActionResult getDetail(ActionContext& context) {
    Json::Value data;
    for (int kind = 1; kind <= kKinds; ++kind) {
        data["lotteryInfo"][std::to_string(kind)] = kindInfo(context.world(), context.account(), kind, context.now());
    }
    return ActionResult::ok(data);
}

/// The next hero of the account's own sequence, so that draws are repeatable.
int drawFrom(Json::Value& account, const std::vector<int>& pool) {
    const unsigned seed = static_cast<unsigned>(JsonText::toInt(account["lotteryDraws"])) * 2654435761u + 97u;
    account["lotteryDraws"] = JsonText::toInt(account["lotteryDraws"]) + 1;
    return pool[(seed >> 8) % pool.size()];
}

ActionResult getAward(ActionContext& context) {
    const int kind = context.intParam("id");
    if (kind < 1 || kind > kKinds) return ActionResult::error(Code::kBadParameter);
    const bool ten = context.param("isTen") == "1";
    const int count = ten ? kTenDraw : 1;
    Json::Value& account = context.account();
    Json::Value& user = account["userInfo"];
    const int room = JsonText::toInt(user["boxMaxNumber"]) - static_cast<int>(account["heroes"].size());
    if (room < count) return ActionResult::error(Code::kNotAllowed);
    const bool free = !ten && leftTime(account, kind, context.now()) == 0;
    const int price = free ? 0 : (ten ? kTenPrice[kind] : kOnePrice[kind]);
    const int gold = JsonText::toInt(user["mcash"]);
    if (gold < price) return ActionResult::error(Code::kNoGold);
    user["mcash"] = gold - price;
    if (free) account["lottery"][std::to_string(kind)] = Json::Int64(context.now() + kFreeEvery[kind]);

    Json::Value data;
    data["userInfo"]["mcash"] = -price;
    data["heroInfo"] = Json::Value(Json::arrayValue);
    const std::vector<int> pool = poolOf(context.world(), kind);
    for (int i = 0; i < count && !pool.empty(); ++i) {
        Json::Value hero = HeroCards::stored(context.nextId(), drawFrom(account, pool), 1, 0);
        account["heroes"].append(hero);
        data["heroInfo"].append(HeroCards::describe(context.world(), hero));
    }
    data["lotteryInfo"][std::to_string(kind)]["leftTime"] = leftTime(account, kind, context.now());
    return ActionResult::ok(data);
}

const ActionRegistrar kGetDetail{"Market_Lottery", "getDetail", &getDetail};
const ActionRegistrar kGetAward{"Market_Lottery", "getAward", &getAward};

}  // namespace

}  // namespace standin
