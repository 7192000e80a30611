/*
 * Holds the two constant tables that make one catalogue code serve skills and heroes. Each table
 * carries a function pointer to its own instance of the lookup template, so callers reach the
 * right config class without naming it.
 */
#include "Pages/Others/CatalogueTable.h"

#include "Conf/HeroConfig.h"
#include "Conf/SkillConfig.h"

namespace {

constexpr CatalogueKind kSkillKinds[] = {
    {"sixNode", 6, "p60_others/icon_common_%d.png", "font/font_common.png"},
    {"sevenNode", 7, "p60_others/icon_demon_%d.png", "font/font_demon.png"},
    {"sixNode", 6, "p60_others/icon_human_%d.png", "font/font_human.png"},
    {"twonode", 2, nullptr, nullptr},
};

constexpr CatalogueKind kHeroKinds[] = {
    {"sixNode", 6, "p60_others/icon_common_%d.png", "font/font_common.png"},
    {"sevenNode", 7, "p60_others/icon_demon_%d.png", "font/font_demon.png"},
    {"sixNode", 6, "p60_others/icon_human_%d.png", "font/font_human.png"},
};

// Config needs a static getByTag that yields null for an unknown id; that case returns a default
// entry, whose found flag is false.
template <class Config>
CatalogueEntry entryOf(int confId) {
    const Config* config = Config::getByTag(confId);
    if (!config) return {};
    return {true, config->getIcon(), config->getName()};
}

// The kinds span only views its array, which therefore has to be static like the table.
const CatalogueTable kSkills{623, 624, kSkillKinds, "Illustrations_Skill", "getDetail", &entryOf<SkillConfig>};
const CatalogueTable kHeroes{621, 622, kHeroKinds, "Illustrations", "getDetail", &entryOf<HeroConfig>};

}  // namespace

const CatalogueTable& CatalogueTables::skills() { return kSkills; }
const CatalogueTable& CatalogueTables::heroes() { return kHeroes; }
