/*
 * Fills a hero row with the experience the hero gives and switches off the in-team mark; without
 * hero data the row is drawn with no text of its own.
 */
#include "Pages/Cards/HeroFeedItemRenderer.h"

#include "frame/Lang.h"

void HeroFeedItemRenderer::renderItem() {
    const PNHeroDescInfo* hero = getHeroInfo();
    HeroRowLook look;
    look.inTeamMark = false;
    if (hero) look.desc = Lang::getPageStringWithFormat(kPageId, "exp", hero->addExp);
    renderHeroRow(look);
}
