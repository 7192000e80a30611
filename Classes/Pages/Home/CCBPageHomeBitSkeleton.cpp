/*
 * Runs a boss challenge with a limited number of fights. The getDetail reply fills both the labels
 * and SkeletonModel, and leaves the reset limits and price in members that the reset path tests
 * later. While fights remain the enter button is shown and starts one through BattleController;
 * once they are used up the reset button takes its place and buys a new round, directly or through
 * a popup. Labels and model hold the same counts, so they have to be updated together, as
 * showCounts does.
 */
#include "Pages/Home/CCBPageHomeBitSkeleton.h"

#include <string>

#include "Battle/BattleController.h"
#include "Battle/BattleType.h"
#include "Data/PNUserData.h"
#include "Data/SkeletonModel.h"
#include "List/CCBListItem.h"
#include "Popup/CCBPagePopupHero.h"
#include "Popup/CCBPagePopupTip.h"
#include "Popup/PopupBuyManager.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Display.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

// Goes into the page's requests and the fight alike; the call names such as "getDetail" and
// "fighting" are given beside it.
constexpr const char* kModule = "Operator_Skeleton";
// The turning mark glows behind the button's picture.
constexpr int kHelpZ = 3, kPulseZ = 1, kTurnZ = -1, kDecorationZ = 2, kAwardLabelZ = 3;
// One pulse takes 0.4 s, up to 1.3 and back to 0.8, while a full turn takes 6 s.
constexpr float kPulseUp = 1.3f, kPulseDown = 0.8f, kPulseTime = 0.2f, kTurnTime = 6.f;
constexpr int kViewPictureTag = 2;
// The stage-up effect: where it starts, how it rises and how the boss shakes.
constexpr float kRiseDelay = 0.5f, kRiseTime = 1.0f, kRise = 80.f, kLevelUpDx = 15.f, kStageGap = 15.f;
constexpr float kShake = 30.f, kShakeTime = 0.05f;

// This helper and the two after it accept null and then do nothing, so callers can hand over a
// member's get() without testing it first.
void setNumber(engine::Label* label, int n) {
    if (label) label->setString(std::to_string(n));
}
void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}
void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

// Waits, rises while fading and goes.
void riseAndGo(engine::Node* node) {
    // The node is gone after 0.5 + 1.0 = 1.5 s and removes itself, so the caller keeps no pointer
    // to it. The exponential ease makes the rise start slowly and gather speed, while the fade
    // runs evenly over the same second.
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(kRiseDelay),
        engine::Spawn::create(engine::Ease::exponentialIn(engine::MoveBy::create(kRiseTime, {0, kRise})),
                              engine::FadeOut::create(kRiseTime)),
        engine::RemoveSelf::create()));
}

}  // namespace

CCBPageHomeBitSkeleton::CCBPageHomeBitSkeleton() : PageBase(kPageId) {}

PageBase* CCBPageHomeBitSkeleton::gallerySample() {
    // The reference holds the loaded page until View::toPage has been called with it. A page that
    // fails to load gives null.
    engine::RefPtr<PageBase> page = PNCCBLoader::loadPage(kPageId);
    return page ? View::toPage(page.get()) : nullptr;
}

std::vector<engine::RefPtr<PNHeroDescInfo>> CCBPageHomeBitSkeleton::getBattleHeros() {
    // Returned by value: the caller gets its own list of strong references, so refillPool can
    // clear the model without taking heroes away from it.
    return SkeletonModel::getInstance()->heroes;
}

void CCBPageHomeBitSkeleton::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("enterBtn", m_enterBtn);
    bind("resetBtn", m_resetBtn);
    bind("helpBtn", m_helpBtn);
    bind("skeleton", m_skeleton);
    bind("awarddetail", m_awardDetail);
    bind("awardBtn", m_awardBtn);
    bind("viewBtn", m_viewBtn);
    bind("heroNum", m_heroNum);
    bind("canfightnum", m_canFightNum);
    bind("bitNum", m_bitNum);
    bind("bitMaxNum", m_bitMaxNum);
    bind("classNum", m_classNum);
    bind("classNum2", m_classNum2);
    // The Label suffix sets these four apart from m_expNum1, m_goldNum1 and their like, which hold
    // the plain numbers that showAwards reads from the reply.
    bind("expnum1", m_expNum1Label);
    bind("expnum2", m_expNum2Label);
    bind("goldnum1", m_goldNum1Label);
    bind("goldnum2", m_goldNum2Label);
    bind("devil_stage", m_devilStage);
    bind("reward_now", m_rewardNow);
    bind("reward_next", m_rewardNext);
    bind("money_1", m_money1);
    bind("money_2", m_money2);
    bind("expLabel", m_expLabel);
    bind("coinLabel", m_coinLabel);
    bind("treaLabel", m_treaLabel);
    bind("skeletonframe", m_skeletonFrame);
}

