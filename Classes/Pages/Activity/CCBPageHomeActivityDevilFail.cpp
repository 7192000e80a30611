/*
 * Counts down a cooldown and moves on to the fight when it ends, or earlier if the player buys a
 * revival. The first detail reply sets m_hasDetail, without which the tick decides nothing; later
 * replies set the count, the prices and the ranking anew. A purchase runs from a button through
 * openRevival and the popup to revivalConfirm, then to Activity_Devil_revivalHandler, which starts
 * the battle. The kind chosen at the button is kept in the page between these steps.
 */
#include "Pages/Activity/CCBPageHomeActivityDevilFail.h"

#include "Battle/BattleController.h"
#include "Data/DevilModel.h"
#include "Data/DevilRankModel.h"
#include "Data/PNUserData.h"
#include "Pages/Activity/CCBPageHomeActivityDevilEntry.h"
#include "Popup/CCBPagePopupDevilCDTime.h"
#include "engine/MemberBinder.h"
#include "frame/CalculateTime.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

CCBPageHomeActivityDevilFail::CCBPageHomeActivityDevilFail() : CCBPageHomeActivityDevilBase(kPageId) {
    m_toStack = false;
}

void CCBPageHomeActivityDevilFail::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    // The base binds the shared nodes, among them the return button and its word, which
    // onCCBLoaded uses.
    CCBPageHomeActivityDevilBase::onAssignCCBMemberVariable(bind);
    bind("reliveBtn", m_reliveBtn);
    bind("nirvanaBtn", m_nirvanaBtn);
    bind("nirvanaNum", m_nirvanaNum);
    bind("reliveNum", m_reliveNum);
    bind("devilBattleData", m_battleData);
    bind("nirvanaTime", m_nirvanaTime);
    bind("reliveTime", m_reliveTime);
    bind("nirvanaPrice", m_nirvanaPrice);
    bind("relivePrice", m_relivePrice);
    bind("attackPercent", m_attackPercent);
    bind("nirvanaword", m_nirvanaWord);
    bind("reliveword", m_reliveWord);
    bind("nirvanaGold", m_nirvanaGold);
    bind("reliveGold", m_reliveGold);
}

void CCBPageHomeActivityDevilFail::onCCBLoaded() {
    if (CCBUnitButton* back = m_returnBtn.get())
        back->setSelector(this, &CCBPageHomeActivityDevilFail::returnBtnSelector);
    if (CCBUnitButton* nirvana = m_nirvanaBtn.get())
        nirvana->setSelector(this, &CCBPageHomeActivityDevilFail::nirvanaBtnSelector);
    if (CCBUnitButton* relive = m_reliveBtn.get())
        relive->setSelector(this, &CCBPageHomeActivityDevilFail::reliveBtnSelector);
    outline(m_returnWord.get(), getLang("exit"));
    outline(m_reliveWord.get(), getLang("relive"));
    outline(m_nirvanaWord.get(), getLang("nirvana"));
    // These labels have no values yet; the first detail reply fills them and shows those that
    // apply.
    for (engine::Label* hidden : {m_battleData.get(), m_attackPercent.get(), m_nirvanaTime.get(), m_reliveTime.get()})
        if (hidden) hidden->setVisible(false);
    // Sends the first detail request itself, so the timer below only has to bring the later ones.
    setUpSharedView(kCardPlaceTag);
    schedule(&CCBPageHomeActivityDevilFail::tick, kTick);
    schedule(&CCBPageHomeActivityDevilFail::attackAnimation, kAttackEvery);
    schedule(&CCBPageHomeActivityDevilFail::requestDetail, kDetailEvery);
}

