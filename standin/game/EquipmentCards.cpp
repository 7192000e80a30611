/*
 * Turns a stored piece into the one a reply shows, growing the table's base values by level and
 * leaving the stored piece untouched.
 */
#include "game/EquipmentCards.h"

#include "core/JsonText.h"
#include "core/World.h"

namespace standin {

namespace {
constexpr double kGrowthPerLevel = 0.1;
constexpr int kExpPerLevel = 60;
constexpr int kHpPerFightPoint = 5;
}  // namespace

Json::Value EquipmentCards::describe(const World& world, const Json::Value& stored) {
    Json::Value piece = stored;
    const int level = JsonText::toInt(stored["level"], 1);
    const Json::Value* config = world.equipment(JsonText::toInt(stored["confId"]));
    const Json::Value none(Json::objectValue);
    // A piece whose "confId" is not in the table is described from an empty record, so no null
    // pointer is followed.
    const Json::Value& conf = config != nullptr ? *config : none;
    // Level 1 shows the base values; at level 6 the factor is 1.5, so a base attack of 40 becomes
    // 60. Fractions are cut off.
    const double factor = 1.0 + kGrowthPerLevel * (level - 1);
    const int attack = static_cast<int>(JsonText::toInt(conf["attack"]) * factor);
    const int defense = static_cast<int>(JsonText::toInt(conf["defense"]) * factor);
    const int hp = static_cast<int>(JsonText::toInt(conf["hp"]) * factor);
    piece["attack"] = attack;
    piece["defense"] = defense;
    piece["hp"] = hp;
    piece["fightPower"] = attack + defense + hp / kHpPerFightPoint;
    piece["maxExp"] = kExpPerLevel * level;
    piece["addExp"] = 10 * JsonText::toInt(conf["star"], 1) * level;
    if (!piece.isMember("exp")) piece["exp"] = 0;
    return piece;
}

}  // namespace standin
