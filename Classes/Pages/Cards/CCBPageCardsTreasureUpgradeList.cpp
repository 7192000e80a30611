/*
 * Offers the unworn treasures of one star and keeps the ids of those ticked until the opener reads
 * them. The page loads with an empty list; initTreasure has to be called afterwards to set the
 * star, take over earlier picks and build the rows. From then on rowSelector keeps m_picked in
 * step with the ticks and lockRows enforces the limit. Confirming fires the selector before
 * leaving, as the picks live only in the page.
 */
#include "Pages/Cards/CCBPageCardsTreasureUpgradeList.h"

#include <algorithm>

#include "Conf/TreasureConfig.h"
#include "Data/PNTreasureGroupData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/TreasureItemRenderer.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/View.h"

namespace {
constexpr int kSampleStar = 3;
}  // namespace

CCBPageCardsTreasureUpgradeList::CCBPageCardsTreasureUpgradeList() : PageBase(kPageId) { setRendererMode(true); }

void CCBPageCardsTreasureUpgradeList::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("confirmBtn", m_confirmBtn);
}

void CCBPageCardsTreasureUpgradeList::onCCBLoaded() {
    spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    if (auto* b = m_confirmBtn.get())
        b->config(Lang::btnConfirm(), this, &CCBPageCardsTreasureUpgradeList::confirmBtnSelector);
    createList(this, getPageTouchPriority(), ListEmptyKey(Lang::getPageBundle(kPageId)), m_confirmBtn.get());
}

PageBase* CCBPageCardsTreasureUpgradeList::gallerySample() {
    auto* page = dynamic_cast<CCBPageCardsTreasureUpgradeList*>(View::toPage(kPageId));
    if (page) page->initTreasure(kSampleStar, {});
    return page;
}

void CCBPageCardsTreasureUpgradeList::initTreasure(int star, const std::vector<int>& picked) {
    m_star = star;
    m_picked.clear();
    // Only what the list offers can stay picked, each id once.
    for (int eId : picked) {
        // For star 3 and the ids 7, 7 and 9, with 9 worn by a hero, a single 7 is kept. Unknown
        // ids, other stars and picks past the third are dropped without notice.
        const PNTreasureGroupInfo* t = PNTreasureGroupData::getInstance()->getTreasureById(eId);
        const TreasureConfig* config = t ? TreasureConfig::getByTag(t->confId) : nullptr;
        if (t && t->hId == 0 && config && config->star == star &&
            std::find(m_picked.begin(), m_picked.end(), eId) == m_picked.end() && m_picked.size() < kMostPicks)
            m_picked.push_back(eId);
    }
    buildList();
}

void CCBPageCardsTreasureUpgradeList::buildList() {
    resetListItems();
    const TreasureList treasures =
        PNTreasureGroupData::getInstance()->getTreasureByCondition(PNTreasureGroupData::kByStar);
    for (const auto& t : treasures) {
        const TreasureConfig* config = TreasureConfig::getByTag(t->confId);
        if (t->hId != 0 || !config || config->star != m_star) continue;
        auto* row = TreasureItemRenderer::create(t->eId, TreasureItemRenderer::Kind::pick);
        row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageCardsTreasureUpgradeList::rowSelector), {});
        // Ticks are restored from m_picked here, so lockRows below can judge each row by its own
        // state.
        row->setSelected(std::find(m_picked.begin(), m_picked.end(), t->eId) != m_picked.end());
        addRenderer(row);
    }
    lockRows();
    renderList();
}

void CCBPageCardsTreasureUpgradeList::lockRows() {
    const bool full = m_picked.size() >= kMostPicks;
    for (const auto& renderer : getRenderers()) {
        // Ticked rows stay open at the limit, so one of the three can be unticked, which frees the
        // rest.
        const bool locked = full && !renderer->getSelected();
        renderer->setLocked(locked);
        // A renderer without a list item keeps the lock only in itself.
        if (CCBListItem* item = renderer->getItem()) item->setLocked(locked);
    }
}

void CCBPageCardsTreasureUpgradeList::rowSelector(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    TreasureItemRenderer* renderer = treasureRendererOf(sender);
    if (!row || !renderer) return;
    const bool on = row->getSelected();
    renderer->setSelected(on);
    const int eId = renderer->getTreasureId();
    // The search keeps an id from being entered twice, and erasing in place preserves the order of
    // the others.
    auto it = std::find(m_picked.begin(), m_picked.end(), eId);
    if (on && it == m_picked.end()) m_picked.push_back(eId);
    if (!on && it != m_picked.end()) m_picked.erase(it);
    lockRows();
}

void CCBPageCardsTreasureUpgradeList::confirmBtnSelector(engine::Node*) {
    invokeSelector();
    View::back();
}
