// Module "Activity_LoginSign": the month's sign-in calendar and the days the player has signed. The
// login signs the day; this only tells the calendar.

#include "core/Action.h"
#include "core/JsonText.h"

namespace standin {

namespace {

constexpr int kDays = 25;
constexpr int kCoins = 2;
constexpr int kGold = 3;
constexpr int kGrandHero = 4401;

Json::Value day(int id, int confId, int number) {
    Json::Value entry;
    entry["id"] = id;
    entry["confId"] = confId;
    entry["number"] = number;
    return entry;
}

// Coins on most days, ingots every fifth day, a pill or a stone between, and a hero at the end.
Json::Value calendar() {
    Json::Value config(Json::arrayValue);
    const int items[] = {1101, 1201, 1301, 1102, 1202};
    for (int id = 1; id <= kDays; ++id) {
        if (id == kDays) {
            config.append(day(id, kGrandHero, 1));
        } else if (id % 5 == 0) {
            config.append(day(id, kGold, 10 * id / 5));
        } else if (id % 3 == 0) {
            config.append(day(id, items[(id / 3) % 5], 1 + id % 3));
        } else {
            config.append(day(id, kCoins, 1000 * (1 + id / 5)));
        }
    }
    return config;
}

ActionResult getDetail(ActionContext& context) {
    Json::Value data;
    data["loginDays"] = JsonText::toInt(context.account()["loginDays"], 1);
    data["config"] = calendar();
    return ActionResult::ok(data);
}

const ActionRegistrar kGetDetail{"Activity_LoginSign", "getDetail", &getDetail};

}  // namespace

}  // namespace standin
