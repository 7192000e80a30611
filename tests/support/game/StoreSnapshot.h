#pragma once
/// What the client's stores hold, as one JSON value that two moments can be compared by: the profile
/// (currencies, level, materials, prices and buys, opened team places), the bag, the heroes with their
/// formation places, worn things and stages, the equipment, the treasures and their groups, the treasure
/// scraps, the missions with their stages, and the friends with their blessings. The unread flags, the
/// blessing count, the server clock and the file versions the envelope brings are left out, and so is
/// what runs on by itself (power and vigour regained, their counters, tax countdowns) and the guide's
/// position.

#include <json/value.h>

#include <string>

class StoreSnapshot {
public:
    [[nodiscard]] static Json::Value take();
    /// The first path at which two snapshots differ ("bag/1201: 3 → 2"), empty when they agree.
    [[nodiscard]] static std::string difference(const Json::Value& before, const Json::Value& after);
};
