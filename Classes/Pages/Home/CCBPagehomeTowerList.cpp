/*
 * Shows the gates of one map and starts a battle for the gate tapped. prepare settles the map id
 * and requests the gates; the reply is parsed into m_gates, from which the rows are built. A tap
 * on an open gate hands its id to the battle controller, and the fight's reply updates the counts
 * in m_gates. Coming back to the page requests the gates afresh.
 */
#include "Pages/Home/CCBPagehomeTowerList.h"

#include "Battle/BattleController.h"
#include "Battle/BattleType.h"
#include "Data/TowerModel.h"
#include "List/CCBListContainer.h"
#include "List/CCBListItem.h"
#include "Pages/Home/ExpTowerItemRenderer.h"
#include "Pages/Home/TowerListItemRenderer.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/View.h"
#include "net/Server.h"

CCBPagehomeTowerList::CCBPagehomeTowerList() : PageBase(kPageId) { setRendererMode(true); }

// Stores the map in the model and passes it as page data, the same two steps as a tap on the
// rebirth tower page.
PageBase* CCBPagehomeTowerList::gallerySample() {
    TowerModel::getInstance()->setMapId(kGalleryMap);
    return View::toPage(kPageId, PageData(kGalleryMap));
}

void CCBPagehomeTowerList::prepare(const PageData& data) {
    PageBase::prepare(data);
    // Without a map id (the page asked for by itself) the map last chosen is shown.
    const int* id = data.get<int>();
    m_mapsId = id ? *id : TowerModel::getInstance()->getMapId();
    if (CCBUnitPageTitle* title = m_title.get())
        configPageTitle(title, Lang::getStringWithKeyFormat("193", "tower_%d", m_mapsId), Lang::getPageBundle(kPageId));
    requestGates();
}

void CCBPagehomeTowerList::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("title", m_title); }

void CCBPagehomeTowerList::onCCBLoaded() {
    // On a tall screen the title stays under the information bar and the list reaches down to what stands under it.
    spreadOverTallScreen(this);
    createList(this, getPageTouchPriority());
    // Gate rows are taller than the common row: the list spaces its rows by theirs.
    if (CCBListContainer* container = getListContainer()) container->setItemHeight(ExpTowerItemRenderer::rowHeight());
    if (CCBUnitPageTitle* title = m_title.get()) title->removeRightBtn();
}

void CCBPagehomeTowerList::reactivate() {
    resetListItems();
    renderList();
    requestGates();
}

void CCBPagehomeTowerList::requestGates() {
    // Without a chosen map there is nothing to ask for, and the list stays empty.
    if (m_mapsId <= 0) return;
    Server::request("Pve_Activity", "getMapsInfo", {{"mapsId", m_mapsId}}, this,
                    &CCBPagehomeTowerList::Pve_Activity_getMapsInfoHandler);
}

void CCBPagehomeTowerList::Pve_Activity_getMapsInfoHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // Parsing and rebuilding belong together: the rows are handed plain pointers to gates that
    // m_gates owns.
    m_gates.parse(reply["list"]);
    buildRows();
}

void CCBPagehomeTowerList::buildRows() {
    resetListItems();
    for (const auto& gate : m_gates.all()) {
        auto* row = TowerListItemRenderer::create();
        row->setPage(this);
        row->setConfig(gate.get());
        row->setTag(gate->confId);
        // A gate at 0 of 1 attempts starts a fight, one at 1 of 1 only shows a tip. The choice is
        // fixed when the row is built, so new counts change it only at the next rebuild.
        auto handler = gate->nowNumber < gate->maxNumber ? &CCBPagehomeTowerList::item_enterSelector
                                                         : &CCBPagehomeTowerList::item_passSelector;
        row->setSelector(CCNode_Selector::Selector(this, handler));
        addRenderer(row);
    }
    renderList();
}

void CCBPagehomeTowerList::item_enterSelector(engine::Node* row) {
    if (!row) return;
    setActiveItem(row);
    // Remembered before the fight starts, because the reply is applied to this gate and the
    // handler is not given the row.
    m_fightGate = row->getTag();
    BattleController::getInstance()->fight(BattleTypes::kCampaign, "Pve_Activity", "fighting",
                                           {{"gateConfId", m_fightGate}}, this,
                                           &CCBPagehomeTowerList::Pve_Activity_fightingHandler);
}

void CCBPagehomeTowerList::Pve_Activity_fightingHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // A count missing from the reply keeps its former value.
    if (reply["nowNumber"]) m_nowNumber = reply["nowNumber"].asInt();
    if (reply["maxNumber"]) m_maxNumber = reply["maxNumber"].asInt();
    m_gates.applyCounts(m_fightGate, reply);
}

void CCBPagehomeTowerList::item_passSelector(engine::Node*) { View::prompt(getLang("pass_tip")); }
