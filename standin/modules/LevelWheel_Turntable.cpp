// Module "LevelWheel", the level wheel: ten sectors of coins and ingots, and one spin for each
// level at which the wheel opens. The prize is the sector after the last one won, so that
// successive spins land on different sectors; it is credited to the account at once.

#include <array>
#include <string>

#include "core/Action.h"
#include "core/JsonText.h"

namespace standin {

namespace {

constexpr int kCoins = 2;
constexpr int kIngots = 3;
constexpr int kGift = 100001;

struct Sector {
    int confId;
    int number;
};

constexpr std::array<Sector, 10> kSectors{{
    {kCoins, 5000},
    {kIngots, 20},
    {kCoins, 10000},
    {kGift, 1},
    {kIngots, 50},
    {kCoins, 20000},
    {kIngots, 100},
    {kCoins, 50000},
    {kIngots, 200},
    {kCoins, 100000},
}};

constexpr std::array<const char*, 3> kMessages{{
    "云中客在转盘中获得了元宝x200",
    "青衫客在转盘中获得了铜钱x50000",
    "白衣侠在转盘中获得了元宝x100",
}};

/// The levels at which a spin is granted: 5, 10, then every tenth up to 60.
bool spinLevel(int level) { return level == 5 || (level >= 10 && level <= 60 && level % 10 == 0); }

/// The highest level up to `level` that grants a spin, 0 when none does yet.
int lastSpinLevel(int level) {
    for (int l = level; l > 0; --l)
        if (spinLevel(l)) return l;
    return 0;
}

ActionResult detail(ActionContext&) {
    Json::Value data;
    data["list"] = Json::Value(Json::arrayValue);
    for (const Sector& s : kSectors) {
        Json::Value e;
        e["confId"] = s.confId;
        e["number"] = s.number;
        data["list"].append(e);
    }
    data["msg"] = Json::Value(Json::arrayValue);
    for (const char* line : kMessages) data["msg"].append(line);
    return ActionResult::ok(data);
}

ActionResult award(ActionContext& context) {
    Json::Value& account = context.account();
    Json::Value& user = account["userInfo"];
    Json::Value& wheel = account["levelWheel"];
    const int opened = lastSpinLevel(JsonText::toInt(user["level"]));
    if (opened == 0 || JsonText::toInt(wheel["spunAt"]) >= opened) return ActionResult::error(Code::kNotAllowed);
    int index = (JsonText::toInt(wheel["last"]) + 1) % static_cast<int>(kSectors.size());
    if (kSectors[index].confId == kGift) index = (index + 1) % static_cast<int>(kSectors.size());
    wheel["last"] = index;
    wheel["spunAt"] = opened;
    const Sector& prize = kSectors[index];
    Json::Value data;
    const char* key = prize.confId == kIngots ? "mcash" : "cash";
    user[key] = JsonText::toInt(user[key]) + prize.number;
    data["delta"][key] = prize.number;
    return ActionResult::ok(data);
}

const ActionRegistrar kDetail{"LevelWheel", "getDetail", &detail};
const ActionRegistrar kAward{"LevelWheel", "getAward", &award};

}  // namespace

}  // namespace standin
