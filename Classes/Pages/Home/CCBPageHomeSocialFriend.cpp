/*
 * Draws the player's friends from FriendsModel and handles the three actions of a row: giving a
 * blessing, showing medals and opening the friend's team. Every row action first passes through
 * rememberRow, which records the row, its renderer and the user id for the steps that follow.
 * Server replies change the model first and the screen afterwards. The page also shows the
 * blessings given today and feeds the count of waiting ones to the badge on the message button.
 */
#include "Pages/Home/CCBPageHomeSocialFriend.h"

#include "Data/FriendsModel.h"
#include "Data/OtherTeamModel.h"
#include "List/CCBListItem.h"
#include "Pages/Home/CCBPageHomeSocial.h"
#include "Pages/Home/SocialRows.h"
#include "Popup/CCBPopupHomeSocialFriendMedal.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/QxTopLayer.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr const char* kBlessCount = "%d/%d";
}  // namespace

CCBPageHomeSocialFriend::CCBPageHomeSocialFriend() : PageBase(kPageId) { setRendererMode(true); }

void CCBPageHomeSocialFriend::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("blessOutLabel", m_blessOutLabel);
    bind("msgBtn", m_msgBtn);
    bind("msgCountIcon", m_msgCountIcon);
    bind("refreshBtn", m_refreshBtn);
}

void CCBPageHomeSocialFriend::onCCBLoaded() {
    if (engine::Label* label = m_blessOutLabel.get()) label->setString("");
    Event::post(kMoveButtonBackEvent);
    CCBPage_ScrollList::spreadOverTallScreen(this);
    createList(this, getPageTouchPriority());
    // The badge stays hidden until a reply has brought a count to show.
    if (CCBUnitCountIcon* badge = m_msgCountIcon.get()) badge->setVisible(false);
    if (CCBUnitButton* msg = m_msgBtn.get())
        msg->config(CCNode_Selector::Selector(this, &CCBPageHomeSocialFriend::msgBtnSelector));
    if (CCBUnitButton* refresh = m_refreshBtn.get())
        refresh->config(Lang::btnRefresh(),
                        CCNode_Selector::Selector(this, &CCBPageHomeSocialFriend::refreshBtnSelector));
    if (CCBUnitCountIcon* badge = m_msgCountIcon.get()) {
        // Held weakly by the page. Without a badge in the layout none is created, and
        // renderIncomeCount then does nothing.
        CountShakeNotifier* notifier = CountShakeNotifier::create(badge, m_msgBtn.get());
        m_notifier = notifier;
    }
    // Comes last because the reply handler draws into the list and the notifier set up above.
    requestData();
}

// Redraws from the shared model without a request. The two counts are always refreshed, but the
// list is rebuilt only when the model says that its friends changed; the flag is then cleared so
// that the next call does not rebuild it again.
void CCBPageHomeSocialFriend::reactivate() {
    renderBless();
    renderIncomeCount();
    FriendsModel* model = FriendsModel::getInstance();
    if (model->getFriendsChanged()) {
        renderFriends();
        model->setFriendsChanged(false);
    }
}

void CCBPageHomeSocialFriend::requestData() {
    Server::request("Social", "getFriendList", {}, this, &CCBPageHomeSocialFriend::Social_getFriendListHandler);
}

// The event goes out after the parse, so listeners that read the model find the new data. On
// failure neither the model nor the page changes, and no event is posted.
void CCBPageHomeSocialFriend::Social_getFriendListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    FriendsModel::getInstance()->parse(reply);
    renderData();
    Event::post(kFriendInfoEvent);
}

void CCBPageHomeSocialFriend::renderData() {
    renderBless();
    renderFriends();
    renderIncomeCount();
}

// Shows given against allowed, such as "3/20".
void CCBPageHomeSocialFriend::renderBless() {
    const FriendsModel* model = FriendsModel::getInstance();
    if (engine::Label* label = m_blessOutLabel.get())
        label->setString(Lang::format(kBlessCount, model->getGiveBlessValue(), model->getGiveBlessMax()));
}

void CCBPageHomeSocialFriend::renderFriends() {
    resetListItems();
    for (const auto& item : FriendsModel::getInstance()->getFriendItemRenderers()) {
        FriendItemRenderer* row = FriendItemRenderer::create(item.get());
        row->setPage(this);
        // The order of the selectors matters: the row's main action first, then the second button,
        // then the icon.
        row->setSelectorWithIconAndBtn2(
            CCNode_Selector::Selector(this, &CCBPageHomeSocialFriend::listItem_blessSelector),
            CCNode_Selector::Selector(this, &CCBPageHomeSocialFriend::listItem_medalSelector),
            CCNode_Selector::Selector(this, &CCBPageHomeSocialFriend::itemIconSelector));
        addRenderer(row);
    }
    renderList();
}

void CCBPageHomeSocialFriend::renderIncomeCount() {
    if (CountShakeNotifier* notifier = m_notifier.get())
        notifier->setCount(FriendsModel::getInstance()->getIncomeBlessCount());
}

