#include "game/VipLevels.h"

#include <algorithm>
#include <array>

#include "core/JsonText.h"

namespace standin::VipLevels {

namespace {

/// Total experience needed for each level, 0 to the top level.
constexpr std::array<int, kTopLevel + 1> kThresholds = {0,     100,   500,   1000,   2000,  5000,
                                                        10000, 20000, 50000, 100000, 200000};

int levelOf(int exp) {
    int level = 0;
    while (level < kTopLevel && exp >= kThresholds[level + 1]) ++level;
    return level;
}

/// The total of an account that has not paid here yet, read back from its level and what it lacks.
int totalOf(const Json::Value& user) {
    if (user.isMember("vipExp")) return JsonText::toInt(user["vipExp"]);
    const int level = std::clamp(JsonText::toInt(user["vipLevel"]), 0, kTopLevel);
    if (level == kTopLevel) return kThresholds[kTopLevel];
    const int left = std::max(0, JsonText::toInt(user["leftVipExp"]));
    return std::max(kThresholds[level], kThresholds[level + 1] - left);
}

}  // namespace

void addPayment(Json::Value& user, int money) {
    const int exp = totalOf(user) + std::max(0, money) * kExpPerMoney;
    const int level = levelOf(exp);
    user["vipExp"] = exp;
    user["vipLevel"] = level;
    user["leftVipExp"] = level == kTopLevel ? 0 : kThresholds[level + 1] - exp;
}

}  // namespace standin::VipLevels
