/*
 * Fills a list row from a treasure id, which is resolved through PNTreasureGroupData on each call,
 * so no pointer to the treasure is kept between draws. renderItem() does the drawing once the
 * renderer has a row: background first, then what the configuration and the kind supply, then the
 * states and handlers. The description and team mark only wait in members until that draw.
 * treasureRendererOf() goes the other way, from a node back to its renderer.
 */
#include "Pages/Cards/TreasureItemRenderer.h"

#include <algorithm>

#include <fmt/format.h>

#include "Conf/TreasureConfig.h"
#include "Data/PNTreasureGroupData.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitHeroStars.h"
#include "Units/CCBUnitListItemBG.h"
#include "engine/Log.h"
#include "frame/Lang.h"

namespace {

constexpr float kStarsGap = 6.0f;

/// Treasure names run longer than hero names: the star row moves right until it clears the name.
void keepStarsClearOfName(CCBListItem& row) {
    const engine::Label* name = row.getNameLabel();
    CCBUnitHeroStars* stars = nullptr;
    for (engine::Node* child : row.getChildren()) {
        if ((stars = dynamic_cast<CCBUnitHeroStars*>(child))) break;
    }
    if (!name || !stars) return;
    const float nameRight = name->getBoundingBox().maxX();
    float starsLeft = stars->getPositionX();
    bool any = false;
    for (engine::Node* star : stars->getChildren()) {
        // Hidden stars don't count, so the row is measured from the leftmost star that is actually
        // drawn.
        if (!star->isVisible()) continue;
        // A star's box is in the space of the star row, the name's in that of the list row; going
        // through world space makes the two comparable.
        const float left = stars->convertToWorldSpace(star->getBoundingBox().origin).x;
        const float rowLeft = row.convertToNodeSpace({left, 0}).x;
        starsLeft = any ? std::min(starsLeft, rowLeft) : rowLeft;
        any = true;
    }
    // With the name ending at 200 and the first star at 190, the shift is 200 + 6 - 190 = 16. With
    // the star at 210 it is -4, and the stars stay put.
    const float shift = nameRight + kStarsGap - starsLeft;
    if (any && shift > 0) stars->setPositionX(stars->getPositionX() + shift);
}

}  // namespace

TreasureItemRenderer::TreasureItemRenderer(int eId, Kind kind) : m_eId(eId), m_kind(kind) {
    // Without a configuration the tag is left unset.
    if (const TreasureConfig* config = getConfig()) setTag(config->tag);
}

PNTreasureGroupInfo* TreasureItemRenderer::getTreasure() const {
    return PNTreasureGroupData::getInstance()->getTreasureById(m_eId);
}

TreasureConfig* TreasureItemRenderer::getConfig() const {
    return PNTreasureGroupData::getInstance()->getTreasureConfigById(m_eId);
}

void TreasureItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    if (!row) return;
    row->addBG(false);
    row->setData(PageData(m_eId));
    if (m_kind == Kind::pick) {
        row->addSelectBtn();
        // The check button is tested against the whole background, which is why addBG() has to
        // come earlier.
        if (auto* check = row->getSelectBtn()) check->configTouchTest(row->getBG());
    }
    if (const TreasureConfig* config = getConfig()) {
        row->addIcon(config->getIcon(), config->star);
        row->addName(config->getName());
        row->addStars(config->star);
        keepStarsClearOfName(*row);
    } else {
        engine::logMissing(fmt::format("treasure row: no treasure or configuration for {}", m_eId));
    }
    if (CCBUnitHead* head = row->getIcon()) m_inTeam ? head->addIconInTeam() : head->hideIconInTeam();
    if (!m_desc.empty()) row->addDesc(m_desc);
    if (m_kind == Kind::upgrade) row->addIconBtn(kUpgradeIcon, Lang::getString(kListBundle, "btn_upgrade"));
    // The states first: a check button reports every change, and a drawn row is no tap.
    row->setSelected(getSelected());
    if (auto* ground = row->getBG()) ground->setSelected(getSelected());
    row->setLocked(getLocked());
    row->setSelectorWithIcon(getSelector(), getIconSelector());
}

TreasureItemRenderer* treasureRendererOf(engine::Node* node) {
    auto* row = dynamic_cast<CCBListItem*>(node);
    return row ? dynamic_cast<TreasureItemRenderer*>(row->getRenderer()) : nullptr;
}
