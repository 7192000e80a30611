// The mailbox of the others area and the two catalogues' series.
// Module "Message": the list of the player's messages and their deletion, friend requests of the
// requests page included. Module "Message_Friend": accepting a friend request, from the mailbox or
// from the requests page. Module "Message_Fight": a battle report's fight
// played again; its record carries only the fight, since the client applied the rewards and the
// player's changes when it was fought. Modules "Illustrations" and "Illustrations_Skill": the heroes
// and skills of one series of a catalogue, each marked seen ("view" 1) when the player owns it.

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/FightSimulator.h"
#include "game/HeroCards.h"

namespace standin {

namespace {

constexpr int kFoeHIdBase = 9500;
constexpr int kHeroSeries[] = {6, 7, 6};
constexpr int kSkillSeries[] = {6, 7, 6, 2};

Json::Value& mailbox(ActionContext& context) {
    Json::Value& box = context.account()["mailbox"];
    if (!box.isArray()) box = Json::Value(Json::arrayValue);
    return box;
}

const Json::Value* messageOf(ActionContext& context, int mId) {
    for (const auto& m : mailbox(context))
        if (JsonText::toInt(m["mId"]) == mId) return &m;
    return nullptr;
}

const Json::Value* playerOf(const World& world, const std::string& userId) {
    for (const auto& player : world.players())
        if (player["userId"].asString() == userId) return &player;
    return nullptr;
}

ActionResult getList(ActionContext& context) {
    Json::Value data(Json::arrayValue);
    for (const auto& m : mailbox(context)) {
        Json::Value row;
        for (const char* key : {"mId", "message", "isfriend", "isfight"}) row[key] = m[key];
        data.append(row);
    }
    return ActionResult::ok(data);
}

Json::Value& friendRequests(ActionContext& context) {
    Json::Value& requests = context.account()["social"]["requests"];
    if (!requests.isArray()) requests = Json::Value(Json::arrayValue);
    return requests;
}

const Json::Value* requestOf(ActionContext& context, int mId) {
    for (const auto& r : friendRequests(context))
        if (JsonText::toInt(r["mId"]) == mId) return &r;
    return nullptr;
}

/// Keeps the entries of `list` whose "mId" is not among `ids`.
Json::Value without(const Json::Value& list, const std::set<int>& ids) {
    Json::Value kept(Json::arrayValue);
    for (const auto& m : list)
        if (!ids.count(JsonText::toInt(m["mId"]))) kept.append(m);
    return kept;
}

/// "mIds": one id or ids joined by ","; every id must be a message of the mailbox or a friend
/// request of the requests page, which the client deletes through the same action.
ActionResult del(ActionContext& context) {
    std::set<int> ids;
    std::stringstream list(context.param("mIds"));
    for (std::string part; std::getline(list, part, ',');) {
        const int id = JsonText::toInt(Json::Value(part));
        if (id <= 0 || (!messageOf(context, id) && !requestOf(context, id)))
            return ActionResult::error(Code::kBadParameter);
        ids.insert(id);
    }
    if (ids.empty()) return ActionResult::error(Code::kBadParameter);
    context.account()["mailbox"] = without(mailbox(context), ids);
    context.account()["social"]["requests"] = without(friendRequests(context), ids);
    return ActionResult::ok();
}

/// Accepting a friend request: a request of the requests page, or a mailbox message marked as one.
ActionResult answerAdd(ActionContext& context) {
    constexpr int kMaxFriends = 50;
    const int mId = context.intParam("mId");
    const Json::Value* request = requestOf(context, mId);
    const Json::Value* message = request ? nullptr : messageOf(context, mId);
    if (!request && (!message || JsonText::toInt((*message)["isfriend"]) != 1))
        return ActionResult::error(Code::kBadParameter);
    const Json::Value* player =
        playerOf(context.world(), (request ? (*request)["userId"] : (*message)["userId"]).asString());
    if (!player) return ActionResult::error(Code::kBadParameter);
    Json::Value& friends = context.account()["friends"];
    if (!friends.isArray()) friends = Json::Value(Json::arrayValue);
    bool known = false;
    for (const auto& f : friends) known = known || f.asString() == (*player)["userId"].asString();
    if (!known && static_cast<int>(friends.size()) >= kMaxFriends) return ActionResult::error(Code::kNotAllowed);
    if (!known) friends.append((*player)["userId"]);
    Json::Value data;
    for (const char* key : {"userId", "name", "pic", "level", "fightPower"}) data[key] = (*player)[key];
    const std::set<int> ids{mId};
    context.account()["mailbox"] = without(mailbox(context), ids);
    context.account()["social"]["requests"] = without(friendRequests(context), ids);
    if (request) {
        data["bless"]["status"] = 1;
        data["requestMsgNumber"] = static_cast<int>(friendRequests(context).size());
    }
    return ActionResult::ok(data);
}

ActionResult viewLog(ActionContext& context) {
    const Json::Value* message = messageOf(context, context.intParam("mId"));
    if (!message || JsonText::toInt((*message)["isfight"]) != 1) return ActionResult::error(Code::kBadParameter);
    const Json::Value* foe = playerOf(context.world(), (*message)["userId"].asString());
    if (!foe) return ActionResult::error(Code::kBadParameter);
    FightSimulator::Team own;
    for (const auto& stored : context.account()["heroes"]) {
        const int position = JsonText::toInt(stored["position"]);
        if (position >= 1 && position <= 6)
            own.fighters.push_back(HeroCards::fighterOf(HeroCards::describe(context.world(), stored)));
    }
    FightSimulator::Team foes;
    int slot = 0;
    for (const auto& confId : (*foe)["heroes"]) {
        ++slot;
        foes.fighters.push_back(HeroCards::fighterOf(HeroCards::describe(
            context.world(),
            HeroCards::stored(kFoeHIdBase + slot, confId.asInt(), JsonText::toInt((*foe)["level"]), slot))));
    }
    if (own.fighters.empty() || foes.fighters.empty()) return ActionResult::error(Code::kNotAllowed);
    Json::Value data;
    data["fightInfo"] = FightSimulator::simulate(
        own, foes, FightSimulator::seedOf({static_cast<std::uint64_t>(JsonText::toInt((*message)["mId"]))}));
    return ActionResult::ok(data);
}

/// The place of (type, series) among all series of a catalogue; -1 when there is none.
template <std::size_t N>
int seriesIndex(const int (&counts)[N], int type, int series, int* total) {
    *total = 0;
    int index = -1;
    for (std::size_t k = 0; k < N; ++k) {
        if (static_cast<int>(k) + 1 == type && series >= 1 && series <= counts[k]) index = *total + series - 1;
        *total += counts[k];
    }
    return index;
}

/// Entries of one series: the i-th of the sorted ids belongs to series i modulo the series count.
Json::Value seriesEntries(const std::vector<int>& ids, const std::set<int>& seen, int index, int total) {
    Json::Value data(Json::arrayValue);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (static_cast<int>(i % static_cast<std::size_t>(total)) != index) continue;
        Json::Value entry;
        entry["confId"] = ids[i];
        entry["view"] = seen.count(ids[i]) ? 1 : 0;
        data.append(entry);
    }
    return data;
}

ActionResult heroDetail(ActionContext& context) {
    int total = 0;
    const int index = seriesIndex(kHeroSeries, context.intParam("type"), context.intParam("series"), &total);
    if (index < 0) return ActionResult::error(Code::kBadParameter);
    std::vector<int> ids;
    for (const auto& [tag, hero] : context.world().heroes()) ids.push_back(tag);
    std::set<int> seen;
    for (const auto& owned : context.account()["heroes"]) seen.insert(JsonText::toInt(owned["confId"]));
    return ActionResult::ok(seriesEntries(ids, seen, index, total));
}

ActionResult skillDetail(ActionContext& context) {
    int total = 0;
    const int index = seriesIndex(kSkillSeries, context.intParam("type"), context.intParam("series"), &total);
    if (index < 0) return ActionResult::error(Code::kBadParameter);
    std::set<int> all;
    for (const auto& [tag, hero] : context.world().heroes())
        for (const char* key : {"skill1", "skill2"})
            if (const int skill = JsonText::toInt(hero[key]); skill > 0) all.insert(skill);
    std::set<int> seen;
    for (const auto& owned : context.account()["heroes"]) {
        const Json::Value* hero = context.world().hero(JsonText::toInt(owned["confId"]));
        if (!hero) continue;
        for (const char* key : {"skill1", "skill2"}) seen.insert(JsonText::toInt((*hero)[key]));
    }
    return ActionResult::ok(seriesEntries(std::vector<int>(all.begin(), all.end()), seen, index, total));
}

const ActionRegistrar kGetList{"Message", "getList", &getList};
const ActionRegistrar kDel{"Message", "del", &del};
const ActionRegistrar kAnswerAdd{"Message_Friend", "answerAdd", &answerAdd};
const ActionRegistrar kViewLog{"Message_Fight", "viewLog", &viewLog};
const ActionRegistrar kHeroDetail{"Illustrations", "getDetail", &heroDetail};
const ActionRegistrar kSkillDetail{"Illustrations_Skill", "getDetail", &skillDetail};

}  // namespace

}  // namespace standin