// Sets the active item, m_acted and m_actedUserId together, so they name the same friend. When it
// returns false all three keep their former values, which is why callers must stop there.
bool CCBPageHomeSocialFriend::rememberRow(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    auto* renderer = row ? dynamic_cast<FriendItemRenderer*>(row->getRenderer()) : nullptr;
    if (!renderer) return false;
    setActiveItem(row);
    m_acted = renderer;
    m_actedUserId = renderer->getUserId();
    return true;
}

// Searches the renderers now in the list, one after another, and returns the item of the first
// match. Callers must expect null, as a redraw can have removed the friend.
CCBListItem* CCBPageHomeSocialFriend::rowOf(const std::string& userId) const {
    for (const auto& renderer : getRenderers()) {
        auto* row = dynamic_cast<FriendItemRenderer*>(renderer.get());
        if (row && row->getUserId() == userId) return row->getItem();
    }
    return nullptr;
}

void CCBPageHomeSocialFriend::listItem_blessSelector(engine::Node* sender) {
    // The daily limit is tested before the row is remembered, so a refusal here leaves the earlier
    // remembered friend in place.
    if (!FriendsModel::getInstance()->getCanGiveBless()) return View::prompt(getLang("error_bless_max"));
    if (!rememberRow(sender)) return;
    // m_acted is set once rememberRow has returned true. The comparison also refuses any state
    // above kBlessed.
    if (m_acted->getBlessState() >= FriendItem::kBlessed) return View::prompt(getLang("error_bless_gave"));
    // The active item is the row that rememberRow has just chosen, so its data supplies the
    // parameters.
    Server::request("Social", "bless", SocialRows::paramsOf(getActiveItem()->getData()), this,
                    &CCBPageHomeSocialFriend::Social_blessHandler);
}

void CCBPageHomeSocialFriend::Social_blessHandler(int code, JsonView) {
    if (!Server::succeeded(code)) return QxTopLayer::showError(code);
    // The model is updated before renderBless, which reads the given count from it.
    FriendsModel::getInstance()->giveBless(m_actedUserId);
    renderBless();
    // The list may have been drawn again meanwhile: the friend's row is looked up by id.
    if (CCBListItem* row = rowOf(m_actedUserId)) {
        // The button's picture and the renderer's state are changed in place, which spares a
        // redraw of the whole list.
        if (CCBUnitButton* button = row->getBtn()) button->changeBG(FriendItemRenderer::kBlessedPicture);
        if (auto* renderer = dynamic_cast<FriendItemRenderer*>(row->getRenderer()))
            renderer->setBlessState(FriendItem::kBlessed);
    }
    // After a redraw the remembered renderer can differ from the one found by id, so it is marked
    // too. If they are the same object, this only sets the same state again.
    if (m_acted) m_acted->setBlessState(FriendItem::kBlessed);
}

// Needs no request: the name, picture and id all come from the remembered renderer.
void CCBPageHomeSocialFriend::listItem_medalSelector(engine::Node* sender) {
    if (!rememberRow(sender)) return;
    auto* popup = dynamic_cast<CCBPopupHomeSocialFriendMedal*>(View::popup(kMedalPopup));
    if (popup) popup->initWithFriendInfo(m_acted->getUserName(), m_acted->getUserPic(), m_acted->getUserId());
}

void CCBPageHomeSocialFriend::itemIconSelector(engine::Node* sender) {
    if (!rememberRow(sender)) return;
    Server::request("Hero", "getInfo", Server::requestData("userId", m_actedUserId), this,
                    &CCBPageHomeSocialFriend::Hero_getInfoHandler);
}

void CCBPageHomeSocialFriend::Hero_getInfoHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // The team model is filled before the page opens, because the page data passed along holds
    // nothing but the user id.
    OtherTeamModel* team = OtherTeamModel::getInstance();
    team->parseotherTeamInfo(reply["fightHeroInfo"]);
    team->parseFriendAndSend(reply);
    Json::Value data(Json::objectValue);
    data["userId"] = m_actedUserId;
    // The team page calls back once it has broken the friendship.
    if (auto* opened = dynamic_cast<CCNode_Selector*>(View::toPage(kOtherTeamPage, PageData(data))))
        opened->setSelector(this, &CCBPageHomeSocialFriend::removeFriendInList);
}

// Takes the friend out of the model even when no row is drawn for it. The row is then looked up by
// id and made active, since removeActiveListItem works on the active item, and another row may
// have been chosen meanwhile.
void CCBPageHomeSocialFriend::removeFriendInList(engine::Node*) {
    if (m_actedUserId.empty()) return;
    FriendsModel::getInstance()->removeFriendItem(m_actedUserId, false);
    if (CCBListItem* row = rowOf(m_actedUserId)) {
        endRendererMode();
        setActiveItem(row);
        removeActiveListItem();
    }
}

void CCBPageHomeSocialFriend::msgBtnSelector(engine::Node*) { View::toPage(kBlessPage); }

void CCBPageHomeSocialFriend::refreshBtnSelector(engine::Node*) { requestData(); }
