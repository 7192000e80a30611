// Module "Operator_LuckyCat", the luck cat of the fortune hall: a few uses during its event, each
// costing ingots and paying back more. Each use costs the next price of the table and pays it
// back with a fixed bonus, credited to the account at once. State lives under "luckyCat".

#include <array>

#include "core/Action.h"
#include "core/JsonText.h"

namespace standin {

namespace {

constexpr std::array<int, 5> kPrices{{20, 50, 100, 200, 500}};
constexpr std::array<int, 5> kBonusPercent{{50, 80, 60, 100, 50}};
constexpr int kEventDays = 7;
constexpr int kLeftSeconds = 3 * 86400 + 5 * 3600 + 20 * 60 + 15;

constexpr std::array<const char*, 3> kMessages{{
    "云中客喂了招财猫，得元宝x180",
    "青衫客喂了招财猫，得元宝x90",
    "白衣侠喂了招财猫，得元宝x400",
}};

int uses(Json::Value& account) { return JsonText::toInt(account["luckyCat"]["used"]); }
int maxUses() { return static_cast<int>(kPrices.size()); }
/// The price of the next use; the last price once every use is spent.
int priceAfter(int used) { return kPrices[static_cast<std::size_t>(used < maxUses() ? used : maxUses() - 1)]; }

ActionResult detail(ActionContext& context) {
    const int used = uses(context.account());
    Json::Value data;
    data["leftTime"] = kLeftSeconds;
    data["needMcash"] = priceAfter(used);
    data["nowNumber"] = used;
    data["maxNumber"] = maxUses();
    data["maxDays"] = kEventDays;
    data["message"] = Json::Value(Json::arrayValue);
    for (const char* line : kMessages) data["message"].append(line);
    return ActionResult::ok(data);
}

ActionResult award(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value& user = account["userInfo"];
    const int used = uses(account);
    if (used >= maxUses()) return ActionResult::error(Code::kNotAllowed);
    const int price = kPrices[static_cast<std::size_t>(used)];
    if (JsonText::toInt(user["mcash"]) < price) return ActionResult::error(Code::kNoGold);
    const int gain = price + price * kBonusPercent[static_cast<std::size_t>(used)] / 100;
    user["mcash"] = JsonText::toInt(user["mcash"]) - price + gain;
    account["luckyCat"]["used"] = used + 1;
    Json::Value data;
    data["needMcash"] = priceAfter(used + 1);
    data["nowNumber"] = used + 1;
    data["maxNumber"] = maxUses();
    data["delta"]["delMcash"] = -price;
    data["delta"]["addMcash"] = gain;
    return ActionResult::ok(data);
}

const ActionRegistrar kDetail{"Operator_LuckyCat", "getDetail", &detail};
const ActionRegistrar kAward{"Operator_LuckyCat", "getAward", &award};

}  // namespace

}  // namespace standin