void CCBPageHomeBitSkeleton::onCCBLoaded() {
    // On a tall screen the ground panel reaches over the spare room, with the buttons at its foot.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    // Neither button is offered until the getDetail reply tells which one applies; showEnter then
    // shows one of them. If the request fails on the first load, both stay hidden.
    show(m_enterBtn.get(), false);
    show(m_resetBtn.get(), false);
    // The handler must not run inside this call: its showUI has to come after the hideUI below, or
    // the labels it reveals would be hidden again.
    requestDetail();
    if (CCBUnitButton* help = m_helpBtn.get()) {
        if (help->getParent()) help->getParent()->reorderChild(help, kHelpZ);
        help->config(CCNode_Selector::Selector(this, &CCBPageHomeBitSkeleton::helpBtnSelector));
        addMarks();
    }
    hideUI();
    if (CCBUnitButton* award = m_awardBtn.get())
        award->config(getLang("desc_award"), this, &CCBPageHomeBitSkeleton::detailSelector);
    if (CCBUnitButton* boss = m_skeleton.get())
        boss->config(getLang("btn_read"), this, &CCBPageHomeBitSkeleton::viewBtnSelector);
    if (CCBUnitButton* view = m_viewBtn.get()) {
        if (engine::Node* picture = view->getChildByTag(kViewPictureTag)) Display::createStroke(picture);
        // The caption under the boss reads "look at the boss": it does what it says.
        view->config(CCNode_Selector::Selector(this, &CCBPageHomeBitSkeleton::viewBtnSelector));
    }
    if (CCBUnitButton* detail = m_awardDetail.get())
        detail->config(CCNode_Selector::Selector(this, &CCBPageHomeBitSkeleton::skeletonDetailBtnSelector));
    setText(m_devilStage.get(), getLang("desc_devil_stage"));
    setText(m_rewardNow.get(), getLang("desc_reward_now"));
    setText(m_rewardNext.get(), getLang("desc_reward_next"));
    setText(m_money1.get(), getLang("desc_money"));
    setText(m_money2.get(), getLang("desc_money"));
    // Tags without a child are skipped, so the range may have gaps. The help button gets a higher
    // z than these, which keeps it in front where both are children of the page.
    for (int tag = kFirstDecoration; tag <= kLastDecoration; ++tag)
        if (engine::Node* n = getChildByTag(tag)) reorderChild(n, kDecorationZ);
    for (engine::Label* label : {m_expLabel.get(), m_coinLabel.get(), m_treaLabel.get()})
        if (label && label->getParent()) label->getParent()->reorderChild(label, kAwardLabelZ);
    // Stays hidden until showAwards knows the treasure. The two heads placed next come from
    // constants, so they need no reply and are set once.
    show(getChildByTag(kTreasurePlace), false);
    addIconPic(kFirstAwardPlace, kFirstAwardStar, kFirstAward);
    addIconPic(kSecondAwardPlace, kSecondAwardStar, kSecondAward);
}

// Two marks on the help button: one pulses, one turns, as long as the page is shown.
void CCBPageHomeBitSkeleton::addMarks() {
    // Relies on the caller having tested m_helpBtn. It is called once, on loading; another call
    // would lay a second pair of marks over the first.
    CCBUnitButton* help = m_helpBtn.get();
    engine::Sprite* pulse = engine::Sprite::create(kMarkPulse);
    pulse->setPosition(0, 0);
    pulse->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseTime, kPulseUp), engine::ScaleTo::create(kPulseTime, kPulseDown))));
    help->addChild(pulse, kPulseZ);
    engine::Sprite* turn = engine::Sprite::create(kMarkTurn);
    turn->setPosition(0, 0);
    // A relative turn of 360 degrees ends at the angle where it began, so the repeat shows no
    // jump.
    turn->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnTime, 360)));
    help->addChild(turn, kTurnZ);
}

