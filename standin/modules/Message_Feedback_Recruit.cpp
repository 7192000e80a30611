// Module "Message_Feedback": a player's message to the operators, kept with the account.

#include "core/Action.h"

namespace standin {

namespace {

constexpr size_t kLongestMessage = 2000;

ActionResult send(ActionContext& context) {
    const std::string content = context.param("content");
    if (content.empty() || content.size() > kLongestMessage) return ActionResult::error(Code::kBadParameter);
    context.account()["feedback"].append(content);
    return ActionResult::ok();
}

const ActionRegistrar kSend{"Message_Feedback", "send", &send};

}  // namespace

}  // namespace standin
