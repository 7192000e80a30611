/*
 * Lists the player's equipment of one kind and leads on to the upgrade, the sale and the detail
 * card. The chosen kind and sort order live in m_type and m_sortKind; the tab and sort handlers
 * change them and call buildList, which queries the store afresh and remakes the rows. A change in
 * the store takes the same path through equipListChanged, so the rows are not patched one by one.
 * A derived page can pass its own page id and override configTabs.
 */
#include "Pages/Cards/CCBPageCardsItemEquip.h"

#include "List/CCBListItem.h"
#include "Pages/Cards/CCBPageCardsItemSell.h"
#include "Pages/Cards/CCBPageCardsItemUpgrade.h"
#include "Pages/Cards/EquipRows.h"
#include "Units/CCBUnitHead.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/View.h"

namespace {
constexpr const char* kUpgradeIcon = "list/btn_222.png";
// Tab tags 1 to 3 double as equipment types, which lets tabSelector store a tag directly in
// m_type.
constexpr int kKinds = 3;
}  // namespace

CCBPageCardsItemEquip::CCBPageCardsItemEquip(int pageId) : PageBase(pageId) {
    PNEquipData::getInstance()->addEventListener(PNEquipData::kEquipListEvent, this,
                                                 &CCBPageCardsItemEquip::equipListChanged);
}

CCBPageCardsItemEquip::~CCBPageCardsItemEquip() {
    // Must name the same event, object and method as the constructor, or the listener would
    // outlive the page.
    PNEquipData::getInstance()->removeEventListener(PNEquipData::kEquipListEvent, this,
                                                    &CCBPageCardsItemEquip::equipListChanged);
}

void CCBPageCardsItemEquip::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("tabBar", m_tabBar);
    bind("sortRadio", m_sortRadio);
    bind("sellBtn", m_sellBtn);
    bind("closeBtn", m_closeBtn);
}

void CCBPageCardsItemEquip::onCCBLoaded() {
    spreadOverTallScreen(this);
    if (auto* b = m_sellBtn.get()) b->config("出售", this, &CCBPageCardsItemEquip::sellBtnSelector);
    if (auto* b = m_closeBtn.get()) b->config("关闭", this, &CCBPageCardsItemEquip::closeBtnSelector);
    if (auto* radio = m_sortRadio.get()) {
        radio->config(this, &CCBPageCardsItemEquip::sortRadioSelector);
        EquipRows::configSortTabs(radio);
    }
    configTabs();
    if (auto* tabs = m_tabBar.get()) tabs->config(this, &CCBPageCardsItemEquip::tabSelector);
    // The list container has to exist before buildList fills it. The tab and sort handlers test
    // for it, so a report that comes earlier only records the choice.
    createList(this, getPageTouchPriority(), ListEmptyKey(Lang::getPageBundle(getPageTag())));
    buildList();
}

void CCBPageCardsItemEquip::configTabs() {
    CCBUnitTabBar* tabs = m_tabBar.get();
    if (!tabs) return;
    tabs->configTab(1, "武器", true);
    tabs->configTab(2, "防具", false);
    tabs->configTab(3, "腰带", false);
    if (engine::Node* area = getChildByTag(kListAreaTag)) area->setVisible(true);
}

void CCBPageCardsItemEquip::buildList() {
    resetListItems();
    const PNEquipData* store = PNEquipData::getInstance();
    // Two sorted queries are joined, so a worn piece comes before an unworn one however they rank;
    // one sorted query would mix them.
    m_listed = store->getEquipByCondition(m_type, PNEquipData::kListInUse, m_sortKind, kDescending, 0, 0);
    for (const auto& piece :
         store->getEquipByCondition(m_type, PNEquipData::kListUnused, m_sortKind, kDescending, 0, 0))
        m_listed.push_back(piece);
    for (const auto& piece : m_listed) {
        CCBListItem* row = addItem(false, PageData(piece->eId));
        EquipRows::fill(row, piece.get(), true);
        if (CCBUnitHead* head = row->getIcon()) {
            PNEquipData::isEquipInUse(piece->eId) ? head->addIconInTeam() : head->hideIconInTeam();
        }
        row->addIconBtn(kUpgradeIcon, "升级");
        row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageCardsItemEquip::upgradeSelector),
                                 CCNode_Selector::Selector(this, &CCBPageCardsItemEquip::iconSelector));
    }
    renderList();
}

void CCBPageCardsItemEquip::equipListChanged(QxEvent*) { buildList(); }

void CCBPageCardsItemEquip::tabSelector(engine::Node*) {
    CCBUnitTabBar* tabs = m_tabBar.get();
    if (!tabs) return;
    const int tag = tabs->getSelectedTag();
    if (tag < 1) return;
    m_tab = tag;
    // Only page 222 lets the tab choose the kind. A derived page with another tag keeps the type
    // it has set.
    if (getPageTag() == kPageId && tag <= kKinds) m_type = tag;
    if (getListContainer()) buildList();
}

void CCBPageCardsItemEquip::sortRadioSelector(engine::Node* sender) {
    if (!sender) return;
    // Sort kinds start after the offset: radio tag 1 gives 1 + 4 = 5, which is kStarSort.
    m_sortKind = sender->getTag() + kSortOffset;
    if (getListContainer()) buildList();
}

void CCBPageCardsItemEquip::sellBtnSelector(engine::Node*) {
    auto* sale = dynamic_cast<CCBPageCardsItemSell*>(PNCCBLoader::loadPage(kSalePage));
    if (!sale) return;
    sale->initWithType(m_type);
    View::toPage(sale);
}

void CCBPageCardsItemEquip::closeBtnSelector(engine::Node*) { View::back(); }

void CCBPageCardsItemEquip::upgradeSelector(engine::Node* sender) {
    // The row is resolved to its piece at the moment of the tap; if none is found, no page opens.
    PNEquipInfo* piece = EquipRows::pieceOf(dynamic_cast<CCBListItem*>(sender));
    if (!piece) return;
    auto* page = dynamic_cast<CCBPageCardsItemUpgrade*>(
        PNCCBLoader::loadUnit(kUpgradeFile, kUpgradeRoot, CCBPageCardsItemUpgradeLoader::loader(), true));
    if (!page) return;
    // loadUnit is given a file and root name, not a page number, so the page gets its number here,
    // before it is filled.
    page->setTag(kUpgradePage);
    page->initWithEquipInfo(piece);
    View::toPage(page);
}

void CCBPageCardsItemEquip::iconSelector(engine::Node* sender) { EquipRows::showCard(sender); }
