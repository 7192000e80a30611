/*
 * Fills the ranked ladder from server replies: getList asks for it, and Arena_getListHandler
 * spreads the answer over the held points, the gathered points, the rows and the attempts. A tap
 * on a row goes through the checks in itemSelector to BattleController, and the fight's reply
 * reaches Arena_fightingHandler, which can replace the ladder and roll the rank label. A row's tag
 * is its index in m_entries, so parseJson rebuilds entries and rows together. The player's own
 * rank is kept in PNUserData, where parseJson writes it and the later steps read it.
 */
#include "Pages/PVP/CCBPagePVPFight.h"

#include <algorithm>

#include "Battle/BattleController.h"
#include "Battle/BattleModel.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/PVP/PVPFightItemRenderer.h"
#include "Popup/CCBPagePopupTip.h"
#include "Popup/PopupBuyManager.h"
#include "engine/Actions.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "frame/LabelNumberStepper.h"
#include "frame/Lang.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
const engine::Color3B kPointColour{252, 62, 4};
constexpr float kPulseUp = 1.3f;
constexpr float kPulseDown = 0.8f;
// Seconds for each half of the ring's pulse, so a full beat takes 0.4 s.
constexpr float kPulseTime = 0.2f;
// Seconds for one turn of the glow: 360 degrees in 6 s is 60 degrees a second.
constexpr float kTurnTime = 6.0f;
}  // namespace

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

// m_holdsSheet pairs each load with one release. It takes the result of the load, so a second
// entry without an exit adds no second use, and onExit gives back only what this page took.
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
    spreadOverTallScreen(this);
    if (auto* b = m_topBtn.get()) b->config(Lang::getPageName(kWorldRankPage), this, &CCBPagePVPFight::topBtnSelector);
    if (auto* b = m_refreshBtn.get()) b->config(Lang::btnRefresh(), this, &CCBPagePVPFight::refreshBtnSelector);
    if (auto* b = m_getAward.get()) b->config(Lang::btnGetPoint(), this, &CCBPagePVPFight::getAwardSelector);
    // The handler is named through the base class, so the target is cast to that same base.
    if (auto* b = m_buyBtn.get())
        b->config(getLang("buy_time"), static_cast<ArenaPlayersPage*>(this), &ArenaPlayersPage::buyBtnSelector);
    if (auto* l = m_rewardTime.get()) l->setString(getLang("text_reward"));
    if (auto* b = m_awardListBtn.get()) {
        b->changeBG(kAwardIcon);
        // Order 2 draws the button over the effect, which joins the page at order 1, when the page
        // is also the button's parent.
        if (engine::Node* parent = b->getParent()) parent->reorderChild(b, 2);
        b->config(CCNode_Selector::Selector(this, &CCBPagePVPFight::awardListBtnSelector));
    }
    makeAwardEffect();
    // Both labels stay blank until a reply brings real values.
    if (auto* bar = m_info.get()) {
        if (auto* rank = bar->getRankLabel()) rank->setString("");
        if (auto* point = bar->getPointLabel()) {
            point->setString("");
            point->setColor(kPointColour);
        }
    }
    // The list has to exist before the request, because the reply's handler fills it through
    // addRenderer and renderList.
    createList(this, getPageTouchPriority());
    getList();
}

// Builds one holder with two endless animations as its children, so hiding, placing or scaling the
// holder acts on both. With the holder at 0.6, the ring's own swing between 0.8 and 1.3 appears as
// 0.48 to 0.78.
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

// --- requests and replies -----------------------------------------------------------------------

void CCBPagePVPFight::getList() {
    Server::request("Arena", "getList", {}, this, &CCBPagePVPFight::Arena_getListHandler);
}

