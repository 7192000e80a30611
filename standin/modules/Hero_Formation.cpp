// Module "Hero", the formation: the fighting power of a proposed arrangement, and saving it.
// Both take "changeList", "hId:position" pairs joined by commas, naming every hero of the team.

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/JsonText.h"
#include "game/HeroCards.h"

namespace standin {

namespace {

constexpr int kFirstPosition = 1;
constexpr int kLastPosition = 6;

using Arrangement = std::map<int, int>;  // hId → position

std::optional<int> decimal(const std::string& text) {
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), ::isdigit)) return std::nullopt;
    return std::stoi(text);
}

// The pairs of the list; none when a pair is malformed, a position is outside the slots, or a hero or
// a position is named twice. An empty list is an empty arrangement.
std::optional<Arrangement> parseChangeList(const std::string& list) {
    Arrangement out;
    std::set<int> positions;
    std::stringstream pairs(list);
    std::string pair;
    while (std::getline(pairs, pair, ',')) {
        const auto colon = pair.find(':');
        if (colon == std::string::npos) return std::nullopt;
        const auto hId = decimal(pair.substr(0, colon));
        const auto position = decimal(pair.substr(colon + 1));
        if (!hId || !position || *position < kFirstPosition || *position > kLastPosition) return std::nullopt;
        if (!out.emplace(*hId, *position).second || !positions.insert(*position).second) return std::nullopt;
    }
    return out;
}

bool inTeam(const Json::Value& stored) { return JsonText::toInt(stored["position"]) > 0; }

// Whether the arrangement names exactly the heroes of the account's team.
bool coversTeam(const Json::Value& heroes, const Arrangement& arrangement) {
    std::size_t team = 0;
    for (const auto& stored : heroes) {
        if (!inTeam(stored)) continue;
        ++team;
        if (!arrangement.count(JsonText::toInt(stored["hId"]))) return false;
    }
    return team == arrangement.size();
}

Json::Value describedTeam(const World& world, const Json::Value& heroes, int* fightPower) {
    std::vector<Json::Value> team;
    for (const auto& stored : heroes)
        if (inTeam(stored)) team.push_back(HeroCards::describe(world, stored));
    std::stable_sort(team.begin(), team.end(), [](const Json::Value& a, const Json::Value& b) {
        return JsonText::toInt(a["position"]) < JsonText::toInt(b["position"]);
    });
    Json::Value out(Json::arrayValue);
    *fightPower = 0;
    for (auto& hero : team) {
        *fightPower += JsonText::toInt(hero["fightPower"]);
        out.append(hero);
    }
    return out;
}

// The power of the team as it would stand; the cards' power does not depend on their row.
ActionResult getFightPower(ActionContext& context) {
    const auto arrangement = parseChangeList(context.param("changeList"));
    if (!arrangement) return ActionResult::error(Code::kBadParameter);
    int fightPower = 0;
    describedTeam(context.world(), context.account()["heroes"], &fightPower);
    Json::Value data;
    data["fightPower"] = fightPower;
    return ActionResult::ok(data);
}

// Saves the arrangement: every hero of the team must be named, each on a slot of its own.
ActionResult replace(ActionContext& context) {
    const auto arrangement = parseChangeList(context.param("changeList"));
    Json::Value& heroes = context.account()["heroes"];
    if (!arrangement || !coversTeam(heroes, *arrangement)) return ActionResult::error(Code::kBadParameter);
    for (auto& stored : heroes) {
        const auto it = arrangement->find(JsonText::toInt(stored["hId"]));
        if (it != arrangement->end()) stored["position"] = it->second;
    }
    int fightPower = 0;
    Json::Value data;
    data["fightHeroInfo"] = describedTeam(context.world(), heroes, &fightPower);
    // The formation page reads a saved team's values from these keys; nothing here raises a hero
    // above its own values, so they are the card's.
    for (auto& hero : data["fightHeroInfo"])
        for (const char* key : {"fightPower", "hp", "attack", "defense"})
            hero[std::string(key) + "Original"] = hero[key];
    data["fightPower"] = fightPower;
    return ActionResult::ok(data);
}

const ActionRegistrar kGetFightPower{"Hero", "getFightPower", &getFightPower};
const ActionRegistrar kReplace{"Hero", "replace", &replace};

}  // namespace

}  // namespace standin