// Asks for the whole state again, so the counts, awards, stage and hero pool are replaced by the
// server's and not adjusted here.
void CCBPageHomeBitSkeleton::reactivate() { requestDetail(); }

void CCBPageHomeBitSkeleton::requestDetail() {
    Server::request(kModule, "getDetail", {}, this, &CCBPageHomeBitSkeleton::Operator_Skeleton_getDetailHandler);
}

void CCBPageHomeBitSkeleton::hideUI() {
    for (engine::Node* n :
         std::initializer_list<engine::Node*>{m_heroNum.get(), m_bitNum.get(), m_bitMaxNum.get(), m_classNum.get(),
                                              m_expLabel.get(), m_coinLabel.get(), m_treaLabel.get()})
        show(n, false);
}

void CCBPageHomeBitSkeleton::showUI() {
    // A shorter list than in hideUI: the class number and the exp and coin labels are not shown
    // again here.
    for (engine::Node* n :
         std::initializer_list<engine::Node*>{m_heroNum.get(), m_bitNum.get(), m_bitMaxNum.get(), m_treaLabel.get()})
        show(n, true);
}

CCBUnitHead* CCBPageHomeBitSkeleton::placeHead(int place, int star, int confId) {
    engine::Node* spot = getChildByTag(place);
    CCBUnitHead* head = CCBUnitHead::create();
    if (!spot || !head) return nullptr;
    // Takes the id before the star, while placeHead takes the star first. Both are ints, so a swap
    // would compile unnoticed.
    head->addIcon(confId, star, true);
    head->setPosition(spot->getPosition());
    head->setScale(kAwardScale);
    // The head is added to the page itself because the spot's position is in the page's
    // coordinates. It also takes the spot's depth, and the page then owns it.
    addChild(head, spot->getLocalZOrder());
    return head;
}

// Drops the returned head: these awards stay for the life of the page, unlike the treasure, whose
// head is kept so it can be replaced.
void CCBPageHomeBitSkeleton::addIconPic(int place, int star, int confId) { placeHead(place, star, confId); }

// --- the day's state ----------------------------------------------------------------------------

void CCBPageHomeBitSkeleton::showCounts(JsonView reply) {
    // Serves the getDetail and the buyPlayNumber reply, so both must carry these fields.
    // enterBtnSelector tests the model's numbers and not the labels. The model's hero number comes
    // from "peopleNumber", while the label shows "originalNumber".
    SkeletonModel* model = SkeletonModel::getInstance();
    model->setBitNum(reply["number"].asInt());
    model->setHeroNum(reply["peopleNumber"].asInt());
    model->setBitMaxNum(reply["maxNumber"].asInt());
    setNumber(m_heroNum.get(), reply["originalNumber"].asInt());
    setNumber(m_canFightNum.get(), reply["canFightNumber"].asInt());
    setNumber(m_bitNum.get(), reply["number"].asInt());
    setNumber(m_bitMaxNum.get(), reply["maxNumber"].asInt());
}

void CCBPageHomeBitSkeleton::showEnter(bool canFight) {
    // The two buttons are set as opposites, so one replaces the other, and the one now shown gets
    // its caption and callback.
    show(m_enterBtn.get(), canFight);
    show(m_resetBtn.get(), !canFight);
    if (canFight) {
        if (CCBUnitButton* enter = m_enterBtn.get())
            enter->config(Lang::btnEnter(), this, &CCBPageHomeBitSkeleton::enterBtnSelector);
    } else if (CCBUnitButton* reset = m_resetBtn.get()) {
        reset->config(Lang::btnReset(), this, &CCBPageHomeBitSkeleton::resetBtnSelector);
    }
}

void CCBPageHomeBitSkeleton::refillPool(JsonView reply) {
    SkeletonModel* model = SkeletonModel::getInstance();
    // Both lists are emptied first, so no hero or god from the reply before is left among the new
    // ones.
    model->heroes.clear();
    model->gods.clear();
    model->parseHeroInfo(reply["fightHeroInfo"]);
    model->parseGodInfo(reply["pleaseGodInfo"]["godList"]);
}

