/*
 * Builds a tickable list of reserve heroes and keeps the picks, their summed experience and the
 * coin estimate in step with it. The opener calls initHeroInfo, which stores ids and runs
 * buildList; after that a tap on a row goes through rowSelector to pick or unpick and on to
 * refreshLabels, which also locks the unticked rows when the hand is full. The one-tap button
 * drives the same rowSelector. Confirming ends in handBack, which calls the opener with this page
 * as the sender.
 */
#include "Pages/Cards/CCBPageCardsFeed.h"

#include <algorithm>

#include "Conf/HeroConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/HeroFeedItemRenderer.h"
#include "Popup/CCBPagePopupHero.h"
#include "Popup/CCBPagePopupTip.h"
#include "Popup/NoIngotBox.h"
#include "Tutorial/TutorialManager.h"
#include "Units/TreasureWarning.h"
#include "engine/MemberBinder.h"
#include "frame/MessageBox.h"
#include "frame/PNCCBLoader.h"
#include "frame/View.h"

namespace {

constexpr engine::Color3B kLabelColour{252, 62, 4};
constexpr int kAscending = 2;

}  // namespace

CCBPageCardsFeed::CCBPageCardsFeed() : PageBase(kPageId) { setRendererMode(true); }

void CCBPageCardsFeed::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("sortRadio", m_sortRadio);
    bind("confirmBtn", m_confirmBtn);
    bind("sixCardsbtn", m_sixCardsBtn);
    bind("expLabel", m_expLabel);
    bind("costLabel", m_costLabel);
    bind("expTitle", m_expTitle);
    bind("costTitle", m_costTitle);
    bind("vipTip", m_vipTip);
}

void CCBPageCardsFeed::onCCBLoaded() {
    spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    if (CCBUnitRadioGroup* radio = m_sortRadio.get()) {
        radio->config(this, &CCBPageCardsFeed::sortSelector);
        radio->configItem(1, getLang("tab_1"), true);
        radio->configItem(2, getLang("tab_2"));
        radio->configItem(kHiddenTab, getLang("tab_3"));
        radio->setItemVisible(kHiddenTab, false);
    }
    if (CCBUnitButton* confirm = m_confirmBtn.get())
        confirm->config(Lang::getBtn("confirm"), this, &CCBPageCardsFeed::confirmBtnSelector);
    if (CCBUnitButton* six = m_sixCardsBtn.get())
        six->config(getLang("btn_eat"), this, &CCBPageCardsFeed::sixCardsSelector);
    for (engine::Label* label : {m_expLabel.get(), m_costLabel.get(), m_expTitle.get(), m_costTitle.get()}) {
        if (label) label->setColor(kLabelColour);
    }
    if (engine::Label* exp = m_expLabel.get()) exp->setString("0");
    if (engine::Label* cost = m_costLabel.get()) cost->setString("0");
    if (engine::Label* title = m_expTitle.get()) title->setString(getLang("text_exp"));
    if (engine::Label* title = m_costTitle.get()) title->setString(getLang("text_cost"));
    createList(this, getPageTouchPriority());
    m_pageActionBtn = m_confirmBtn.get();
}

// A null target becomes id 0. Picks keep their given order but lose repeats, so {4, 9, 4} becomes
// {4, 9}; a repeated id would count twice toward kMaxPicks.
void CCBPageCardsFeed::initHeroInfo(PNHeroDescInfo* target, const std::vector<int>& picks) {
    m_targetId = target ? target->hId : 0;
    m_picks.clear();
    for (int hId : picks) {
        if (!isPicked(hId)) m_picks.push_back(hId);
    }
    buildList();
}

void CCBPageCardsFeed::reactivate() { buildList(); }

bool CCBPageCardsFeed::isPicked(int hId) const {
    return std::find(m_picks.begin(), m_picks.end(), hId) != m_picks.end();
}

// Besides the checks on target and lock, a hero needs a heroSoaring below 1 and position 0.
// buildList asks this for each row, so it also decides which earlier picks survive a rebuild.
bool CCBPageCardsFeed::isCandidate(const PNHeroDescInfo* hero) const {
    return hero && hero->hId != m_targetId && hero->heroSoaring < 1 && !hero->lock && hero->position == 0;
}

