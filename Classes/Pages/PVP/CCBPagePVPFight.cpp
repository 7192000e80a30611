#include "Pages/PVP/CCBPagePVPFight.h"

#include <algorithm>

#include "Battle/BattleController.h"
#include "Battle/BattleModel.h"
#include "Data/OtherTeamModel.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/PVP/PVPFightItemRenderer.h"
#include "Popup/CCBPagePopupBuyTimes.h"
#include "Popup/CCBPagePopupTip.h"
#include "Popup/PopupBuyManager.h"
#include "engine/Actions.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "frame/Event.h"
#include "frame/LabelNumberStepper.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/RequestParams.h"
#include "net/Server.h"

namespace {
constexpr const char* kNetReload = "netReload";
const engine::Color3B kPointColour{252, 62, 4};
constexpr float kPulseUp = 1.3f;
constexpr float kPulseDown = 0.8f;
constexpr float kPulseTime = 0.2f;
constexpr float kTurnTime = 6.0f;
}  // namespace

CCBPagePVPFight::CCBPagePVPFight() : PageBase(kPageId) {
    setRendererMode(true);
    Event::add(this, &CCBPagePVPFight::netReload, kNetReload);
}

CCBPagePVPFight::~CCBPagePVPFight() { Event::remove(this); }

void CCBPagePVPFight::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("info", m_info);
    bind("topBtn", m_topBtn);
    bind("refreshBtn", m_refreshBtn);
    bind("getAward", m_getAward);
    bind("buyBtn", m_buyBtn);
    bind("awardListBtn", m_awardListBtn);
    bind("leftTime", m_leftTime);
    bind("rewardTime", m_rewardTime);
}

void CCBPagePVPFight::onEnter() {
    PageBase::onEnter();
    // The revenge marker's frames; the cache counts its users.
    if (!m_holdsSheet)
        m_holdsSheet = engine::SpriteFrameCache::get().addSpriteFramesWithFile(PVPFightItemRenderer::kMarkerSheet);
}

void CCBPagePVPFight::onExit() {
    if (m_holdsSheet) engine::SpriteFrameCache::get().removeSpriteFramesFromFile(PVPFightItemRenderer::kMarkerSheet);
    m_holdsSheet = false;
    PageBase::onExit();
}

void CCBPagePVPFight::onCCBLoaded() {
    if (auto* b = m_topBtn.get()) b->config(Lang::getPageName(kWorldRankPage), this, &CCBPagePVPFight::topBtnSelector);
    if (auto* b = m_refreshBtn.get()) b->config(Lang::btnRefresh(), this, &CCBPagePVPFight::refreshBtnSelector);
    if (auto* b = m_getAward.get()) b->config(Lang::btnGetPoint(), this, &CCBPagePVPFight::getAwardSelector);
    if (auto* b = m_buyBtn.get()) b->config(getLang("buy_time"), this, &CCBPagePVPFight::buyBtnSelector);
    if (auto* l = m_rewardTime.get()) l->setString(getLang("text_reward"));
    if (auto* b = m_awardListBtn.get()) {
        b->changeBG(kAwardIcon);
        if (engine::Node* parent = b->getParent()) parent->reorderChild(b, 2);
        b->config(CCNode_Selector::Selector(this, &CCBPagePVPFight::awardListBtnSelector));
    }
    makeAwardEffect();
    if (auto* bar = m_info.get()) {
        if (auto* rank = bar->getRankLabel()) rank->setString("");
        if (auto* point = bar->getPointLabel()) {
            point->setString("");
            point->setColor(kPointColour);
        }
    }
    createList(this, getPageTouchPriority());
    getList();
}

void CCBPagePVPFight::makeAwardEffect() {
    CCBUnitButton* award = m_awardListBtn.get();
    m_awardEffect = engine::Sprite::create(kDot);
    m_awardEffect->setVisible(false);
    m_awardEffect->setScale(kAwardEffectScale);
    if (award) m_awardEffect->setPosition(award->getPosition());
    addChild(m_awardEffect.get(), 1);
    engine::Sprite* ring = engine::Sprite::create(kAwardRing);
    ring->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(kPulseTime, kPulseUp), engine::ScaleTo::create(kPulseTime, kPulseDown)})));
    m_awardEffect->addChild(ring, 1);
    engine::Sprite* glow = engine::Sprite::create(kAwardGlow);
    glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnTime, 360)));
    m_awardEffect->addChild(glow, 0);
}

