#pragma once

#include <json/json.h>

namespace standin {

/// What raising a treasure's star takes, as the login reply tells the game and the upgrade
/// action charges: one unit of the upgrade item, of which the game shows a few places.
class TreasureRules {
public:
    static constexpr int kUpgradeItem = 2802;
    /// Stars 1 to 4 can be raised; five is the top.
    static constexpr int kTopStar = 5;
    static constexpr int kItemsPerUpgrade = 1;

    /// The places the game shows for a star: one more per star, at most three.
    static int places(int star);
    /// The login reply's "treasureUpConfig": one entry per star that can be raised.
    static Json::Value upgradeConfig();
};

}  // namespace standin
