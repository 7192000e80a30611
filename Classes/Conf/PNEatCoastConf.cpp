/*
 * Computes a feeding cost as a coefficient times a cash value, both taken from the section of a
 * JSON table that the type selects, and rounds it up.
 */
#include "Conf/PNEatCoastConf.h"

#include <json/value.h>

#include <climits>
#include <cmath>

#include "frame/JsonUtil.h"
#include "frame/JsonView.h"

namespace {
const Json::Value& table() {
    // Read once, on first use; a failed read is kept as null JSON and not tried again.
    static const Json::Value values = [] {
        auto json = JsonUtil::readFile(PNEatCoastConf::kFile);
        return json ? *json : Json::Value();
    }();
    return values;
}

const char* sectionOf(int type) {
    switch (type) {
        case PNEatCoastConf::kHero:
            return "heroConfig";
        case PNEatCoastConf::kEquipment:
            return "equipmentConfig";
        case PNEatCoastConf::kTreasure:
            return "treasureConfig";
        default:
            return nullptr;
    }
}
}  // namespace

int PNEatCoastConf::roundUpCost(double product) {
    // NaN and infinity have no int value, so they cost 0.
    if (!std::isfinite(product)) return 0;
    // In doubles 1.1 * 50 lies slightly above 55, and a plain ceil would give 56. The allowance
    // grows with the product; a real fraction such as 55.1 still becomes 56.
    const double tolerance = kRoundingTolerance * std::max(1.0, std::fabs(product));
    const double rounded = std::ceil(product - tolerance);
    // Clamped before the cast, since converting a double outside the int range is undefined.
    if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(rounded);
}

int PNEatCoastConf::getValue(int type, int a, int b) {
    const char* section = sectionOf(type);
    if (!section) return 0;
    const JsonView s = JsonView(table())[section];
    const double coefficient = s["cardCashCoefficient"][std::to_string(a)].asDouble();
    const int cash = s["cardCash"][std::to_string(b)].asInt();
    return roundUpCost(coefficient * cash);
}
