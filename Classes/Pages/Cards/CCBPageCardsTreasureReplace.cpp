/*
 * Lists the treasures that no hero wears and lets one of them be ticked. buildList makes the rows
 * afresh on load and on a change of sorting, and each rebuild drops the choice. A tap reaches
 * rowSelector, which copies the tick from the list row to its renderer and has applyLocks redo the
 * locks when needed. The selector fires before the page is left, since m_chosen lives only in the
 * page.
 */
#include "Pages/Cards/CCBPageCardsTreasureReplace.h"

#include "Conf/TreasureConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/TreasureModel.h"
#include "List/CCBListItem.h"
#include "frame/Lang.h"
#include "frame/View.h"

void CCBPageCardsTreasureReplace::onCCBLoaded() {
    configList();
    if (CCBUnitButton* confirm = getCloseBtn())
        confirm->config(Lang::btnConfirm(), this, &CCBPageCardsTreasureReplace::confirmSelector);
    buildList();
}

void CCBPageCardsTreasureReplace::prepare(const PageData& data) {
    PageBase::prepare(data);
    m_wornIds.clear();
    const PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(data.getOr<int>(0));
    if (!hero) return;
    for (int eId : hero->treasureGroup) {
        if (eId != 0) m_wornIds.push_back(eId);
    }
}

void CCBPageCardsTreasureReplace::sortChanged(int mode) {
    m_sortMode = mode;
    buildList();
}

void CCBPageCardsTreasureReplace::buildList() {
    resetListItems();
    m_chosen = 0;
    m_picked = false;
    const int replaced = TreasureModel::getInstance()->getReplaceConfId();
    for (const auto& treasure : PNTreasureGroupData::getInstance()->getTreasureByCondition(m_sortMode)) {
        if (treasure->hId != 0) continue;
        TreasureItemRenderer* row = addTreasureRow(treasure->eId, TreasureItemRenderer::Kind::pick, this,
                                                   &CCBPageCardsTreasureReplace::rowSelector);
        // The zero test keeps the rows open when no configuration is being replaced.
        row->setLocked(replaced != 0 && treasure->confId == replaced);
    }
    renderList();
}

void CCBPageCardsTreasureReplace::rowSelector(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    TreasureItemRenderer* renderer = treasureRendererOf(sender);
    if (!row || !renderer) return;
    const bool on = row->getSelected();
    renderer->setSelected(on);
    m_chosen = on ? renderer->getTreasureId() : 0;
    const bool picked = m_chosen != 0;
    // Locks depend on whether something is picked, so they are redone only when that flips: on
    // ticking a first row or unticking it.
    if (picked == m_picked) return;
    m_picked = picked;
    applyLocks();
}

void CCBPageCardsTreasureReplace::applyLocks() {
    const int replaced = TreasureModel::getInstance()->getReplaceConfId();
    for (TreasureItemRenderer* renderer : treasureRows()) {
        const PNTreasureGroupInfo* treasure = renderer->getTreasure();
        const bool ofReplaced = replaced != 0 && treasure && treasure->confId == replaced;
        // With row A ticked, A stays open so that it can be unticked, while B and C lock. After
        // the untick only rows of the replaced configuration remain locked.
        const bool locked = ofReplaced || (m_picked && !renderer->getSelected());
        renderer->setLocked(locked);
    }
}

void CCBPageCardsTreasureReplace::confirmSelector(engine::Node*) {
    // The extra reference keeps the page alive until back has returned, even if the receiver or
    // back lets go of it.
    engine::RefPtr<CCBPageCardsTreasureReplace> keep(this);
    invokeSelector(this);
    View::back();
}

PageBase* CCBPageCardsTreasureReplace::gallerySample() {
    HeroList team = PNAllHeroData::getInstance()->getEmbattleHeros();
    return View::toPage(kPageId, PageData(team.empty() ? 0 : team.front()->hId));
}
