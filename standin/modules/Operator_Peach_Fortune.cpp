// Module "Operator_Peach": the two peach windows of the day ("peachInfo", an object keyed "1" and
// "2"), and the stamina of the open window claimed once.

#include "core/Action.h"
#include "core/JsonText.h"
#include "game/FortuneHall.h"

namespace standin {

namespace {

ActionResult getDetail(ActionContext& context) {
    Json::Value data;
    data["peachInfo"] = FortuneHall::of(context.account(), context.accountName())["peach"];
    return ActionResult::ok(data);
}

ActionResult getAward(ActionContext& context) {
    const std::string type = context.param("type");
    if (type != "1" && type != "2") return ActionResult::error(Code::kBadParameter);
    Json::Value& account = context.account();
    Json::Value& window = FortuneHall::of(account, context.accountName())["peach"][type];
    if (JsonText::toInt(window["status"]) != FortuneHall::kPeachOpen) return ActionResult::error(Code::kNotAllowed);
    window["status"] = FortuneHall::kPeachClaimed;
    Json::Value& power = account["power"];
    power["value"] = JsonText::toInt(power["value"]) + FortuneHall::kPeachPower;
    Json::Value data;
    data["userInfo"]["power"] = FortuneHall::kPeachPower;
    return ActionResult::ok(data);
}

const ActionRegistrar kGetDetail{"Operator_Peach", "getDetail", &getDetail};
const ActionRegistrar kGetAward{"Operator_Peach", "getAward", &getAward};

}  // namespace

}  // namespace standin
