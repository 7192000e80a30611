#pragma once

#include <json/json.h>

namespace standin {

/// What the player's level gives: the experience to the next level and the leadership. Every reply that
/// carries a "userInfo" after the level may have changed completes it here, so that they all agree.
class PlayerLevel {
public:
    static int lead(int level);
    /// Sets "maxExp" and "lead" of a reply's user block from its "level".
    static void complete(Json::Value& info);
};

}  // namespace standin