void CCBPagePVPFight::reactivate() { getList(); }
void CCBPagePVPFight::netReload(engine::Ref*) { getList(); }

// --- requests and replies -----------------------------------------------------------------------

void CCBPagePVPFight::getList() {
    Server::request("Arena", "getList", {}, this, &CCBPagePVPFight::Arena_getListHandler);
}

void CCBPagePVPFight::Arena_getListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    if (m_awardEffect) m_awardEffect->setVisible(true);
    JsonView points = reply["pointInfo"];
    if (points.has("countNumber")) PNUserData::getInstance()->setpoint(points["countNumber"].asInt());
    showPoint(points["autoNumber"].asInt(), points["maxNumber"].asInt());
    parseJson(reply["rankList"]);
    takeAttempts(reply["fightNumInfo"]);
}

void CCBPagePVPFight::Arena_takePointHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    JsonView points = reply["pointInfo"];
    // The points taken join those held, which the exchange tab spends.
    if (points.has("countNumber")) PNUserData::getInstance()->setpoint(points["countNumber"].asInt());
    showPoint(points["autoNumber"].asInt(), points["maxNumber"].asInt());
}

void CCBPagePVPFight::Arena_buyTimeHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    PNUserData* user = PNUserData::getInstance();
    user->setgold(user->getgold() + reply["delta"]["mcash"].asDouble());
    takeAttempts(reply["fightNumInfo"]);
    // Only the purchase box goes, not one opened since.
    if (CCBPagePopupBuyTimes* popup = m_buyPopup.get();
        popup && PopupManager::getInstance()->getCurrentPopup() == popup)
        popup->closePopup();
    View::prompt(Lang::getString("712", "buy_success"));
}

void CCBPagePVPFight::Arena_fightingHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    takeAttempts(reply["fightNumInfo"]);
    if (reply.has("rankList")) parseJson(reply["rankList"]);
    const int now = PNUserData::getInstance()->getCurrentpaiming();
    BattleModel* model = BattleController::getInstance()->getBattleModel();
    const int old = model ? model->getRankOld() : now;
    if (old != now && m_info && m_info->getRankLabel())
        LabelNumberStepper::create(m_info->getRankLabel(), old, now - old, kRankRollDelay);
    BattleController::getInstance()->setPoint(reply["delta"]["point"].asInt());
    JsonView points = reply["pointInfo"];
    showPoint(points["autoNumber"].asInt(), points["maxNumber"].asInt());
}

