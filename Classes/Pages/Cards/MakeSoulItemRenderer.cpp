/*
 * Draws a hero row with its sale price and sets the tick from a list of picked hero ids.
 */
#include "Pages/Cards/MakeSoulItemRenderer.h"

#include <algorithm>

#include "frame/Lang.h"

void MakeSoulItemRenderer::renderItem() {
    const PNHeroDescInfo* hero = getHeroInfo();
    HeroRowLook look;
    if (hero) {
        look.desc = Lang::getStringWithFormat("CCBUnitHeroValue", "sellCash", hero->sellCash);
        // The tick is set before the row is drawn. It is looked up in this renderer's own copy of
        // the picks, so later changes to the page's list do not show here.
        setSelected(std::find(m_picked.begin(), m_picked.end(), hero->hId) != m_picked.end());
    }
    renderHeroRow(look);
}