void CCBPageCardsFeed::buildList() {
    resetListItems();
    // Both start over: the sum is added up again from the ticked rows, and m_full goes back to
    // false because applyFull has not run on the new rows. With six kept picks refreshLabels then
    // sees the state change and locks the others.
    m_experience = 0;
    m_full = false;
    const HeroList candidates =
        PNAllHeroData::getInstance()->getHerosByCondition(PNAllHeroData::kListReserve, m_sortKind, kAscending, 0);
    std::vector<int> kept;
    int index = 0;
    for (const auto& hero : candidates) {
        if (!isCandidate(hero.get())) continue;
        HeroFeedItemRenderer* row = HeroFeedItemRenderer::create(hero->hId);
        row->setTag(index++);
        row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageCardsFeed::rowSelector),
                                 CCNode_Selector::Selector(this, &CCBPageCardsFeed::iconSelector));
        if (isPicked(hero->hId)) {
            row->setSelected(true);
            m_experience += hero->addExp;
            kept.push_back(hero->hId);
        }
        addRenderer(row);
    }
    // A pick that is no longer a candidate (locked, sold, soared since) is dropped, so that what
    // is handed back is exactly what the list shows ticked.
    std::vector<int> ordered;
    // Goes through m_picks rather than kept, because kept is in list order and the picks must stay
    // in pick order. With picks 7, 3, 9 and a list showing 9 then 7, the result is 7, 9.
    for (int hId : m_picks) {
        if (std::find(kept.begin(), kept.end(), hId) != kept.end()) ordered.push_back(hId);
    }
    m_picks = ordered;
    m_listMade = true;
    renderList();
    m_cost = kCostPerExp * m_experience;
    refreshLabels();
}

// Expects m_picks, m_experience and m_cost to be settled already. The rows are touched only when
// the full state flips, for example when the sixth pick is made or undone.
void CCBPageCardsFeed::refreshLabels() {
    if (engine::Label* exp = m_expLabel.get()) exp->setString(std::to_string(m_experience));
    if (engine::Label* cost = m_costLabel.get()) cost->setString(std::to_string(m_cost));
    const bool full = int(m_picks.size()) >= kMaxPicks;
    if (full != m_full) {
        m_full = full;
        applyFull();
    }
}

// Ticked rows are passed over so that a full hand can still be reduced. The lock goes on the
// renderer and, where there is one, on its list item too, so that the two agree.
void CCBPageCardsFeed::applyFull() {
    for (const auto& renderer : getRenderers()) {
        if (renderer->getSelected()) continue;
        renderer->setLocked(m_full);
        if (CCBListItem* item = renderer->getItem()) item->setLocked(m_full);
    }
}

void CCBPageCardsFeed::sortSelector(engine::Node*) {
    CCBUnitRadioGroup* radio = m_sortRadio.get();
    if (!radio || radio->getSelectedTag() < 0) return;
    // A selected tag of 1 gives 1 + 4 = 5, which is kStarSort, the kind m_sortKind starts with.
    m_sortKind = radio->getSelectedTag() + kSortOffset;
    buildList();
}

void CCBPageCardsFeed::pick(int hId) {
    if (isPicked(hId)) return;
    PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(hId);
    if (!hero) return;
    if (TreasureWarning::wearsTreasure(hero)) {
        m_treasureHero = hId;
        TreasureWarning::show(hero, TreasureWarning::kRemovalPage);
    }
    m_picks.push_back(hId);
    m_experience += hero->addExp;
}

// One erase is enough because initHeroInfo and pick keep the ids unique. The sum stops at 0 in
// case addExp has grown since the pick: 50 less 60 gives 0, not -10.
void CCBPageCardsFeed::unpick(int hId) {
    auto it = std::find(m_picks.begin(), m_picks.end(), hId);
    if (it == m_picks.end()) return;
    m_picks.erase(it);
    if (const PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(hId))
        m_experience = std::max(0, m_experience - hero->addExp);
}

// Expects the row's tick to be switched already and acts on the new state, which is why
// sixCardsSelector calls setSelected before it calls this.
void CCBPageCardsFeed::rowSelector(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    if (!row) return;
    const int hId = heroRowId(row);
    const bool ticked = row->getSelected();
    // The renderer must learn the tick before refreshLabels runs: applyFull asks the renderer, and
    // the row that makes the sixth pick would otherwise be locked with the unticked ones.
    if (ScrollListItemRenderer* renderer = row->getRenderer()) renderer->setSelected(ticked);
    if (ticked && int(m_picks.size()) >= kMaxPicks && !isPicked(hId)) {
        // A full hand takes no more; the tick goes back.
        row->setSelected(false);
        if (ScrollListItemRenderer* renderer = row->getRenderer()) renderer->setSelected(false);
        return;
    }
    ticked ? pick(hId) : unpick(hId);
    // Two coins a point: picks worth 150 experience show a cost of 300.
    m_cost = kCostPerExp * m_experience;
    refreshLabels();
}

