/*
 * Lists the free treasures with the same star as a base treasure and lets the player pick one,
 * which is handed on through TreasureModel. prepare gathers the candidates but builds rows only
 * once the layout is loaded; onCCBLoaded builds from what has been gathered by then, so either may
 * come first.
 */
#include "Pages/Cards/CCBPageCardsTreasureChoose.h"

#include "Conf/TreasureConfig.h"
#include "Data/TreasureModel.h"
#include "List/CCBListItem.h"
#include "frame/Lang.h"
#include "frame/View.h"

void CCBPageCardsTreasureChoose::onCCBLoaded() {
    configList();
    catalogueOnRight();
    if (CCBUnitButton* confirm = getCloseBtn())
        confirm->config(Lang::btnConfirm(), this, &CCBPageCardsTreasureChoose::confirmSelector);
    m_loaded = true;
    buildList();
}

// Leaves out the base itself and treasures held by a hero. For a base of configuration 12 with
// star 3, other 12s come first, then the remaining star 3 treasures.
TreasureList CCBPageCardsTreasureChoose::candidates(int baseEId, int baseConf) {
    const TreasureConfig* base = TreasureConfig::getByTag(baseConf);
    if (!base) return {};
    TreasureList same, others;
    for (const auto& t : PNTreasureGroupData::getInstance()->getTreasureByCondition(PNTreasureGroupData::kByKind)) {
        if (t->eId == baseEId || t->hId != 0) continue;
        const TreasureConfig* config = TreasureConfig::getByTag(t->confId);
        if (!config || config->star != base->star) continue;
        (t->confId == baseConf ? same : others).push_back(t);
    }
    same.insert(same.end(), others.begin(), others.end());
    return same;
}

void CCBPageCardsTreasureChoose::prepare(const PageData& data) {
    PageBase::prepare(data);
    m_baseEId = data.getOr<int>(0);
    const PNTreasureGroupInfo* base = PNTreasureGroupData::getInstance()->getTreasureById(m_baseEId);
    // For an unknown base id, the configuration already in the model is used for the candidates.
    if (base) TreasureModel::getInstance()->setTreasureConigId(base->confId);
    m_candidates = candidates(m_baseEId, TreasureModel::getInstance()->getTreasureConigId());
    if (m_loaded) buildList();
}

void CCBPageCardsTreasureChoose::buildList() {
    resetListItems();
    m_chosen = 0;
    m_picked = false;
    for (const auto& t : m_candidates) {
        addTreasureRow(t->eId, TreasureItemRenderer::Kind::pick, this, &CCBPageCardsTreasureChoose::rowSelector);
    }
    renderList();
}

void CCBPageCardsTreasureChoose::rowSelector(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    TreasureItemRenderer* renderer = treasureRendererOf(sender);
    if (!row || !renderer) return;
    const bool on = row->getSelected();
    renderer->setSelected(on);
    TreasureModel* model = TreasureModel::getInstance();
    const PNTreasureGroupInfo* treasure = renderer->getTreasure();
    if (on && treasure) {
        m_chosen = treasure->eId;
        model->setChosen(treasure->eId, treasure->confId);
    } else {
        m_chosen = 0;
        model->clearChosen();
    }
    m_picked = m_chosen != 0;
    // Only one row can be picked: the others lock until it is deselected, which unlocks them all.
    for (TreasureItemRenderer* other : treasureRows()) other->setLocked(m_picked && other != renderer);
}

// Nothing is passed back here, since rowSelector has already stored the pick in the model.
void CCBPageCardsTreasureChoose::confirmSelector(engine::Node*) { View::back(); }

PageBase* CCBPageCardsTreasureChoose::gallerySample() {
    // Looks for a free treasure with at least one candidate, so that the list has rows.
    for (const auto& t : PNTreasureGroupData::getInstance()->getTreasureList()) {
        if (t->hId != 0 || candidates(t->eId, t->confId).empty()) continue;
        TreasureModel::getInstance()->setTreasureConigId(t->confId);
        return View::toPage(kPageId, PageData(t->eId));
    }
    return View::toPage(kPageId);
}
