/*
 * Shows the friend requests the player received and answers them. The list is loaded once, when
 * the layout is ready; after that, rows only leave it, one for each request agreed to or deleted.
 * Both actions share rememberRow, the m_requesting flag and removeActedRow, and differ in the
 * server call and in how the count of waiting requests is updated. Each successful answer ends by
 * posting the friend info event.
 */
#include "Pages/Home/CCBPageHomeSocialInfo.h"

#include <algorithm>

#include "Data/FriendsModel.h"
#include "List/CCBListItem.h"
#include "Pages/Home/FriendInfoRenderer.h"
#include "engine/MemberBinder.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/View.h"
#include "net/Server.h"

CCBPageHomeSocialInfo::CCBPageHomeSocialInfo() : PageBase(kPageId) { setRendererMode(true); }

void CCBPageHomeSocialInfo::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("title", m_title); }

void CCBPageHomeSocialInfo::onCCBLoaded() {
    if (CCBUnitPageTitle* title = m_title.get()) {
        configPageTitle(title, kPageId);
        title->removeRightBtn();
    }
    fillTallScreen(this, kHeaderBottom);
    createList(this, getPageTouchPriority());
    Server::request("Message_Friend", "getRequestMsgList", {}, this,
                    &CCBPageHomeSocialInfo::Message_Friend_getRequestMsgListHandler);
}

void CCBPageHomeSocialInfo::Message_Friend_getRequestMsgListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    resetListItems();
    for (const JsonView& record : reply.elements()) {
        // Entries that are not objects are skipped, so one odd entry does not stop the rest from
        // being shown.
        if (!record.isObject()) continue;
        FriendInfoRenderer* row = FriendInfoRenderer::create(record.value());
        row->setPage(this);
        // Deleting is the row's ordinary selector; agreeing has a separate one.
        row->setSelector(this, &CCBPageHomeSocialInfo::listItem_deleteSelector);
        row->setFriendSelector(CCNode_Selector::Selector(this, &CCBPageHomeSocialInfo::listItem_friendSelector));
        addRenderer(row);
    }
    renderList();
}

bool CCBPageHomeSocialInfo::rememberRow(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    // Also refuses while a request is in flight, so m_actedId cannot change before its reply
    // arrives.
    if (!row || m_requesting) return false;
    setActiveItem(row);
    // The tag of a row here is its message id, which is both sent to the server and used to find
    // the row again.
    m_actedId = row->getTag();
    return true;
}

void CCBPageHomeSocialInfo::removeActedRow() {
    endRendererMode();
    if (CCBListItem* row = getItemByTag(m_actedId)) {
        setActiveItem(row);
        removeActiveListItem();
    }
    // Back to the starting value, meaning that no request is remembered.
    m_actedId = -1;
}

void CCBPageHomeSocialInfo::listItem_friendSelector(engine::Node* sender) {
    if (!rememberRow(sender)) return;
    // Set only after rememberRow, which would refuse the tap if the flag were already up.
    m_requesting = true;
    // The message id goes as "mId" here and as "mIds" to the delete: the server names them so.
    Server::request("Message_Friend", "answerAdd", Server::requestData("mId", m_actedId), this,
                    &CCBPageHomeSocialInfo::Message_Friend_answerAddHandler);
}

void CCBPageHomeSocialInfo::Message_Friend_answerAddHandler(int code, JsonView reply) {
    // Cleared on failure too, so the player can try again; the row then stays in the list.
    m_requesting = false;
    if (!Server::succeeded(code)) return View::error(code);
    removeActedRow();
    FriendsModel* model = FriendsModel::getInstance();
    // The same reply serves as the new friend's record and carries the number of requests left,
    // which replaces the local count.
    model->addFriendItem(reply.value(), true);
    model->setFriendApllyInfo(reply["requestMsgNumber"].asInt());
    Event::post(kFriendInfoEvent);
}

void CCBPageHomeSocialInfo::listItem_deleteSelector(engine::Node* sender) {
    if (!rememberRow(sender)) return;
    m_requesting = true;
    Server::request("Message", "del", Server::requestData("mIds", m_actedId), this,
                    &CCBPageHomeSocialInfo::Message_delHandler);
}

void CCBPageHomeSocialInfo::Message_delHandler(int code, JsonView) {
    m_requesting = false;
    if (!Server::succeeded(code)) return View::error(code);
    removeActedRow();
    FriendsModel* model = FriendsModel::getInstance();
    // The delete reply is not read for a count, so one is subtracted here: 3 becomes 2, and 0
    // stays 0.
    model->setFriendApllyInfo(std::max(0, model->getFriendApllyInfo() - 1));
    // Posted after the count is stored, so a listener that reads the model gets the new number.
    Event::post(kFriendInfoEvent);
}
