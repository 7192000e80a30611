/*
 * Shows the blessings waiting in FriendsModel as list rows and collects them singly or in a batch.
 * Loading the layout asks the server for the friend list; the reply is parsed into the model, and
 * the label and rows are then drawn from the model. Both ways of collecting end in sendCollection,
 * which stores the ids in m_pendingIds and sets m_requesting until the award reply arrives. That
 * reply updates the model first, then the label, then takes out the collected rows. Looking at a
 * sender's team runs apart from this, with its own m_actedUserId.
 */
#include "Pages/Home/CCBPageHomeSocialBless.h"

#include <algorithm>

#include "Data/FriendsModel.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/Home/CCBPageHomeSocial.h"
#include "Pages/Home/FriendBlessItemRenderer.h"
#include "Pages/Home/SocialRows.h"
#include "Popup/CCBPagePopupSocialBless.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Counts.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr const char* kCountFormat = "%d/%d";
constexpr const char* kIdSeparator = ",";
}  // namespace

// Renderer mode fits the way renderItems fills the list: with renderer objects through
// addRenderer, not with finished list items.
CCBPageHomeSocialBless::CCBPageHomeSocialBless() : PageBase(kPageId) { setRendererMode(true); }

void CCBPageHomeSocialBless::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("blessInLabel", m_blessInLabel);
    bind("refreshBtn", m_refreshBtn);
    bind("receiveAllBtn", m_receiveAllBtn);
}

// Each bound node is tested before use, so one that is absent from the layout is skipped. The list
// is created before the request goes out, because the reply handler fills it.
void CCBPageHomeSocialBless::onCCBLoaded() {
    if (CCBUnitPageTitle* title = m_title.get()) {
        configPageTitle(title, kPageId);
        title->removeRightBtn();
    }
    if (engine::Label* label = m_blessInLabel.get()) label->setString("");
    if (CCBUnitButton* refresh = m_refreshBtn.get())
        refresh->config(Lang::btnRefresh(), this, &CCBPageHomeSocialBless::refreshBtnSelector);
    if (CCBUnitButton* all = m_receiveAllBtn.get())
        all->config(getLang("btn_all"), this, &CCBPageHomeSocialBless::receiveAllBtnSelector);
    CCBPage_ScrollList::spreadOverTallScreen(this);
    createList(this, getPageTouchPriority());
    requestData();
}

void CCBPageHomeSocialBless::titleLeftBtnHandler(engine::Node*) {
    // The friends page takes this page's place: were this page kept below it, the friends page's
    // close button would come back here, and the two would send the player to and fro.
    View::back();
    View::toPage(kFriendsPage);
}

void CCBPageHomeSocialBless::requestData() {
    Server::request("Social", "getFriendList", {}, this, &CCBPageHomeSocialBless::Social_getFriendListHandler);
}

// A failed reply leaves the model and the rows already drawn as they were. On success the parse
// must come first, since both render calls read only the model.
void CCBPageHomeSocialBless::Social_getFriendListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    FriendsModel::getInstance()->parse(reply);
    renderBless();
    renderItems();
}

void CCBPageHomeSocialBless::renderBless() {
    const FriendsModel* model = FriendsModel::getInstance();
    if (engine::Label* label = m_blessInLabel.get())
        label->setString(Lang::format(kCountFormat, model->getReceiveBlessValue(), model->getReceiveBlessMax()));
}

// Rebuilds the whole list from the model. Rows made earlier are dropped here, so code that waits
// for a reply should keep user ids and not row pointers.
void CCBPageHomeSocialBless::renderItems() {
    resetListItems();
    for (const auto& item : FriendsModel::getInstance()->getBlessItemRenderers()) {
        FriendBlessItemRenderer* row = FriendBlessItemRenderer::create(item.get());
        row->setPage(this);
        row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPageHomeSocialBless::itemSelector),
                                 CCNode_Selector::Selector(this, &CCBPageHomeSocialBless::itemIconSelector));
        addRenderer(row);
    }
    renderList();
}

void CCBPageHomeSocialBless::itemSelector(engine::Node* sender) {
    CCBListItem* row = SocialRows::asRow(sender);
    auto* renderer = row ? dynamic_cast<FriendBlessItemRenderer*>(row->getRenderer()) : nullptr;
    // One collection runs at a time: a tap during a request is ignored without a prompt, because
    // m_pendingIds has room for only one batch.
    if (!renderer || m_requesting) return;
    if (!FriendsModel::getInstance()->getCanReceiveBless()) return View::prompt(getLang("error_bless_max"));
    sendCollection({renderer->getUserId()});
}

