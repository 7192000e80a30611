// Module "User_Self": the player's own account: login and registration, the first hero, name and sex,
// tutorial progress, and power and vigour regained while away.

#include <algorithm>
#include <set>

#include "core/AccountStore.h"
#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/HeroCards.h"
#include "game/PlayerNames.h"
#include "game/Stamina.h"
#include "modules/Login.h"

namespace standin {

namespace {

const std::set<int> kFirstHeroes = {4353, 4354, 4355, 4356, 4357};
constexpr int kFirstPosition = 1;
constexpr int kPlayerGuideOver = 200;
constexpr int kGuidesOverMarker = 1024;
constexpr const char* kStoryPart = "1";
constexpr const char* kLaterGuide = "2";

ActionResult login(ActionContext& context) { return Login::enter(context, false); }

ActionResult regPlatForm(ActionContext& context) { return Login::enter(context, true); }

// The first hero: one of the five offered, once.
ActionResult changeRole(ActionContext& context) {
    const int roleId = context.intParam("roleId");
    if (kFirstHeroes.count(roleId) == 0) return ActionResult::error(Code::kBadParameter);
    Json::Value& account = context.account();
    // Once: no hero stands in the team yet (heroes in reserve do not count).
    for (const auto& hero : account["heroes"])
        if (JsonText::toInt(hero["position"]) > 0) return ActionResult::error(Code::kNotAllowed);
    account["heroes"].append(HeroCards::stored(context.nextId(), roleId, 1, kFirstPosition));
    account["userInfo"]["pic"] = std::to_string(roleId);
    Json::Value team(Json::arrayValue);
    for (const auto& hero : account["heroes"])
        if (JsonText::toInt(hero["position"]) > 0) team.append(HeroCards::describe(context.world(), hero));
    return ActionResult::ok(team);
}

ActionResult setNameSex(ActionContext& context) {
    const std::string name = context.param("name");
    const int sex = context.intParam("sex", -1);
    if (sex != 0 && sex != 1) return ActionResult::error(Code::kBadParameter);
    if (!PlayerNames::acceptable(context, name)) {
        return ActionResult::error(Code::kBadName);
    }
    Json::Value& user = context.account()["userInfo"];
    user["name"] = name;
    user["sex"] = sex;
    Json::Value data;
    data["name"] = name;
    data["sex"] = sex;
    return ActionResult::ok(data);
}

// Story parts and guide steps. A step of the story is kept as the story's progress; a player-guide step as
// the guide position; once the player guide is over, later guides keep their position beside it.
ActionResult newUserGuide(ActionContext& context) {
    const int step = context.intParam("step", -1);
    if (step < 0) return ActionResult::error(Code::kBadParameter);
    Json::Value& guide = context.account()["guide"];
    const std::string kind = context.param("isEnterAnimation");
    if (kind == kStoryPart) {
        // The story only moves on: a client told a wrong place in it (a spoilt login) cannot send a
        // player who is past it back in, to a first hero that can no longer be chosen.
        guide["enterAnimation"] = std::max(step, JsonText::toInt(guide["enterAnimation"]));
    } else if (kind == kLaterGuide || step >= kPlayerGuideOver) {
        if (step >= kPlayerGuideOver) guide["newUserGuide"] = kGuidesOverMarker;
        guide["followUpUserGuidStep"] = step;
    } else {
        guide["newUserGuide"] = step;
    }
    Json::Value data;
    data["step"] = step;
    return ActionResult::ok(data);
}

ActionResult getAutoRecoverData(ActionContext& context) {
    Json::Value data;
    const int type = context.intParam("type");
    if (type == 1) {
        data["powerInfo"] = Stamina::info(context.account(), Stamina::Kind::power, context.now());
    } else if (type == 2) {
        data["vigorInfo"] = Stamina::info(context.account(), Stamina::Kind::vigour, context.now());
    } else {
        return ActionResult::error(Code::kBadParameter);
    }
    return ActionResult::ok(data);
}

const ActionRegistrar kLogin{"User_Self", "login", &login, Access::open};
const ActionRegistrar kRegister{"User_Self", "regPlatForm", &regPlatForm, Access::open};
const ActionRegistrar kChangeRole{"User_Self", "changeRole", &changeRole};
const ActionRegistrar kSetNameSex{"User_Self", "setNameSex", &setNameSex};
const ActionRegistrar kNewUserGuide{"User_Self", "newUserGuide", &newUserGuide};
const ActionRegistrar kGetAutoRecoverData{"User_Self", "getAutoRecoverData", &getAutoRecoverData};

}  // namespace

}  // namespace standin
