/*
 * Runs the boss page from two timers, one for the attack animation and one that requests the
 * event's details. Each accepted reply either leaves the page or refreshes health, ranking and
 * news from the same data. The news scrolls through a small clipped area built on load: a holder
 * node inside a content layer carries one tagged label at a time, which replaces the one before.
 * The fight button sends its request through the battle controller, and only a failure is handled
 * here.
 */
#include "Pages/Activity/CCBPageHomeActivityDevil.h"

#include <algorithm>

#include "Battle/BattleController.h"
#include "Data/DevilModel.h"
#include "Data/DevilRankModel.h"
#include "List/PNContainLayer.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr const char* kMessageFont = "Arial";
constexpr float kMessageSize = 18.0f;
constexpr float kMessageStart = -50.0f;
constexpr float kMessageGap = 60.0f;
constexpr float kMessageRise = 1.0f;
// With the rise and the leave, a message lasts 1 + 13.5 + 0.4 = 14.9 seconds, just under the 15
// between requests.
constexpr float kMessageStay = 13.5f;
constexpr float kMessageLeave = 0.4f;
const engine::Color3B kMessageColour{246, 234, 208};
}  // namespace

void CCBPageHomeActivityDevil::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    CCBPageHomeActivityDevilBase::onAssignCCBMemberVariable(bind);
    bind("actionBtn", m_actionBtn);
    bind("fightBtn", m_fightBtn);
    bind("battleword", m_battleWord);
}

void CCBPageHomeActivityDevil::onCCBLoaded() {
    // The controls are held weakly and tested before use, so a layout without one still loads.
    if (CCBUnitButton* action = m_actionBtn.get())
        action->config(Lang::btnEnter(), this, &CCBPageHomeActivityDevil::actionBtnSelector);
    if (CCBUnitButton* back = m_returnBtn.get()) back->setSelector(this, &CCBPageHomeActivityDevil::returnBtnSelector);
    if (CCBUnitButton* fight = m_fightBtn.get()) fight->setSelector(this, &CCBPageHomeActivityDevil::fightBtnSelector);
    outline(m_returnWord.get(), getLang("exit"));
    outline(m_battleWord.get(), getLang("fight"));
    setUpSharedView(kCardPlaceTag);
    drawHpBar();
    buildMessageArea();
    schedule(&CCBPageHomeActivityDevil::attackAnimation, kAttackEvery);
    schedule(&CCBPageHomeActivityDevil::requestDetail, kDetailEvery);
}

// Makes the news window at the place and size of the layout's tagged node. Without that node
// m_messageHolder stays null, and the news is skipped while the rest of the page works.
void CCBPageHomeActivityDevil::buildMessageArea() {
    engine::Node* area = getChildByTag(kMessageAreaTag);
    if (!area) {
        engine::logMissing("devil king: no message area");
        return;
    }
    m_messageArea = area->getContentSize();
    const int priority = getPageTouchPriority() + 1;
    PNContainLayer* contain = PNContainLayer::create(priority);
    engine::Node* holder = engine::Node::create();
    contain->addChild(holder);
    contain->setContentSize(m_messageArea);
    engine::ScrollView* scroll = engine::ScrollView::create(m_messageArea, contain);
    scroll->setTouchPriority(priority);
    // The player cannot drag the news; only the label's own actions move it.
    scroll->setTouchEnabled(false);
    scroll->setContentSize(m_messageArea);
    scroll->setPosition(area->getPosition());
    scroll->setContentOffset(scroll->minContainerOffset());
    addChild(scroll);
    m_messageHolder = holder;
}

engine::Label* CCBPageHomeActivityDevil::getMessage() const {
    engine::Node* holder = m_messageHolder.get();
    return holder ? holder->getChildByTag<engine::Label>(kMessageTag) : nullptr;
}

