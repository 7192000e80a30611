/*
 * Lists the equipment of one kind and sells the ticked pieces in a single request. initWithType
 * fixes the kind and creates the list once; after that buildList refetches the pieces on every
 * change of sort, reactivation or finished sale, and brings m_picks and m_total into line with
 * them. Between rebuilds rowSelector keeps both up to date as rows are ticked. Confirming sends
 * the picked ids, and the reply handler credits the coins, takes the sold pieces out of the store
 * and rebuilds the list.
 */
#include "Pages/Cards/CCBPageCardsItemSell.h"

#include <algorithm>

#include "Conf/PNValueConf.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/EquipRows.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitListItemBG.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/QxTopLayer.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr engine::Color3B kTotalColour{252, 62, 4};
constexpr int kDescending = 1;
constexpr int kAscending = 2;
}  // namespace

CCBPageCardsItemSell::CCBPageCardsItemSell() : PageBase(kPageId) {}

void CCBPageCardsItemSell::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("sortRadio", m_sortRadio);
    bind("confirmBtn", m_confirmBtn);
    bind("tipLabel", m_tipLabel);
    bind("sellCardsbtn", m_sellCardsbtn);
}

void CCBPageCardsItemSell::onCCBLoaded() {
    spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    if (auto* radio = m_sortRadio.get()) {
        radio->config(this, &CCBPageCardsItemSell::sortRadioSelector);
        EquipRows::configSortTabs(radio);
    }
    if (auto* b = m_confirmBtn.get()) b->config("确定", this, &CCBPageCardsItemSell::confirmBtnSelector);
    // The hero sale's second button has no use here.
    if (auto* b = m_sellCardsbtn.get()) {
        b->setVisible(false);
        b->setEnabled(false);
    }
    if (auto* tip = m_tipLabel.get()) {
        // The same text showTotal gives while nothing is picked, so the label reads correctly
        // before the first list is built.
        tip->setString("0");
        tip->setColor(kTotalColour);
    }
    if (engine::Node* area = getChildByTag(kListAreaTag)) area->setVisible(false);
}

int CCBPageCardsItemSell::saleValue(const PNEquipInfo* piece) {
    // A null piece is worth 0, so callers can add the result without a check of their own.
    return piece ? PNValueConf::getValue(PNValueConf::kEquipment, EquipRows::starOf(piece), piece->level) : 0;
}

void CCBPageCardsItemSell::initWithType(int type) {
    // The kind must be stored first: the help key below and buildList both read m_type.
    m_type = type;
    // Kind 4 gives "227_2" and any other kind "227_1". The one key serves both the title's help
    // and the list's empty state.
    const std::string help = Lang::format("%d%s", kPageId, m_type == kTreasureType ? "_2" : "_1");
    configPageTitle(m_title.get(), kPageId, help);
    // A second call with another kind only refills the existing list. Picks of the former kind
    // then fall away in buildList, because their ids are not among the new pieces.
    if (!m_listMade) {
        createList(this, getPageTouchPriority(), ListEmptyKey(help), m_confirmBtn.get());
        m_listMade = true;
    }
    buildList();
}

void CCBPageCardsItemSell::reactivate() {
    // Before initWithType there is no list to fill, so coming back to the page does nothing.
    if (m_listMade) buildList();
}

void CCBPageCardsItemSell::buildList() {
    resetListItems();
    const int order = m_type == kTreasureType ? kDescending : kAscending;
    m_listed =
        PNEquipData::getInstance()->getEquipByCondition(m_type, PNEquipData::kListUnused, m_sortKind, order, 0, 0);
    // Picks whose piece is no longer offered (worn or gone since) are dropped, and the total
    // is made again from the picks that stay.
    std::erase_if(m_picks, [&](int eId) {
        return std::none_of(m_listed.begin(), m_listed.end(), [eId](const auto& p) { return p->eId == eId; });
    });
    m_total = 0;
    // While this is set rowSelector returns at once, so a setSelected below that reports through
    // the selector can neither change the picks nor count a value twice.
    m_building = true;
    for (const auto& piece : m_listed) {
        CCBListItem* row = addItem(false, PageData(piece->eId));
        row->addSelectBtn();
        if (auto* check = row->getSelectBtn()) check->configTouchTest(row->getBG());
        EquipRows::fill(row, piece.get(), true);
        row->addDesc(Lang::format("身价: %d", saleValue(piece.get())));
        const bool picked = std::find(m_picks.begin(), m_picks.end(), piece->eId) != m_picks.end();
        // Only surviving picks count: with picks worth 300 and 200 still listed and a third one
        // gone, the total ends at 500.
        if (picked) m_total += saleValue(piece.get());
        row->setSelected(picked);
        row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageCardsItemSell::rowSelector),
                                 CCNode_Selector::Selector(this, &CCBPageCardsItemSell::iconSelector));
    }
    m_building = false;
    renderList();
    showTotal();
    if (auto* b = m_confirmBtn.get()) b->setVisible(!m_listed.empty());
}