void CCBPageCardsFeed::iconSelector(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    if (!row) return;
    PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(heroRowId(row));
    if (!hero) return;
    endRendererMode();
    // heroLockChanged finds this row again through the active item, so it has to be set before the
    // popup opens.
    setActiveItem(row);
    CCBPagePopupHero::openFor(hero, CCNode_Selector::Selector(this, &CCBPageCardsFeed::heroLockChanged));
}

void CCBPageCardsFeed::heroLockChanged(engine::Node*) {
    // A hero locked on its card is no fodder any more: it leaves the picks and the list.
    CCBListItem* row = getActiveItem();
    const PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(heroRowId(row));
    if (!row || (hero && !hero->lock)) return;
    unpick(heroRowId(row));
    m_cost = kCostPerExp * m_experience;
    removeActiveListItem();
    refreshLabels();
}

// --- the one-tap button ------------------------------------------------------------------------------

void CCBPageCardsFeed::sixCardsSelector(engine::Node*) {
    if (PNUserData::getInstance()->getVipLevel() == 0) {
        CCBPagePopupTip* box = MessageBox::open("six_feed_title", "six_feed_text");
        if (!box) return;
        box->addBtn(getLang("text"), this, &CCBPageCardsFeed::sixFeedBuySelector);
        return;
    }
    endRendererMode();
    // The button works both ways. A full hand is emptied; otherwise free rows are ticked in item
    // order until six are picked, so four picks gain two more. Each row goes through rowSelector,
    // which keeps the sum, labels and locks in step.
    if (int(m_picks.size()) >= kMaxPicks) {
        for (const auto& item : getItems()) {
            if (!item->getSelected()) continue;
            item->setSelected(false);
            rowSelector(item.get());
        }
    } else {
        for (const auto& item : getItems()) {
            if (int(m_picks.size()) >= kMaxPicks) break;
            if (item->getSelected() || item->getLocked()) continue;
            item->setSelected(true);
            rowSelector(item.get());
        }
    }
    m_cost = kCostPerExp * m_experience;
    refreshLabels();
}

void CCBPageCardsFeed::sixFeedBuySelector(engine::Node*) {
    View::closePopup();
    NoIngotBox::open();
}

// --- confirm ---------------------------------------------------------------------------------------

void CCBPageCardsFeed::confirmBtnSelector(engine::Node*) {
    if (m_picks.empty()) return View::prompt(getLang("alert_pick"));
    // A star above kWarnStar, so 3 or more, asks for a second confirmation, except while the
    // player guide is still running. A hero or config that cannot be found does not count as high.
    const bool highStar = std::any_of(m_picks.begin(), m_picks.end(), [](int hId) {
        const PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(hId);
        const HeroConfig* config = hero ? HeroConfig::getByTag(hero->confId) : nullptr;
        return config && config->star > kWarnStar;
    });
    if (highStar && TutorialManager::playerGuideComplete()) {
        CCBPagePopupTip* box = MessageBox::open("feed_star_title", "feed_star_text");
        if (!box) return;
        box->addBtn(Lang::getBtn("confirm"), this, &CCBPageCardsFeed::starConfirmSelector);
        box->addCloseBtn(Lang::getBtn("cancel"));
        return;
    }
    handBack();
}

void CCBPageCardsFeed::starConfirmSelector(engine::Node*) {
    View::closePopup();
    handBack();
}

void CCBPageCardsFeed::handBack() {
    engine::RefPtr<CCBPageCardsFeed> keep(this);  // the opener leaves this page from its handler
    invokeSelector(this);
}

PageBase* CCBPageCardsFeed::gallerySample() {
    HeroList team = PNAllHeroData::getInstance()->getEmbattleHeros();
    auto* page = dynamic_cast<CCBPageCardsFeed*>(View::toPage(kPageId));
    if (!page) return nullptr;
    const HeroList reserve = PNAllHeroData::getInstance()->getunEmbattleHeros();
    std::vector<int> picks;
    for (std::size_t i = 0; i < reserve.size() && i < 2; ++i) picks.push_back(reserve[i]->hId);
    page->initHeroInfo(team.empty() ? nullptr : team.front().get(), picks);
    return page;
}
