// Module "Activity_LuckyWheel", the level wheel's winners: today's and those of all time, each a
// player with the ingots the wheel gave. The lists are fixed; the day's is the shorter.

#include <array>

#include "core/Action.h"

namespace standin {

namespace {

struct Winner {
    const char* userId;
    const char* name;
    int level;
    int pic;
    int number;
};

constexpr std::array<Winner, 10> kTopWinners{{
    {"900101", "云中客", 62, 4402, 200},
    {"900102", "青衫客", 58, 4501, 200},
    {"900103", "白衣侠", 55, 4404, 100},
    {"900104", "踏雪寻梅", 51, 4301, 100},
    {"900105", "东篱把酒", 47, 4402, 100},
    {"900106", "南山采薇", 44, 4501, 50},
    {"900107", "听雨轩主", 40, 4404, 50},
    {"900108", "醉卧沙场", 36, 4301, 50},
    {"900109", "竹林七贤", 31, 4402, 20},
    {"900110", "孤舟蓑笠", 27, 4501, 20},
}};
constexpr int kDayWinners = 4;

Json::Value listOf(int count) {
    Json::Value data;
    data["list"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < count && i < static_cast<int>(kTopWinners.size()); ++i) {
        const Winner& w = kTopWinners[static_cast<std::size_t>(i)];
        Json::Value e;
        e["userId"] = w.userId;
        e["name"] = w.name;
        e["level"] = w.level;
        e["pic"] = w.pic;
        e["number"] = w.number;
        data["list"].append(e);
    }
    return data;
}

// Today's winners are the last ones of the all-time list, who won smaller prizes.
ActionResult dayList(ActionContext&) {
    Json::Value data;
    data["list"] = Json::Value(Json::arrayValue);
    const Json::Value all = listOf(static_cast<int>(kTopWinners.size()))["list"];
    for (Json::ArrayIndex i = all.size() - kDayWinners; i < all.size(); ++i) data["list"].append(all[i]);
    return ActionResult::ok(data);
}

ActionResult topList(ActionContext&) { return ActionResult::ok(listOf(static_cast<int>(kTopWinners.size()))); }

const ActionRegistrar kDay{"Activity_LuckyWheel", "getDayAwardList", &dayList};
const ActionRegistrar kTop{"Activity_LuckyWheel", "getTopAwardList", &topList};

}  // namespace

}  // namespace standin
