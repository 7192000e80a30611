#pragma once
/// One hero card: ids, level and experience, attributes, worn equipment and treasures, skills,
/// team position, leadership, potential and lock. Used for the player's heroes and for heroes
/// carried in replies.

#include <json/value.h>

#include <vector>

#include "Data/PNHeroAndEquipInfo.h"
#include "engine/Ref.h"

class PNHeroDescInfo : public PNHeroAndEquipInfo {
public:
    /// A card read from hero JSON; never null.
    static PNHeroDescInfo* create(const Json::Value& json);
    static PNHeroDescInfo* create() { return engine::makeWith<PNHeroDescInfo>(); }

    bool initWithValue(const Json::Value& value) override;
    [[nodiscard]] int getFightPow() const { return fightPower; }
    /// Whether the fate id is in the chance list.
    [[nodiscard]] bool ismargin(int value) const;

    int hId = 0, confId = 0, level = 0;
    int hp = 0, minHp = 0, maxHp = 0;
    int attack = 0, minAttack = 0, maxAttack = 0;
    int defense = 0, minDefense = 0, maxDefense = 0;
    int exp = 0, maxExp = 0;
    std::vector<int> chance;
    /// One entry per treasure slot: the treasure's eId, or 0 for an empty slot.
    std::vector<int> treasureGroup;
    int weapon = 0, clothes = 0, belt = 0, treasure = 0;
    int mainSkillConfId = 0, mainSkillLevel = 0;
    /// The hero's stage, 1 to 3.
    int skill = 0;
    int skill3 = 0;
    int position = 0;
    int addExp = 0, sellCash = 0, leader = 0, fightPower = 0, potential = 0, heroSoaring = 0, star = 0;
    bool lock = false;
};
