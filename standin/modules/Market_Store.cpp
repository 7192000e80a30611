// Module "Market_Store": the shared buy dialogs of the game. Power and vigour come a pack at a time
// a few times a day; items are bought by count. Each charges exactly the whole price the buy box
// showed, rounded up as the box rounds it, and answers the changes the game adds to its stores.

#include <algorithm>
#include <cmath>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/Stamina.h"
#include "game/Stuff.h"

namespace standin {

namespace {

constexpr int kMaxCount = 999;
/// Float error the box forgives before rounding a price up.
constexpr double kPriceTolerance = 1e-3;

int wholePrice(double price) { return static_cast<int>(std::ceil(price - kPriceTolerance)); }

/// Takes `price` ingots from the caller; false when the caller has fewer.
bool charge(ActionContext& context, int price) {
    Json::Value& user = context.account()["userInfo"];
    const int gold = JsonText::toInt(user["mcash"]);
    if (gold < price) return false;
    user["mcash"] = gold - price;
    return true;
}

int countParam(ActionContext& context) {
    const int number = context.intParam("number");
    return number > 0 && number <= kMaxCount ? number : 0;
}

/// Power: a pack costs "buymcash" for "buyGetNumber" points, less the discount, per point bought.
/// Vigour: "buymcash" for each point. The stored value grows by the points bought.
ActionResult buyStamina(ActionContext& context, Stamina::Kind kind) {
    const int number = countParam(context);
    if (number == 0) return ActionResult::error(Code::kBadParameter);
    Json::Value& account = context.account();
    const Json::Value before = Stamina::info(account, kind, context.now());
    if (JsonText::toInt(before["leftBuyNumber"]) <= 0) return ActionResult::error(Code::kNotAllowed);
    const double each = kind == Stamina::Kind::power
                            ? before["buymcash"].asDouble() / std::max(1, before["buyGetNumber"].asInt()) *
                                  before["discount"].asDouble()
                            : before["buymcash"].asDouble();
    const int price = wholePrice(each * number);
    if (!charge(context, price)) return ActionResult::error(Code::kNoGold);
    Json::Value& store = account[kind == Stamina::Kind::power ? "power" : "vigour"];
    store["value"] = JsonText::toInt(store["value"]) + number;
    store["bought"] = JsonText::toInt(store["bought"]) + 1;

    Json::Value data;
    Json::Value& user = data["userInfo"];
    user["mcash"] = -price;
    if (kind == Stamina::Kind::power) {
        user["power"] = number;
        user["powerInfo"] = Stamina::info(account, kind, context.now());
    } else {
        user["vigorInfo"] = Stamina::info(account, kind, context.now());
    }
    return ActionResult::ok(data);
}

ActionResult buyPower(ActionContext& context) { return buyStamina(context, Stamina::Kind::power); }
ActionResult buyVigor(ActionContext& context) { return buyStamina(context, Stamina::Kind::vigour); }

// An item at its configured price for each one bought.
ActionResult buy(ActionContext& context) {
    const int confId = context.intParam("confId");
    const Json::Value* prop = context.world().prop(confId);
    const int number = countParam(context);
    if (prop == nullptr || number == 0) return ActionResult::error(Code::kBadParameter);
    const int price = JsonText::toInt((*prop)["price"]) * number;
    if (!charge(context, price)) return ActionResult::error(Code::kNoGold);
    Stuff::add(context.account()["stuff"], confId, number);

    Json::Value data;
    Json::Value change;
    change["confId"] = confId;
    change["number"] = number;
    data["change"].append(change);
    data["userInfo"]["mcash"] = -price;
    return ActionResult::ok(data);
}

const ActionRegistrar kBuyPower{"Market_Store", "buyPower", &buyPower};
const ActionRegistrar kBuyVigor{"Market_Store", "buyVigor", &buyVigor};
const ActionRegistrar kBuy{"Market_Store", "buy", &buy};

}  // namespace

}  // namespace standin
