/*
 * Fills a list with one row per record and shows the team of the player whose head is tapped. The
 * list is created before the first request goes out, because the reply adds its rows to it. A tap
 * starts a second request, and the player's id is kept in the page until that reply arrives.
 */
#include "Pages/Home/CCBPageHomeSocialMedalList.h"

#include "List/CCBListItem.h"
#include "Pages/Home/MedalItemRender.h"
#include "Pages/Home/SocialRows.h"
#include "engine/MemberBinder.h"
#include "frame/View.h"
#include "net/Server.h"

CCBPageHomeSocialMedalList::CCBPageHomeSocialMedalList() : PageBase(kPageId) { setRendererMode(true); }

void CCBPageHomeSocialMedalList::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("title", m_title); }

void CCBPageHomeSocialMedalList::onCCBLoaded() {
    if (CCBUnitPageTitle* title = m_title.get()) {
        configPageTitle(title, kPageId);
        title->removeRightBtn();
    }
    fillTallScreen(this, kHeaderBottom);
    createList(this, getPageTouchPriority());
    Server::request("Honor", "getFirstList", {}, this, &CCBPageHomeSocialMedalList::Honor_getFirstListHandler);
}

void CCBPageHomeSocialMedalList::Honor_getFirstListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // Old rows are dropped only after a successful reply; an error leaves the list as it was.
    resetListItems();
    for (const JsonView& record : reply["list"].elements()) {
        if (!record.isObject()) continue;
        MedalItemRender* row = MedalItemRender::create(record.value());
        row->setPage(this);
        // The selector for the row itself is empty, so only the head icon leads anywhere.
        row->setSelectorWithIcon({}, CCNode_Selector::Selector(this, &CCBPageHomeSocialMedalList::listIconSelector));
        addRenderer(row);
    }
    renderList();
}

void CCBPageHomeSocialMedalList::listIconSelector(engine::Node* sender) {
    CCBListItem* row = SocialRows::asRow(sender);
    if (!row) return;
    setActiveItem(row);
    // Kept in a member because the reply handler receives only the code and the reply, not the
    // row.
    m_actedUserId = SocialRows::userIdOf(row->getData());
    Server::request("Hero", "getInfo", Server::requestData("userId", m_actedUserId), this,
                    &CCBPageHomeSocialMedalList::Hero_getInfoHandler);
}

void CCBPageHomeSocialMedalList::Hero_getInfoHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // Presence of the flags counts, not their values.
    SocialRows::showTeam(reply, m_actedUserId, reply.has("isFriend"), reply.has("isSend"));
}
