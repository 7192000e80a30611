/*
 * Lists the players a server reply names for one scrap and turns a tap on a row into a fight. fill
 * stores the scrap id and asks for the list; the reply handler clears the old rows, has parseItem
 * build a row per user, then renders. Each row carries its own request data, which
 * listItemSelector reads back on a tap. The refresh button repeats the request with the stored id,
 * so fill has to come first.
 */
#include "Pages/Home/CCBPageHomeGrabList.h"

#include "Battle/BattleController.h"
#include "Conf/EquipConfig.h"
#include "Data/PNFragmentData.h"
#include "List/CCBListItem.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/QxTopLayer.h"
#include "frame/View.h"
#include "net/Server.h"

void CCBPageHomeGrabList::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("nameLabel", m_nameLabel);
    bind("refreshBtn", m_refreshBtn);
}

void CCBPageHomeGrabList::onCCBLoaded() {
    if (auto* title = m_title.get()) configPageTitle(title, kPageId, Lang::getPageBundle(kGrabPage));
    if (auto* refresh = m_refreshBtn.get())
        refresh->config(kRefreshCaption, this, &CCBPageHomeGrabList::refreshBtnSelector);
    if (auto* name = m_nameLabel.get()) name->setString("");
    // On a tall screen the title stays under the information bar and the list reaches down to what stands under it.
    spreadOverTallScreen(this);
    createList(this, getPageTouchPriority());
}

void CCBPageHomeGrabList::fill(int scrapId) {
    m_scrapId = scrapId;
    getUserList();
}

void CCBPageHomeGrabList::setScrapName(const std::string& name) {
    if (auto* label = m_nameLabel.get()) label->setString(name);
}

void CCBPageHomeGrabList::refreshBtnSelector(engine::Node*) { getUserList(); }

void CCBPageHomeGrabList::getUserList() {
    // The id starts at -1, so a tap on refresh before fill sends nothing.
    if (m_scrapId < 0) return;
    Server::request("Treasure", "getUserList", Server::requestData("confId", m_scrapId), this,
                    &CCBPageHomeGrabList::getUserListHandler);
}

void CCBPageHomeGrabList::getUserListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return QxTopLayer::showError(code);
    // Clearing waits for the error check: a failed refresh leaves the old list on screen, and a
    // good one replaces the rows instead of adding to them.
    resetListItems();
    for (const JsonView& user : reply.elements()) parseItem(user);
    renderList();
}

void CCBPageHomeGrabList::parseItem(JsonView user) {
    CCBListItem* row = addUserItem(user, CCNode_Selector::Selector(this, &CCBPageHomeGrabList::listItemSelector));
    if (!row) return;
    row->addIconBtn(kSnatchButton, kSnatchCaption, row->getTouchPriorityInList());
    // The row's data is copied, or replaced by an empty object when there is none, so confId can
    // be added before it is stored back.
    const Json::Value* data = row->getData().get<Json::Value>();
    Json::Value request = data ? *data : Json::Value(Json::objectValue);
    request["confId"] = std::to_string(m_scrapId);
    row->setData(PageData(request));
}

void CCBPageHomeGrabList::listItemSelector(engine::Node* sender) {
    // itemRequestData takes no sender, so the tapped row has to be made active first.
    setActiveItem(sender);
    const Json::Value* data = itemRequestData().get<Json::Value>();
    if (!data) return;
    const JsonView request(*data);
    BattleController::getInstance()->fight(
        kSnatchBattle, "Treasure", "snatch",
        {{"userId", request["userId"].asString()}, {"confId", request["confId"].asString()}});
}

PageBase* CCBPageHomeGrabList::gallerySample() {
    engine::RefPtr<PageBase> page(PNCCBLoader::loadPage(kPageId));
    auto* list = dynamic_cast<CCBPageHomeGrabList*>(page.get());
    if (!list) return nullptr;
    View::toPage(list);
    const int treasure = 241;  // the veteran's first treasure with scraps
    // For treasure 241 this gives 90000 + 2410 + 1 = 92411.
    list->fill(90000 + treasure * 10 + 1);
    if (const EquipConfig* config = EquipConfig::getByTag(treasure))
        list->setScrapName(config->getName() + " · " + Lang::getString(Lang::getPageBundle(kGrabPage), "scrap1"));
    return list;
}
