#include "Pages/PVP/CCBPagePVPPlay.h"

#include "Battle/BattleController.h"
#include "Battle/BattleModel.h"
#include "Conf/ObjectConfig.h"
#include "Data/OtherTeamModel.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/PVP/PVPPlayItemRenderer.h"
#include "Popup/CCBPagePopupBuyTimes.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/Event.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"
#include "frame/View.h"
#include "net/RequestParams.h"
#include "net/Server.h"

namespace {
constexpr const char* kNetReload = "netReload";

/// An item's name: the language table's, else its own record's.
std::string nameOf(int id) {
    const std::string bundle = Lang::formatInt(id);
    if (Lang::hasString(bundle, "name")) return Lang::getString(bundle, "name");
    const ObjectConfig* record = ObjectConfig::getByTag(id);
    return record ? record->getName() : bundle;
}
}  // namespace

CCBPagePVPPlay::CCBPagePVPPlay() : PageBase(kPageId) {
    setRendererMode(true);
    Event::add(this, &CCBPagePVPPlay::netReload, kNetReload);
}

CCBPagePVPPlay::~CCBPagePVPPlay() { Event::remove(this); }

void CCBPagePVPPlay::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("friendsBtn", m_friendsBtn);
    bind("refreshBtn", m_refreshBtn);
    bind("buyBtn", m_buyBtn);
    bind("leftTime", m_leftTime);
    bind("stoneCount", m_stoneCount);
}

void CCBPagePVPPlay::onCCBLoaded() {
    if (auto* b = m_friendsBtn.get()) b->setVisible(false);
    if (auto* l = m_stoneCount.get()) l->setString(Lang::formatInt(PNUserData::getInstance()->getStoneCount()));
    if (auto* b = m_refreshBtn.get()) b->config(Lang::btnRefresh(), this, &CCBPagePVPPlay::refreshBtnSelector);
    if (auto* b = m_buyBtn.get()) b->config(Lang::getString("410", "buy_time"), this, &CCBPagePVPPlay::buyBtnSelector);
    createList(this, getPageTouchPriority());
    getFriendList();
}

void CCBPagePVPPlay::netReload(engine::Ref*) { getFriendList(); }

void CCBPagePVPPlay::reactivate() {
    announceReward();
    getFriendList();
}

void CCBPagePVPPlay::announceReward() {
    if (m_rewardId == kNoReward) return;
    const int id = m_rewardId;
    m_rewardId = kNoReward;
    engine::Sprite* picture = engine::Sprite::create(FileUtil::itemImg(id));
    ReceiveMovie* movie = ReceiveMovie::createWithLabel(picture, getLangWithFormat("reward_text", nameOf(id)),
                                                        Lang::btnConfirm(), CCNode_Selector::Selector());
    if (!movie) return;
    QxTopLayer::getInstance()->addChild(movie);
    m_movie = movie;
}

// --- requests and replies -----------------------------------------------------------------------

void CCBPagePVPPlay::getFriendList() {
    Server::request("Arena", "getFriendList", {}, this, &CCBPagePVPPlay::Arena_getFriendListHandler);
}

void CCBPagePVPPlay::Arena_getFriendListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    m_entries.clear();
    takeAttempts(reply["playNumInfo"]);
    for (const JsonView& e : reply["rankList"].elements()) {
        engine::RefPtr<PNJingjiInfo> info(PNJingjiInfo::create(e));
        // The duel list carries no flags.
        info->isFriend = info->isSend = info->squelch = info->isSelf = false;
        m_entries.push_back(info);
    }
    resetListItems();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        PVPPlayItemRenderer* row = PVPPlayItemRenderer::create(m_entries[i].get());
        row->setTag(static_cast<int>(i));
        row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPagePVPPlay::fightTouchCallBack),
                                 CCNode_Selector::Selector(this, &CCBPagePVPPlay::itemIconSelector));
        addRenderer(row);
    }
    renderList();
}

void CCBPagePVPPlay::Arena_buyTimeHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    PNUserData* user = PNUserData::getInstance();
    user->setgold(user->getgold() + reply["delta"]["mcash"].asDouble());
    takeAttempts(reply["playNumInfo"]);
    // Only the purchase box goes, not one opened since.
    if (CCBPagePopupBuyTimes* popup = m_buyPopup.get();
        popup && PopupManager::getInstance()->getCurrentPopup() == popup)
        popup->closePopup();
    View::prompt(Lang::getString("712", "buy_success"));
}

