/*
 * Lists the maps of one tower and opens the gate page for the map tapped. First load and return to
 * the page share one request and one reply handler, which rebuilds the rows from scratch. The
 * map's confId travels as the row's tag and from there into the next page.
 */
#include "Pages/Home/CCBPageRebirthTower.h"

#include "Data/TowerModel.h"
#include "List/CCBListItem.h"
#include "Pages/Home/RebirthTowelItemRenderer.h"
#include "engine/MemberBinder.h"
#include "frame/View.h"
#include "net/Server.h"

CCBPageRebirthTower::CCBPageRebirthTower() : PageBase(kPageId) { setRendererMode(true); }

void CCBPageRebirthTower::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("title", m_title); }

void CCBPageRebirthTower::onCCBLoaded() {
    if (CCBUnitPageTitle* title = m_title.get()) configPageTitle(title, kPageId);
    // On a tall screen the title stays under the information bar and the list reaches down to what stands under it.
    spreadOverTallScreen(this);
    createList(this, getPageTouchPriority());
    requestMaps();
}

// Empties the list at once instead of waiting for the reply, so no row with an outdated level or
// entry flag can be tapped meanwhile.
void CCBPageRebirthTower::reactivate() {
    resetListItems();
    renderList();
    requestMaps();
}

void CCBPageRebirthTower::requestMaps() {
    Server::request("Pve_Activity", "getInfo", {{"id", kTowerId}}, this,
                    &CCBPageRebirthTower::Pve_Activity_getInfoHandler);
}

void CCBPageRebirthTower::Pve_Activity_getInfoHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    resetListItems();
    for (const JsonView& map : reply["list"].elements()) {
        const int confId = map["confId"].asInt();
        auto* row = RebirthTowelItemRenderer::create();
        row->setPage(this);
        row->setTitle(getLangWithKeyFormat("tower_%d", confId));
        // itemSelector reads the map id back from this tag.
        row->setTag(confId);
        row->setLimitLevel(map["userLevel"].asInt());
        row->setIsCanEnter(map["isCanEnter"].asInt() > 0);
        row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageRebirthTower::itemSelector),
                                 CCNode_Selector::Selector(this, &CCBPageRebirthTower::iconSelector));
        addRenderer(row);
    }
    renderList();
}

void CCBPageRebirthTower::itemSelector(engine::Node* row) {
    if (!row) return;
    const int mapId = row->getTag();
    // The model is set before the page opens: the gate page falls back on this id when it is
    // opened without page data.
    TowerModel::getInstance()->setMapId(mapId);
    View::toPage(kMapPage, PageData(mapId));
}