void CCBPageHomeActivityDevil::Activity_Devil_getDetailHandler(int code, JsonView reply) {
    if (!detailToRead(code)) return;
    // A reply without devilStatus counts as the event still running.
    if (reply.has("devilStatus") && reply["devilStatus"].asInt() == kOver) {
        View::back();
        // Nothing may be drawn after the page has asked to be left.
        return;
    }
    DevilModel::getInstance()->setData(reply.value());
    JsonView info = reply["devilInfo"];
    if (info["baseInfo"].isObject()) {
        setDevilCurrentHp(info["baseInfo"]["hp"].asInt());
        setDevilMaxHp(info["baseInfo"]["hpMax"].asInt());
        // The card is built from the first reply that has baseInfo; later replies only update the
        // health values.
        if (!getDevilCard()) showDevilCard(info["baseInfo"]);
    }
    // The model takes the new ranking before the shown one is replaced.
    DevilRankModel::getInstance()->parseCurrentRank(info["rankList"]);
    hideRanking();
    showRanking();
    showFightMessage(info["fightMsg"].asString());
    // Puts the holder's origin at the top edge of the area, so the label's negative start lies
    // below that edge.
    if (engine::Node* holder = m_messageHolder.get()) holder->setPositionY(std::max(0.0f, m_messageArea.height));
    drawHpBar();
}

void CCBPageHomeActivityDevil::showFightMessage(const std::string& text) {
    engine::Node* holder = m_messageHolder.get();
    if (!holder) return;
    // Two labels would overlap, and getMessage looks the label up by a tag that must stay unique.
    if (engine::Node* old = holder->getChildByTag(kMessageTag)) {
        holder->stopAllActions();
        old->removeFromParent(true);
    }
    // The text wraps at the area's width, and height 0 lets the label grow with its lines, so its
    // real height is known only after creation.
    engine::Label* label = engine::Label::create(text, kMessageFont, kMessageSize, engine::Size(m_messageArea.width, 0),
                                                 engine::TextHAlignment::Left);
    label->setColor(kMessageColour);
    // Anchored at its top left, so y is the top edge of the text.
    label->setAnchorPoint(engine::Vec2(0, 1));
    label->setPosition(0, kMessageStart);
    holder->addChild(label, 0, kMessageTag);
    // Half the full way, travelled once on entering and once on leaving. A label 40 high rises 50
    // each time: its top goes from -50 to 0 and then to 50, which leaves its bottom 10 above the
    // area.
    const float rise = (label->getContentSize().height + kMessageGap) * 0.5f;
    label->runAction(engine::Sequence::create(
        engine::Ease::exponentialOut(engine::MoveBy::create(kMessageRise, engine::Vec2(0, rise))),
        engine::DelayTime::create(kMessageStay),
        engine::Ease::exponentialOut(engine::MoveBy::create(kMessageLeave, engine::Vec2(0, rise))),
        engine::RemoveSelf::create()));
}

// Asks for details at once instead of waiting for the timer's next turn.
void CCBPageHomeActivityDevil::reactivate() {
    hideRanking();
    requestDetail();
    showRanking();
}

void CCBPageHomeActivityDevil::actionBtnSelector(engine::Node*) {
    engine::logInfo("[CCBPageHomeActivityDevil::actionBtn]");
}

void CCBPageHomeActivityDevil::returnBtnSelector(engine::Node*) { View::back(); }

void CCBPageHomeActivityDevil::fightBtnSelector(engine::Node*) {
    // The reply comes back to this page's own handler, with no extra parameters sent.
    BattleController::getInstance()->fight(BattleTypes::kDevil, "Activity_Devil", "fighting", {}, this,
                                           &CCBPageHomeActivityDevil::Activity_Devil_fightingHandler);
}

void CCBPageHomeActivityDevil::Activity_Devil_fightingHandler(int code, JsonView) {
    // A refused attack (cooldown, or the event has just ended) says why.
    if (!Server::succeeded(code)) View::error(code);
}
