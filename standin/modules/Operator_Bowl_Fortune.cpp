// Module "Operator_Bowl": the wealth bowl. A common shake ("type" 2) is free and uses up one coin
// mark, which comes back after the interval; a VIP shake ("type" 1) costs ingots and is limited a
// day by the VIP level. Both bring coins; the VIP shake's ingots come back negative in "mcash".

#include <cstdint>

#include "core/Action.h"
#include "core/JsonText.h"
#include "game/FortuneHall.h"

namespace standin {

namespace {

constexpr int kCommonCoins = 1000;
constexpr int kCoinsPerLevel = 50;
constexpr int kVipCoins = 8000;

// Marks whose time has come return, one interval after another.
void refill(Json::Value& bowl, std::int64_t now) {
    // "hidden" counts the marks used up, not the ones left.
    int hidden = JsonText::toInt(bowl["hidden"]);
    std::int64_t at = bowl["refillAt"].asInt64();
    const int interval = JsonText::toInt(bowl["interval"], FortuneHall::kBowlInterval);
    // Each step counts from the due time, not from now, so the part of an interval already waited
    // is kept. With 3 hidden, a due time of 1000, an interval of 600 and now at 1700, two marks
    // return and the next is due at 2200.
    while (hidden > 0 && at > 0 && now >= at) {
        --hidden;
        // With no mark hidden the due time becomes 0, which stands for no timer running.
        at = hidden > 0 ? at + interval : 0;
    }
    bowl["hidden"] = hidden;
    bowl["refillAt"] = static_cast<Json::Int64>(at);
}

// Both actions get the bowl here, so marks that are due have returned before anything is shown or
// checked.
Json::Value& bowlOf(ActionContext& context) {
    Json::Value& bowl = FortuneHall::of(context.account(), context.accountName())["bowl"];
    refill(bowl, context.now());
    return bowl;
}

Json::Value detail(ActionContext& context, const Json::Value& bowl) {
    const int vip = JsonText::toInt(context.account()["userInfo"]["vipLevel"]);
    Json::Value data;
    data["mcash"] = FortuneHall::kBowlPrice;
    data["number"] = JsonText::toInt(bowl["vipUsed"]);
    data["maxNumber"] = FortuneHall::bowlLimit(vip);
    data["nextNum"] = FortuneHall::bowlLimit(vip + 1);
    const std::int64_t at = bowl["refillAt"].asInt64();
    data["info"]["leftTime"] = static_cast<int>(at > 0 ? at - context.now() : 0);
    data["info"]["number"] = JsonText::toInt(bowl["hidden"]);
    data["info"]["maxNumber"] = JsonText::toInt(bowl["capacity"]);
    data["info"]["intervalTime"] = JsonText::toInt(bowl["interval"]);
    return data;
}

ActionResult getDetail(ActionContext& context) { return ActionResult::ok(detail(context, bowlOf(context))); }

ActionResult getAward(ActionContext& context) {
    const std::string type = context.param("type");
    if (type != "1" && type != "2") return ActionResult::error(Code::kBadParameter);
    Json::Value& bowl = bowlOf(context);
    Json::Value& user = context.account()["userInfo"];
    Json::Value gains;
    if (type == "2") {
        const int hidden = JsonText::toInt(bowl["hidden"]);
        if (hidden >= JsonText::toInt(bowl["capacity"])) return ActionResult::error(Code::kNotAllowed);
        bowl["hidden"] = hidden + 1;
        // Only the first hidden mark starts the timer. A later shake leaves it running, since a
        // restart would push back the marks already waiting.
        if (hidden == 0) bowl["refillAt"] = static_cast<Json::Int64>(context.now() + JsonText::toInt(bowl["interval"]));
        // A level 20 player gets 1000 + 50 * 20 = 2000 coins.
        gains["cash"] = kCommonCoins + kCoinsPerLevel * JsonText::toInt(user["level"], 1);
    } else {
        // Limit and balance are both checked before any write, so a refused shake costs nothing
        // and isn't counted.
        const int used = JsonText::toInt(bowl["vipUsed"]);
        if (used >= FortuneHall::bowlLimit(JsonText::toInt(user["vipLevel"])))
            return ActionResult::error(Code::kNotAllowed);
        const int gold = JsonText::toInt(user["mcash"]);
        if (gold < FortuneHall::kBowlPrice) return ActionResult::error(Code::kNotAllowed);
        user["mcash"] = gold - FortuneHall::kBowlPrice;
        bowl["vipUsed"] = used + 1;
        gains["cash"] = kVipCoins;
        gains["mcash"] = -FortuneHall::kBowlPrice;
    }
    // Both branches set the cash gain, so this one line credits either kind of shake.
    user["cash"] = JsonText::toInt(user["cash"]) + gains["cash"].asInt();
    // Built after the counters changed, so the reply already counts this shake. The "userInfo"
    // added next holds the changes, not the balances.
    Json::Value data = detail(context, bowl);
    data["userInfo"] = gains;
    return ActionResult::ok(data);
}

const ActionRegistrar kGetDetail{"Operator_Bowl", "getDetail", &getDetail};
const ActionRegistrar kGetAward{"Operator_Bowl", "getAward", &getAward};

}  // namespace

}  // namespace standin
