/*
 * Lets the player tick pieces to feed into a target piece and shows the experience gained and the
 * coins needed. initEquipInfo must follow loading: it records the target, takes over the opener's
 * picks and makes the list. From then on m_picks holds the choice, while the row ticks, the two
 * sums and the locks are derived from it after each rebuild or tap. Confirming invokes the
 * opener's callback with the page itself, from which the opener can read the picks.
 */
#include "Pages/Cards/CCBPageCardsItemFeed.h"

#include <algorithm>

#include "Conf/PNEatCoastConf.h"
#include "Data/PNAllHeroData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/EquipRows.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitListItemBG.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/View.h"

namespace {
constexpr engine::Color3B kLabelColour{252, 62, 4};
}  // namespace

CCBPageCardsItemFeed::CCBPageCardsItemFeed() : PageBase(kPageId) { engine::logInfo("CCBPageCardsItemFeed()"); }

CCBPageCardsItemFeed::~CCBPageCardsItemFeed() { engine::logInfo("~CCBPageCardsItemFeed()"); }

void CCBPageCardsItemFeed::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("sortRadio", m_sortRadio);
    bind("confirmBtn", m_confirmBtn);
    bind("expLabel", m_expLabel);
    bind("costLabel", m_costLabel);
    // The hero feed page's members in the shared layout: titles written here, the rest hidden.
    bind("sixCardsbtn", m_sixCardsBtn);
    bind("expTitle", m_expTitle);
    bind("costTitle", m_costTitle);
    bind("vipTip", m_vipTip);
}

void CCBPageCardsItemFeed::onCCBLoaded() {
    spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    if (auto* radio = m_sortRadio.get()) {
        radio->config(this, &CCBPageCardsItemFeed::sortRadioSelector);
        EquipRows::configSortTabs(radio);
    }
    if (auto* b = m_confirmBtn.get()) b->config("确定", this, &CCBPageCardsItemFeed::confirmBtnSelector);
    if (auto* b = m_sixCardsBtn.get()) {
        b->setVisible(false);
        b->setEnabled(false);
    }
    // Without the hero feed page's second button the confirm stands alone in the middle.
    if (auto* b = m_confirmBtn.get()) b->setPositionX(getContentSize().width / 2);
    if (auto* tip = m_vipTip.get()) tip->setVisible(false);
    for (engine::Label* label : {m_expLabel.get(), m_costLabel.get(), m_expTitle.get(), m_costTitle.get()}) {
        if (label) label->setColor(kLabelColour);
    }
    if (auto* t = m_expTitle.get()) t->setString("经验");
    if (auto* t = m_costTitle.get()) t->setString("铜钱");
    if (engine::Node* area = getChildByTag(kListAreaTag)) area->setVisible(false);
    m_pageActionBtn = m_confirmBtn.get();
    // Both sums are still 0 here, so the labels start with a number and not with the layout's
    // text.
    showSums();
}

void CCBPageCardsItemFeed::initEquipInfo(PNEquipInfo* target, const std::vector<int>& picks) {
    // Copies what later steps need from the target and keeps no pointer to it. Type, star and
    // level stay as they were at this call, and feedPrice works from them. A null target gives id
    // and level 0.
    m_targetId = target ? target->eId : 0;
    m_targetType = EquipRows::typeOf(target);
    m_targetStar = EquipRows::starOf(target);
    m_targetLevel = target ? target->level : 0;
    // Treasures and other equipment have separate texts, under the keys "226_2" and "226_1".
    configPageTitle(m_title.get(), kPageId, Lang::format("%d%s", kPageId, m_targetType == kTreasureType ? "_2" : "_1"));
    m_picks.clear();
    for (int eId : picks) {
        // Repeats are dropped and the hand is capped, so picks 5, 5, 8 become 5, 8, and a seventh
        // distinct id is ignored. The order of the rest is kept.
        if (!isPicked(eId) && int(m_picks.size()) < kMaxPicks) m_picks.push_back(eId);
    }
    // The list is made here and not in onCCBLoaded because its empty text depends on the target's
    // type. The flag keeps later calls from making a second list, and keeps sorting and
    // reactivation from building before there is one.
    if (!m_listMade) {
        const std::string bundle = Lang::format("%d%s", kPageId, m_targetType == kTreasureType ? "_2" : "_1");
        createList(this, getPageTouchPriority(), ListEmptyKey(bundle), m_confirmBtn.get());
        m_listMade = true;
    }
    buildList();
}

// The store may have changed while another page was in front, so the rows, picks and sums are all
// renewed.
void CCBPageCardsItemFeed::reactivate() {
    if (m_listMade) buildList();
}

bool CCBPageCardsItemFeed::isPicked(int eId) const {
    return std::find(m_picks.begin(), m_picks.end(), eId) != m_picks.end();
}

int CCBPageCardsItemFeed::feedPrice(const PNEquipInfo* pick) const {
    // The pick decides only which price table applies; the star and level are the target's. Two
    // picks of the same kind therefore cost the same, however different they are.
    const int kind = EquipRows::typeOf(pick) == kTreasureType ? PNEatCoastConf::kTreasure : PNEatCoastConf::kEquipment;
    return PNEatCoastConf::getValue(kind, m_targetStar, m_targetLevel);
}

