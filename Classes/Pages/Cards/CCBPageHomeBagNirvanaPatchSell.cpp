/*
 * Lists the owned patches with one row per piece, up to a cap, and sells the ticked ones in a
 * single request. m_picks holds the number of ticked rows for each tag: rowSelector updates it,
 * saleList turns it into text for confirmBtnSelector, and buildList empties it whenever the rows
 * are made anew. The reply handler updates the user data before it rebuilds the list, so the new
 * rows show what is left.
 */
#include "Pages/Cards/CCBPageHomeBagNirvanaPatchSell.h"

#include <algorithm>

#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/NirvanaSellItemRenderer.h"
#include "Pages/Cards/TitleButtons.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/View.h"
#include "net/Server.h"

CCBPageHomeBagNirvanaPatchSell::CCBPageHomeBagNirvanaPatchSell() : PageBase(kPageId) { setRendererMode(true); }

void CCBPageHomeBagNirvanaPatchSell::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("confirmBtn", m_confirmBtn);
}

void CCBPageHomeBagNirvanaPatchSell::onCCBLoaded() {
    configPageTitle(m_title.get(), kPageId);
    if (auto* title = m_title.get()) TitleButtons::hideHelp(title);
    if (auto* b = m_confirmBtn.get())
        b->config(Lang::btnConfirm(), this, &CCBPageHomeBagNirvanaPatchSell::confirmBtnSelector);
    // On a tall screen the title stays under the information bar and the list reaches down to what stands under it.
    spreadOverTallScreen(this);
    createList(this, getPageTouchPriority(), ListEmptyKey(Lang::getPageBundle(kPageId)), m_confirmBtn.get());
    buildList();
}

void CCBPageHomeBagNirvanaPatchSell::reactivate() { buildList(); }

void CCBPageHomeBagNirvanaPatchSell::buildList() {
    m_picks.clear();
    resetListItems();
    for (const auto& [tag, count] : PNUserData::getInstance()->patches()) {
        // The cap applies to each tag, so with more pieces than kMostPieceRows only that many can
        // be sold at once. A count of 0 gives no row.
        for (int i = 0; i < std::min(count, PNUserData::kMostPieceRows); ++i) {
            auto* row = NirvanaSellItemRenderer::create(tag);
            row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageHomeBagNirvanaPatchSell::rowSelector),
                                     CCNode_Selector::Selector(this, &CCBPageHomeBagNirvanaPatchSell::iconSelector));
            addRenderer(row);
        }
    }
    renderList();
}

void CCBPageHomeBagNirvanaPatchSell::rowSelector(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    NirvanaSellItemRenderer* renderer = nirvanaSellRendererOf(sender);
    if (!row || !renderer) return;
    if (auto* b = m_confirmBtn.get()) b->setEnabled(true);
    const bool on = row->getSelected();
    // A report that changes nothing is ignored, otherwise the tag's count would drift from the
    // ticks.
    if (on == renderer->getSelected()) return;
    renderer->setSelected(on);
    // Ticking two rows of tag 7 and unticking one leaves 1. A tag brought down to 0 keeps its
    // entry, which saleList skips.
    m_picks[renderer->getTag()] += on ? 1 : -1;
}

void CCBPageHomeBagNirvanaPatchSell::iconSelector(engine::Node* sender) {
    if (NirvanaSellItemRenderer* renderer = nirvanaSellRendererOf(sender))
        View::popup(kItemPopup, PageData(renderer->getTag()));
}

std::string CCBPageHomeBagNirvanaPatchSell::saleList() const {
    std::string list;
    for (const auto& [tag, count] : m_picks) {
        // Picks of 2 for tag 5, 0 for tag 7 and 1 for tag 9 give "5:2,9:1," with the last comma
        // kept.
        if (count > 0) list += Lang::format("%d:%d,", tag, count);
    }
    return list;
}

void CCBPageHomeBagNirvanaPatchSell::confirmBtnSelector(engine::Node*) {
    // Rows ticked and unticked again leave nothing to sell.
    const std::string list = saleList();
    if (list.empty()) return View::prompt(getLang("alert_noPatch"));
    if (m_sending) return;
    m_sending = true;
    Server::request("Operator_Drug", "sell", {{"confIds", list}}, this,
                    &CCBPageHomeBagNirvanaPatchSell::Operator_Drug_sellHandler);
}

void CCBPageHomeBagNirvanaPatchSell::Operator_Drug_sellHandler(int code, JsonView reply) {
    // A refused sale leaves the ticks as they are, and the button can send again.
    m_sending = false;
    if (!Server::succeeded(code)) return View::error(code);
    m_picks.clear();
    PNUserData* user = PNUserData::getInstance();
    user->addDrug(reply["delta"]["drug"].asInt());
    user->movePatches(reply["change"]);
    buildList();
    const double cash = reply["delta"]["cash"].asDouble();
    user->addCash(cash);
    // The prompt shows whole cash with any fraction cut off, while the full amount has been
    // credited above.
    View::prompt(getLangWithFormat("reward", static_cast<int>(cash)));
}
