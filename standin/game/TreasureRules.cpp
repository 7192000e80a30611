/*
 * Builds the table of star upgrades from the header's constants, with the shown places held
 * between 1 and 3.
 */
#include "game/TreasureRules.h"

#include <algorithm>

namespace standin {

namespace {
constexpr int kMostPlaces = 3;
constexpr int kStyle = 1;
}  // namespace

int TreasureRules::places(int star) { return std::clamp(star, 1, kMostPlaces); }

Json::Value TreasureRules::upgradeConfig() {
    Json::Value out(Json::arrayValue);
    // Stars 1 to 4 give 1, 2, 3 and 3 places.
    for (int star = 1; star < kTopStar; ++star) {
        Json::Value rule;
        rule["style"] = kStyle;
        rule["confId"] = kUpgradeItem;
        rule["number"] = places(star);
        out.append(rule);
    }
    return out;
}

}  // namespace standin
