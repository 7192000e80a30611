// Module "Operator_Guanyin": worshipping at the incense page a few times a day, each time for
// coins (in "delta"); the worship value is what is left to do today.

#include "core/Action.h"
#include "core/JsonText.h"
#include "game/FortuneHall.h"

namespace standin {

namespace {

Json::Value counts(int done) {
    Json::Value data;
    data["number"] = done;
    data["maxNumber"] = FortuneHall::kWorshipsADay;
    data["worship"] = FortuneHall::kWorshipsADay - done;
    return data;
}

ActionResult getDetail(ActionContext& context) {
    return ActionResult::ok(
        counts(JsonText::toInt(FortuneHall::of(context.account(), context.accountName())["worships"])));
}

ActionResult worship(ActionContext& context) {
    Json::Value& hall = FortuneHall::of(context.account(), context.accountName());
    const int done = JsonText::toInt(hall["worships"]);
    if (done >= FortuneHall::kWorshipsADay) return ActionResult::error(Code::kNotAllowed);
    hall["worships"] = done + 1;
    Json::Value& user = context.account()["userInfo"];
    user["cash"] = JsonText::toInt(user["cash"]) + FortuneHall::kWorshipCoins;
    Json::Value data = counts(done + 1);
    data["delta"]["cash"] = FortuneHall::kWorshipCoins;
    return ActionResult::ok(data);
}

const ActionRegistrar kGetDetail{"Operator_Guanyin", "getDetail", &getDetail};
const ActionRegistrar kWorship{"Operator_Guanyin", "worship", &worship};

}  // namespace

}  // namespace standin
