/*
 * Builds the small record an account keeps for a hero and, from that record and the hero table,
 * the full card that replies show. A third step turns such a full card into a fighter for the
 * battle simulator. The order matters: a stored record has no attack, defense or hit points, so it
 * must be described before a fighter is made from it.
 */
#include "game/HeroCards.h"

#include <algorithm>

#include "core/JsonText.h"
#include "core/World.h"

namespace standin {

namespace {

constexpr int kTreasureSlots = 3;
constexpr int kExpPerLevel = 100;
constexpr double kGrowthPerLevel = 0.08;
constexpr double kMaxCultureFactor = 1.2;
constexpr int kHpPerFightPoint = 5;

// Level 1 returns the base. With growth 1.0, level 26 adds 25 × 0.08 = 2.0, so a base of 100
// becomes 300.
int scaled(int base, double growth, int level) {
    return static_cast<int>(base * (1.0 + kGrowthPerLevel * growth * (level - 1)));
}

}  // namespace

// Also used for the player's own level, so a change here moves both.
int HeroCards::maxExp(int level) { return kExpPerLevel * level; }

Json::Value HeroCards::stored(int hId, int confId, int level, int position) {
    Json::Value hero;
    hero["hId"] = hId;
    hero["confId"] = confId;
    hero["level"] = level;
    hero["exp"] = 0;
    hero["position"] = position;
    hero["skill"] = 1;
    hero["skill3"] = 0;
    // The equipment places and treasure slots start at 0.
    for (const char* place : {"weapon", "clothes", "belt", "treasure"}) hero[place] = 0;
    hero["potential"] = 0;
    hero["heroSoaring"] = 0;
    hero["lock"] = 0;
    hero["chance"] = Json::Value(Json::arrayValue);
    hero["treasureGroup"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < kTreasureSlots; ++i) hero["treasureGroup"].append(0);
    return hero;
}

Json::Value HeroCards::describe(const World& world, const Json::Value& stored) {
    Json::Value hero = stored;
    const int level = JsonText::toInt(stored["level"], 1);
    const Json::Value* config = world.hero(JsonText::toInt(stored["confId"]));
    const Json::Value none(Json::objectValue);
    // A hero missing from the table is described from an empty record instead of through a null
    // pointer.
    const Json::Value& conf = config != nullptr ? *config : none;
    const int star = JsonText::toInt(conf["star"], 1);
    // Without a numeric growth in the table the hero grows at the plain rate.
    const double growth = conf["growth"].isNumeric() ? conf["growth"].asDouble() : 1.0;
    // Culture adds its kept bonuses to the grown values.
    const int hp = scaled(JsonText::toInt(conf["hp"]), growth, level) + JsonText::toInt(stored["trainHp"]);
    // The trained bonus is added after scaling, so it does not grow with the level.
    const int attack = scaled(JsonText::toInt(conf["attack"]), growth, level) + JsonText::toInt(stored["trainAttack"]);
    const int defense =
        scaled(JsonText::toInt(conf["defense"]), growth, level) + JsonText::toInt(stored["trainDefense"]);
    hero["hp"] = hp;
    hero["attack"] = attack;
    hero["defense"] = defense;
    hero["minHp"] = hp;
    hero["minAttack"] = attack;
    hero["minDefense"] = defense;
    // The upper bounds include the trained bonuses, so they rise as training does.
    hero["maxHp"] = static_cast<int>(hp * kMaxCultureFactor);
    hero["maxAttack"] = static_cast<int>(attack * kMaxCultureFactor);
    hero["maxDefense"] = static_cast<int>(defense * kMaxCultureFactor);
    // Hit points weigh a fifth: 500 with attack 100 and defense 50 give 250.
    hero["fightPower"] = hp / kHpPerFightPoint + attack + defense;
    hero["maxExp"] = maxExp(level);
    hero["star"] = star;
    hero["leader"] = JsonText::toInt(conf["lead"]);
    hero["sellCash"] = world.cardValue("heroCashConfig", star, level);
    hero["addExp"] = 20 * star * level;
    hero["mainSkill"]["confId"] = JsonText::toInt(conf["skill1"]);
    hero["mainSkill"]["level"] = 1;
    return hero;
}

FightSimulator::Fighter HeroCards::fighterOf(const Json::Value& card) {
    FightSimulator::Fighter f;
    f.hId = JsonText::toInt(card["hId"]);
    f.confId = JsonText::toInt(card["confId"]);
    f.level = JsonText::toInt(card["level"], 1);
    f.position = JsonText::toInt(card["position"]);
    // With 0 hit points a fighter would count as fallen from the start and never act, so 1 is the
    // least.
    f.hp = std::max(1, JsonText::toInt(card["hp"]));
    f.attack = std::max(1, JsonText::toInt(card["attack"]));
    f.defense = JsonText::toInt(card["defense"]);
    f.star = JsonText::toInt(card["star"], 1);
    // A skill id of 0 is left out; the fighter then makes only plain hits.
    if (const int skill = JsonText::toInt(card["mainSkill"]["confId"])) f.skills.push_back(skill);
    return f;
}

}  // namespace standin
