// Module "Market_Lottery": recruiting heroes with ingots. Kinds 1-3 have a free single draw on a
// cooldown; the single prices are the game's fixed ones, the ten-draw prices are told in the detail.
// A draw charges ingots and grants heroes only: the recruiting pages read "change" in two different
// ways, so a draw never sends one. Each kind keeps what its page promises: its lowest star, and for
// kinds 2 and 3 a ten-fold draw that holds at least one hero of the kind's highest star. The detail
// also carries what the paper-recruiting page reads (papers per draw, the luck meter).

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
constexpr std::array<int, kKinds + 1> kLowestStar = {0, 1, 3, 4};
constexpr std::array<int, kKinds + 1> kHighestStar = {0, 3, 4, 5};
/// The star a ten-fold draw of the kind is sure to hold; 0 promises nothing.
constexpr std::array<int, kKinds + 1> kTenSureStar = {0, 0, 4, 5};
constexpr int kFeedHeroEnding = 99;
// What the paper-recruiting page reads from the same detail.
constexpr int kPapersPerDraw = 1;
constexpr int kFreePaperDrawsADay = 5;
constexpr int kLuckRestart = 86400;
constexpr std::array<int, kKinds + 1> kLuckStep = {0, 150, 300, 500};
constexpr int kShownPool = 8;
constexpr std::array<int, kKinds + 1> kLuckGain = {0, 10, 50, 100};

/// The heroes of stars lowest..highest that can be drawn (feeding heroes never are).
std::vector<int> poolOf(const World& world, int lowest, int highest) {
    std::vector<int> pool;
    for (const auto& [tag, hero] : world.heroes()) {
        const int star = JsonText::toInt(hero["star"]);
        if (tag % 100 == kFeedHeroEnding || star < lowest || star > highest) continue;
        pool.push_back(tag);
    }
    return pool;
}

std::vector<int> poolOf(const World& world, int kind) { return poolOf(world, kLowestStar[kind], kHighestStar[kind]); }

int starOf(const World& world, int tag) {
    const auto found = world.heroes().find(tag);
    return found == world.heroes().end() ? 0 : JsonText::toInt(found->second["star"]);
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
    info["number"] = kPapersPerDraw;
    info["maxTime"] = kFreeEvery[kind];
    return info;
}

/// The luck meter: its value, the three bags (none reached) and a countdown that never rests at 0.
Json::Value luckInfo(const Json::Value& account, std::int64_t now) {
    Json::Value luck;
    luck["value"] = JsonText::toInt(account["luck"]);
    luck["topTime"] = kLuckRestart;
    luck["leftTime"] = static_cast<int>(kLuckRestart - now % kLuckRestart);
    luck["awardList"] = Json::Value(Json::arrayValue);
    for (int bag = 1; bag <= kKinds; ++bag) {
        // A bag not reached yet reads as claimed: nothing to take.
        const int state = JsonText::toInt(account["luckBags"][bag - 1]);
        luck["awardList"].append(state == 1 ? 1 : 0);
        luck["config"][std::to_string(bag)] = kLuckStep[bag];
    }
    return luck;
}

ActionResult getDetail(ActionContext& context) {
    Json::Value data;
    for (int kind = 1; kind <= kKinds; ++kind) {
        data["lotteryInfo"][std::to_string(kind)] = kindInfo(context.world(), context.account(), kind, context.now());
    }
    const Json::Value& account = context.account();
    data["lotteryInfo"]["1"]["nowNumber"] = JsonText::toInt(account["paperFreeDraws"]);
    data["lotteryInfo"]["1"]["maxNumber"] = kFreePaperDrawsADay;
    data["vipIsOpen"] = JsonText::toInt(account["userInfo"]["vipIsOpen"]);
    data["firstStoneLotteryAward"] = 0;
    data["firstMcashLotteryAward"] = 0;
    data["luckyInfo"] = luckInfo(account, context.now());
    return ActionResult::ok(data);
}

/// The next hero of the account's own sequence, so that draws are repeatable.
int drawFrom(Json::Value& account, const std::vector<int>& pool) {
    const unsigned seed = static_cast<unsigned>(JsonText::toInt(account["lotteryDraws"])) * 2654435761u + 97u;
    account["lotteryDraws"] = JsonText::toInt(account["lotteryDraws"]) + 1;
    return pool[(seed >> 8) % pool.size()];
}

/// The heroes of one draw; a ten-fold draw without the kind's sure star has its last hero
/// replaced by one of that star.
std::vector<int> drawn(const World& world, Json::Value& account, int kind, int count) {
    std::vector<int> heroes;
    const std::vector<int> pool = poolOf(world, kind);
    for (int i = 0; i < count && !pool.empty(); ++i) heroes.push_back(drawFrom(account, pool));
    const int sure = kTenSureStar[kind];
    if (count < kTenDraw || sure == 0 || heroes.empty()) return heroes;
    for (const int confId : heroes)
        if (starOf(world, confId) >= sure) return heroes;
    const std::vector<int> top = poolOf(world, sure, sure);
    if (!top.empty()) heroes.back() = drawFrom(account, top);
    return heroes;
}