void CCBPagePVPPlay::Arena_friendFightingHandler(int code, JsonView reply) {
    m_touched = nullptr;
    if (!Server::succeeded(code)) return View::error(code);
    takeAttempts(reply["playNumInfo"]);
    BattleModel* model = BattleController::getInstance()->getBattleModel();
    if (model && !model->getRewards().empty() && model->getRewards().front())
        m_rewardId = model->getRewards().front()->confId;
}

void CCBPagePVPPlay::Hero_getInfoHandler(int code, JsonView reply) {
    engine::RefPtr<PNJingjiInfo> touched = std::move(m_touched);
    if (!Server::succeeded(code)) return View::error(code);
    if (!touched) return;
    OtherTeamModel::getInstance()->parseotherTeamInfo(reply["fightHeroInfo"]);
    OtherTeamModel::getInstance()->parseFriendAndSend(reply);
    Json::Value data;
    data["userId"] = touched->userId;
    View::toPage(kOtherTeamPage, PageData(data));
}

// --- the player's taps ----------------------------------------------------------------------------

void CCBPagePVPPlay::refreshBtnSelector(engine::Node*) { getFriendList(); }
void CCBPagePVPPlay::buyBtnSelector(engine::Node*) { openBuyTimes(); }

PNJingjiInfo* CCBPagePVPPlay::entryOf(engine::Node* sender) const {
    const int index = sender ? sender->getTag() : -1;
    if (index < 0 || index >= static_cast<int>(m_entries.size())) return nullptr;
    return m_entries[static_cast<std::size_t>(index)].get();
}

void CCBPagePVPPlay::fightTouchCallBack(engine::Node* sender) {
    PNJingjiInfo* entry = entryOf(sender);
    if (!entry) return;
    if (m_attempts.count() <= 0) return openBuyTimes();
    m_touched = entry;
    BattleController::getInstance()->fight(kDuelBattle, "Arena", "friendFighting", {{"userId", entry->userId}}, this,
                                           &CCBPagePVPPlay::Arena_friendFightingHandler);
}

void CCBPagePVPPlay::itemIconSelector(engine::Node* sender) {
    PNJingjiInfo* entry = entryOf(sender);
    if (!entry) return;
    m_touched = entry;
    Server::request("Hero", "getInfo", Server::requestData("userId", entry->userId), this,
                    &CCBPagePVPPlay::Hero_getInfoHandler);
}

void CCBPagePVPPlay::openBuyTimes() {
    auto* popup = dynamic_cast<CCBPagePopupBuyTimes*>(View::popup(kBuyTimesPopup));
    if (!popup) return;
    popup->prepareData(m_attempts.info());
    popup->setSelector(this, &CCBPagePVPPlay::buyTimesSelector);
    m_buyPopup = popup;
}

void CCBPagePVPPlay::buyTimesSelector(engine::Node* sender) {
    auto* popup = dynamic_cast<CCBPagePopupBuyTimes*>(sender);
    if (!popup) return;
    RequestParams params{{"type", std::to_string(kBuyType)}, {"number", std::to_string(popup->getSelectedTag())}};
    Server::request("Arena", "buyTime", std::move(params), this, &CCBPagePVPPlay::Arena_buyTimeHandler);
}

// --- the attempts ----------------------------------------------------------------------------------

void CCBPagePVPPlay::takeAttempts(JsonView info) {
    if (!info.exists()) return;
    m_attempts.take(info);
    showLeftTime();
}

void CCBPagePVPPlay::showLeftTime() {
    refreshLeftTime();
    if (m_attempts.counting() && !m_ticking) {
        schedule(&CCBPagePVPPlay::tickLeftTime, 1.0f);
        m_ticking = true;
    }
}

void CCBPagePVPPlay::tickLeftTime(float) {
    const bool goesOn = m_attempts.tick();
    refreshLeftTime();
    if (!goesOn) {
        unschedule(&CCBPagePVPPlay::tickLeftTime);
        m_ticking = false;
    }
}

void CCBPagePVPPlay::refreshLeftTime() {
    m_attempts.refresh();
    if (auto* label = m_leftTime.get()) label->setString(m_attempts.text());
    for (int i = 0; i < ArenaAttempts::kRegainCap; ++i) {
        if (engine::Node* icon = getChildByTag(kFirstAttemptIcon + i)) icon->setVisible(m_attempts.count() >= i + 1);
    }
}