void CCBPageHomeSocialBless::receiveAllBtnSelector(engine::Node*) {
    if (m_requesting) return;
    const FriendsModel* model = FriendsModel::getInstance();
    // What today's limit still allows. With a maximum of 20 and 17 received, 3 remain.
    const int remaining = model->getReceiveBlessMax() - model->getReceiveBlessValue();
    if (remaining <= 0) return View::prompt(getLang("error_bless_max"));
    const auto& waiting = model->getBlessItemRenderers();
    // The smallest of three bounds wins: with 3 remaining, an income count of 5 and 4 rows, 3 are
    // collected. Bounding by the list size also keeps the index in the loop below within range.
    // The cast gives std::min a single type to compare.
    const int count = std::min({remaining, model->getIncomeBlessCount(), static_cast<int>(waiting.size())});
    // The limit was tested above, so reaching this prompt means that nothing is waiting, not that
    // the day's number is used up.
    if (count <= 0) return View::prompt(getLang("error_no_bless"));
    std::vector<std::string> ids;
    ids.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) ids.push_back(waiting[static_cast<std::size_t>(i)]->getUserId());
    sendCollection(ids);
}

// Shared end of both collect actions. The ids are copied into m_pendingIds because the reply
// handler needs them after the caller's vector is gone.
void CCBPageHomeSocialBless::sendCollection(const std::vector<std::string>& ids) {
    // Returning before m_requesting is set matters: with no request sent, no reply would come to
    // clear the flag.
    if (ids.empty()) return;
    endRendererMode();
    m_pendingIds = ids;
    m_requesting = true;
    RequestParams params;
    // One id goes with a type; several go as one joined string without a type.
    if (ids.size() == 1) {
        params.set("userId", ids.front());
        params.set("type", FriendBlessItemRenderer::kSingleType);
    } else {
        std::string joined;
        // The separator is put before every id but the first, so "7" and "9" become "7,9" with
        // nothing trailing.
        for (const auto& id : ids) joined += (joined.empty() ? "" : kIdSeparator) + id;
        params.set("userId", joined);
    }
    Server::request("Social", "getBlessAward", params, this, &CCBPageHomeSocialBless::Social_getBlessAwardHandler);
}

void CCBPageHomeSocialBless::Social_getBlessAwardHandler(int code, JsonView reply) {
    // Cleared before the result is checked, so that a failed request does not leave collecting
    // blocked.
    m_requesting = false;
    if (!Server::succeeded(code)) return View::error(code);
    FriendsModel* model = FriendsModel::getInstance();
    // Worked out before receiveBless is told of this batch, hence the subtraction of its size: a
    // maximum of 20, 15 received and 2 pending leave 3.
    const int left =
        model->getReceiveBlessMax() - model->getReceiveBlessValue() - static_cast<int>(m_pendingIds.size());
    // Should the popup not open as the expected type, only the popup is skipped; the model and
    // rows are still updated.
    if (auto* popup = dynamic_cast<CCBPagePopupSocialBless*>(PopupManager::getInstance()->open(kBlessPopup))) {
        Json::Value data(Json::objectValue);
        // The popup gets one user id even after a batch: the first one collected.
        data["userId"] = m_pendingIds.empty() ? std::string() : m_pendingIds.front();
        data["type"] = FriendBlessItemRenderer::kSingleType;
        popup->initTextLabel(std::max(0, left), data);
    }
    PNUserData* user = PNUserData::getInstance();
    user->setTotalPower(Counts::moved(user->getTotalPower(), reply["userInfo"]["power"].asInt()));
    model->receiveBless(m_pendingIds);
    renderBless();
    // Refresh is not held back during a collection, so the rows may have been rebuilt since the
    // tap; each is looked up by id. The list is laid out once, after the last removal.
    for (const auto& id : m_pendingIds) removeRowOf(id);
    m_pendingIds.clear();
    renderList();
}

// removeActiveListItem works on the active item, so the row is made active first. An id without a
// row changes nothing.
void CCBPageHomeSocialBless::removeRowOf(const std::string& userId) {
    if (CCBListItem* row = SocialRows::rowOf(*this, userId)) {
        setActiveItem(row);
        removeActiveListItem();
    }
}

void CCBPageHomeSocialBless::itemIconSelector(engine::Node* sender) {
    CCBListItem* row = SocialRows::asRow(sender);
    auto* renderer = row ? dynamic_cast<FriendBlessItemRenderer*>(row->getRenderer()) : nullptr;
    if (!renderer) return;
    setActiveItem(row);
    m_actedUserId = renderer->getUserId();
    Server::request("Hero", "getInfo", Server::requestData("userId", m_actedUserId), this,
                    &CCBPageHomeSocialBless::Hero_getInfoHandler);
}

void CCBPageHomeSocialBless::Hero_getInfoHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    if (auto* opened = dynamic_cast<CCNode_Selector*>(SocialRows::showTeam(reply, m_actedUserId, true, false)))
        opened->setSelector(this, &CCBPageHomeSocialBless::deleteFrindes);
}

// Drops both the waiting blessing and the friend from the model before the row goes, so a later
// renderItems does not bring the row back.
void CCBPageHomeSocialBless::deleteFrindes(engine::Node*) {
    if (m_actedUserId.empty()) return;
    FriendsModel* model = FriendsModel::getInstance();
    model->removeBlessItem(m_actedUserId);
    model->removeFriendItem(m_actedUserId, true);
    endRendererMode();
    removeRowOf(m_actedUserId);
}

void CCBPageHomeSocialBless::refreshBtnSelector(engine::Node*) { requestData(); }
