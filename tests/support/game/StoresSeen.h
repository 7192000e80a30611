#pragma once
/// Everything of the player's stores that a fight reply can change, read so that two readings
/// compare: the profile's values, which records each store holds (the very objects, in their
/// order), the bag's counts and the box size.

#include <ostream>
#include <vector>

#include "Data/PNUserData.h"

namespace game_test {

struct StoresSeen {
    PNUserValues profile;
    std::vector<const void*> battleHeroes, reserveHeroes, bag, equipment, treasures, scraps;
    std::vector<int> bagCounts;
    int heroPower = 0, boxCards = 0;

    static StoresSeen now();
    bool operator==(const StoresSeen&) const = default;
};

/// What a failing comparison prints: the sizes and the bag's counts (the profile's values are
/// not readable from outside; a test compares the ones it cares for by their getters too).
void PrintTo(const StoresSeen& seen, std::ostream* out);

}  // namespace game_test