void CCBPageHomeActivityDevilFail::Activity_Devil_getDetailHandler(int code, JsonView reply) {
    if (!detailToRead(code)) return;
    // A missing status does not count as over. When it is over the page leaves, and the fight page
    // too if that lies beneath. The pending request holds the page until its reply, so
    // m_popupOpened can still be read after View::back.
    if (reply.has("devilStatus") && reply["devilStatus"].asInt() == kOver) {
        View::back();
        if (m_popupOpened) View::closePopup();
        if (View::currentPageTag() == kFightPage) View::back();
        return;
    }
    DevilModel::getInstance()->setData(reply.value());
    JsonView info = reply["devilInfo"];
    DevilRankModel::getInstance()->parseCurrentRank(info["rankList"]);
    // Hiding first clears the rows that a shorter ranking no longer fills.
    hideRanking();
    showRanking();
    JsonView revival = info["reviviscence"];
    m_reliveMoney = revival["revMoney"].asInt();
    m_nirvanaMoney = revival["fireRevMoney"].asInt();
    m_reliveNumber = revival["revNumber"].asInt();
    m_nirvanaNumber = revival["fireRevNumber"].asInt();
    if (engine::Label* percent = m_attackPercent.get()) {
        percent->setString(Lang::format("+%d%%", revival["atkAddRate"].asInt()));
        percent->setVisible(true);
    }
    showRevival(m_nirvanaTime.get(), m_nirvanaGold.get(), m_nirvanaPrice.get(), m_nirvanaNumber,
                revival["fireRevMaxNumber"].asInt(), m_nirvanaMoney);
    showRevival(m_reliveTime.get(), m_reliveGold.get(), m_relivePrice.get(), m_reliveNumber,
                revival["revMaxNumber"].asInt(), m_reliveMoney);
    setDevilCurrentHp(info["baseInfo"]["hp"].asInt());
    setDevilMaxHp(info["baseInfo"]["hpMax"].asInt());
    // The card is normally made at set-up from the stored detail; this covers a page that had
    // none, without building a new card for each reply.
    if (!getDevilCard()) showDevilCard(info["baseInfo"]);
    // Replaces the local count with the server's, which also corrects any drift of the tick.
    m_cooldown = info["leftCdTime"].asInt();
    m_kills = info["killNumber"].asInt();
    m_damage = info["killHp"].asInt();
    // Set once the cooldown is known; from here on tick may count it down or leave.
    m_hasDetail = true;
    showBattleData();
    drawHpBar();
}

// With nothing used yet, only the texts are set and the layout keeps its look. With 2 used of 3,
// the count is shown with the gold and the price behind it; with 3 of 3, gold and price are
// hidden, as no further purchase is left.
void CCBPageHomeActivityDevilFail::showRevival(engine::Label* times, engine::Sprite* gold, engine::Label* price,
                                               int used, int maximum, int cost) {
    if (times) times->setString(Lang::format("%d", used));
    if (price) price->setString(Lang::format("%d", cost));
    if (used <= 0) return;
    if (times) {
        times->setString(getLangWithFormat("times", used));
        times->setVisible(true);
    }
    const bool more = used < maximum;
    if (gold) gold->setVisible(more);
    if (price) price->setVisible(more);
    if (!more || !times || !gold || !price) return;
    // Measured after the text is set, since the width depends on it. The gold goes right of the
    // count, and the price, anchored at its left end, starts at the gold's right edge, so the gold
    // must be placed first.
    const engine::Rect box = times->getBoundingBox();
    gold->setPosition(box.maxX() + kPriceGap + gold->getBoundingBox().size.width * 0.5f, times->getPosition().y);
    price->setAnchorPoint(engine::Vec2(0, 0.5f));
    price->setPosition(gold->getBoundingBox().maxX(), times->getPosition().y);
}

void CCBPageHomeActivityDevilFail::showBattleData() {
    engine::Label* data = m_battleData.get();
    if (!data) return;
    // The text from the language table is the format itself and has to take the kills, the damage
    // and the time in this order.
    data->setString(Lang::format(getLang("relife"), m_kills, m_damage, calculateTime(m_cooldown)));
    data->setVisible(true);
}

void CCBPageHomeActivityDevilFail::tick(float) {
    // Until the first reply the cooldown is not known: nothing is decided on it.
    if (!m_hasDetail) return;
    // A cooldown of 2 shows 1, then 0, and the page leaves on the tick after that, so the zero
    // stays visible for one step.
    if (m_cooldown >= 1) {
        --m_cooldown;
        showBattleData();
        return;
    }
    leaveToFight();
}

