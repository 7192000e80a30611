/*
 * Fills the friends' ranking: loading the page shows the player's own rank and points from
 * PNUserData, creates the empty list and asks the server for the friends. The reply rebuilds the
 * rows in the order the server sent them, so a row's place decides its medal and digits, while its
 * rankId appears as text. A tap on a head makes that row the active item, whose request data gives
 * the userId for a second request; that reply goes whole to the popup.
 */
#include "Pages/PVP/CCBPagePVPRankFriends.h"

#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "List/CCBListItemStub.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"
#include "frame/View.h"
#include "net/Server.h"

const char* CCBPagePVPRankFriends::medalOf(int index) {
    if (index == 0) return "list/icon_440_1.png";
    return index <= 2 ? "list/icon_440_2.png" : "list/icon_440_3.png";
}

void CCBPagePVPRankFriends::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("info", m_info);
}

void CCBPagePVPRankFriends::onCCBLoaded() {
    spreadOverTallScreen(this);
    if (auto* title = m_title.get()) configPageTitle(title, kPageId);
    PNUserData* user = PNUserData::getInstance();
    if (CCBUnitInfoBarPVP* bar = m_info.get()) {
        if (bar->getRankLabel()) bar->getRankLabel()->setString(Lang::format("%d", user->getCurrentpaiming()));
        if (bar->getPointLabel()) bar->getPointLabel()->setString(Lang::format("%d", user->getpoint()));
    }
    createList(this, getPageTouchPriority());
    Server::request("Arena", "getFriendRank", {}, this, &CCBPagePVPRankFriends::Arena_getFriendRankHandler);
}

void CCBPagePVPRankFriends::Arena_getFriendRankHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // Cleared only after the success check, so a failed request leaves the rows on screen
    // untouched.
    resetListItems();
    JsonView list = reply["rankList"];
    const engine::Vec2 at = CCBListItem::getStub()->getBtnCenter();
    for (int i = 0; i < list.size(); ++i) {
        CCBListItem* row = addUserItem(list[i], CCNode_Selector::Selector());
        // A row that could not be made is skipped, but i still counts it: the next friend keeps
        // the medal and number of their place in the reply.
        if (!row) continue;
        row->setTag(i);
        // The description moves to the tip first, because addDesc then writes the world rank as
        // the description.
        if (engine::Label* desc = row->getDescLabel()) row->addTip(desc->getString());
        row->addDesc(Lang::format(kWorldRank, list[i]["rankId"].asInt()));
        row->setSelectorWithIcon(CCNode_Selector::Selector(),
                                 CCNode_Selector::Selector(this, &CCBPagePVPRankFriends::itemIconSelector));
        engine::Sprite* medal = engine::Sprite::create(medalOf(i));
        medal->setPosition(at);
        row->addChild(medal);
        // Pictures count from 1, so row 0 takes b_440_1.png. The digits join the row after the
        // medal and are drawn over it.
        engine::Sprite* digits = engine::Sprite::create(Lang::format(kDigits, i + 1));
        digits->setPosition(at);
        row->addChild(digits);
    }
    renderList();
}

void CCBPagePVPRankFriends::itemIconSelector(engine::Node* sender) {
    setActiveItem(sender);
    const Json::Value* data = itemRequestData().get<Json::Value>();
    // An item without JSON request data sends nothing.
    if (!data) return;
    Server::request("Hero", "getInfo", Server::requestData("userId", JsonView(*data)["userId"].asString()), this,
                    &CCBPagePVPRankFriends::Hero_getInfoHandler);
}

void CCBPagePVPRankFriends::Hero_getInfoHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    View::popup(kFriendPopup, PageData(reply.value()));
}