void CCBPageHomeBitSkeleton::Operator_Skeleton_getDetailHandler(int code, JsonView reply) {
    // A failure returns before anything is changed, so the page and the model keep their former
    // state.
    if (!Server::succeeded(code)) return View::error(code);
    SkeletonModel* model = SkeletonModel::getInstance();
    model->setBitNum(reply["number"].asInt());
    model->setHeroNum(reply["peopleNumber"].asInt());
    const JsonView vip = reply["vip"];
    // These five values are kept for the reset button: resets bought, the limit now and at the
    // next level, the price, and the number quoted in the popup text.
    m_currentTime = vip["haveBuyPlayNumber"].asInt();
    m_maxTime = vip["maxNumber"].asInt();
    m_maxNextTime = vip["nextLevelMaxNumber"].asInt();
    m_currentCash = vip["mcash"].asInt();
    m_canBuyTime = vip["canBuyNumber"].asInt();
    // With 3 of 5 fights used the enter button is shown; with 5 of 5 the reset button.
    showEnter(reply["number"].asInt() < reply["maxNumber"].asInt());
    refillPool(reply);
    showUI();
    showCounts(reply);
    showAwards(reply["monsterInfo"]);
    showStage(reply["monsterInfo"]["order"].asInt());
    const JsonView god = reply["pleaseGodInfo"];
    model->setCallNum(god["number"].asInt());
    model->setCallMaxNum(god["maxNumber"].asInt());
    model->setMcash(god["mcash"].asInt());
    // Comes after showStage, so the lasting number already shows the new stage while the effect
    // plays beside the boss.
    if (reply["monsterIsUpdate"]) playStageUp(reply["monsterInfo"]["order"].asInt());
}

void CCBPageHomeBitSkeleton::showAwards(JsonView monster) {
    m_expNum1 = monster["nowAward"]["exp"].asInt();
    m_goldNum1 = monster["nowAward"]["cash"].asInt();
    m_expNum2 = monster["lastAward"]["exp"].asInt();
    m_goldNum2 = monster["lastAward"]["cash"].asInt();
    setNumber(m_expNum1Label.get(), m_expNum1);
    setNumber(m_goldNum1Label.get(), m_goldNum1);
    setNumber(m_expNum2Label.get(), m_expNum2);
    setNumber(m_goldNum2Label.get(), m_goldNum2);
    setText(m_treaLabel.get(), Lang::getString("118", "trea"));
    // getDetail is asked for again on reactivate, so the former treasure head has to go first or
    // heads would pile up on the same spot.
    if (CCBUnitHead* old = m_treasureHead.get()) old->removeFromParent(true);
    const JsonView treasure = monster["nowAward"]["treasure"];
    show(getChildByTag(kTreasurePlace), true);
    m_treasureHead = placeHead(kTreasurePlace, treasure["star"].asInt(), treasure["confId"].asInt());
}

void CCBPageHomeBitSkeleton::showStage(int order) {
    // The number from the last call is found by its tag and removed, which leaves one number
    // however often the stage is shown. The first time there is none to remove.
    removeChildByTag(kStageTag);
    engine::Node* place = getChildByTag(kStagePlace);
    if (!place) return;
    // The stage number is a picture chosen by putting the order into the file name pattern, so a
    // picture has to exist for the order the server sends.
    engine::Sprite* number = engine::Sprite::create(Lang::format(kStageFont, order));
    number->setPosition(place->getPosition());
    number->setScale(place->getScale());
    number->setTag(kStageTag);
    addChild(number, place->getLocalZOrder());
}

