#pragma once

#include <json/json.h>

#include <string>

#include "game/FightSimulator.h"

namespace standin {

class World;

/// The sides of a fight against a computer-made player: the account's own fighting heroes, and the
/// computer-made player with that player's heroes as cards and as fighters.
class PlayerTeams {
public:
    /// The computer-made player of `userId`; null when there is none.
    static const Json::Value* player(const World& world, const std::string& userId);
    /// Whether a list of ids holds `id`; numbers and texts compare as text.
    static bool listed(const Json::Value& ids, const std::string& id);
    /// The account's heroes in places 1 to 6; none when no hero stands in the team.
    static FightSimulator::Team own(const World& world, const Json::Value& account);
    /// A computer-made player's heroes as described cards, at the player's level; their hero ids
    /// count up from `hIdBase` + 1.
    static Json::Value cards(const World& world, const Json::Value& player, int hIdBase);
    /// The same heroes as a team to fight.
    static FightSimulator::Team foes(const World& world, const Json::Value& player, int hIdBase);
};

}  // namespace standin
