#pragma once
/// Common base of the player's records (hero cards, equipment, skills, treasures).

#include "frame/VOBase.h"

class PNHeroAndEquipInfo : public VOBase {};
