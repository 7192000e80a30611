// Module "Message_System": the news lines that scroll over the town screen.

#include "core/Action.h"

namespace standin {

namespace {

ActionResult getList(ActionContext& context) {
    Json::Value data;
    const Json::Value& messages = context.account()["messages"];
    data["messageList"] = messages.isArray() ? messages : Json::Value(Json::arrayValue);
    return ActionResult::ok(data);
}

const ActionRegistrar kGetList{"Message_System", "getList", &getList};

}  // namespace

}  // namespace standin
