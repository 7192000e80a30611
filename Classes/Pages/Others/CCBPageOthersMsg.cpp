/*
 * Loads the message list from the server and turns its records into rows tagged with the message
 * id. A tap on a row first makes it the active one; the request then takes its id from activeId,
 * and the delete and friend replies remove the active row. Rows leave the list only after the
 * server reports success, while an error code goes to View::error and the handler ends there.
 */
#include "Pages/Others/CCBPageOthersMsg.h"

#include "Battle/BattleController.h"
#include "Data/FriendsModel.h"
#include "List/CCBListItem.h"
#include "Pages/Others/MsgItemRenderer.h"
#include "engine/MemberBinder.h"
#include "frame/View.h"
#include "net/Server.h"

void CCBPageOthersMsg::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("refreshBtn", m_refreshBtn);
    bind("cleanBtn", m_cleanBtn);
}

void CCBPageOthersMsg::onCCBLoaded() {
    if (CCBUnitButton* refresh = m_refreshBtn.get())
        refresh->config(getLang("btn_refresh"), this, &CCBPageOthersMsg::refreshBtnSelector);
    if (CCBUnitButton* clean = m_cleanBtn.get())
        clean->config(getLang("btn_empty"), this, &CCBPageOthersMsg::cleanBtnSelector);
    spreadOverTallScreen(this);
    createList(this, getPageTouchPriority());
    requestList();
}

void CCBPageOthersMsg::requestList() {
    Server::request("Message", "getList", {}, this, &CCBPageOthersMsg::Message_getListHandler);
}

void CCBPageOthersMsg::refreshBtnSelector(engine::Node*) { requestList(); }

void CCBPageOthersMsg::Message_getListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    using S = CCNode_Selector::Selector;
    // The old rows go only once the reply is good, so a failed refresh keeps them; without this
    // reset a refresh would add the messages a second time.
    resetListItems();
    for (JsonView record : reply.elements()) {
        if (!record.isObject()) continue;
        MsgItemRenderer* row = MsgItemRenderer::create(record.value());
        // Later requests get the id back from the tag, in activeId and joinedIds, so it must stay
        // the message id.
        row->setTag(record["mId"].asInt());
        row->setSelector(S(this, &CCBPageOthersMsg::listItem_deleteSelector));
        row->setFriendSelector(S(this, &CCBPageOthersMsg::listItem_friendSelector));
        row->setFightSelector(S(this, &CCBPageOthersMsg::listItem_fightSelector));
        addRenderer(row);
    }
    renderList();
}

// Empty when no row is active, which is why the row selectors call setActiveItem before they use
// it.
std::string CCBPageOthersMsg::activeId() const {
    const CCBListItem* row = getActiveItem();
    return row ? std::to_string(row->getTag()) : std::string();
}

void CCBPageOthersMsg::listItem_deleteSelector(engine::Node* sender) {
    setActiveItem(sender);
    Server::request("Message", "del", Server::requestData("mIds", activeId()), this,
                    &CCBPageOthersMsg::Message_delHandler);
}

void CCBPageOthersMsg::Message_delHandler(int code, JsonView) {
    if (!Server::succeeded(code)) return View::error(code);
    removeActiveListItem();
}

void CCBPageOthersMsg::listItem_friendSelector(engine::Node* sender) {
    setActiveItem(sender);
    Server::request("Message_Friend", "answerAdd", Server::requestData("mId", activeId()), this,
                    &CCBPageOthersMsg::Message_Friend_answerAddHandler);
}

void CCBPageOthersMsg::Message_Friend_answerAddHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    removeActiveListItem();
    FriendsModel::getInstance()->addFriendItem(reply.value(), true);
}

void CCBPageOthersMsg::listItem_fightSelector(engine::Node* sender) {
    // The row is made active only to supply the id; watching a fight has no reply handler here, so
    // the message stays in the list.
    setActiveItem(sender);
    BattleController::getInstance()->view("Message_Fight", "viewLog", Server::requestData("mId", activeId()));
}

// Tags 4, 9 and 12 give "4,9,12"; no rows give an empty string.
std::string CCBPageOthersMsg::joinedIds() const {
    std::string ids;
    for (const auto& row : getItems()) {
        if (!ids.empty()) ids += ',';
        ids += std::to_string(row->getTag());
    }
    return ids;
}

void CCBPageOthersMsg::cleanBtnSelector(engine::Node*) {
    endRendererMode();
    // With no rows there is nothing to delete, and no request goes out with an empty id list.
    if (getItems().empty()) return;
    Server::request("Message", "del", Server::requestData("mIds", joinedIds()), this,
                    &CCBPageOthersMsg::Message_cleanHandler);
}

void CCBPageOthersMsg::Message_cleanHandler(int code, JsonView) {
    if (!Server::succeeded(code)) return View::error(code);
    resetListItems();
    renderList();
}
