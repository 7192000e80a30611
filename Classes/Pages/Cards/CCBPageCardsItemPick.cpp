/*
 * Offers the unworn pieces for one slot of one hero and asks the server to put the chosen one on.
 * initWithHeroAndType sets the hero and kind and builds the list; a new sort order builds it
 * again. The choice is held twice, as m_pickedId, which survives a rebuild, and as m_pickedRow,
 * which is found anew among the new rows. The hero store changes only when the server's reply
 * arrives.
 */
#include "Pages/Cards/CCBPageCardsItemPick.h"

#include "Conf/HeroConfig.h"
#include "Data/PNAllHeroData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/CCBPageCardsItem.h"
#include "Pages/Cards/EquipRows.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitListItemBG.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr int kTreasureType = 4;
}  // namespace

CCBPageCardsItemPick::CCBPageCardsItemPick() : PageBase(kPageId) {}

void CCBPageCardsItemPick::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("sortRadio", m_sortRadio);
    bind("confirmBtn", m_confirmBtn);
}

void CCBPageCardsItemPick::onCCBLoaded() {
    spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    if (auto* radio = m_sortRadio.get()) {
        radio->config(this, &CCBPageCardsItemPick::sortRadioSelector);
        EquipRows::configSortTabs(radio);
    }
    if (auto* b = m_confirmBtn.get()) b->config("确定", this, &CCBPageCardsItemPick::confirmBtnSelector);
    m_pageActionBtn = m_confirmBtn.get();
    if (engine::Node* area = getChildByTag(kListAreaTag)) area->setVisible(false);
}

void CCBPageCardsItemPick::initWithHeroAndType(PNHeroDescInfo* hero, EquipType type) {
    m_hId = hero ? hero->hId : 0;
    m_type = type;
    buildList();
}

void CCBPageCardsItemPick::buildList() {
    // Made on the first build and not in onCCBLoaded, because the empty text depends on the kind,
    // which is known only after initWithHeroAndType.
    if (!m_listMade) {
        const std::string bundle = Lang::getPageBundle(kPageId) + (m_type == kTreasureType ? "_2" : "_1");
        createList(this, getPageTouchPriority(), ListEmptyKey(bundle), m_confirmBtn.get());
        m_listMade = true;
    }
    resetListItems();
    m_listed.clear();
    // The hero is looked up by id on each build, so a rebuild works with the store's current data.
    // An unknown hero leaves the list empty.
    const PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(m_hId);
    if (hero) {
        const HeroConfig* config = HeroConfig::getByTag(hero->confId);
        m_listed = PNEquipData::getInstance()->getEquipByCondition(
            m_type, PNEquipData::kListUnused, m_sortKind, kDescending, CCBPageCardsItem::pieceInSlot(hero, m_type),
            config ? config->getJobClass() : 0);
    }
    CCBListItem* picked = nullptr;
    for (const auto& piece : m_listed) {
        CCBListItem* row = addItem(false, PageData(piece->eId), this, &CCBPageCardsItemPick::rowSelector);
        row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageCardsItemPick::rowSelector),
                                 CCNode_Selector::Selector(this, &CCBPageCardsItemPick::iconSelector));
        row->addSelectBtn();
        if (auto* check = row->getSelectBtn()) check->configTouchTest(row->getBG());
        EquipRows::fill(row, piece.get(), true);
        // Restores the tick after a re-sort, since the old rows are gone and only the id carries
        // over.
        if (piece->eId == m_pickedId) {
            row->setSelected(true);
            picked = row;
        }
    }
    // A pick that is no longer offered is no pick.
    if (!picked) m_pickedId = 0;
    m_pickedRow = picked;
    renderList();
}

void CCBPageCardsItemPick::sortRadioSelector(engine::Node* sender) {
    if (!sender) return;
    m_sortKind = sender->getTag() + kSortOffset;
    if (m_listMade) buildList();
}

void CCBPageCardsItemPick::rowSelector(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    if (!row) return;
    const int eId = EquipRows::idOf(row);
    // The tick is the truth: a row set by code reports here too.
    if (!row->getSelected()) {
        // Only unticking the picked row clears the pick. A report from any other unticked row is
        // ignored.
        if (eId == m_pickedId) {
            m_pickedId = 0;
            m_pickedRow = nullptr;
        }
        return;
    }
    // The order matters because unticking the old row reports back here. Going from piece 7 to
    // piece 9, m_pickedId is already 9 when the row of 7 reports, so the test above fails and the
    // new pick stays. Unticking first would send that report through the clearing branch. The
    // strong reference keeps the old row alive meanwhile.
    engine::RefPtr<CCBListItem> previous(m_pickedRow.get());
    m_pickedId = eId;
    m_pickedRow = row;
    if (previous && previous.get() != row) previous->setSelected(false);
}

void CCBPageCardsItemPick::iconSelector(engine::Node* sender) { EquipRows::showCard(sender); }

void CCBPageCardsItemPick::confirmBtnSelector(engine::Node*) {
    // Id 0 stands for no pick, so nothing is sent and the page stays open.
    if (m_pickedId == 0) return View::prompt("请选择装备");
    Server::request("Hero", "wearBelong", {{"hId", Lang::format("%d", m_hId)}, {"eId", Lang::format("%d", m_pickedId)}},
                    this, &CCBPageCardsItemPick::Hero_wearBelongHandler);
    View::back();
}

void CCBPageCardsItemPick::Hero_wearBelongHandler(int code, JsonView reply) {
    // A failed request shows the error and leaves the hero store as it was.
    if (!Server::succeeded(code)) return View::error(code);
    PNAllHeroData::getInstance()->updateHerosByJson(reply["heroInfo"]);
}

PageBase* CCBPageCardsItemPick::gallerySample() {
    HeroList team = PNAllHeroData::getInstance()->getEmbattleHeros();
    auto* page = dynamic_cast<CCBPageCardsItemPick*>(PNCCBLoader::loadPage(kPageId));
    if (!page) return nullptr;
    // Needs a second team hero; with fewer, null is passed and the hero id becomes 0.
    page->initWithHeroAndType(team.size() > 1 ? team[1].get() : nullptr, 2);
    View::toPage(page);
    return page;
}