// The tick is stopped first so that it cannot leave a second time. The reference keeps the page
// alive until this method ends, although View::back takes it off the screen.
void CCBPageHomeActivityDevilFail::leaveToFight() {
    unschedule(&CCBPageHomeActivityDevilFail::tick);
    engine::RefPtr<CCBPageHomeActivityDevilFail> keep(this);
    View::back();
    View::closePopup();
    View::toPage(kFightPage);
}

void CCBPageHomeActivityDevilFail::reliveBtnSelector(engine::Node*) { openRevival(kRelive); }
void CCBPageHomeActivityDevilFail::nirvanaBtnSelector(engine::Node*) { openRevival(kNirvana); }

void CCBPageHomeActivityDevilFail::openRevival(int kind) {
    // Stored before the popup opens, because the confirm callback carries no kind and reads it
    // from here.
    setReliveType(kind);
    auto* popup = dynamic_cast<CCBPagePopupDevilCDTime*>(PopupManager::getInstance()->open(kRevivalPopup));
    if (!popup) return;
    m_popupOpened = true;
    m_revivalPopup = popup;
    const bool relive = kind == kRelive;
    // The count passed is that of the purchase about to be made: with 2 revivals used, the popup
    // gets 3.
    popup->initPopup(getLang("popup_title"), getLang("popup_name"), getLang("popup_desc"),
                     static_cast<float>(relive ? m_reliveMoney : m_nirvanaMoney), kRevivalIcon,
                     (relive ? m_reliveNumber : m_nirvanaNumber) + 1, -1,
                     CCNode_Selector::Selector(this, &CCBPageHomeActivityDevilFail::revivalConfirm), false);
}

void CCBPageHomeActivityDevilFail::revivalConfirm(engine::Node*) {
    Server::request("Activity_Devil", "revival", Server::requestDataWithFormat("type", "%d", getReliveType()), this,
                    &CCBPageHomeActivityDevilFail::Activity_Devil_revivalHandler);
}

void CCBPageHomeActivityDevilFail::Activity_Devil_revivalHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // The server has charged: the purse follows and the box closes, whatever the page does next.
    PNUserData* user = PNUserData::getInstance();
    user->addGold(reply["userInfo"]["mcash"].asDouble());
    // Only the revival box: when the cooldown has run out meanwhile, whatever is open now is another's.
    PopupBase* box = m_revivalPopup.get();
    if (box && PopupManager::getInstance()->getCurrentPopupBase() == box) View::closePopup();
    // With the cooldown at zero the tick takes the player to the fight page, so no battle is
    // started from here.
    if (m_cooldown <= 0) return;
    JsonView revival = reply["devilInfo"]["reviviscence"];
    // The old count is the default, so a reply that lacks the number does not reset it.
    if (getReliveType() == kRelive)
        m_reliveNumber = revival["revNumber"].asInt(m_reliveNumber);
    else
        m_nirvanaNumber = revival["fireRevNumber"].asInt(m_nirvanaNumber);
    BattleController::getInstance()->fight(BattleTypes::kDevil, "Activity_Devil", "fighting", {}, this,
                                           &CCBPageHomeActivityDevilFail::Activity_Devil_fightingHandler);
}

void CCBPageHomeActivityDevilFail::Activity_Devil_fightingHandler(int code, JsonView) {
    if (!Server::succeeded(code)) View::error(code);
}

// Goes back past the fight page as well if that lies beneath this one. The reference is needed
// because m_popupOpened is read after View::back may have let go of the page.
void CCBPageHomeActivityDevilFail::returnBtnSelector(engine::Node*) {
    engine::RefPtr<CCBPageHomeActivityDevilFail> keep(this);
    View::back();
    if (m_popupOpened) View::closePopup();
    if (View::currentPageTag() == kFightPage) View::back();
}
