/*
 * Lists the heroes that wear treasures and leads from a row to that hero's removal page. The sort
 * tabs and reactivation both end in buildList, which empties the list and fills it anew from
 * PNAllHeroData with the current sort key. Row and head handlers find the hero through the
 * renderer of the row that sent the tap. A tap on the head opens the hero popup, whose callback
 * updates the lock mark of the row remembered as active.
 */
#include "Pages/Cards/CCBPageCardsTreasureHero.h"

#include "Data/PNAllHeroData.h"
#include "List/CCBListItem.h"
#include "List/HeroRowRenderer.h"
#include "Popup/CCBPagePopupHero.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/View.h"

namespace {

constexpr int kDescending = 1;
constexpr const char* kValueBundle = "CCBUnitHeroValue";

/// A hero row of this page: the shared hero parts with the fight power, and the removal button.
class TreasureHeroRow final : public HeroRowRenderer {
public:
    static TreasureHeroRow* create(int hId) { return engine::makeWith<TreasureHeroRow>(hId); }
    explicit TreasureHeroRow(int hId) : HeroRowRenderer(hId) {}

    void renderItem() override {
        const PNHeroDescInfo* hero = getHeroInfo();
        HeroRowLook look;
        look.selectButton = false;
        look.inTeamMark = true;
        if (hero) look.desc = Lang::getStringWithFormat(kValueBundle, "fight_power", hero->getFightPow());
        // When the shared parts cannot be drawn, the row gets no removal button either.
        if (!renderHeroRow(look)) return;
        getItem()->addIconBtn(CCBPageCardsTreasureHero::kRemoveIcon, Lang::getString("236", "list_pick"));
    }
};

// Null when the sender is null, is not a list row, or has a renderer of another kind; the handlers
// then do nothing.
HeroRowRenderer* rendererOf(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    return row ? dynamic_cast<HeroRowRenderer*>(row->getRenderer()) : nullptr;
}

}  // namespace

void CCBPageCardsTreasureHero::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("confirmBtn", m_confirmBtn);
    bind("sortRadio", m_sortRadio);
}

void CCBPageCardsTreasureHero::onCCBLoaded() {
    spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    if (auto* confirm = m_confirmBtn.get()) confirm->setVisible(false);
    createList(this, getPageTouchPriority(), ListEmptyKey(Lang::formatInt(kPageId)));
    if (auto* tabs = m_sortRadio.get()) {
        tabs->config(CCNode_Selector::Selector(this, &CCBPageCardsTreasureHero::sortRadioSelector));
        tabs->configItem(1, getLang("tab_1"), true);
        tabs->configItem(2, getLang("tab_2"));
        tabs->configItem(3, getLang("tab_3"));
        tabs->setItemVisible(3, false);
    }
    // The key is still 0 if configuring the tabs has not called sortRadioSelector, and the list is
    // then built here. With any other key that handler has already built it.
    if (m_sortKey == 0) buildList();
}

void CCBPageCardsTreasureHero::titleLeftBtnHandler(engine::Node*) { View::toPage(kLatticePage); }

void CCBPageCardsTreasureHero::sortRadioSelector(engine::Node* sender) {
    if (!sender) return;
    m_sortKey = sender->getTag() + kSortOffset;
    buildList();
}

void CCBPageCardsTreasureHero::reactivate() {
    // Treasures may have been taken off on the removal page meanwhile, so the rows are made again;
    // the chosen sort key stays.
    PageBase::reactivate();
    buildList();
}

void CCBPageCardsTreasureHero::buildList() {
    resetListItems();
    m_listed.clear();
    PNAllHeroData* store = PNAllHeroData::getInstance();
    for (int part : {PNAllHeroData::kListBattle, PNAllHeroData::kListReserve}) {
        for (const auto& hero : store->getHerosByCondition(part, m_sortKey, kDescending, 0)) {
            // The battle part is read first, so a hero found in both parts gets one row, among the
            // team. The insert stands behind the treasure test so that m_listed holds just the
            // heroes that get a row.
            if (!PNAllHeroData::isHaveTreasure(hero.get()) || !m_listed.insert(hero->hId).second) continue;
            auto* row = TreasureHeroRow::create(hero->hId);
            row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageCardsTreasureHero::rowSelector),
                                     CCNode_Selector::Selector(this, &CCBPageCardsTreasureHero::iconSelector));
            addRenderer(row);
        }
    }
    renderList();
}

void CCBPageCardsTreasureHero::rowSelector(engine::Node* sender) {
    HeroRowRenderer* renderer = rendererOf(sender);
    const PNHeroDescInfo* hero = renderer ? renderer->getHeroInfo() : nullptr;
    if (!hero) return;
    // The row is only as fresh as the last buildList, so the treasures are checked again before
    // the page changes.
    if (!PNAllHeroData::isHaveTreasure(hero)) return View::prompt(getLang("alert_noTreasure"));
    View::toPage(kRemovalPage, PageData(hero->hId));
}

void CCBPageCardsTreasureHero::iconSelector(engine::Node* sender) {
    HeroRowRenderer* renderer = rendererOf(sender);
    PNHeroDescInfo* hero = renderer ? renderer->getHeroInfo() : nullptr;
    if (!hero) return;
    endRendererMode();
    // Remembers the row for heroLockChanged, which ignores its own sender and asks for the active
    // item.
    setActiveItem(sender);
    CCBPagePopupHero::openFor(hero, CCNode_Selector::Selector(this, &CCBPageCardsTreasureHero::heroLockChanged));
}

void CCBPageCardsTreasureHero::heroLockChanged(engine::Node*) {
    CCBListItem* row = getActiveItem();
    HeroRowRenderer* renderer = row ? rendererOf(row) : nullptr;
    const PNHeroDescInfo* hero = renderer ? renderer->getHeroInfo() : nullptr;
    if (!hero) return;
    hero->lock ? row->addHeroLocked() : row->removeHeroLocked();
}

PageBase* CCBPageCardsTreasureHero::gallerySample() { return View::toPage(kPageId); }
