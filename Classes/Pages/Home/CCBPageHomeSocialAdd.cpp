/*
 * Lists players to befriend, either proposed by the server or found by name, and both kinds go
 * through parseList. A tap on a row stores that player's id in m_actedUserId before a request is
 * sent. Replies and the team page's callback find the row again by this id, since the list may
 * have been rebuilt in between. Each path ends in marking the row as applied or as a stranger, or
 * leaves it alone.
 */
#include "Pages/Home/CCBPageHomeSocialAdd.h"

#include "Data/OtherTeamModel.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/Home/CCBPageHomeSocial.h"
#include "Pages/Home/SocialRows.h"
#include "Popup/CCBPagePopupInput.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr const char* kCountFormat = "%d/%d";
}  // namespace

CCBPageHomeSocialAdd::CCBPageHomeSocialAdd() : PageBase(kPageId) { setRendererMode(true); }

void CCBPageHomeSocialAdd::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("refreshBtn", m_refreshBtn);
    bind("searchFriend", m_searchFriend);
    bind("friendCount", m_friendCount);
}

void CCBPageHomeSocialAdd::onCCBLoaded() {
    // Keeps the layout's own text from showing until the reply brings the numbers.
    if (engine::Label* count = m_friendCount.get()) count->setString("");
    // The social page listens for this and puts its requests button back to its home position.
    Event::post(kMoveButtonBackEvent);
    CCBPage_ScrollList::spreadOverTallScreen(this);
    createList(this, getPageTouchPriority());
    if (CCBUnitButton* search = m_searchFriend.get())
        search->config(getLang("btn_text"), this, &CCBPageHomeSocialAdd::searchFriendSelector);
    if (CCBUnitButton* refresh = m_refreshBtn.get())
        refresh->config(Lang::btnRefresh(), this, &CCBPageHomeSocialAdd::refreshBtnSelector);
    requestList();
}

void CCBPageHomeSocialAdd::requestList() {
    Server::request("Social", "getSendMsgFriendList", {}, this,
                    &CCBPageHomeSocialAdd::Social_getSendMsgFriendListHandler);
}

// The only place that writes the friend count, for example "12/50" for 12 friends of at most 50; a
// search leaves it untouched.
void CCBPageHomeSocialAdd::Social_getSendMsgFriendListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return QxTopLayer::showError(code);
    if (engine::Label* count = m_friendCount.get())
        count->setString(Lang::format(kCountFormat, reply["nowNumber"].asInt(), reply["maxNumber"].asInt()));
    m_list = reply["friendList"].value();
    parseList(reply["friendList"]);
}

// Replaces all rows with the given records. Entries that aren't objects are skipped, and a list
// without any valid entry leaves the page empty.
void CCBPageHomeSocialAdd::parseList(JsonView list) {
    resetListItems();
    for (const JsonView& record : list.elements()) {
        if (!record.isObject()) continue;
        AddFriendItemRenderer* row = AddFriendItemRenderer::create(record.value());
        row->setPage(this);
        row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageHomeSocialAdd::listItemSelector),
                                 CCNode_Selector::Selector(this, &CCBPageHomeSocialAdd::itemIconSelector));
        addRenderer(row);
    }
    renderList();
}

// An empty id matches nothing, so a reply that comes before any tap can't mark a row that has no
// id itself. If an id occurs twice, the first row is returned.
AddFriendItemRenderer* CCBPageHomeSocialAdd::rendererOf(const std::string& userId) const {
    if (userId.empty()) return nullptr;
    for (const auto& renderer : getRenderers())
        if (auto* row = dynamic_cast<AddFriendItemRenderer*>(renderer.get()); row && row->getUserId() == userId)
            return row;
    return nullptr;
}

// The active item and the id change together, and only for a row of this page's renderer type. On
// false both keep their former values and the callers send nothing.
bool CCBPageHomeSocialAdd::rememberRow(engine::Node* sender) {
    CCBListItem* row = SocialRows::asRow(sender);
    auto* renderer = row ? dynamic_cast<AddFriendItemRenderer*>(row->getRenderer()) : nullptr;
    if (!renderer) return false;
    setActiveItem(row);
    m_actedUserId = renderer->getUserId();
    return true;
}

void CCBPageHomeSocialAdd::listItemSelector(engine::Node* sender) {
    if (!rememberRow(sender)) return;
    Server::request("Message_Friend", "send", Server::requestData("userId", m_actedUserId), this,
                    &CCBPageHomeSocialAdd::Message_Friend_sendHandler);
}

