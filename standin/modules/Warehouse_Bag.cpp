// Modules "Warehouse" and "Operator_Stone": the bag. Packages and boxes open into fixed contents,
// a box only with its key; old stuff (stone fragments, pills) is exchanged for what it gives; the
// stone breaks into ingots and a pill. Each answers the bag changes and currency deltas that the
// game adds to its stores, and keeps the account in step with them.

#include <map>
#include <vector>

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/Stuff.h"

namespace standin {

namespace {

constexpr int kStone = 1600;
constexpr int kStoneFragmentFirst = 1601;
constexpr int kStoneFragmentLast = 1606;
constexpr int kRedPacket = 6001;
constexpr int kNirvanaFirst = 8001;
constexpr int kBoxType = 1;
constexpr int kExchangeType = 7;
constexpr int kLastUseType = 9;
constexpr int kCoinsPerStoneFragment = 500;
constexpr int kMaxCount = 999;

/// What one box, package or exchanged piece gives.
struct Contents {
    int cash = 0;
    int mcash = 0;
    int power = 0;
    std::vector<std::pair<int, int>> items;
};

const std::map<int, Contents>& packageContents() {
    static const std::map<int, Contents> table = {
        {7001, {5000, 0, 0, {{1101, 2}}}},
        {7002, {0, 50, 0, {{1202, 1}}}},
        {7003, {0, 0, 0, {{1701, 3}, {1104, 1}}}},
    };
    return table;
}

const std::map<int, Contents>& boxContents() {
    static const std::map<int, Contents> table = {
        {1201, {2000, 0, 0, {{1101, 1}}}}, {1301, {5000, 0, 0, {{1701, 2}}}},  {1401, {0, 100, 0, {{1102, 2}}}},
        {kRedPacket, {3000, 0, 0, {}}},    {kStone, {0, 200, 0, {{1102, 1}}}},
    };
    return table;
}

/// What one exchanged piece gives.
const std::map<int, Contents>& exchangeContents() {
    static const std::map<int, Contents> table = {
        {1101, {0, 0, 5, {}}},
        {1102, {0, 0, 20, {}}},
        {1103, {500, 0, 0, {}}},
        {1104, {2000, 0, 0, {}}},
    };
    return table;
}

Json::Value* findEntry(Json::Value& list, int confId) {
    for (auto& entry : list)
        if (JsonText::toInt(entry["confId"]) == confId) return &entry;
    return nullptr;
}

int held(Json::Value& list, int confId) {
    const Json::Value* entry = findEntry(list, confId);
    return entry ? JsonText::toInt((*entry)["number"]) : 0;
}

/// Adds a signed count; an entry that reaches 0 goes.
void addTo(Json::Value& list, int confId, int number) {
    if (!list.isArray()) list = Json::Value(Json::arrayValue);
    if (Json::Value* entry = findEntry(list, confId)) {
        const int left = JsonText::toInt((*entry)["number"]) + number;
        if (left > 0) {
            (*entry)["number"] = left;
            return;
        }
        Json::Value kept(Json::arrayValue);
        for (const auto& e : list)
            if (JsonText::toInt(e["confId"]) != confId) kept.append(e);
        list = kept;
        return;
    }
    if (number <= 0) return;
    Json::Value entry;
    entry["confId"] = confId;
    entry["number"] = number;
    list.append(entry);
}

void appendChange(Json::Value& data, int confId, int number) { data["change"].append(Stuff::record(confId, number)); }

/// Grants `times` times the contents to the account and writes them into the reply.
void grant(ActionContext& context, const Contents& contents, int times, Json::Value& data) {
    Json::Value& account = context.account();
    Json::Value& user = account["userInfo"];
    if (contents.cash > 0) {
        user["cash"] = JsonText::toInt(user["cash"]) + contents.cash * times;
        data["delta"]["cash"] = contents.cash * times;
    }
    if (contents.mcash > 0) {
        user["mcash"] = JsonText::toInt(user["mcash"]) + contents.mcash * times;
        data["delta"]["mcash"] = contents.mcash * times;
    }
    if (contents.power > 0) {
        account["power"]["value"] = JsonText::toInt(account["power"]["value"]) + contents.power * times;
        data["delta"]["power"] = contents.power * times;
    }
    for (const auto& [confId, number] : contents.items) {
        addTo(account["stuff"], confId, number * times);
        appendChange(data, confId, number * times);
    }
}

int propType(const World& world, int confId) {
    const Json::Value* prop = world.prop(confId);
    return prop ? JsonText::toInt((*prop)["type"]) : 0;
}

// The packages held, and the items the bag shows on its first tab: the ones used from there.
ActionResult getPackageList(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value data;
    data["packageInfo"] = Json::Value(Json::arrayValue);
    for (const auto& package : account["packages"])
        if (JsonText::toInt(package["number"]) > 0) data["packageInfo"].append(package);
    data["viewStuffInfo"] = Json::Value(Json::arrayValue);
    for (const auto& entry : account["stuff"]) {
        const int confId = JsonText::toInt(entry["confId"]);
        const int type = propType(context.world(), confId);
        if (JsonText::toInt(entry["number"]) > 0 && confId < kNirvanaFirst && type >= kBoxType && type <= kLastUseType)
            data["viewStuffInfo"].append(confId);
    }
    return ActionResult::ok(data);
}

ActionResult openPackage(ActionContext& context) {
    const int confId = context.intParam("confId");
    const auto found = packageContents().find(confId);
    Json::Value& packages = context.account()["packages"];
    if (found == packageContents().end()) return ActionResult::error(Code::kBadParameter);
    if (held(packages, confId) < 1) return ActionResult::error(Code::kNotAllowed);
    addTo(packages, confId, -1);
    Json::Value data;
    grant(context, found->second, 1, data);
    return ActionResult::ok(data);
}

// A box takes one of its key; the red packet opens by itself.
ActionResult openBox(ActionContext& context) {
    const int confId = context.intParam("confId");
    const auto found = boxContents().find(confId);
    if (found == boxContents().end() || confId == kStone) return ActionResult::error(Code::kBadParameter);
    Json::Value& stuff = context.account()["stuff"];
    if (held(stuff, confId) < 1) return ActionResult::error(Code::kNotAllowed);
    int key = 0;
    if (confId != kRedPacket) {
        const Json::Value* prop = context.world().prop(confId);
        key = prop ? JsonText::toInt((*prop)["request"]) : 0;
        if (key == 0 || held(stuff, key) < 1) return ActionResult::error(Code::kNotAllowed);
    }
    Json::Value data;
    addTo(stuff, confId, -1);
    appendChange(data, confId, -1);
    if (key != 0) {
        addTo(stuff, key, -1);
        appendChange(data, key, -1);
    }
    grant(context, found->second, 1, data);
    return ActionResult::ok(data);
}

// Stone fragments of one kind are exchanged all at once for coins; the reply carries the kind's new
// count. Other old stuff is exchanged by the count asked and answers the change.
ActionResult exchange(ActionContext& context) {
    const int confId = context.intParam("confId");
    const int number = context.intParam("number");
    if (number < 1 || number > kMaxCount) return ActionResult::error(Code::kBadParameter);
    Json::Value& account = context.account();
    Json::Value data;
    if (confId >= kStoneFragmentFirst && confId <= kStoneFragmentLast) {
        Json::Value& fragments = account["stoneFragments"];
        if (held(fragments, confId) < number) return ActionResult::error(Code::kNotAllowed);
        addTo(fragments, confId, -number);
        appendChange(data, confId, held(fragments, confId));
        grant(context, Contents{kCoinsPerStoneFragment, 0, 0, {}}, number, data);
        return ActionResult::ok(data);
    }
    const auto found = exchangeContents().find(confId);
    if (found == exchangeContents().end() || propType(context.world(), confId) != kExchangeType)
        return ActionResult::error(Code::kBadParameter);
    Json::Value& stuff = account["stuff"];
    if (held(stuff, confId) < number) return ActionResult::error(Code::kNotAllowed);
    addTo(stuff, confId, -number);
    appendChange(data, confId, -number);
    grant(context, found->second, number, data);
    return ActionResult::ok(data);
}

ActionResult openStone(ActionContext& context) {
    Json::Value& account = context.account();
    const int stones = JsonText::toInt(account["stone"]);
    if (stones < 1) return ActionResult::error(Code::kNotAllowed);
    account["stone"] = stones - 1;
    Json::Value data;
    appendChange(data, kStone, -1);
    grant(context, boxContents().at(kStone), 1, data);
    return ActionResult::ok(data);
}

const ActionRegistrar kGetPackageList{"Warehouse", "getPackageList", &getPackageList};
const ActionRegistrar kOpenPackage{"Warehouse", "openPackage", &openPackage};
const ActionRegistrar kOpenBox{"Warehouse", "openBox", &openBox};
const ActionRegistrar kExchange{"Warehouse", "exchange", &exchange};
const ActionRegistrar kOpenStone{"Operator_Stone", "open", &openStone};

}  // namespace

}  // namespace standin