void CCBPagePVPFight::Hero_getInfoHandler(int code, JsonView reply) {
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

void CCBPagePVPFight::topBtnSelector(engine::Node*) { View::toPage(kWorldRankPage); }
void CCBPagePVPFight::refreshBtnSelector(engine::Node*) { getList(); }
void CCBPagePVPFight::awardListBtnSelector(engine::Node*) { View::toPage(kRewardPage); }
void CCBPagePVPFight::buyBtnSelector(engine::Node*) { openBuyTimes(); }

void CCBPagePVPFight::getAwardSelector(engine::Node*) {
    Server::request("Arena", "takePoint", {}, this, &CCBPagePVPFight::Arena_takePointHandler);
}

PNJingjiInfo* CCBPagePVPFight::entryOf(engine::Node* sender) const {
    const int index = sender ? sender->getTag() : -1;
    if (index < 0 || index >= static_cast<int>(m_entries.size())) return nullptr;
    return m_entries[static_cast<std::size_t>(index)].get();
}

void CCBPagePVPFight::itemSelector(engine::Node* sender) {
    PNJingjiInfo* entry = entryOf(sender);
    if (!entry) return;
    PNUserData* user = PNUserData::getInstance();
    if (user->getTotalVigour() <= 0) return openNoVigourBox();
    if (user->getCurrentpaiming() < entry->rankId) return View::prompt(getLang("alert_low"));
    if (m_attempts.count() <= 0) return openBuyTimes();
    BattleController::getInstance()->fight(kArenaBattle, "Arena", "fighting",
                                           {{"userId", entry->userId}, {"isTop", "0"}}, this,
                                           &CCBPagePVPFight::Arena_fightingHandler);
}

void CCBPagePVPFight::item_iconSelector(engine::Node* sender) {
    PNJingjiInfo* entry = entryOf(sender);
    if (!entry) return;
    m_touched = entry;
    Server::request("Hero", "getInfo", Server::requestData("userId", entry->userId), this,
                    &CCBPagePVPFight::Hero_getInfoHandler);
}

void CCBPagePVPFight::openNoVigourBox() {
    auto* box = dynamic_cast<CCBPagePopupTip*>(View::popup(CCBPagePopupTip::kPageId));
    if (!box) return;
    box->addTextWithKey("no_vigour_title", "no_vigour_text");
    box->addBtnWithKey("no_vigour_buy", this, &CCBPagePVPFight::noVigourBuySelector);
    box->addPageBtnWithKey("no_vigour_pve", kCampaignPage);
}

void CCBPagePVPFight::noVigourBuySelector(engine::Node*) { PopupBuyManager::getInstance()->buyVigour(false); }

void CCBPagePVPFight::openBuyTimes() {
    auto* popup = dynamic_cast<CCBPagePopupBuyTimes*>(View::popup(kBuyTimesPopup));
    if (!popup) return;
    popup->prepareData(m_attempts.info());
    popup->setSelector(this, &CCBPagePVPFight::buyTimesSelector);
    m_buyPopup = popup;
}

void CCBPagePVPFight::buyTimesSelector(engine::Node* sender) {
    auto* popup = dynamic_cast<CCBPagePopupBuyTimes*>(sender);
    if (!popup) return;
    RequestParams params{{"type", std::to_string(kBuyType)}, {"number", std::to_string(popup->getSelectedTag())}};
    Server::request("Arena", "buyTime", std::move(params), this, &CCBPagePVPFight::Arena_buyTimeHandler);
}

// --- what is shown ------------------------------------------------------------------------------------

void CCBPagePVPFight::parseJson(JsonView rankList) {
    m_entries.clear();
    PNUserData* user = PNUserData::getInstance();
    for (const JsonView& e : rankList.elements()) {
        engine::RefPtr<PNJingjiInfo> info(PNJingjiInfo::create(e));
        if (info->isSelf) {
            user->setCurrentpaiming(info->rankId);
            if (m_info && m_info->getRankLabel()) m_info->getRankLabel()->setString(Lang::formatInt(info->rankId));
            if (info->rankId > kSelfListedRank) continue;
        }
        m_entries.push_back(info);
    }
    resetListItems();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        PVPFightItemRenderer* row = PVPFightItemRenderer::create(m_entries[i].get());
        row->setTag(static_cast<int>(i));
        row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPagePVPFight::itemSelector),
                                 CCNode_Selector::Selector(this, &CCBPagePVPFight::item_iconSelector));
        addRenderer(row);
    }
    renderList();
}

void CCBPagePVPFight::showPoint(int gathered, int cap) {
    engine::Label* label = m_info ? m_info->getPointLabel() : nullptr;
    if (!label) return;
    label->setString(Lang::format("%d/%d", gathered, cap));
    label->setScale(1);
    const float width = label->getContentSize().width;
    if (width > kPointWidth) label->setScale(kPointWidth / width);
}

void CCBPagePVPFight::takeAttempts(JsonView info) {
    if (!info.exists()) return;
    m_attempts.take(info);
    showLeftTime();
}

void CCBPagePVPFight::showLeftTime() {
    refreshLeftTime();
    if (m_attempts.counting() && !m_ticking) {
        schedule(&CCBPagePVPFight::tickLeftTime, 1.0f);
        m_ticking = true;
    }
}

void CCBPagePVPFight::tickLeftTime(float) {
    const bool goesOn = m_attempts.tick();
    refreshLeftTime();
    if (!goesOn) {
        unschedule(&CCBPagePVPFight::tickLeftTime);
        m_ticking = false;
    }
}

void CCBPagePVPFight::refreshLeftTime() {
    m_attempts.refresh();
    if (auto* label = m_leftTime.get()) label->setString(m_attempts.text());
    for (int i = 0; i < ArenaAttempts::kRegainCap; ++i) {
        if (engine::Node* icon = getChildByTag(kFirstAttemptIcon + i)) icon->setVisible(m_attempts.count() >= i + 1);
    }
}