void CCBPageCardsItemFeed::buildList() {
    resetListItems();
    // A treasure target asks for treasures alone. Any other target passes 0 and not its own type,
    // so that a weapon can also be fed with armour or belts.
    const int type = m_targetType == kTreasureType ? kTreasureType : 0;
    m_listed = PNEquipData::getInstance()->getEquipByCondition(type, PNEquipData::kListUnused, m_sortKind, kAscending,
                                                               m_targetId, 0);
    // A pick that is no longer offered (sold, worn since) is dropped.
    std::erase_if(m_picks, [&](int eId) {
        return std::none_of(m_listed.begin(), m_listed.end(), [eId](const auto& p) { return p->eId == eId; });
    });
    // rowSelector ignores reports while this is set, so ticking rows from code cannot alter the
    // picks or lock rows in a half-built list.
    m_building = true;
    int index = 0;
    for (const auto& piece : m_listed) {
        CCBListItem* row = addItem(false, PageData(piece->eId));
        row->setTag(index++);
        row->addSelectBtn();
        if (auto* check = row->getSelectBtn()) check->configTouchTest(row->getBG());
        EquipRows::fill(row, piece.get(), true);
        row->addDesc(Lang::format("经验: %d", piece->addExp));
        row->addTip(EquipRows::valueLine(piece.get()));
        // Rows are new after each rebuild, so the ticks are restored from m_picks.
        row->setSelected(isPicked(piece->eId));
        row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageCardsItemFeed::rowSelector),
                                 CCNode_Selector::Selector(this, &CCBPageCardsItemFeed::iconSelector));
    }
    m_building = false;
    renderList();
    // Comes after the picks were pruned, so a dropped piece no longer counts. The locks follow
    // last because they need the finished rows and the final number of picks.
    sumPicks();
    showSums();
    applyLocks();
}

void CCBPageCardsItemFeed::sumPicks() {
    // Starts from zero each time, so repeated calls cannot drift. Picks giving 100 and 50
    // experience at 200 coins each make 150 and 400. An id the store no longer knows adds nothing.
    m_experience = 0;
    m_cost = 0;
    for (int eId : m_picks) {
        const PNEquipInfo* piece = PNEquipData::getInstance()->getEquipInfoByID(eId);
        if (!piece) continue;
        m_experience += piece->addExp;
        m_cost += feedPrice(piece);
    }
}

void CCBPageCardsItemFeed::showSums() {
    if (auto* exp = m_expLabel.get()) exp->setString(Lang::format("%d", m_experience));
    if (auto* cost = m_costLabel.get()) cost->setString(Lang::format("%d", m_cost));
}

void CCBPageCardsItemFeed::applyLocks() {
    const bool full = int(m_picks.size()) >= kMaxPicks;
    for (const auto& row : getItems()) {
        // Ticked rows are left alone so that a pick can be taken back from a full hand. Going from
        // six picks to five then unlocks all the other rows.
        if (!row->getSelected()) row->setLocked(full);
    }
}

void CCBPageCardsItemFeed::sortRadioSelector(engine::Node* sender) {
    if (!sender) return;
    engine::logInfo("[CCBPageCardsItemFeed::sortRadioSelector] {}", sender->getTag());
    m_sortKind = sender->getTag() + kSortOffset;
    if (m_listMade) buildList();
}

void CCBPageCardsItemFeed::rowSelector(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    // The tag of the row is not used here; the piece id is read from the row, so the order of the
    // list does not matter.
    if (!row || m_building) return;
    const int eId = EquipRows::idOf(row);
    if (row->getSelected()) {
        // A second report for a row already picked must not add its id twice, or its experience
        // and cost would be counted double.
        if (!isPicked(eId)) {
            if (int(m_picks.size()) >= kMaxPicks) {
                row->setSelected(false);  // a full hand takes no more
                return;
            }
            m_picks.push_back(eId);
        }
    } else {
        // Erasing keeps the order of the remaining picks, and does nothing if the id was not among
        // them.
        std::erase(m_picks, eId);
    }
    sumPicks();
    showSums();
    applyLocks();
}

void CCBPageCardsItemFeed::iconSelector(engine::Node* sender) { EquipRows::showCard(sender); }

void CCBPageCardsItemFeed::confirmBtnSelector(engine::Node*) {
    if (m_picks.empty()) return View::prompt("请选择从卡!");
    engine::RefPtr<CCBPageCardsItemFeed> keep(this);  // the opener leaves this page from its handler
    // The page passes itself as the sender, so the handler can read getPicks, getExperience and
    // getCost from it.
    invokeSelector(this);
}

PageBase* CCBPageCardsItemFeed::gallerySample() {
    HeroList team = PNAllHeroData::getInstance()->getEmbattleHeros();
    PNEquipData* store = PNEquipData::getInstance();
    PNEquipInfo* weapon = team.empty() ? nullptr : store->getEquipInfoByID(team.front()->weapon);
    auto* page = dynamic_cast<CCBPageCardsItemFeed*>(PNCCBLoader::loadPage(kPageId));
    if (!page) return nullptr;
    std::vector<int> picks;
    const EquipList spare = store->getEquipByCondition(0, PNEquipData::kListUnused, kStarSort, kAscending, 0, 0);
    // The sample pick is the first spare piece of the ascending order. buildList drops it again if
    // the weapon's list does not offer it.
    if (!spare.empty()) picks.push_back(spare.front()->eId);
    View::toPage(page);
    page->initEquipInfo(weapon, picks);
    return page;
}
