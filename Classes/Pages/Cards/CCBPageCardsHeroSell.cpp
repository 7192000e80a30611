/*
 * Sells the ticked reserve heroes in one request. m_ticked and m_total belong together:
 * rowSelector, untick and Hero_sellHandler change them as a pair, and the rows only display the
 * result. A new sort order, a return to the page and a finished sale all go through buildList,
 * which makes new rows from the store and puts the ticks back by hero id. Opening a hero's card
 * from its icon can end in heroLockChanged, which takes a newly locked hero off the list.
 */
#include "Pages/Cards/CCBPageCardsHeroSell.h"

#include "Data/PNAllHeroData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Popup/CCBPagePopupHero.h"
#include "Units/TreasureWarning.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr engine::Color3B kTotalColour{252, 62, 4};
// Turns a tab's tag into a sort kind: tab 1 gives 5, which is also the initial m_sortKind, and tab
// 2 gives 6.
constexpr int kSortOffset = 4;

HeroRowRenderer* rendererOf(engine::Node* sender) {
    // A null sender, or a node that is not a list row, comes out as null, so callers need to test
    // just the result.
    auto* row = dynamic_cast<CCBListItem*>(sender);
    return row ? dynamic_cast<HeroRowRenderer*>(row->getRenderer()) : nullptr;
}

}  // namespace

void HeroSellItemRenderer::renderItem() {
    const PNHeroDescInfo* hero = getHeroInfo();
    HeroRowLook look;
    if (hero) look.desc = Lang::getStringWithFormat("CCBUnitHeroValue", "sellCash", hero->sellCash);
    renderHeroRow(look);
}

CCBPageCardsHeroSell::CCBPageCardsHeroSell() : PageBase(kPageId) { setRendererMode(true); }

void CCBPageCardsHeroSell::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("sortRadio", m_sortRadio);
    bind("confirmBtn", m_confirmBtn);
    bind("tipLabel", m_tipLabel);
    bind("tipTitle", m_tipTitle);
    bind("sellCardsbtn", m_sellCardsbtn);
}

void CCBPageCardsHeroSell::onCCBLoaded() {
    spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    if (auto* tabs = m_sortRadio.get()) {
        tabs->config(CCNode_Selector::Selector(this, &CCBPageCardsHeroSell::sortRadioSelector));
        tabs->configItem(1, getLang("tab_1"), true);
        tabs->configItem(2, getLang("tab_2"));
        tabs->configItem(3, getLang("tab_3"));
        tabs->setItemVisible(3, false);
    }
    if (auto* b = m_confirmBtn.get())
        b->config(Lang::getBtn("confirm"), this, &CCBPageCardsHeroSell::confirmBtnSelector);
    if (auto* b = m_sellCardsbtn.get()) b->setVisible(false);
    if (auto* tip = m_tipLabel.get()) {
        tip->setString("0");
        tip->setColor(kTotalColour);
    }
    if (auto* title = m_tipTitle.get()) title->setColor(kTotalColour);
    createList(this, getPageTouchPriority(), ListEmptyKey(Lang::getPageBundle(kPageId)), m_confirmBtn.get());
    // The ticks must be settled before buildList, which reads them to mark the new rows.
    m_ticked.clear();
    buildList();
}

void CCBPageCardsHeroSell::buildList() {
    resetListItems();
    const HeroList heroes =
        PNAllHeroData::getInstance()->getHerosByCondition(PNAllHeroData::kListReserve, m_sortKind, kAscending, 0);
    for (const auto& hero : heroes) {
        // A locked hero gets no row and so cannot be ticked.
        if (hero->lock) continue;
        auto* row = HeroSellItemRenderer::create(hero->hId);
        row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageCardsHeroSell::rowSelector),
                                 CCNode_Selector::Selector(this, &CCBPageCardsHeroSell::iconSelector));
        // New rows start from the stored ticks; without this, m_total would include heroes whose
        // rows look unticked.
        row->setSelected(m_ticked.count(hero->hId) != 0);
        addRenderer(row);
    }
    renderList();
}

void CCBPageCardsHeroSell::reactivate() { buildList(); }

void CCBPageCardsHeroSell::sortRadioSelector(engine::Node* sender) {
    if (!sender) return;
    m_sortKind = sender->getTag() + kSortOffset;
    buildList();
}