// The boss has moved up a stage: "level up", the new stage and its word rise and fade beside it,
// and the boss shakes.
void CCBPageHomeBitSkeleton::playStageUp(int order) {
    CCBUnitButton* boss = m_skeleton.get();
    // The effect is added to the boss's parent, since it is placed in the same coordinates as the
    // boss; without a parent there is nowhere to put it.
    if (!boss || !boss->getParent()) return;
    engine::Node* parent = boss->getParent();
    engine::Sprite* levelUp = engine::Sprite::create(kLevelUp);
    const engine::Vec2 at = boss->getPosition();
    // Sprites are placed by their middle. With the boss at x 300 and a "level up" 100 wide, x is
    // 300 + 15 - 50 = 265.
    const float x = at.x + kLevelUpDx - levelUp->getContentSize().width / 2;
    const float y = at.y + boss->getContentSize().height / 4;
    levelUp->setPosition(x, y);
    engine::Sprite* number = engine::Sprite::create(Lang::format(kStageFont, order));
    // Continuing with x 265 and a number 40 wide: 265 + 50 + 15 + 20 = 350, which leaves a gap of
    // 15 after "level up". The word then follows the number without a gap; at 60 wide its middle
    // is 350 + 20 + 30 = 400.
    number->setPosition(x + levelUp->getContentSize().width / 2 + kStageGap + number->getContentSize().width / 2, y);
    engine::Sprite* word = engine::Sprite::create(kStageWord);
    word->setPosition(number->getPositionX() + number->getContentSize().width / 2 + word->getContentSize().width / 2,
                      y);
    for (engine::Sprite* s : {levelUp, number, word}) {
        parent->addChild(s, boss->getLocalZOrder() + 1);
        riseAndGo(s);
    }
    // The moves are +30, -60 and +30, which add up to 0, so the boss ends where it stood after
    // 0.15 s.
    boss->runAction(engine::Sequence::create(engine::MoveBy::create(kShakeTime, {kShake, 0}),
                                             engine::MoveBy::create(kShakeTime, {-2 * kShake, 0}),
                                             engine::MoveBy::create(kShakeTime, {kShake, 0})));
}

// --- fighting -----------------------------------------------------------------------------------

void CCBPageHomeBitSkeleton::enterBtnSelector(engine::Node*) {
    // Power is tested before the fight limit, so a player short of both sees the box with ways to
    // get on and not the limit message.
    if (PNUserData::getInstance()->getTotalPower() < kMinPower) return openNoPowerBox();
    SkeletonModel* model = SkeletonModel::getInstance();
    if (model->getBitNum() >= model->getBitMaxNum()) return View::prompt(getLang("alert_maxTime"));
    BattleController::getInstance()->fight(BattleTypes::kSkeleton, kModule, "fighting", {}, this,
                                           &CCBPageHomeBitSkeleton::Operator_Skeleton_fightingHandler, this);
}

void CCBPageHomeBitSkeleton::openNoPowerBox() {
    auto* box = dynamic_cast<CCBPagePopupTip*>(View::popup(kMessageBox));
    // The cast gives null both when no popup opened and when it is of another type; in either case
    // nothing is shown or bought.
    if (!box) return;
    box->addTextWithKey("no_power_title", "no_power_text");
    box->addBtnWithKey("no_power_buy", this, &CCBPageHomeBitSkeleton::noPowerPopup_buyBtnSelector);
    box->addPageBtnWithKey("no_power_page", kArenaPage);
}

void CCBPageHomeBitSkeleton::noPowerPopup_buyBtnSelector(engine::Node*) {
    PopupBuyManager::getInstance()->buyPower(false);
}

// A refused fight shows why; the page stays as it was, so the player can go on.
void CCBPageHomeBitSkeleton::Operator_Skeleton_fightingHandler(int code, JsonView) {
    if (!Server::succeeded(code)) View::error(code);
}

// --- resets -------------------------------------------------------------------------------------

void CCBPageHomeBitSkeleton::resetBtnSelector(engine::Node*) {
    const int vip = PNUserData::getInstance()->getVipLevel();
    // Without a VIP level there are no resets to buy, so the player just gets the message.
    if (vip <= 0) return View::prompt(Lang::format(getLang("viptip1")));
    // The top level is handled apart because the "viptip2" message below speaks of the next level,
    // vip + 1, which does not exist here.
    if (vip >= kTopVip) {
        if (m_currentTime >= m_maxTime) return View::prompt(Lang::format(getLang("viptip3")));
        if (m_currentTime >= 1) return openResetPopup("buytime2");
        return buyReset();
    }
    // At level 3 with a limit of 2: none bought buys at once, one bought asks through the popup,
    // and two bought falls through to the message with level 4 and its limit. A limit of 0 goes
    // straight to that message.
    if (m_maxTime != 0 && m_currentTime < m_maxTime) {
        if (m_currentTime >= 1) return openResetPopup("buytime");
        return buyReset();
    }
    View::prompt(Lang::format(getLang("viptip2"), vip + 1, m_maxNextTime));
}

