// Module "Social" with the players proposed as friends, the search by name, the friends won by
// invitation and the collection of blessings; "Message_Friend" with friend requests sent and
// listed (accepting and deleting one go through the mailbox's actions); "Honor"/"getFirstList" with the first holder
// of each medal. The players are the computer-made ones. The account's "social" record keeps
// "friendsAsked" (players the player asked), "requests" ({"mId", "userId"}: requests received),
// "invited" (ids) and "bless" (blessings collected today); "friends" lists the friends.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/PlayerTeams.h"

namespace standin {

namespace {

constexpr int kMaxFriends = 50;
constexpr int kProposals = 6;
constexpr int kMaxBless = 10;
constexpr int kPowerPerBless = 2;
constexpr int kMedalKinds = 8;
constexpr const char* kRequestText = "%s想和你结为好友。";

Json::Value& social(Json::Value& account) {
    Json::Value& record = account["social"];
    for (const char* list : {"friendsAsked", "requests", "invited", "awards"})
        if (!record[list].isArray()) record[list] = Json::Value(Json::arrayValue);
    if (!account["friends"].isArray()) account["friends"] = Json::Value(Json::arrayValue);
    return record;
}

/// A player's row; the two flags are there only when true.
Json::Value playerRow(Json::Value& account, const Json::Value& player) {
    Json::Value row;
    for (const char* key : {"userId", "name", "pic", "level", "fightPower"}) row[key] = player[key];
    const std::string id = player["userId"].asString();
    if (PlayerTeams::listed(social(account)["friendsAsked"], id)) row["isSend"] = 1;
    if (PlayerTeams::listed(account["friends"], id)) row["isFriend"] = 1;
    return row;
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

std::string requestText(const Json::Value& player) {
    std::string text = kRequestText;
    text.replace(text.find("%s"), 2, player["name"].asString());
    return text;
}

ActionResult getSendMsgFriendList(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value data;
    social(account);
    data["nowNumber"] = static_cast<int>(account["friends"].size());
    data["maxNumber"] = kMaxFriends;
    data["friendList"] = Json::Value(Json::arrayValue);
    for (const auto& player : context.world().players()) {
        if (static_cast<int>(data["friendList"].size()) == kProposals) break;
        if (PlayerTeams::listed(account["friends"], player["userId"].asString())) continue;
        data["friendList"].append(playerRow(account, player));
    }
    return ActionResult::ok(data);
}

// The players whose name holds the text; friends and asked players are marked.
ActionResult searchFriend(ActionContext& context) {
    Json::Value& account = context.account();
    const std::string name = context.param("name");
    Json::Value data;
    data["friendList"] = Json::Value(Json::arrayValue);
    if (name.empty()) return ActionResult::ok(data);
    for (const auto& player : context.world().players())
        if (player["name"].asString().find(name) != std::string::npos)
            data["friendList"].append(playerRow(account, player));
    return ActionResult::ok(data);
}

// A request goes once to a player who is not yet a friend, while the friend list has room.
ActionResult sendRequest(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value& record = social(account);
    const std::string userId = context.param("userId");
    if (!PlayerTeams::player(context.world(), userId)) return ActionResult::error(Code::kBadParameter);
    if (PlayerTeams::listed(account["friends"], userId) || PlayerTeams::listed(record["friendsAsked"], userId) ||
        static_cast<int>(account["friends"].size()) >= kMaxFriends)
        return ActionResult::error(Code::kNotAllowed);
    record["friendsAsked"].append(userId);
    return ActionResult::ok(Json::Value(Json::objectValue));
}

ActionResult getRequestMsgList(ActionContext& context) {
    Json::Value& record = social(context.account());
    Json::Value data(Json::arrayValue);
    for (const auto& request : record["requests"]) {
        const Json::Value* player = PlayerTeams::player(context.world(), request["userId"].asString());
        if (!player) continue;
        Json::Value row;
        row["mId"] = JsonText::toInt(request["mId"]);
        row["message"] = requestText(*player);
        data.append(row);
    }
    return ActionResult::ok(data);
}

// Agreeing makes the sender a friend; the reply is the new friend's row with the requests left.
ActionResult getInviteFriendList(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value data;
    data["friendList"] = Json::Value(Json::arrayValue);
    for (const auto& id : social(account)["invited"]) {
        const Json::Value* player = PlayerTeams::player(context.world(), id.asString());
        if (!player) continue;
        Json::Value row;
        for (const char* key : {"userId", "name", "pic", "level", "fightPower"}) row[key] = (*player)[key];
        data["friendList"].append(row);
    }
    return ActionResult::ok(data);
}

// Collecting waiting blessings: each one gives stamina, within today's number of collections.
ActionResult getBlessAward(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value& record = social(account);
    const std::vector<std::string> ids = split(context.param("userId"));
    if (ids.empty()) return ActionResult::error(Code::kBadParameter);
    for (const auto& id : ids)
        if (!PlayerTeams::listed(record["awards"], id)) return ActionResult::error(Code::kBadParameter);
    const int collected = JsonText::toInt(record["bless"]);
    if (collected + static_cast<int>(ids.size()) > kMaxBless) return ActionResult::error(Code::kNotAllowed);
    record["bless"] = collected + static_cast<int>(ids.size());
    Json::Value kept(Json::arrayValue);
    for (const auto& id : record["awards"])
        if (std::find(ids.begin(), ids.end(), id.asString()) == ids.end()) kept.append(id);
    record["awards"] = kept;
    // Every reply tells the game how many blessings wait.
    account["envelope"]["blessNumber"] = static_cast<int>(kept.size());
    const int gained = kPowerPerBless * static_cast<int>(ids.size());
    account["power"]["value"] = JsonText::toInt(account["power"]["value"]) + gained;
    Json::Value data;
    data["userInfo"]["power"] = gained;
    return ActionResult::ok(data);
}

/// The first holder of each medal: a computer-made player picked by the medal.
ActionResult getFirstList(ActionContext& context) {
    const auto& players = context.world().players();
    Json::Value data;
    data["list"] = Json::Value(Json::arrayValue);
    if (players.empty()) return ActionResult::ok(data);
    for (int kind = 1; kind <= kMedalKinds; ++kind) {
        const Json::Value& player = players[static_cast<std::size_t>(kind * 7) % players.size()];
        Json::Value row;
        for (const char* key : {"userId", "name", "pic", "level", "fightPower"}) row[key] = player[key];
        row["id"] = kind;
        row["number"] = 10 + kind * 3;
        data["list"].append(row);
    }
    return ActionResult::ok(data);
}

const ActionRegistrar kGetSendMsgFriendList{"Social", "getSendMsgFriendList", &getSendMsgFriendList};
const ActionRegistrar kSearchFriend{"Social", "searchFriend", &searchFriend};
const ActionRegistrar kGetInviteFriendList{"Social", "getInviteFriendList", &getInviteFriendList};
const ActionRegistrar kGetBlessAward{"Social", "getBlessAward", &getBlessAward};
const ActionRegistrar kSendRequest{"Message_Friend", "send", &sendRequest};
const ActionRegistrar kGetRequestMsgList{"Message_Friend", "getRequestMsgList", &getRequestMsgList};
const ActionRegistrar kGetFirstList{"Honor", "getFirstList", &getFirstList};

}  // namespace

}  // namespace standin
