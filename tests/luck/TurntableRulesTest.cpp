// The level wheel's arithmetic: which sector a prize stops on, how far and how long the second
// turn runs from the previous stop, and the level named for the next opening.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>

#include "Pages/Luck/CCBPageHomeLuckTurntable.h"

namespace {

using Wheel = CCBPageHomeLuckTurntable;

Json::Value sectors() {
    const int table[10][2] = {{2, 5000},  {3, 20},  {2, 10000}, {100001, 1}, {3, 50},
                              {2, 20000}, {3, 100}, {2, 50000}, {3, 200},    {2, 100000}};
    Json::Value list(Json::arrayValue);
    for (const auto& s : table) {
        Json::Value e;
        e["confId"] = s[0];
        e["number"] = s[1];
        list.append(e);
    }
    return list;
}

}  // namespace

TEST(TurntableRules, ThePrizesSectorAndTheSecondTurn) {
    const Json::Value list = sectors();
    EXPECT_EQ(Wheel::targetFor(JsonView(list), 2, 5000), 10) << "element 0";
    EXPECT_EQ(Wheel::targetFor(JsonView(list), 2, 50000), 3) << "element 7";
    EXPECT_EQ(Wheel::targetFor(JsonView(list), 3, 5000), 0) << "kind and number must both match";
    EXPECT_EQ(Wheel::targetFor(JsonView(Json::Value()), 2, 5000), 0) << "no list";

    EXPECT_FLOAT_EQ(Wheel::stopAngle(10, 0), 1800 + 360);
    EXPECT_FLOAT_EQ(Wheel::stopAngle(3, 10), 1548);
    EXPECT_NEAR(Wheel::stopSeconds(1548), 7.525f, 1e-4f);
    // Each spin adds whole turns plus the difference: the wheel ends at target × 36 degrees.
    int previous = 0;
    float total = 0;
    for (int target : {10, 3, 7, 0, 1}) {
        total += 720 + Wheel::stopAngle(target, previous);
        previous = target;
        EXPECT_NEAR(std::fmod(total, 360.0f), std::fmod(target * 36.0f, 360.0f), 1e-3f) << target;
    }
}

TEST(TurntableRules, TheNextOpeningLevel) {
    struct Case {
        int level, next;
    };
    for (const Case& c : {Case{1, 10}, Case{5, 10}, Case{6, 16}, Case{20, 30}, Case{69, 79}, Case{70, 0}})
        EXPECT_EQ(Wheel::nextWheelLevel(c.level), c.next) << c.level;
}