void CCBPageHomeBitSkeleton::openResetPopup(const char* textKey) {
    auto* popup = dynamic_cast<CCBPagePopupBuy*>(PopupManager::getInstance()->open(kResetPopup));
    // A popup that fails to open is logged and ends the attempt, so nothing is bought without the
    // player's consent.
    if (!popup) return engine::logMissing("skeleton challenge: no reset popup");
    // Kept so that the reply can close the popup once the reset has gone through.
    m_resetPopup = popup;
    const int vip = PNUserData::getInstance()->getVipLevel();
    // The texts "buytime" and "buytime2" are given the same four values in the same order, so both
    // have to fit that list.
    const std::string desc = Lang::format(getLang(textKey), vip, m_canBuyTime, vip + 1, m_maxNextTime);
    popup->initPopup(getLang("bit_title"), getLang("bit_name"), desc, static_cast<float>(m_currentCash), kResetIcon,
                     m_currentTime + 1, -1,
                     CCNode_Selector::Selector(this, &CCBPageHomeBitSkeleton::popupBuybitBtnSelector), false);
}

// The popup's button joins the direct path here, so both ways of resetting share one request and
// one handler.
void CCBPageHomeBitSkeleton::popupBuybitBtnSelector(engine::Node*) { buyReset(); }

void CCBPageHomeBitSkeleton::buyReset() {
    // Sends no price or count: the server works out whether the reset is allowed, and the checks
    // made before are for the player's information.
    Server::request(kModule, "buyPlayNumber", {}, this,
                    &CCBPageHomeBitSkeleton::Operator_Skeleton_buyPlayNumberHandler);
}

void CCBPageHomeBitSkeleton::Operator_Skeleton_buyPlayNumberHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // Has to be updated before the test below. After the first reset it is 1 and no popup was
    // opened; from the second on it is 2 or more and the popup closes. A refusal returns above and
    // leaves the popup open.
    m_currentTime = reply["vip"]["haveBuyPlayNumber"].asInt();
    if (CCBPagePopupBuy* popup = m_resetPopup.get(); popup && m_currentTime > 1) popup->closePopup();
    m_resetPopup.reset();
    showCounts(reply);
    // Bought fights are open again, so the enter button comes back without comparing the counts.
    showEnter(true);
    PNUserData* user = PNUserData::getInstance();
    user->spendGold(m_currentCash);
    View::prompt(getLang("resetsec"));
    // The reset also brings a new set of heroes and gods, so this reply must carry the same two
    // blocks as the one to getDetail.
    refillPool(reply);
}

// --- the boss, the awards and the gods ------------------------------------------------------------

void CCBPageHomeBitSkeleton::viewBtnSelector(engine::Node*) {
    Server::request(kModule, "getInfo", {}, this, &CCBPageHomeBitSkeleton::Operator_Skeleton_getInfoHandler);
}

void CCBPageHomeBitSkeleton::Operator_Skeleton_getInfoHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // The reference holds the boss's data until showInfo has been given it, and lets go at the end
    // of the handler even if no popup opened.
    engine::RefPtr<PNHeroDescInfo> boss(PNHeroDescInfo::create(reply["heroInfo"].value()));
    auto* popup = dynamic_cast<CCBPagePopupHero*>(View::popup(kHeroPopup));
    if (popup) popup->showInfo(boss.get(), false, true);
}

void CCBPageHomeBitSkeleton::detailSelector(engine::Node*) {
    // The award button and the detail panel stand in for each other: this shows the panel, and
    // skeletonDetailBtnSelector, called by a press on the panel, undoes it.
    show(m_awardDetail.get(), true);
    show(m_awardBtn.get(), false);
}

void CCBPageHomeBitSkeleton::skeletonDetailBtnSelector(engine::Node*) {
    show(m_awardDetail.get(), false);
    show(m_awardBtn.get(), true);
}

void CCBPageHomeBitSkeleton::helpBtnSelector(engine::Node*) {
    // God 0 is shown at once: without gods there is nothing to call.
    if (SkeletonModel::getInstance()->gods.empty()) return View::prompt(getLang("no_god"));
    // Reached once the model holds at least one god; the list is filled by refillPool, from
    // getDetail or from a reset.
    View::toPage(kGodPage);
}
