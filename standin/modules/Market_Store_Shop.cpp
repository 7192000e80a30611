// The market's shop tabs and the top-up page: the item list at configured prices, the VIP boxes
// (one per VIP level, each bought once, plus a festival box) with their contents, the daily red
// package, the monthly cards' days and the balance read back after a payment.

#include <string>
#include <vector>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/Stuff.h"

namespace standin {

namespace {

/// Items on sale, in the order the shop lists them.
const std::vector<int> kGoods = {1101, 1102, 1103, 1104, 1201, 1202, 1301, 1302, 1401, 1402, 1701, 1703, 1803};
constexpr int kNoDiscount = 10;

// Id 0 lies outside the ids boxExists accepts, so the red package appears in the VIP list but
// can't be bought through buyCostVipBox.
constexpr int kRedPackage = 0;
constexpr int kRedPackagePrice = 100;
constexpr int kRedPackageGold = 300;
constexpr int kRedPackageDays = 7;
constexpr int kFestivalBox = 101;
constexpr int kFestivalPrice = 288;
constexpr int kVipBoxes = 10;
constexpr int kPriceless = -1;
constexpr int kCoins = 2;

struct BoxEntry {
    int confId, number, rim, price;
};

// Doesn't check the id, so callers test boxExists first or loop over valid levels. Level 3 costs
// 150, and the list shows 300 as its original price.
int boxPrice(int id) { return id == kFestivalBox ? kFestivalPrice : 50 * id; }

/// What box `id` holds: coins and a few items that grow with the level.
std::vector<BoxEntry> boxContents(int id) {
    if (id == kFestivalBox) return {{1401, 1, 4, 80}, {1402, 1, 4, 120}, {1803, 2, 3, 30}};
    // For level 3 this gives 3000 coins, six of 1101, one of 1301 and three of 1701. The preview
    // and the purchase both read this table, so the contents shown are the contents paid out.
    return {{kCoins, 1000 * id, 3, kPriceless}, {1101, 2 * id, 1, 20}, {1301, 1, 3, 30}, {1701, id, 2, 10}};
}

bool boxExists(int id) { return id == kFestivalBox || (id >= 1 && id <= kVipBoxes); }

// Returns a reference into the account, so appending to it records a purchase there. A member that
// is missing or not an array is first replaced by an empty array, which lets callers iterate and
// append without checks.
Json::Value& boughtBoxes(Json::Value& account) {
    Json::Value& bought = account["vipBoxesBought"];
    if (!bought.isArray()) bought = Json::Value(Json::arrayValue);
    return bought;
}

bool boxBought(Json::Value& account, int id) {
    for (const auto& b : boughtBoxes(account))
        if (JsonText::toInt(b) == id) return true;
    return false;
}

// Fills in a first-day state when the account has none, so the box list can copy all three fields
// before any purchase.
Json::Value& redPackage(Json::Value& account) {
    Json::Value& red = account["redPackage"];
    if (!red.isObject()) {
        red["passDay"] = 1;
        red["haveBuy"] = 0;
        red["haveBuyDays"] = 0;
    }
    return red;
}

// A balance equal to the price passes and leaves 0. On failure nothing is changed, so a caller can
// return the error straight away.
bool charge(Json::Value& user, int price) {
    const int gold = JsonText::toInt(user["mcash"]);
    if (gold < price) return false;
    user["mcash"] = gold - price;
    return true;
}

ActionResult getStuffList(ActionContext& context) {
    Json::Value list(Json::arrayValue);
    for (int id : kGoods) {
        const Json::Value* prop = context.world().prop(id);
        // An id the world has no configuration for is left out instead of failing the whole
        // request.
        if (prop == nullptr) continue;
        Json::Value goods;
        goods["id"] = id;
        // The shop sells at the configured price, which the list shows too.
        goods["money"] = JsonText::toInt((*prop)["price"]);
        goods["discount"] = kNoDiscount;
        list.append(goods);
    }
    return ActionResult::ok(list);
}

Json::Value packRecord(int id, int money, int originalMoney) {
    Json::Value pack;
    pack["id"] = id;
    pack["money"] = money;
    pack["originalMoney"] = originalMoney;
    return pack;
}

ActionResult getCostVipBoxList(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value data;
    data["activityBoxList"] = Json::Value(Json::arrayValue);
    if (!boxBought(account, kFestivalBox))
        data["activityBoxList"].append(packRecord(kFestivalBox, kFestivalPrice, kPriceless));
    Json::Value& vip = data["vipBoxList"] = Json::Value(Json::arrayValue);
    Json::Value red = packRecord(kRedPackage, kRedPackagePrice, kRedPackagePrice);
    red["getMcash"] = kRedPackageGold;
    red["days"] = kRedPackageDays;
    for (const char* key : {"passDay", "haveBuy", "haveBuyDays"}) red[key] = redPackage(account)[key];
    vip.append(red);
    // Unbought boxes are listed whatever the player's VIP level; buyCostVipBox checks the level.
    for (int id = 1; id <= kVipBoxes; ++id)
        if (!boxBought(account, id)) vip.append(packRecord(id, boxPrice(id), 2 * boxPrice(id)));
    return ActionResult::ok(data);
}

ActionResult getVipBoxInfo(ActionContext& context) {
    const int id = context.intParam("id", -1);
    if (!boxExists(id)) return ActionResult::error(Code::kBadParameter);
    Json::Value award(Json::arrayValue);
    for (const BoxEntry& e : boxContents(id)) {
        Json::Value entry;
        entry["confId"] = e.confId;
        entry["number"] = e.number;
        entry["start"] = e.rim;
        entry["price"] = e.price;
        award.append(entry);
    }
    Json::Value data;
    data["vipAwardInfo"]["award"] = award;
    return ActionResult::ok(data);
}

// A box once, at its price, from its VIP level on; its coins and items reach the account.
ActionResult buyCostVipBox(ActionContext& context) {
    const int id = context.intParam("confId", -1);
    if (!boxExists(id)) return ActionResult::error(Code::kBadParameter);
    Json::Value& account = context.account();
    Json::Value& user = account["userInfo"];
    if (boxBought(account, id)) return ActionResult::error(Code::kNotAllowed);
    // The festival box is exempt because its id, 101, is not a level.
    if (id != kFestivalBox && JsonText::toInt(user["vipLevel"]) < id) return ActionResult::error(Code::kNotAllowed);
    // Charging comes last among the checks because it already takes the ingots; an error returned
    // after it would lose them. The box is marked as bought only once it is paid for.
    if (!charge(user, boxPrice(id))) return ActionResult::error(Code::kNoGold);
    boughtBoxes(account).append(id);
    Json::Value data;
    data["change"] = Json::Value(Json::arrayValue);
    int coins = 0;
    for (const BoxEntry& e : boxContents(id)) {
        // Coins are summed for the cash balance and stay out of "change", which lists only what
        // went into the stuff.
        if (e.confId == kCoins) {
            coins += e.number;
            continue;
        }
        Stuff::add(account["stuff"], e.confId, e.number);
        Json::Value change;
        change["confId"] = e.confId;
        change["number"] = e.number;
        data["change"].append(change);
    }
    user["cash"] = JsonText::toInt(user["cash"]) + coins;
    data["delta"]["cash"] = coins;
    // The reply carries the change, not the new balance: -150 for the level 3 box.
    data["userInfo"]["mcash"] = -boxPrice(id);
    data["vipIsOpen"] = 1;
    return ActionResult::ok(data);
}

// The red package once a day: its price now, and the first day's share of its gold back.
ActionResult buyRedPackage(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value& red = redPackage(account);
    if (JsonText::toInt(red["haveBuy"]) == 1) return ActionResult::error(Code::kNotAllowed);
    Json::Value& user = account["userInfo"];
    // The full 100 must be on hand, although part of it comes back below.
    if (!charge(user, kRedPackagePrice)) return ActionResult::error(Code::kNoGold);
    // Integer division drops the remainder: 300 / 7 gives 42, so the purchase costs 58 net.
    const int back = kRedPackageGold / kRedPackageDays;
    user["mcash"] = JsonText::toInt(user["mcash"]) + back;
    red["haveBuy"] = 1;
    red["haveBuyDays"] = JsonText::toInt(red["haveBuyDays"]) + 1;
    Json::Value data;
    data["delta"]["delMcash"] = -kRedPackagePrice;
    data["delta"]["addMcash"] = back;
    return ActionResult::ok(data);
}

ActionResult monthCards(ActionContext& context) {
    const Json::Value& cards = context.account()["monthCards"];
    Json::Value data;
    // A value that isn't an object gives 0 for both cards; the check also keeps the lookup by name
    // off a value of another type.
    for (const char* card : {"60", "300"}) data[card] = cards.isObject() ? JsonText::toInt(cards[card]) : 0;
    return ActionResult::ok(data);
}

// The balance as it stands, with what the top-up page shows beside it.
ActionResult getMcash(ActionContext& context) {
    // Bound as const, so looking up a missing key gives null and doesn't add the key to the
    // account.
    const Json::Value& user = context.account()["userInfo"];
    Json::Value data;
    for (const char* key : {"mcash", "firstPay", "vipLevel", "leftVipExp"}) data[key] = JsonText::toInt(user[key]);
    return ActionResult::ok(data);
}

const ActionRegistrar kGetStuffList{"Market_Store", "getStuffList", &getStuffList};
const ActionRegistrar kGetCostVipBoxList{"Market_Store", "getCostVipBoxList", &getCostVipBoxList};
const ActionRegistrar kGetVipBoxInfo{"Market_Store", "getVipBoxInfo", &getVipBoxInfo};
const ActionRegistrar kBuyCostVipBox{"Market_Store", "buyCostVipBox", &buyCostVipBox};
// Registered under its own module, which keeps this "buy" apart from the item purchase that
// Market_Store registers under the same action name.
const ActionRegistrar kBuyRedPackage{"Market_Store_RedPackage", "buy", &buyRedPackage};
const ActionRegistrar kMonthCards{"Activity_MnWCard", "getDetail", &monthCards};
const ActionRegistrar kGetMcash{"User_Self", "getMcash", &getMcash};

}  // namespace

}  // namespace standin