void CCBPagePVPFight::Arena_getListHandler(int code, JsonView reply) {
    // A failure returns before anything is changed, so the ladder and numbers already shown
    // remain.
    if (!Server::succeeded(code)) return View::error(code);
    if (m_awardEffect) m_awardEffect->setVisible(true);
    JsonView points = reply["pointInfo"];
    // A reply without countNumber leaves the held points alone instead of overwriting them with a
    // default.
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

void CCBPagePVPFight::Arena_fightingHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    takeAttempts(reply["fightNumInfo"]);
    if (reply.has("rankList")) parseJson(reply["rankList"]);
    // Read after parseJson, which stores the new rank when the list holds the player's own entry;
    // read any earlier, it would still be the rank from before the fight.
    const int now = PNUserData::getInstance()->getCurrentpaiming();
    BattleModel* model = BattleController::getInstance()->getBattleModel();
    // With no battle model the old rank equals the new one, so no roll starts.
    const int old = model ? model->getRankOld() : now;
    // The stepper is given a start and a difference: a climb from rank 25 to 18 passes 25 and -7.
    if (old != now && m_info && m_info->getRankLabel())
        LabelNumberStepper::create(m_info->getRankLabel(), old, now - old, kRankRollDelay);
    BattleController::getInstance()->setPoint(reply["delta"]["point"].asInt());
    // A reply without the points leaves the strip as it was rather than showing "0/0".
    if (JsonView points = reply["pointInfo"]; points.exists())
        showPoint(points["autoNumber"].asInt(), points["maxNumber"].asInt());
}

// --- the player's taps ----------------------------------------------------------------------------

void CCBPagePVPFight::topBtnSelector(engine::Node*) { View::toPage(kWorldRankPage); }
void CCBPagePVPFight::refreshBtnSelector(engine::Node*) { getList(); }
void CCBPagePVPFight::awardListBtnSelector(engine::Node*) { View::toPage(kRewardPage); }

void CCBPagePVPFight::getAwardSelector(engine::Node*) {
    Server::request("Arena", "takePoint", {}, this, &CCBPagePVPFight::Arena_takePointHandler);
}

// The checks run in a fixed order and the first to fail gives the answer: no vigour opens the
// message box, a target ranked below the player gets a prompt, and no attempts left opens the
// purchase.
void CCBPagePVPFight::itemSelector(engine::Node* sender) {
    PNJingjiInfo* entry = entryOf(sender);
    if (!entry) return;
    PNUserData* user = PNUserData::getInstance();
    if (user->getTotalVigour() <= 0) return openNoVigourBox();
    // A smaller number is a better rank: a player at 12 is refused against 15 but may go on
    // against 9.
    if (user->getCurrentpaiming() < entry->rankId) return View::prompt(getLang("alert_low"));
    if (getAttempts().count() <= 0) return openBuyTimes();
    BattleController::getInstance()->fight(kArenaBattle, "Arena", "fighting",
                                           {{"userId", entry->userId}, {"isTop", "0"}}, this,
                                           &CCBPagePVPFight::Arena_fightingHandler);
}

void CCBPagePVPFight::item_iconSelector(engine::Node* sender) { askTeamOf(sender); }

void CCBPagePVPFight::openNoVigourBox() {
    // The popup comes back as a general type, so the cast is checked before texts and buttons are
    // added.
    auto* box = dynamic_cast<CCBPagePopupTip*>(View::popup(CCBPagePopupTip::kPageId));
    if (!box) return;
    box->addTextWithKey("no_vigour_title", "no_vigour_text");
    box->addBtnWithKey("no_vigour_buy", this, &CCBPagePVPFight::noVigourBuySelector);
    box->addPageBtnWithKey("no_vigour_pve", kCampaignPage);
}

void CCBPagePVPFight::noVigourBuySelector(engine::Node*) { PopupBuyManager::getInstance()->buyVigour(false); }

// --- what is shown ------------------------------------------------------------------------------------

void CCBPagePVPFight::parseJson(JsonView rankList) {
    // Tags are handed out only after the filtering below, so an entry left out makes no gap
    // between a row's tag and its index.
    m_entries.clear();
    PNUserData* user = PNUserData::getInstance();
    for (const JsonView& e : rankList.elements()) {
        engine::RefPtr<PNJingjiInfo> info(PNJingjiInfo::create(e));
        if (info->isSelf) {
            user->setCurrentpaiming(info->rankId);
            if (m_info && m_info->getRankLabel()) m_info->getRankLabel()->setString(Lang::formatInt(info->rankId));
            // With the limit at 10, a player ranked 10 stays listed and one ranked 11 is left out,
            // but only after the rank has been stored and shown.
            if (info->rankId > kSelfListedRank) continue;
        }
        m_entries.push_back(info);
    }
    resetListItems();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        // The row is given a plain pointer, while m_entries holds the counted reference to the
        // entry.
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
    // Back to full size first, or a short text would keep the shrink of a longer one before it.
    label->setScale(1);
    const float width = label->getContentSize().width;
    // A text 137.5 wide is scaled by 110 / 137.5 = 0.8; one of 110 or less is left at 1.
    if (width > kPointWidth) label->setScale(kPointWidth / width);
}