int heldPapers(const Json::Value& account, int paper) {
    for (const auto& entry : account["stuff"])
        if (JsonText::toInt(entry["confId"]) == paper) return JsonText::toInt(entry["number"]);
    return 0;
}

void takePapers(Json::Value& account, int paper, int count) {
    for (auto& entry : account["stuff"])
        if (JsonText::toInt(entry["confId"]) == paper) entry["number"] = JsonText::toInt(entry["number"]) - count;
}

/// A draw on the paper page (an account marked "paperRecruit" draws there): the kind's paper pays
/// unless the draw is free; every hero drawn raises the luck by the kind's step, and a bag whose
/// threshold the luck reaches becomes claimable. The third kind draws ten heroes for ten papers
/// when asked, though not while its draw is free: the page then shows a single free draw.
ActionResult paperDraw(ActionContext& context, int kind) {
    Json::Value& account = context.account();
    const int paper = 1110 + 100 * kind;
    const int used = JsonText::toInt(account["paperFreeDraws"]);
    const bool free = leftTime(account, kind, context.now()) == 0 && (kind != 1 || used < kFreePaperDrawsADay);
    const int count = kind == kKinds && !free && context.param("isTen") == "1" ? kTenDraw : 1;
    const int room = JsonText::toInt(account["userInfo"]["boxMaxNumber"]) - static_cast<int>(account["heroes"].size());
    if (room < count) return ActionResult::error(Code::kNotAllowed);
    Json::Value data;
    data["change"] = Json::Value(Json::arrayValue);
    if (free) {
        account["lottery"][std::to_string(kind)] = Json::Int64(context.now() + kFreeEvery[kind]);
        if (kind == 1) account["paperFreeDraws"] = used + 1;
    } else {
        const int price = kPapersPerDraw * count;
        if (heldPapers(account, paper) < price) return ActionResult::error(Code::kNotAllowed);
        takePapers(account, paper, price);
        Json::Value spent;
        spent["confId"] = paper;
        spent["number"] = -price;
        data["change"].append(spent);
    }
    const int gain = kLuckGain[kind] * count;
    const int luck = JsonText::toInt(account["luck"]) + gain;
    account["luck"] = luck;
    for (int bag = 1; bag <= kKinds; ++bag) {
        Json::Value& state = account["luckBags"][bag - 1];
        if (state.isNull())
            state = luck >= kLuckStep[bag] ? 1 : -1;
        else if (state.asInt() == -1 && luck >= kLuckStep[bag])
            state = 1;
    }
    data["heroInfo"] = Json::Value(Json::arrayValue);
    for (const int confId : drawn(context.world(), account, kind, count)) {
        Json::Value hero = HeroCards::stored(context.nextId(), confId, 1, 0);
        account["heroes"].append(hero);
        data["heroInfo"].append(HeroCards::describe(context.world(), hero));
    }
    data["luckyInfo"] = luckInfo(account, context.now());
    data["luckyInfo"]["changeValue"] = gain;
    data["lottery"] = 1;
    data["lotteryInfo"]["1"]["nowNumber"] = JsonText::toInt(account["paperFreeDraws"]);
    data["lotteryInfo"]["1"]["maxNumber"] = kFreePaperDrawsADay;
    data["isDoubleLuckyValue"] = 0;
    return ActionResult::ok(data);
}

ActionResult getAward(ActionContext& context) {
    const int kind = context.intParam("id");
    if (context.account()["paperRecruit"].asBool() && kind >= 1 && kind <= kKinds) return paperDraw(context, kind);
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
    for (const int confId : drawn(context.world(), account, kind, count)) {
        Json::Value hero = HeroCards::stored(context.nextId(), confId, 1, 0);
        account["heroes"].append(hero);
        data["heroInfo"].append(HeroCards::describe(context.world(), hero));
    }
    data["lotteryInfo"][std::to_string(kind)]["leftTime"] = leftTime(account, kind, context.now());
    return ActionResult::ok(data);
}

const ActionRegistrar kGetDetail{"Market_Lottery", "getDetail", &getDetail};
const ActionRegistrar kGetAward{"Market_Lottery", "getAward", &getAward};

/// The first claimable bag pays one hero of its star (3, 4, 5) and is claimed.
ActionResult getLuckyAward(ActionContext& context) {
    Json::Value& account = context.account();
    for (int bag = 1; bag <= kKinds; ++bag) {
        Json::Value& state = account["luckBags"][bag - 1];
        if (JsonText::toInt(state) != 1) continue;
        state = 0;
        Json::Value data;
        data["heroInfo"] = Json::Value(Json::arrayValue);
        const std::vector<int> pool = poolOf(context.world(), bag + 2, bag + 2);
        if (!pool.empty()) {
            Json::Value hero = HeroCards::stored(context.nextId(), drawFrom(account, pool), 1, 0);
            account["heroes"].append(hero);
            data["heroInfo"].append(HeroCards::describe(context.world(), hero));
        }
        data["luckyInfo"] = luckInfo(account, context.now());
        data["lucky"] = bag;
        return ActionResult::ok(data);
    }
    return ActionResult::error(Code::kNotAllowed);
}

const ActionRegistrar kGetLuckyAward{"Market_Lottery", "getLuckyAward", &getLuckyAward};

}  // namespace

}  // namespace standin
