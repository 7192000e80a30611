/*
 * Decides which reserve heroes can serve as soaring material for a given hero configuration, and
 * which of those open the picker. The rules build on each other: opensPicker includes isMaterial,
 * and both list functions go through them.
 */
#include "Pages/Cards/SoaringRules.h"

#include "Conf/HeroConfig.h"
#include "Conf/ObjectConfig.h"
#include "Data/PNAllHeroData.h"

int SoaringRules::requiredLevel(int confId) {
    const HeroConfig* config = confId > 0 ? HeroConfig::getByTag(confId) : nullptr;
    // The required level depends on the star of the configuration; an unknown or non-positive
    // confId gives 0.
    return config ? ObjectConfig::heroMaxLv(config->star) : 0;
}

bool SoaringRules::isMaterial(const PNHeroDescInfo* hero, int confId) {
    // A team hero or a locked one is never used up.
    if (!hero || confId <= 0 || hero->confId != confId || hero->position != 0 || hero->lock) return false;
    // The level must match exactly; a hero one level short is refused.
    return hero->level == requiredLevel(confId);
}

bool SoaringRules::opensPicker(const PNHeroDescInfo* hero, int confId) {
    return isMaterial(hero, confId) && hero->skill >= kThirdStage && hero->skill3 > 0;
}

std::vector<int> SoaringRules::materials(int confId) {
    std::vector<int> ids;
    for (const auto& hero : PNAllHeroData::getInstance()->getHerosByCondition(PNAllHeroData::kListReserve,
                                                                              PNAllHeroData::kSortByStar, 2, 0)) {
        if (isMaterial(hero.get(), confId)) ids.push_back(hero->hId);
    }
    return ids;
}

bool SoaringRules::anyOpensPicker(int confId) {
    // Stops at the first match. The heroes are looked up again by id, and one no longer found
    // counts as no match because isMaterial refuses null.
    for (int hId : materials(confId)) {
        if (opensPicker(PNAllHeroData::getInstance()->getHeroInfobyID(hId), confId)) return true;
    }
    return false;
}
