/*
 * Lists the tower's gates and runs three exchanges with the server from a tapped row: a fight, a
 * tenfold sweep and buying attempts back. Loading or reactivating the page requests the gates; the
 * reply fills m_gates, from which buildRows makes the rows. The row selectors call chooseRow
 * before they send anything, because later steps take the gate from m_currentTag and not from an
 * argument. Buying takes two requests: the first reads the allowance and opens the popup, the
 * second is sent from the popup's button.
 */
#include "Pages/Home/CCBPageExpTower.h"

#include "Battle/BattleController.h"
#include "Battle/BattleModel.h"
#include "Battle/BattleType.h"
#include "Data/PNUserData.h"
#include "List/CCBListContainer.h"
#include "List/CCBListItem.h"
#include "Pages/Home/ExpTowerItemRenderer.h"
#include "Popup/CCBPagePopupTip.h"
#include "Popup/PopupBuyManager.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

CCBPageExpTower::CCBPageExpTower() : PageBase(kPageId) { setRendererMode(true); }

void CCBPageExpTower::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("title", m_title); }

void CCBPageExpTower::onCCBLoaded() {
    if (CCBUnitPageTitle* title = m_title.get()) configPageTitle(title, kPageId);
    // On a tall screen the title stays under the information bar and the list reaches down to what stands under it.
    spreadOverTallScreen(this);
    createList(this, getPageTouchPriority());
    // Gate rows are taller than the common row: the list spaces its rows by theirs.
    if (CCBListContainer* container = getListContainer()) container->setItemHeight(ExpTowerItemRenderer::rowHeight());
    requestGates();
}

// The old rows are dropped and the empty list is drawn at once, so outdated counts do not stand
// there while the request runs; the reply then builds the rows anew.
void CCBPageExpTower::reactivate() {
    resetListItems();
    renderList();
    requestGates();
}

void CCBPageExpTower::requestGates() {
    Server::request("Pve_Activity", "getInfo", {{"id", kTowerId}}, this, &CCBPageExpTower::Pve_Activity_getInfoHandler);
}

void CCBPageExpTower::Pve_Activity_getInfoHandler(int code, JsonView reply) {
    // A failed reply leaves m_gates and the rows as they were.
    if (!Server::succeeded(code)) return View::error(code);
    m_gates.parse(reply["list"]);
    buildRows();
}

// Works from m_gates alone and sends nothing, so it serves a fresh list as well as counts changed
// by a purchase. The old rows go first, or the gates would be listed twice.
void CCBPageExpTower::buildRows() {
    resetListItems();
    for (const auto& gate : m_gates.all()) {
        auto* row = ExpTowerItemRenderer::create();
        row->setPage(this);
        // The tag carries the gate's confId: chooseRow reads it back and the gate requests send it
        // as gateConfId.
        row->setTag(gate->confId);
        row->setExpTowerConfig(gate.get());
        row->setTenBtnSelector(CCNode_Selector::Selector(this, &CCBPageExpTower::item_tenBtnSelector));
        // The action is fixed when the row is built: a gate at 2 of 3 attempts gets the fight, one
        // at 3 of 3 gets the purchase. Changed counts therefore need another buildRows to switch
        // it.
        auto handler = gate->nowNumber < gate->maxNumber ? &CCBPageExpTower::item_enterSelector
                                                         : &CCBPageExpTower::item_passSelector;
        row->setSelector(CCNode_Selector::Selector(this, handler));
        addRenderer(row);
    }
    renderList();
}

void CCBPageExpTower::chooseRow(engine::Node* row) {
    setActiveItem(row);
    m_currentTag = row ? row->getTag() : 0;
}

// A reply may leave out either number, and the last known value then stays. The whole reply also
// goes to the chosen gate, so m_currentTag has to name the gate the reply is about.
void CCBPageExpTower::keepCounts(JsonView reply) {
    if (reply["nowNumber"]) m_nowNumber = reply["nowNumber"].asInt();
    if (reply["maxNumber"]) m_maxNumber = reply["maxNumber"].asInt();
    m_gates.applyCounts(m_currentTag, reply);
}

// --- a fight and ten sweeps ----------------------------------------------------------------------

void CCBPageExpTower::item_enterSelector(engine::Node* row) {
    if (!row) return;
    chooseRow(row);
    BattleController::getInstance()->fight(BattleTypes::kCampaign, "Pve_Activity", "fighting",
                                           {{"gateConfId", m_currentTag}}, this,
                                           &CCBPageExpTower::Pve_Activity_fightingHandler);
}

void CCBPageExpTower::Pve_Activity_fightingHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // Only the counts are taken over here; the rows keep their selectors until the next list reply
    // or purchase rebuilds them.
    keepCounts(reply);
}

