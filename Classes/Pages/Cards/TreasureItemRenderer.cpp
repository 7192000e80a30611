#include "Pages/Cards/TreasureItemRenderer.h"

#include <fmt/format.h>

#include "Conf/TreasureConfig.h"
#include "Data/PNTreasureGroupData.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitListItemBG.h"
#include "engine/Log.h"
#include "frame/Lang.h"

TreasureItemRenderer::TreasureItemRenderer(int eId, Kind kind) : m_eId(eId), m_kind(kind) {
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
        if (auto* check = row->getSelectBtn()) check->configTouchTest(row->getBG());
    }
    if (const TreasureConfig* config = getConfig()) {
        row->addIcon(config->getIcon(), config->star);
        row->addName(config->getName());
        row->addStars(config->star);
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
