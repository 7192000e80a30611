// Module "Activity_Devil": the devil-king event as the town screen sees it.

#include "core/Action.h"
#include "core/JsonText.h"

namespace standin {

namespace {

// Seconds until the event opens; 0 while it is open, negative when there is none today.
ActionResult getStatus(ActionContext& context) {
    Json::Value data;
    data["devilStatus"] = JsonText::toInt(context.account()["devilStatus"]);
    return ActionResult::ok(data);
}

const ActionRegistrar kGetStatus{"Activity_Devil", "getStatus", &getStatus};

}  // namespace

}  // namespace standin
