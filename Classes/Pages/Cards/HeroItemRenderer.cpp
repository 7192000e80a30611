/*
 * Puts the hero's fight power into the description of a shared hero row, leaving the other look
 * settings at their defaults.
 */
#include "Pages/Cards/HeroItemRenderer.h"

#include "frame/Lang.h"

void HeroItemRenderer::renderItem() {
    const PNHeroDescInfo* hero = getHeroInfo();
    HeroRowLook look;
    if (hero) look.desc = Lang::getStringWithFormat("CCBUnitHeroValue", "fight_power", hero->getFightPow());
    renderHeroRow(look);
}
