/*
 * Loads the invited friends once when the layout is ready and shows a friend's team when the head
 * is tapped. The tap stores the player's id, which the later team reply needs to open the right
 * team.
 */
#include "Pages/Home/CCBPageHomeSocialApply.h"

#include "List/CCBListItem.h"
#include "Pages/Home/CCBPageHomeSocial.h"
#include "Pages/Home/SocialFriendRenderer.h"
#include "Pages/Home/SocialRows.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Event.h"
#include "frame/View.h"
#include "net/Server.h"

CCBPageHomeSocialApply::CCBPageHomeSocialApply() : PageBase(kPageId) { setRendererMode(true); }

void CCBPageHomeSocialApply::onCCBLoaded() {
    CCBPage_ScrollList::spreadOverTallScreen(this);
    createList(this, getPageTouchPriority());
    // The social page answers this by moving its requests button to x 240.
    Event::post(kMoveButtonEvent);
    Server::request("Social", "getInviteFriendList", {}, this, &CCBPageHomeSocialApply::Social_getInviteFriendList);
}

void CCBPageHomeSocialApply::Social_getInviteFriendList(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    resetListItems();
    for (const JsonView& record : reply["friendList"].elements()) {
        if (!record.isObject()) continue;
        SocialFriendRenderer* row = SocialFriendRenderer::create(record.value());
        row->setPage(this);
        // The first selector is left empty on purpose of the call's form: only the head reacts,
        // through iconSelector.
        row->setSelectorWithIcon({}, CCNode_Selector::Selector(this, &CCBPageHomeSocialApply::iconSelector));
        addRenderer(row);
    }
    renderList();
}

// A sender that is no list row is ignored, and the stored id then stays as it was.
void CCBPageHomeSocialApply::iconSelector(engine::Node* sender) {
    CCBListItem* row = SocialRows::asRow(sender);
    if (!row) return;
    setActiveItem(row);
    m_actedUserId = SocialRows::userIdOf(row->getData());
    Server::request("Hero", "getInfo", Server::requestData("userId", m_actedUserId), this,
                    &CCBPageHomeSocialApply::Hero_getInfoHandler);
}

void CCBPageHomeSocialApply::Hero_getInfoHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // Everyone listed here is passed as a friend with no request sent, whatever the reply says.
    SocialRows::showTeam(reply, m_actedUserId, true, false);
}
