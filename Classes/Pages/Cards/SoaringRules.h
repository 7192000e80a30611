#pragma once
/// Which of the player's heroes may be used for soaring: a material is an unlocked reserve hero
/// of the prescribed configuration at exactly the level cap of its star; the picker only opens
/// for a material that has also reached its third stage with its third skill.

#include <vector>

#include "Data/PNHeroDescInfo.h"

class SoaringRules {
public:
    static constexpr int kThirdStage = 3;

    /// The level a material of this configuration must have; 0 for an unknown configuration.
    [[nodiscard]] static int requiredLevel(int confId);
    [[nodiscard]] static bool isMaterial(const PNHeroDescInfo* hero, int confId);
    /// A material that has reached its third stage with its third skill.
    [[nodiscard]] static bool opensPicker(const PNHeroDescInfo* hero, int confId);
    /// The reserve heroes that are materials of the configuration, by star, lowest first.
    [[nodiscard]] static std::vector<int> materials(int confId);
    [[nodiscard]] static bool anyOpensPicker(int confId);
};
