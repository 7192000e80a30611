// Module "User_Self", the player's card: a new portrait among the heroes the player has met, and a
// new name under the same rules as the first one.

#include <set>

#include "core/AccountStore.h"
#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/PlayerNames.h"

namespace standin {

namespace {

bool ownsHero(const Json::Value& account, int confId) {
    for (const auto& hero : account["heroes"]) {
        if (JsonText::toInt(hero["confId"]) == confId) return true;
    }
    return false;
}

// A portrait of a hero the player has (the heroes the portrait box offers).
ActionResult changePic(ActionContext& context) {
    const int roleId = context.intParam("roleId");
    Json::Value& account = context.account();
    if (context.world().hero(roleId) == nullptr || !ownsHero(account, roleId)) {
        return ActionResult::error(Code::kBadParameter);
    }
    account["userInfo"]["pic"] = std::to_string(roleId);
    Json::Value data;
    data["pic"] = roleId;
    return ActionResult::ok(data);
}

ActionResult changeName(ActionContext& context) {
    const std::string name = context.param("name");
    if (!PlayerNames::acceptable(context, name)) {
        return ActionResult::error(Code::kBadName);
    }
    context.account()["userInfo"]["name"] = name;
    Json::Value data;
    data["name"] = name;
    return ActionResult::ok(data);
}

const ActionRegistrar kChangePic{"User_Self", "changePic", &changePic};
const ActionRegistrar kChangeName{"User_Self", "changeName", &changeName};

}  // namespace

}  // namespace standin
