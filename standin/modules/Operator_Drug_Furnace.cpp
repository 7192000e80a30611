// Module "Operator_Drug": the pill furnace. Drug points (and, for the doubled yield, ingots) make
// nirvana fragments at a price by grade; fragments melt back into the drug points the login's sale
// table names. Each answers the deltas and fragment changes the game adds to its stores.

#include <sstream>
#include <vector>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/Stuff.h"

namespace standin {

namespace {

constexpr int kGrades = 5;
constexpr int kKinds = 3;
constexpr int kDrugPerGrade = 30;
constexpr int kIngotsPerGrade = 5;
/// What one piece melts into, per grade; the login's sale table says the same.
constexpr int kMeltPerGrade = 10;
constexpr int kMaxPieces = 999;

int gradeOf(int id) { return (id - 8000) / 100; }

bool isFragment(int id) {
    const int grade = gradeOf(id);
    const int kind = id - 8000 - 100 * grade;
    return grade >= 1 && grade <= kGrades && kind >= 1 && kind <= kKinds;
}

/// The comma-ended list of the request, each element split at its colon when it has one.
bool parseList(const std::string& text, bool withCounts, std::vector<std::pair<int, int>>& out) {
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        if (part.empty()) continue;
        const auto colon = part.find(':');
        if (withCounts != (colon != std::string::npos)) return false;
        Json::Value id(part.substr(0, colon));
        Json::Value count(withCounts ? part.substr(colon + 1) : std::string("1"));
        const int confId = JsonText::toInt(id, -1);
        const int number = JsonText::toInt(count, -1);
        if (!isFragment(confId) || number < 1 || number > kMaxPieces) return false;
        out.emplace_back(confId, number);
    }
    return !out.empty();
}

Json::Value& findOrAdd(Json::Value& list, int confId) {
    if (!list.isArray()) list = Json::Value(Json::arrayValue);
    for (auto& entry : list)
        if (JsonText::toInt(entry["confId"]) == confId) return entry;
    Json::Value entry;
    entry["confId"] = confId;
    entry["number"] = 0;
    return list.append(entry);
}

void addFragment(Json::Value& account, int confId, int number, Json::Value& data) {
    Json::Value& entry = findOrAdd(account["rebirth"], confId);
    entry["number"] = JsonText::toInt(entry["number"]) + number;
    data["change"].append(Stuff::record(confId, number));
}

ActionResult getDetail(ActionContext&) {
    Json::Value data;
    for (int grade = 1; grade <= kGrades; ++grade) {
        data["drugInfo"]["mcash"].append(kIngotsPerGrade * grade);
        data["drugInfo"]["drug"].append(kDrugPerGrade * grade);
    }
    return ActionResult::ok(data);
}

// Each ticked fragment once, or twice for ingots on top.
ActionResult pointsToMat(ActionContext& context) {
    std::vector<std::pair<int, int>> ids;
    if (!parseList(context.param("confIds"), false, ids)) return ActionResult::error(Code::kBadParameter);
    const bool doubled = context.param("isGetDouble") == "1";
    int drug = 0;
    int ingots = 0;
    for (const auto& [id, n] : ids) {
        drug += kDrugPerGrade * gradeOf(id);
        if (doubled) ingots += kIngotsPerGrade * gradeOf(id);
    }
    Json::Value& account = context.account();
    Json::Value& user = account["userInfo"];
    if (JsonText::toInt(user["drug"]) < drug) return ActionResult::error(Code::kNotAllowed);
    if (JsonText::toInt(user["mcash"]) < ingots) return ActionResult::error(Code::kNoGold);
    user["drug"] = JsonText::toInt(user["drug"]) - drug;
    user["mcash"] = JsonText::toInt(user["mcash"]) - ingots;
    Json::Value data;
    data["delta"]["drug"] = -drug;
    if (doubled) data["delta"]["mcash"] = -ingots;
    for (const auto& [id, n] : ids) addFragment(account, id, doubled ? 2 : 1, data);
    return ActionResult::ok(data);
}

// The pieces picked, each worth its grade's melting price; an empty pick melts nothing and is refused.
ActionResult matToPoints(ActionContext& context) {
    std::vector<std::pair<int, int>> picked;
    if (!parseList(context.param("confIds"), true, picked)) return ActionResult::error(Code::kNotAllowed);
    Json::Value& account = context.account();
    int gained = 0;
    for (const auto& [id, n] : picked) {
        if (JsonText::toInt(findOrAdd(account["rebirth"], id)["number"]) < n)
            return ActionResult::error(Code::kNotAllowed);
        gained += kMeltPerGrade * gradeOf(id) * n;
    }
    Json::Value data;
    for (const auto& [id, n] : picked) addFragment(account, id, -n, data);
    Json::Value& user = account["userInfo"];
    user["drug"] = JsonText::toInt(user["drug"]) + gained;
    data["delta"]["drug"] = gained;
    return ActionResult::ok(data);
}

const ActionRegistrar kGetDetail{"Operator_Drug", "getDetail", &getDetail};
const ActionRegistrar kPointsToMat{"Operator_Drug", "pointsToMat", &pointsToMat};
const ActionRegistrar kMatToPoints{"Operator_Drug", "matToPoints", &matToPoints};

}  // namespace

}  // namespace standin
