// Module "User_Self", the player's card: a new portrait among the heroes the player has met, and a
// new name under the same rules as the first one.

#include <set>

#include "core/AccountStore.h"
#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"

namespace standin {

namespace {

constexpr size_t kLongestName = 20;

size_t codePoints(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

bool hasControlCharacter(const std::string& text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
}

bool nameTaken(ActionContext& context, const std::string& name) {
    for (const auto& [account, doc] : context.accounts().all()) {
        if (account != context.accountName() && doc["userInfo"]["name"].isString() &&
            doc["userInfo"]["name"].asString() == name) {
            return true;
        }
    }
    for (const auto& player : context.world().players()) {
        if (player["name"].asString() == name) return true;
    }
    return false;
}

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
    if (name.empty() || codePoints(name) > kLongestName || hasControlCharacter(name) || nameTaken(context, name)) {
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