void CCBPageCardsHeroSell::showTotal() {
    if (auto* tip = m_tipLabel.get()) tip->setString(Lang::formatInt(m_total));
}

void CCBPageCardsHeroSell::untick(int hId) {
    // erase returns 0 for an id that is not ticked, so a repeated call cannot subtract the price
    // twice.
    if (!m_ticked.erase(hId)) return;
    // The price comes from the store, so an untick has to happen while the hero is still there.
    if (const PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(hId)) m_total -= hero->sellCash;
}

void CCBPageCardsHeroSell::rowSelector(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    HeroRowRenderer* renderer = rendererOf(sender);
    PNHeroDescInfo* hero = renderer ? renderer->getHeroInfo() : nullptr;
    if (!hero) return;
    if (auto* b = m_confirmBtn.get()) b->setEnabled(true);
    const bool on = row->getSelected();
    renderer->setSelected(on);
    // The count test keeps a price from being added twice. The treasure warning does not hold up
    // the tick: the hero is added and its price counted straight after it.
    if (on && !m_ticked.count(hero->hId)) {
        if (TreasureWarning::wearsTreasure(hero)) TreasureWarning::show(hero, kTreasureRemoval);
        m_ticked.insert(hero->hId);
        m_total += hero->sellCash;
    } else if (!on) {
        untick(hero->hId);
    }
    showTotal();
}

void CCBPageCardsHeroSell::iconSelector(engine::Node* sender) {
    HeroRowRenderer* renderer = rendererOf(sender);
    PNHeroDescInfo* hero = renderer ? renderer->getHeroInfo() : nullptr;
    if (!hero) return;
    endRendererMode();
    // Marks the row that heroLockChanged will look up and remove, since that callback does not use
    // its sender.
    setActiveItem(sender);
    CCBPagePopupHero::openFor(hero, CCNode_Selector::Selector(this, &CCBPageCardsHeroSell::heroLockChanged));
}

/// A hero locked on its card leaves the sale: its tick goes and so does its row.
void CCBPageCardsHeroSell::heroLockChanged(engine::Node*) {
    CCBListItem* row = getActiveItem();
    HeroRowRenderer* renderer = row ? rendererOf(row) : nullptr;
    const PNHeroDescInfo* hero = renderer ? renderer->getHeroInfo() : nullptr;
    // Only a hero that is now locked goes further; one found unlocked keeps its row and its tick.
    if (!hero || !hero->lock) return;
    // Does nothing for a hero that was not ticked, so the total falls only if its price was in it.
    untick(hero->hId);
    showTotal();
    removeActiveListItem();
}

void CCBPageCardsHeroSell::confirmBtnSelector(engine::Node*) {
    if (m_ticked.empty()) return View::prompt(getLang("alert_pick"));
    if (m_sending) return;
    std::string ids;
    // The set runs in ascending order, so ticks made as 27, 4, 9 are sent as "4,9,27".
    for (int id : m_ticked) ids += (ids.empty() ? "" : ",") + Lang::formatInt(id);
    m_sending = true;
    Server::request("Hero", "sell", {{"hIds", ids}}, this, &CCBPageCardsHeroSell::Hero_sellHandler);
}

void CCBPageCardsHeroSell::Hero_sellHandler(int code, JsonView reply) {
    // Reset ahead of the error exit, so a failed sale leaves the ticks and total in place and can
    // be tried again.
    m_sending = false;
    if (!Server::succeeded(code)) return View::error(code);
    m_ticked.clear();
    for (const JsonView& id : reply["delTreasure"].elements())
        PNTreasureGroupData::getInstance()->removeTreasure(id.asInt());
    // This figure is added to the player's cash and shown in the closing prompt, so it is treated
    // as the amount gained, not as the new balance.
    const double gained = reply["userInfo"]["cash"].asDouble();
    PNUserData* user = PNUserData::getInstance();
    user->addCash(gained);
    PNAllHeroData::getInstance()->deleteUnBattleHeroArray(reply["delHero"]);
    // Set to 0 outright instead of through untick, which could no longer look up the prices of
    // heroes just deleted from the store.
    m_total = 0;
    showTotal();
    buildList();
    View::prompt(Lang::format("%s%.0f", getLang("alert_sellComplete"), gained));
}
