// Module "Pay": top-ups. The game asks for an order of a pay item; the publishing platform, once
// the player has paid, reports the order (the desktop host plays the platform), and the gold of
// the item is credited to the account that made the order, once: a monthly card also runs for a
// month, the first gold pack is doubled, and every payment counts towards the VIP level.

#include <map>
#include <random>
#include <string>
#include <utility>

#include "core/AccountStore.h"
#include "core/Action.h"
#include "core/JsonText.h"
#include "game/VipLevels.h"

namespace standin {

namespace {

constexpr int kMonthlyCard = 1;
constexpr int kOrderDigits = 16;
constexpr int kMonthlyCardDays = 30;
/// "firstPay" while the first top-up still doubles a gold pack.
constexpr int kFirstPayOpen = 1;

/// Gold of each pay item by (price, monthly card), as the game's pay list offers them.
const std::map<std::pair<int, int>, int> kGoldByPrice = {
    {{6, 1}, 60},     {{30, 1}, 300}, {{888, 0}, 11000}, {{488, 0}, 6000},
    {{198, 0}, 2200}, {{80, 0}, 880}, {{30, 0}, 320},    {{6, 0}, 65},
};

std::string newOrderId() {
    static std::mt19937_64 dice{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id = "po";
    for (int i = 0; i < kOrderDigits; ++i) id += kDigits[dice() % 16];
    return id;
}

ActionResult getPayOrderId(ActionContext& context) {
    const int money = context.intParam("number", -1);
    const int type = context.intParam("type", -1);
    const auto item = kGoldByPrice.find({money, type});
    if (item == kGoldByPrice.end()) return ActionResult::error(Code::kBadParameter);
    const std::string orderId = newOrderId();
    Json::Value order;
    order["money"] = money;
    order["gold"] = item->second;
    order["monthly"] = type == kMonthlyCard;
    order["paid"] = false;
    context.account()["payOrders"][orderId] = order;
    Json::Value data;
    data["orderId"] = orderId;
    return ActionResult::ok(data);
}

// The platform's report of a paid order: the order id and the amount paid must match an open order.
ActionResult platformPaid(ActionContext& context) {
    const std::string orderId = context.param("orderId");
    const int money = context.intParam("money", -1);
    for (auto& [name, doc] : context.accounts().all()) {
        if (!doc["payOrders"].isObject() || !doc["payOrders"].isMember(orderId)) continue;
        context.bind(name);
        Json::Value& order = context.account()["payOrders"][orderId];
        if (order["paid"].asBool() || JsonText::toInt(order["money"]) != money)
            return ActionResult::error(Code::kNotAllowed);
        order["paid"] = true;
        Json::Value& user = context.account()["userInfo"];
        int gold = JsonText::toInt(order["gold"]);
        if (order["monthly"].asBool()) {
            context.account()["monthCards"][std::to_string(gold)] = kMonthlyCardDays;
        } else if (JsonText::toInt(user["firstPay"]) == kFirstPayOpen) {
            // The first top-up adds the pack's gold once more to what the money buys.
            gold += money * VipLevels::kExpPerMoney;
            user["firstPay"] = 0;
        }
        user["mcash"] = JsonText::toInt(user["mcash"]) + gold;
        VipLevels::addPayment(user, money);
        Json::Value data;
        data["mcash"] = user["mcash"];
        return ActionResult::ok(data);
    }
    return ActionResult::error(Code::kBadParameter);
}

const ActionRegistrar kGetPayOrderId{"Pay", "getPayOrderId", &getPayOrderId};
const ActionRegistrar kPlatformPaid{"Pay", "platformPaid", &platformPaid, Access::open};

}  // namespace

}  // namespace standin
