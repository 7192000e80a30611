// Module "Activity_NewYearHorseHero": the horse-hero event. Its rewards live among the account's
// reward rows (tab 9, which the rewards page does not show), so that "Reward"/"getAward" pays and
// removes them; each row asks for a number of event cards ("horseCards") and can be claimed once
// that many are held.

#include "core/Action.h"
#include "core/JsonText.h"

namespace standin {

namespace {

constexpr int kEventTab = 9;
constexpr int kFirstRow = 900;

Json::Value eventRow(int id, const char* title, const char* description, int viewId, int cards, int coins) {
    Json::Value r;
    r["id"] = id;
    r["awardId"] = 100 + id;
    r["tab"] = kEventTab;
    r["title"] = title;
    r["description"] = description;
    r["viewID"] = viewId;
    r["type"] = 0;
    r["cards"] = cards;
    r["gift"]["cash"] = coins;
    r["gift"]["mcash"] = 0;
    return r;
}

void seed(Json::Value& account) {
    if (account["horseSeeded"].asBool()) return;
    account["horseSeeded"] = true;
    if (!account.isMember("horseCards")) account["horseCards"] = 3;
    account["rewards"].append(eventRow(kFirstRow + 1, "天马初鸣", "集齐三张天马卡", 4357, 3, 5000));
    account["rewards"].append(eventRow(kFirstRow + 2, "天马行空", "集齐五张天马卡", 4353, 5, 20000));
}

ActionResult getInfo(ActionContext& context) {
    Json::Value& account = context.account();
    seed(account);
    const int held = JsonText::toInt(account["horseCards"]);
    Json::Value data;
    data["list"] = Json::Value(Json::arrayValue);
    for (auto& r : account["rewards"]) {
        if (JsonText::toInt(r["tab"]) != kEventTab) continue;
        const int cards = JsonText::toInt(r["cards"]);
        // The row is claimable through the reward rows exactly when enough cards are held.
        r["award"] = held >= cards ? 1 : 0;
        Json::Value shown;
        for (const char* key : {"id", "awardId", "title", "description", "viewID", "award"}) shown[key] = r[key];
        shown["nowNumber"] = held < cards ? held : cards;
        shown["maxNumber"] = cards;
        data["list"].append(shown);
    }
    return ActionResult::ok(data);
}

const ActionRegistrar kGetInfo{"Activity_NewYearHorseHero", "getInfo", &getInfo};

}  // namespace

}  // namespace standin
