/*
 * Draws a hero row from an id, looking the hero up afresh on each call instead of holding a
 * pointer. renderItem uses the default look, while renderHeroRow takes the optional parts from its
 * argument and tells whether a hero was drawn. The hero's id travels as the row's data, and
 * heroRowId reads it back.
 */
#include "List/HeroRowRenderer.h"

#include <fmt/format.h>

#include "Conf/HeroConfig.h"
#include "Data/PNAllHeroData.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitListItemBG.h"
#include "engine/Log.h"

PNHeroDescInfo* HeroRowRenderer::getHeroInfo() const {
    return m_hId > 0 ? PNAllHeroData::getInstance()->getHeroInfobyID(m_hId) : nullptr;
}

HeroConfig* HeroRowRenderer::getHeroConfig() const {
    const PNHeroDescInfo* hero = getHeroInfo();
    return hero ? HeroConfig::getByTag(hero->confId) : nullptr;
}

void HeroRowRenderer::renderItem() { renderHeroRow(HeroRowLook{}); }

bool HeroRowRenderer::renderHeroRow(const HeroRowLook& look) {
    CCBListItem* row = getItem();
    if (!row) return false;
    // Added before the lookup, so a row without a hero still has its ground, and the select button
    // below can be given it.
    row->addBG(false);
    PNHeroDescInfo* hero = getHeroInfo();
    if (!hero) {
        engine::logMissing(fmt::format("hero row: no hero {}", m_hId));
        return false;
    }
    row->setData(PageData(hero->hId));
    if (look.selectButton) {
        row->addSelectBtn();
        if (auto* check = row->getSelectBtn()) check->configTouchTest(row->getBG());
    }
    row->addIconHero(hero, look.withLevel);
    if (CCBUnitHead* head = row->getIcon(); head && look.inTeamMark) {
        // Both cases act, so a redrawn row loses the mark once the position is back to 0.
        hero->position != 0 ? head->addIconInTeam() : head->hideIconInTeam();
    }
    // Without a configuration the row lacks name and stars but still counts as drawn.
    if (const HeroConfig* config = HeroConfig::getByTag(hero->confId)) {
        row->addName(config->getName());
        row->addStars(config->star);
    }
    if (!look.desc.empty()) row->addDesc(look.desc);
    if (!look.tip.empty()) row->addTip(look.tip);
    // The states first: a check button reports every change, and a drawn row is no tap.
    row->setSelected(getSelected());
    if (auto* ground = row->getBG()) ground->setSelected(getSelected());
    row->setLocked(getLocked());
    row->setSelectorWithIcon(getSelector(), getIconSelector());
    // This mark follows the hero's own lock, separate from the renderer's locked state set above.
    hero->lock ? row->addHeroLocked() : row->removeHeroLocked();
    return true;
}

// Gives 0 for a null row or data that holds no int, a value getHeroInfo also treats as no hero.
int heroRowId(const CCBListItem* row) { return row ? row->getData().getOr<int>(0) : 0; }