void CCBPageCardsItemSell::showTotal() {
    if (auto* tip = m_tipLabel.get()) tip->setString(Lang::format("%d", m_total));
}

void CCBPageCardsItemSell::sortRadioSelector(engine::Node* sender) {
    if (!sender) return;
    engine::logInfo("[CCBPageCardsItemSell::sortRadioSelector] {}", sender->getTag());
    // The tab's tag is shifted by 4 to give the sort code, so tag 1 becomes 5, which is kStarSort,
    // the sort the page starts with.
    m_sortKind = sender->getTag() + kSortOffset;
    // A choice made before the list exists is only remembered, and the first buildList uses it.
    if (m_listMade) buildList();
}

void CCBPageCardsItemSell::rowSelector(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    if (!row || m_building) return;
    const PNEquipInfo* piece = EquipRows::pieceOf(row);
    if (!piece) return;
    if (auto* b = m_confirmBtn.get()) b->setEnabled(true);
    // The row's tick is compared with the stored picks, so a repeated call changes nothing.
    // Ticking a piece worth 200 at a total of 300 gives 500; a second call with the row still
    // ticked finds it picked and enters neither branch.
    const bool picked = std::find(m_picks.begin(), m_picks.end(), piece->eId) != m_picks.end();
    if (row->getSelected() && !picked) {
        m_picks.push_back(piece->eId);
        m_total += saleValue(piece);
    } else if (!row->getSelected() && picked) {
        std::erase(m_picks, piece->eId);
        m_total -= saleValue(piece);
    }
    showTotal();
}

void CCBPageCardsItemSell::iconSelector(engine::Node* sender) { EquipRows::showCard(sender); }

void CCBPageCardsItemSell::confirmBtnSelector(engine::Node*) {
    engine::logInfo("[CCBPageCardsItemSell::confirmBtnSelector]");
    if (m_picks.empty()) return QxTopLayer::ShowPromt("请选择卡牌");
    // One sale at a time: until the reply clears m_sending, another press sends nothing.
    if (m_sending) return;
    std::string ids;
    // The comma goes before every id but the first, so picks 12, 7 and 30 become "12,7,30".
    for (int eId : m_picks) ids += (ids.empty() ? "" : ",") + Lang::format("%d", eId);
    m_sending = true;
    QxTopLayer::getInstance()->ShowWaiting();
    Server::request("Equipment", "sell", {{"eIds", ids}}, this, &CCBPageCardsItemSell::Equipment_sellHandler);
}

void CCBPageCardsItemSell::Equipment_sellHandler(int code, JsonView reply) {
    m_sending = false;
    QxTopLayer::getInstance()->RemoveWaiting();
    // On failure the picks and the total stay as they were, so the player can confirm again.
    if (!Server::succeeded(code)) return View::error(code);
    m_picks.clear();
    const double gained = reply["userInfo"]["cash"].asDouble();
    PNUserData* user = PNUserData::getInstance();
    user->addCash(gained);
    // The sold pieces must leave the store before buildList fetches from it, or they would be
    // listed again.
    PNEquipData::getInstance()->deleteEquipArray(reply["delEquipment"]);
    m_total = 0;
    buildList();
    QxTopLayer::ShowPromt(Lang::format("%s%.0f%s", "出售成功，金钱加", gained, "!").c_str());
}

PageBase* CCBPageCardsItemSell::gallerySample() {
    auto* page = dynamic_cast<CCBPageCardsItemSell*>(PNCCBLoader::loadPage(kPageId));
    if (!page) return nullptr;
    View::toPage(page);
    page->initWithType(2);
    // initWithType has finished building by now, so m_building is false and a selector call caused
    // by this tick counts as a real pick.
    if (!page->getItems().empty()) page->getItems().front()->setSelected(true);
    return page;
}
