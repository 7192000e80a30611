/*
 * Regained points are worked out on demand: nothing runs in the background, and each info call
 * derives from the stored time what has come back since. The account keeps value, time and
 * purchases under the kind's name; full makes such a record, and info brings it up to date before
 * it builds the reply from it.
 */
#include "game/Stamina.h"

#include <algorithm>

#include "core/JsonText.h"

namespace standin {

namespace {

constexpr int kPowerInterval = 300;
constexpr int kVigourInterval = 600;
constexpr int kPowerBase = 60;
constexpr int kVigourBase = 20;
constexpr int kVigourLevelsPerPoint = 5;
constexpr int kBuysBase = 2;
constexpr int kPowerPerBuy = 60;
constexpr int kVigourPerBuy = 10;
constexpr double kBuyPrice = 20.0;
constexpr double kNoDiscount = 1.0;

const char* memberOf(Stamina::Kind kind) { return kind == Stamina::Kind::power ? "power" : "vigour"; }
int intervalOf(Stamina::Kind kind) { return kind == Stamina::Kind::power ? kPowerInterval : kVigourInterval; }

}  // namespace

int Stamina::cap(Kind kind, int level) {
    // Integer division: at level 23 the caps are 83 power and 24 vigour.
    return kind == Kind::power ? kPowerBase + level : kVigourBase + level / kVigourLevelsPerPoint;
}

Json::Value Stamina::full(Kind kind, int level, std::int64_t now) {
    Json::Value store;
    store["value"] = cap(kind, level);
    store["at"] = static_cast<Json::Int64>(now);
    store["bought"] = 0;
    return store;
}

Json::Value Stamina::info(Json::Value& account, Kind kind, std::int64_t now) {
    const int level = JsonText::toInt(account["userInfo"]["level"], 1);
    const int vip = JsonText::toInt(account["userInfo"]["vipLevel"]);
    const int interval = intervalOf(kind);
    const int maximum = cap(kind, level);
    Json::Value& store = account[memberOf(kind)];
    int value = JsonText::toInt(store["value"]);
    std::int64_t at = store["at"].isNumeric() ? store["at"].asInt64() : now;
    // A stored time ahead of now would make the gain negative.
    at = std::min(at, now);
    if (value < maximum) {
        // Only whole intervals count and the rest stays in the time: 700 seconds at interval 300
        // give 2 points and move it on by 600, leaving 200 to wait.
        const std::int64_t gained = (now - at) / interval;
        value = static_cast<int>(std::min<std::int64_t>(maximum, value + gained));
        at = value >= maximum ? now : at + gained * interval;
    } else {
        // A full store restarts the clock, so time spent full earns nothing later; a value above
        // the cap is kept.
        at = now;
    }
    store["value"] = value;
    store["at"] = static_cast<Json::Int64>(at);

    const int buysAllowed = kBuysBase + vip;
    Json::Value info;
    info["countNumber"] = value;
    info["number"] = value;
    info["maxNumber"] = maximum;
    info["leftTime"] = static_cast<int>(value < maximum ? interval - (now - at) : interval);
    info["intervalTime"] = interval;
    info["leftBuyNumber"] = std::max(0, buysAllowed - JsonText::toInt(store["bought"]));
    info["lastMaxBuyNumber"] = buysAllowed + 1;
    info["buymcash"] = kBuyPrice;
    info["buyGetNumber"] = kind == Kind::power ? kPowerPerBuy : kVigourPerBuy;
    if (kind == Kind::power) info["discount"] = kNoDiscount;
    return info;
}

}  // namespace standin
