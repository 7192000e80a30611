/*
 * Lists the heroes that SoaringRules::materials gives for one configuration, lets the player mark
 * at most one, and passes the choice to whoever set this page's selector. The choice lives in
 * m_pickedHId; building the list, tapping a row and preselecting all end in applyLocks, which bars
 * the other rows. Confirming fires the selector with this page as sender, so the receiver can read
 * getHeroHId(), and then goes back.
 */
#include "Pages/Cards/CCBPageCardsHeroSoaringList.h"

#include "Data/PNAllHeroData.h"
#include "Pages/Cards/HeroItemRenderer.h"
#include "Pages/Cards/SoaringRules.h"
#include "Popup/CCBPagePopupHero.h"
#include "Units/TreasureWarning.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/View.h"

CCBPageCardsHeroSoaringList::CCBPageCardsHeroSoaringList() : PageBase(kPageId) { setRendererMode(true); }

void CCBPageCardsHeroSoaringList::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("confirmBtn", m_confirmBtn);
}

void CCBPageCardsHeroSoaringList::onCCBLoaded() {
    spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    createList(this, getPageTouchPriority());
    if (auto* b = m_confirmBtn.get())
        b->config(Lang::btnConfirm(), this, &CCBPageCardsHeroSoaringList::confirmBtnSelector);
}

void CCBPageCardsHeroSoaringList::reactivate() { buildList(); }

void CCBPageCardsHeroSoaringList::initHeroInfo(int confId) {
    m_confId = confId;
    buildList();
}

// A hero that already carries a soaring mark must be set before initHeroInfo: buildList leaves out
// marked heroes other than the pick, so a later call would find no row for it and applyLocks would
// lock them all. An id of 0 selects nothing and unlocks every row.
void CCBPageCardsHeroSoaringList::setHeroHId(int hId) {
    m_pickedHId = hId;
    for (const auto& row : getItems()) row->setSelected(heroRowId(row.get()) == hId && hId != 0);
    applyLocks();
}

// Keeps the pick if its hero is still listed. With pick 7 and materials 5 (unmarked), 7 and 9
// (both marked), rows 5 and 7 appear, 9 is skipped, and 5 ends up locked.
void CCBPageCardsHeroSoaringList::buildList() {
    resetListItems();
    PNAllHeroData* store = PNAllHeroData::getInstance();
    bool pickedListed = false;
    for (int hId : SoaringRules::materials(m_confId)) {
        const PNHeroDescInfo* hero = store->getHeroInfobyID(hId);
        // A hero placed in another slot fills that one only.
        if (!hero || (hero->heroSoaring != 0 && hId != m_pickedHId)) continue;
        HeroItemRenderer* row = HeroItemRenderer::create(hId);
        row->setTag(hId);
        row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageCardsHeroSoaringList::rowSelector),
                                 CCNode_Selector::Selector(this, &CCBPageCardsHeroSoaringList::iconSelector));
        if (hId == m_pickedHId) {
            row->setSelected(true);
            pickedListed = true;
        }
        addRenderer(row);
    }
    // A pick without a row would lock the whole list and leave no row to tap to release it.
    if (!pickedListed) m_pickedHId = 0;
    renderList();
    // A short list: every row at once, so that one pick can lock all the others.
    endRendererMode();
    applyLocks();
}

// The picked row stays open so that tapping it again can release it.
void CCBPageCardsHeroSoaringList::applyLocks() {
    for (const auto& row : getItems()) {
        const bool locked = m_pickedHId != 0 && heroRowId(row.get()) != m_pickedHId;
        row->setLocked(locked);
        if (ScrollListItemRenderer* renderer = row->getRenderer()) renderer->setLocked(locked);
    }
}

void CCBPageCardsHeroSoaringList::rowSelector(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    if (!row) return;
    if (ScrollListItemRenderer* renderer = row->getRenderer()) renderer->setSelected(row->getSelected());
    m_pickedHId = row->getSelected() ? heroRowId(row) : 0;
    applyLocks();
}

void CCBPageCardsHeroSoaringList::iconSelector(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    PNHeroDescInfo* hero = row ? PNAllHeroData::getInstance()->getHeroInfobyID(heroRowId(row)) : nullptr;
    if (!hero) return;
    CCBPagePopupHero::openFor(hero);
}

// Without a worn treasure the choice goes back at once; otherwise nothing is handed back until
// continueSelector runs.
void CCBPageCardsHeroSoaringList::confirmBtnSelector(engine::Node*) {
    PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(m_pickedHId);
    if (!TreasureWarning::wearsTreasure(hero)) return handBack();
    MessageBox::open("soaring_title", "soaring_text",
                     {MessageBox::toPage("soaring_remove", kTreasurePage),
                      MessageBox::calling("soaring_continue", this, &CCBPageCardsHeroSoaringList::continueSelector)});
}

void CCBPageCardsHeroSoaringList::continueSelector(engine::Node*) {
    View::closePopup();
    handBack();
}

void CCBPageCardsHeroSoaringList::handBack() {
    // The receiver or View::back() may drop the last other reference to this page, so it holds
    // itself until the function ends. The selector runs before the page is left.
    engine::RefPtr<CCBPageCardsHeroSoaringList> keep(this);
    CCNode_Selector::invokeSelector(getSelector(), this);
    View::back();
}

// confId stays 0 when no hero qualifies, and the page is still opened with it.
PageBase* CCBPageCardsHeroSoaringList::gallerySample() {
    // The first configuration of which the player holds a material.
    int confId = 0;
    for (const auto& hero : PNAllHeroData::getInstance()->getunEmbattleHeros()) {
        if (SoaringRules::isMaterial(hero.get(), hero->confId)) {
            confId = hero->confId;
            break;
        }
    }
    auto* page = dynamic_cast<CCBPageCardsHeroSoaringList*>(View::toPage(kPageId));
    if (page) page->initHeroInfo(confId);
    return page;
}
