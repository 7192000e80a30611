#pragma once
/// A frame of the hero list while a finger drags it, for an account of many heroes and for one
/// of few: the game's own list page, its rows built, dragged through the touch dispatch as a
/// player drags it, over the same stretch at the top of both lists.

#include <json/value.h>

#include <string>

class OffscreenGame;

namespace bench {

class HeroListScroll {
public:
    static constexpr int kManyHeroes = 500;
    static constexpr int kFewHeroes = 20;

    /// Fills out["scroll"]["<heroes>"] with frameNanos (the median frame of the best of a few
    /// drags), rows and quads (of one frame at the same place in both lists), for both accounts,
    /// from the login reply the game was sent; or out["scrollError"] with why it could not. The
    /// game's stores are left holding the account of few heroes.
    static void measure(OffscreenGame& game, const std::string& loginBody, Json::Value& out);
};

}  // namespace bench
