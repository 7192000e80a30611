// The hero pages' actions: the lock switch, the team change, selling reserve heroes, and the hero
// bag with its extra slots (one free slot now and then, or bought with ingots a few times per VIP
// level). Each refuses the whole request when one part of it is wrong, and changes nothing then.

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/HeroCards.h"

namespace standin {

namespace {

// The player levels that open the places of the team, in ascending order. openPositions counts how
// many of them are reached, so the length of this table is also the largest team that expedition
// accepts.
constexpr int kPositionLevels[] = {1, 5, 10, 15, 20, 30};
// Together with kLeadPerLevel this caps the summed "leader" values of a team at 10 + 2 × level: a
// level 12 player may field up to 34.
constexpr int kLeadBase = 10;
constexpr int kLeadPerLevel = 2;
/// The bag never grows beyond this many slots.
constexpr int kBagLimit = 200;
/// Seconds between two free slots.
constexpr int kFreeSlotSeconds = 4 * 3600;
/// Slots a VIP level may buy: one more every level.
constexpr int kSlotsPerVip = 1;
constexpr int kFirstBuyableSlots = 2;
constexpr int kTopVip = 12;
constexpr int kDefaultSlotPrice = 50;

// Hands out a reference into the account, so writes through it, as in expedition, change the
// stored heroes directly.
Json::Value& heroesOf(ActionContext& context) { return context.account()["heroes"]; }

// The pointer leads into the account's hero array and is good only until that array is replaced,
// as sell does. Null means that the player owns no hero with this id.
Json::Value* findHero(ActionContext& context, int hId) {
    for (auto& hero : heroesOf(context))
        if (JsonText::toInt(hero["hId"]) == hId) return &hero;
    return nullptr;
}

/// The decimal ids of a comma-joined list; false when one is no id.
bool parseIds(const std::string& text, std::vector<int>& out) {
    // Ids read before a bad one stay in `out`, so a caller must drop the list on false. An empty
    // text gives no items and is refused by the last check; a trailing comma adds none, so "7,9,"
    // reads as 7 and 9.
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        const int id = JsonText::toInt(Json::Value(item), 0);
        if (id <= 0) return false;
        out.push_back(id);
    }
    return !out.empty();
}

// Picks the team (position above 0) or the reserve, by `team`. The sort reads the position from
// the described card and is stable, so heroes with equal positions keep the account's order.
Json::Value describedList(ActionContext& context, bool team) {
    std::vector<Json::Value> chosen;
    for (const auto& hero : heroesOf(context))
        if ((JsonText::toInt(hero["position"]) > 0) == team)
            chosen.push_back(HeroCards::describe(context.world(), hero));
    std::stable_sort(chosen.begin(), chosen.end(), [](const Json::Value& a, const Json::Value& b) {
        return JsonText::toInt(a["position"]) < JsonText::toInt(b["position"]);
    });
    // Created as an array so that an empty selection is answered as [] and not as null.
    Json::Value out(Json::arrayValue);
    for (auto& hero : chosen) out.append(hero);
    return out;
}

// --- the lock ------------------------------------------------------------------------------------

ActionResult changeLock(ActionContext& context) {
    Json::Value* hero = findHero(context, context.intParam("hId"));
    const std::string lock = context.param("lock");
    // Only the exact texts "0" and "1" pass, so an odd value cannot unlock a hero by falling into
    // the else branch below.
    if (hero == nullptr || (lock != "0" && lock != "1")) return ActionResult::error(Code::kBadParameter);
    (*hero)["lock"] = lock == "1" ? 1 : 0;
    Json::Value data;
    data["heroInfo"] = HeroCards::describe(context.world(), *hero);  // one hero: an object
    return ActionResult::ok(data);
}

// --- the team ------------------------------------------------------------------------------------

int openPositions(ActionContext& context) {
    // The fallback level of 1 still opens the first place. Level 12 passes 1, 5 and 10 and so
    // opens three places.
    const int level = JsonText::toInt(context.account()["userInfo"]["level"], 1);
    int open = 0;
    for (int needed : kPositionLevels) open += level >= needed ? 1 : 0;
    return open;
}

/// "hId:flag" pairs; every hero named once, flags 0 or 1.
bool parseChanges(const std::string& text, std::vector<std::pair<int, int>>& out) {
    std::stringstream in(text);
    std::string item;
    // A hero named twice, as in "7:1,7:0", would carry two flags; the failed insert into this set
    // refuses such a list.
    std::set<int> seen;
    while (std::getline(in, item, ',')) {
        const auto colon = item.find(':');
        if (colon == std::string::npos) return false;
        const int hId = JsonText::toInt(Json::Value(item.substr(0, colon)), 0);
        const std::string flag = item.substr(colon + 1);
        if (hId <= 0 || (flag != "0" && flag != "1") || !seen.insert(hId).second) return false;
        out.emplace_back(hId, flag == "1" ? 1 : 0);
    }
    return !out.empty();
}

/// The team after the change: kept heroes keep their place, new ones take the free places in order.
ActionResult expedition(ActionContext& context) {
    std::vector<std::pair<int, int>> changes;
    if (!parseChanges(context.param("changeList"), changes)) return ActionResult::error(Code::kBadParameter);
    // Grows into the whole future team: the heroes flagged 1, then the unnamed team heroes added
    // below. Flag 0 sends a team hero back to the reserve and changes nothing for a reserve hero.
    std::set<int> picked;
    for (const auto& [hId, flag] : changes) {
        if (findHero(context, hId) == nullptr) return ActionResult::error(Code::kBadParameter);
        if (flag == 1) picked.insert(hId);
    }
    for (const auto& hero : heroesOf(context)) {  // a team hero not named stays in the team
        const int hId = JsonText::toInt(hero["hId"]);
        const bool named = std::any_of(changes.begin(), changes.end(), [hId](const auto& c) { return c.first == hId; });
        if (!named && JsonText::toInt(hero["position"]) > 0) picked.insert(hId);
    }
    const int level = JsonText::toInt(context.account()["userInfo"]["level"], 1);
    int lead = 0;
    std::set<int> kinds;
    // These checks run on the picked set before any position is written, so a refusal leaves the
    // team as it was.
    for (int hId : picked) {
        const Json::Value& hero = *findHero(context, hId);
        // A hero marked as soaring material cannot join the team, because compound takes reserve
        // heroes only; moveHero clears the mark.
        if (JsonText::toInt(hero["heroSoaring"]) >= 1) return ActionResult::error(Code::kNotAllowed);
        // The second insert of the same confId fails, so two heroes of one kind cannot stand in a
        // team together.
        if (!kinds.insert(JsonText::toInt(hero["confId"])).second) return ActionResult::error(Code::kNotAllowed);
        lead += JsonText::toInt(HeroCards::describe(context.world(), hero)["leader"]);
    }
    // An empty set is refused as well, so the last team hero cannot be sent away without a
    // replacement.
    if (picked.empty() || static_cast<int>(picked.size()) > openPositions(context) ||
        lead > kLeadBase + kLeadPerLevel * level) {
        return ActionResult::error(Code::kNotAllowed);
    }
    // This pass clears the places of leaving heroes and records those of staying ones. It must
    // finish before places are given out, or a newcomer early in the list could land on the place
    // of a hero further down.
    std::set<int> taken;
    for (auto& hero : heroesOf(context)) {
        const int hId = JsonText::toInt(hero["hId"]);
        if (!picked.count(hId))
            hero["position"] = 0;
        else if (JsonText::toInt(hero["position"]) > 0)
            taken.insert(JsonText::toInt(hero["position"]));
    }
    // Newcomers fill the gaps in the order of the account's list, not of the request. With places
    // 1 and 3 kept, two newcomers get 2 and 4.
    int next = 1;
    for (auto& hero : heroesOf(context)) {
        if (!picked.count(JsonText::toInt(hero["hId"])) || JsonText::toInt(hero["position"]) > 0) continue;
        while (taken.count(next)) ++next;
        hero["position"] = next;
        taken.insert(next);
    }
    Json::Value data;
    data["fightHeroInfo"] = describedList(context, true);
    data["otherHeroInfo"] = describedList(context, false);
    return ActionResult::ok(data);
}

// --- selling -------------------------------------------------------------------------------------

ActionResult sell(ActionContext& context) {
    std::vector<int> ids;
    if (!parseIds(context.param("hIds"), ids)) return ActionResult::error(Code::kBadParameter);
    // The loop below checks and prices the whole list first; one unknown, locked or team hero ends
    // the request before anything is removed or paid.
    int cash = 0;
    for (int hId : ids) {
        const Json::Value* hero = findHero(context, hId);
        if (hero == nullptr) return ActionResult::error(Code::kBadParameter);
        if (JsonText::toInt((*hero)["position"]) > 0 || JsonText::toInt((*hero)["lock"]) != 0)
            return ActionResult::error(Code::kNotAllowed);
        cash += JsonText::toInt(HeroCards::describe(context.world(), *hero)["sellCash"]);
    }
    const std::set<int> sold(ids.begin(), ids.end());
    Json::Value& account = context.account();
    // Assigning the rebuilt array ends the life of the old elements, so no pointer from findHero
    // may be used after it.
    Json::Value kept(Json::arrayValue);
    for (const auto& hero : account["heroes"])
        if (!sold.count(JsonText::toInt(hero["hId"]))) kept.append(hero);
    account["heroes"] = kept;
    Json::Value data;
    // Treasures worn by a sold hero leave the account with it, and their eIds are reported here.
    // Unworn ones have hId 0, which cannot match because parseIds refuses ids below 1.
    data["delTreasure"] = Json::Value(Json::arrayValue);
    Json::Value treasures(Json::arrayValue);
    for (const auto& piece : account["treasures"]) {
        if (sold.count(JsonText::toInt(piece["hId"])))
            data["delTreasure"].append(piece["eId"]);
        else
            treasures.append(piece);
    }
    account["treasures"] = treasures;
    Json::Value& user = account["userInfo"];
    user["cash"] = JsonText::toInt(user["cash"]) + cash;
    // The reply carries the proceeds, the account the new balance: 500 held and 120 earned store
    // 620 and answer 120.
    data["userInfo"]["cash"] = cash;
    data["delHero"] = Json::Value(Json::arrayValue);
    for (int hId : ids) data["delHero"].append(hId);
    return ActionResult::ok(data);
}

// --- the bag -------------------------------------------------------------------------------------

int vipLevel(ActionContext& context) { return JsonText::toInt(context.account()["userInfo"]["vipLevel"]); }
// VIP 0 may buy 2 slots and VIP 3 may buy 5. From VIP 12 on the number stays at 14, so the "next"
// number in bagDetail then equals the present one.
int slotsFor(int vip) { return kFirstBuyableSlots + kSlotsPerVip * std::min(vip, kTopVip); }
int boughtSlots(ActionContext& context) { return JsonText::toInt(context.account()["bagBought"]); }

int slotPrice(ActionContext& context) {
    const Json::Value& prices = context.account()["userInfo"]["openBoxMcash"];
    if (!prices.isArray() || prices.empty()) return kDefaultSlotPrice;
    // The price follows the number of slots already bought and stays at the last entry once the
    // list runs out. With three prices, the first purchase reads entry 0, the third and later ones
    // entry 2.
    const int bought = boughtSlots(context);
    const int last = static_cast<int>(prices.size()) - 1;
    return JsonText::toInt(prices[std::min(bought, last)], kDefaultSlotPrice);
}

/// The first free slot comes one interval after the bag is first looked at.
int remainTime(ActionContext& context) {
    // Asking for the time also starts the clock: without a stored "bagFreeAt" the call writes one
    // and returns the full 14400 seconds. Once the moment has passed, the result stays at 0.
    Json::Value& account = context.account();
    if (!account.isMember("bagFreeAt"))
        account["bagFreeAt"] = static_cast<Json::Int64>(context.now() + kFreeSlotSeconds);
    const auto freeAt = account["bagFreeAt"].asInt64();
    return static_cast<int>(std::max<std::int64_t>(0, freeAt - context.now()));
}

Json::Value bagDetail(ActionContext& context) {
    const int size = JsonText::toInt(context.account()["userInfo"]["boxMaxNumber"]);
    const int vip = vipLevel(context);
    Json::Value data;
    data["boxMaxNumber"] = size;
    // Turns 0 at the same size at which buyCardBox begins to refuse.
    data["isShowLock"] = size < kBagLimit ? 1 : 0;
    data["vipTip"] = "提升VIP等级可开启更多格子";
    data["vipInfo"]["nowCanOpenNumber"] = slotsFor(vip);
    data["vipInfo"]["nextCanOpenNumber"] = slotsFor(vip + 1);
    data["vipInfo"]["haveBuyNumber"] = boughtSlots(context);
    data["remainTime"] = remainTime(context);
    data["needMcash"] = slotPrice(context);
    return data;
}

ActionResult getCardBoxDetail(ActionContext& context) { return ActionResult::ok(bagDetail(context)); }

/// Type 0: the free slot once its time has come. Type 1: a slot for ingots, while the VIP level
/// allows another. The reply's "delta"."mcash" is the price paid, which the game subtracts.
ActionResult buyCardBox(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value& user = account["userInfo"];
    const std::string type = context.param("type");
    if (type != "0" && type != "1") return ActionResult::error(Code::kBadParameter);
    // Tested before the kinds part, so the limit holds for free and bought slots alike.
    if (JsonText::toInt(user["boxMaxNumber"]) >= kBagLimit) return ActionResult::error(Code::kNotAllowed);
    int price = 0;
    if (type == "0") {
        if (remainTime(context) > 0) return ActionResult::error(Code::kNotAllowed);
        // The next wait runs from the claim and not from when the slot fell due, so unclaimed
        // intervals do not add up.
        account["bagFreeAt"] = static_cast<Json::Int64>(context.now() + kFreeSlotSeconds);
    } else {
        if (boughtSlots(context) >= slotsFor(vipLevel(context))) return ActionResult::error(Code::kNotAllowed);
        // Read before "bagBought" is raised, or the player would be charged the price of the
        // following slot. Free slots leave that counter alone and so neither raise the price nor
        // use up the VIP allowance.
        price = slotPrice(context);
        const int gold = JsonText::toInt(user["mcash"]);
        if (gold < price) return ActionResult::error(Code::kNoGold);
        user["mcash"] = gold - price;
        account["bagBought"] = boughtSlots(context) + 1;
    }
    user["boxMaxNumber"] = JsonText::toInt(user["boxMaxNumber"]) + 1;
    // Built after the updates, so that size, price, bought count and waiting time in the reply are
    // the new ones.
    Json::Value data = bagDetail(context);
    data["delta"]["mcash"] = price;
    return ActionResult::ok(data);
}

const ActionRegistrar kChangeLock{"Hero", "changeLock", &changeLock};
const ActionRegistrar kExpedition{"Hero", "expedition", &expedition};
const ActionRegistrar kSell{"Hero", "sell", &sell};
const ActionRegistrar kCardBoxDetail{"Hero", "getCardBoxDetail", &getCardBoxDetail};
// Registered under "Market_Store", unlike its neighbours, though it shares bagDetail and the bag's
// state with getCardBoxDetail.
const ActionRegistrar kBuyCardBox{"Market_Store", "buyCardBox", &buyCardBox};

}  // namespace

}  // namespace standin
