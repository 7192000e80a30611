#pragma once

#include <json/json.h>

#include "game/FightSimulator.h"

namespace standin {

class World;

/// Hero cards as accounts keep them and as replies show them. An account stores only what the player
/// changes (level, experience, position, equipment); attributes are worked out from the tables when shown.
class HeroCards {
public:
    static Json::Value stored(int hId, int confId, int level, int position);
    /// The card with its attributes, leadership, sale price and skills, as every hero list of a reply has it.
    static Json::Value describe(const World& world, const Json::Value& stored);
    /// The fighter of a described card: level, position, figures and main skill.
    static FightSimulator::Fighter fighterOf(const Json::Value& card);
    /// Experience needed for the next level.
    static int maxExp(int level);
};

}  // namespace standin
