// Module "Operator": the fortune hall's detail, which says whether the luck cat and the fairy
// teaching have their tabs.

#include "core/Action.h"
#include "core/JsonText.h"
#include "game/FortuneHall.h"

namespace standin {

namespace {

ActionResult getDetail(ActionContext& context) {
    const Json::Value& hall = FortuneHall::of(context.account(), context.accountName());
    Json::Value data;
    data["luckyCatStatus"] = JsonText::toInt(hall["luckyCatStatus"]);
    data["fairyCoaching"] = JsonText::toInt(hall["fairyCoaching"]);
    return ActionResult::ok(data);
}

const ActionRegistrar kGetDetail{"Operator", "getDetail", &getDetail};

}  // namespace

}  // namespace standin