void CCBPageExpTower::item_tenBtnSelector(engine::Node* row) {
    if (!row) return;
    chooseRow(row);
    // A total of 199 opens the message box and sends nothing, while 200 is enough to go on.
    if (PNUserData::getInstance()->getTotalPower() < kSweepPower) {
        auto* box = dynamic_cast<CCBPagePopupTip*>(View::popup(kMessageBox));
        if (!box) return;
        box->addTextWithKey("no_power_title", "no_power_text");
        box->addBtnWithKey("no_power_buy", this, &CCBPageExpTower::noPowerPopup_buyBtnSelector);
        box->addPageBtnWithKey("no_power_page", kArenaPage);
        return;
    }
    // The sweep uses the same server action as a single fight; isRaids is what tells them apart.
    Server::request("Pve_Activity", "fighting", {{"gateConfId", m_currentTag}, {"isRaids", "1"}}, this,
                    &CCBPageExpTower::Pve_Activity_tenfightHandler);
}

void CCBPageExpTower::noPowerPopup_buyBtnSelector(engine::Node*) { PopupBuyManager::getInstance()->buyPower(false); }

void CCBPageExpTower::Pve_Activity_tenfightHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    keepCounts(reply);
    PNUserData::getInstance()->parseUserInfo(reply["userInfo"]);
    engine::RefPtr<BattleModel> model(BattleModel::createWithValue(BattleTypes::kCampaign, reply));
    View::toPage(kVictoryPage, PageData(model));
}

// --- buying attempts back ------------------------------------------------------------------------

void CCBPageExpTower::item_passSelector(engine::Node* row) {
    if (!row) return;
    chooseRow(row);
    Server::request("Pve_Activity", "getVipStatus", {{"gateConfId", m_currentTag}}, this,
                    &CCBPageExpTower::Pve_Activity_getVipStatusHandler);
}

void CCBPageExpTower::Pve_Activity_getVipStatusHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    const JsonView vip = reply["vip"];
    const int vipLevel = PNUserData::getInstance()->getVipLevel();
    const int allowed = vip["maxNumber"].asInt();
    const int bought = vip["haveBuyPlayNumber"].asInt();
    const int canBuy = vip["canBuyNumber"].asInt();
    const int next = vip["nextLevelMaxNumber"].asInt();
    // Without a vip block, or with the allowance used up, it ends in a prompt: 3 bought of 3 stops
    // here, 2 of 3 goes on to the popup.
    if (!vip || bought >= allowed) {
        // Level 9 is the last with a next level to name: at 9 the "viptip" text is given 10, and
        // from 10 on "maxviptip" is used.
        const char* key = vipLevel > kTopVipWithNext ? "maxviptip" : "viptip";
        return View::prompt(Lang::format(getLang(key), vipLevel + 1, next));
    }
    auto* popup = dynamic_cast<CCBPagePopupBuy*>(PopupManager::getInstance()->open(kBuyPopup));
    if (!popup) return engine::logMissing("experience tower: no purchase popup");
    m_buyPopup = popup;
    // Kept for the purchase handler, which takes this amount from the purse and reads no price
    // from its own reply.
    m_resetPrice = vip["mcash"].asInt();
    const std::string desc = vipLevel > kTopVipWithNext
                                 ? Lang::format(getLang("explore_maxdec"), vipLevel, canBuy)
                                 : Lang::format(getLang("explore_dec"), vipLevel, canBuy, vipLevel + 1, next);
    popup->initPopup(getLang("explore_title"), getLang("explore_name"), desc, static_cast<float>(m_resetPrice),
                     kPicture, 1, 1, CCNode_Selector::Selector(this, &CCBPageExpTower::popupBuySelector), false);
}

void CCBPageExpTower::popupBuySelector(engine::Node*) {
    Server::request("Pve_Activity", "buyPlayNumber", {{"gateConfId", std::to_string(m_currentTag)}}, this,
                    &CCBPageExpTower::Pve_Activity_buyPlayNumberHandler);
}

void CCBPageExpTower::Pve_Activity_buyPlayNumberHandler(int code, JsonView reply) {
    // After a failure the popup is not closed here and m_buyPopup keeps its reference.
    if (!Server::succeeded(code)) return View::error(code);
    // Closing comes before the reset, because the reset gives up the page's reference to the
    // popup.
    if (CCBPagePopupBuy* popup = m_buyPopup.get()) popup->closePopup();
    m_buyPopup.reset();
    // The counts must be in m_gates before buildRows runs below, since it chooses between fight
    // and purchase by them.
    keepCounts(reply);
    // The server charged the price the popup showed; the purse shown follows at once.
    PNUserData* user = PNUserData::getInstance();
    user->spendGold(m_resetPrice);
    View::prompt(Lang::format(getLang("resetsec")));
    buildRows();
}
