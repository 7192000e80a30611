/*
 * A plain record that starts with zero in each field and is filled in from JSON by PNEquipData.
 */
#pragma once
/// One piece of the player's equipment.

#include "Data/PNHeroAndEquipInfo.h"
#include "engine/Ref.h"

class PNEquipInfo : public PNHeroAndEquipInfo {
public:
    static PNEquipInfo* create() { return engine::makeWith<PNEquipInfo>(); }
    int eId = 0, confId = 0, level = 0, fightPower = 0, attack = 0, defense = 0, hp = 0, exp = 0, maxExp = 0,
        addExp = 0;
};