void CCBPageHomeSocialAdd::Message_Friend_sendHandler(int code, JsonView) {
    if (!Server::succeeded(code)) return View::error(code);
    // If the list was redrawn without this player, there is no row to mark and the reply is
    // dropped.
    if (AddFriendItemRenderer* row = rendererOf(m_actedUserId)) row->markApplied();
}

void CCBPageHomeSocialAdd::applyFriend(engine::Node*) {
    // The list may have been drawn again meanwhile: the row is looked up by the player's id. The
    // team page calls back after a request sent there and after a friendship ended there; the row
    // follows what the page left.
    AddFriendItemRenderer* row = rendererOf(m_actedUserId);
    if (!row) return;
    const OtherTeamModel* team = OtherTeamModel::getInstance();
    // A sent request takes precedence over the friendship flag. If none was sent and the two are
    // still friends, the row stays unchanged.
    if (team->isSent) {
        row->markApplied();
    } else if (!team->isFriend) {
        row->markStranger();
    }
}

void CCBPageHomeSocialAdd::itemIconSelector(engine::Node* sender) {
    if (!rememberRow(sender)) return;
    Server::request("Hero", "getInfo", Server::requestData("userId", m_actedUserId), this,
                    &CCBPageHomeSocialAdd::Hero_getInfoHandler);
}

// Opens the team page with flags merged from the reply and the row. For the reply it is the
// presence of the key that counts, not its value; when the key is absent, the row's own state
// decides.
void CCBPageHomeSocialAdd::Hero_getInfoHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    const AddFriendItemRenderer* row = rendererOf(m_actedUserId);
    // Both flags are set for this player: nothing left from a team shown before may count. A
    // friend's row counts as no request sent, so that after the friendship ends one can be.
    const bool isFriend = reply.has("isFriend") || (row && row->isFriend());
    const bool isSent = reply.has("isSend") || (row && row->isRequestSent());
    // The callback is attached only if the opened page takes a selector; otherwise the team is
    // shown and the row simply isn't updated afterwards.
    if (auto* opened = dynamic_cast<CCNode_Selector*>(SocialRows::showTeam(reply, m_actedUserId, isFriend, isSent)))
        opened->setSelector(this, &CCBPageHomeSocialAdd::applyFriend);
}

void CCBPageHomeSocialAdd::searchFriendSelector(engine::Node*) {
    auto* popup = dynamic_cast<CCBPagePopupInput*>(View::popup(kInputPopup));
    if (!popup) return;
    popup->initPopupInput(getLang("btn_text"), getLang("inputTitle_text"), getLang("placeHolder_text"));
    popup->setSelector(this, &CCBPageHomeSocialAdd::searchPopupSelector);
    m_searchPopup = popup;
}

// Checks the text before asking the server. An empty name or the player's own name, compared
// exactly, only prompts; the popup isn't closed here, so the player can correct the text.
void CCBPageHomeSocialAdd::searchPopupSelector(engine::Node* sender) {
    auto* popup = dynamic_cast<CCBPagePopupInput*>(sender);
    if (!popup) return;
    const std::string text = popup->getCode();
    if (text.empty()) return View::prompt(getLang("alert_nullCode"));
    if (text == PNUserData::getInstance()->getName()) return View::prompt(getLang("alert_self"));
    Server::request("Social", "searchFriend", Server::requestData("name", text), this,
                    &CCBPageHomeSocialAdd::Social_searchFriendHandler);
}

void CCBPageHomeSocialAdd::Social_searchFriendHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    const JsonView found = reply["friendList"];
    // Returns before anything is changed: with no match the popup, the refresh button and the
    // current rows all stay.
    if (!found.isArray() || found.size() == 0) return View::prompt(getLang("alert_noFriend"));
    m_searchShown = true;
    // Only the search's own popup closes, not one opened over it meanwhile.
    if (engine::Node* popup = m_searchPopup.get(); popup && PopupManager::getInstance()->getCurrentPopup() == popup)
        View::closePopup();
    // From here on the rows are search results, no longer the server's proposals.
    if (CCBUnitButton* refresh = m_refreshBtn.get()) refresh->setVisible(false);
    parseList(found);
}

// Asks for proposals again; the reply handler redraws both the rows and the count.
void CCBPageHomeSocialAdd::refreshBtnSelector(engine::Node*) { requestList(); }
