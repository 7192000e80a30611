// Module "Operator_Fairy": the fairy teaching. Once its waiting time is over the player takes a
// hero, with one teaching prop ("isProps" 1) or without; the teaching then closes for the
// account, and the fortune hall loses its tab.

#include <cstdint>

#include "core/Action.h"
#include "core/JsonText.h"
#include "game/FortuneHall.h"
#include "game/HeroCards.h"

namespace standin {

namespace {

// Turns a ready time and an open flag in the fortune hall into a single hero award. The detail
// request reports the seconds still to wait, and the award request works out the same countdown
// again, so the wait holds whatever the client displays. Both need fairyCoaching to be 1; a
// granted award sets it to 0, after which both are refused.
int leftTime(const Json::Value& hall, std::int64_t now) {
    const std::int64_t at = hall["fairyReadyAt"].asInt64();
    return at > now ? static_cast<int>(at - now) : 0;
}

Json::Value* propEntry(Json::Value& account) {
    for (auto& entry : account["stuff"])
        if (JsonText::toInt(entry["confId"]) == FortuneHall::kTeachProp) return &entry;
    return nullptr;
}

ActionResult getDetail(ActionContext& context) {
    const Json::Value& hall = FortuneHall::of(context.account(), context.accountName());
    if (JsonText::toInt(hall["fairyCoaching"]) != 1) return ActionResult::error(Code::kNotAllowed);
    Json::Value data;
    data["leftTime"] = leftTime(hall, context.now());
    return ActionResult::ok(data);
}

ActionResult getAward(ActionContext& context) {
    const std::string isProps = context.param("isProps");
    if (isProps != "0" && isProps != "1") return ActionResult::error(Code::kBadParameter);
    Json::Value& account = context.account();
    Json::Value& hall = FortuneHall::of(account, context.accountName());
    // With fairyReadyAt at 1000, a call at 940 has 60 seconds left and is refused, while a call at
    // exactly 1000 passes.
    if (JsonText::toInt(hall["fairyCoaching"]) != 1 || leftTime(hall, context.now()) > 0)
        return ActionResult::error(Code::kNotAllowed);
    Json::Value data;
    // Made an array up front, so an award taken without the prop answers an empty list, not a
    // missing key.
    data["change"] = Json::Value(Json::arrayValue);
    if (isProps == "1") {
        Json::Value* prop = propEntry(account);
        const int held = prop ? JsonText::toInt((*prop)["number"]) : 0;
        // A missing entry and one whose number is 0 both stop here, before the flag is cleared, so
        // the teaching stays open.
        if (held < 1) return ActionResult::error(Code::kNotAllowed);
        (*prop)["number"] = held - 1;
        Json::Value change;
        change["confId"] = FortuneHall::kTeachProp;
        change["number"] = -1;
        data["change"].append(change);
    }
    hall["fairyCoaching"] = 0;
    Json::Value hero = HeroCards::stored(context.nextId(), FortuneHall::kTaughtHero, 1, 0);
    account["heroes"].append(hero);
    data["heroInfo"].append(HeroCards::describe(context.world(), hero));
    return ActionResult::ok(data);
}

const ActionRegistrar kGetDetail{"Operator_Fairy", "getDetail", &getDetail};
const ActionRegistrar kGetAward{"Operator_Fairy", "getAward", &getAward};

}  // namespace

}  // namespace standin
