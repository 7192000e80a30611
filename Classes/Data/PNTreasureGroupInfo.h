#pragma once
/// One treasure of the player and the hero wearing it (0 when none).

#include "Data/PNHeroAndEquipInfo.h"
#include "engine/Ref.h"

class PNTreasureGroupInfo : public PNHeroAndEquipInfo {
public:
    static PNTreasureGroupInfo* create() { return engine::makeWith<PNTreasureGroupInfo>(); }
    int eId = 0, confId = 0, hId = 0;
};
