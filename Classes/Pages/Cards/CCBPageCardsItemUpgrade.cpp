/*
 * Feeds picked pieces into one piece of equipment in two server steps, a preview and then the
 * feeding itself. initWithEquipInfo stores the target's id, and the feed page hands its picks to
 * takePicks, which asks for a preview; a good reply moves them to m_shownPicks, sets m_cost and
 * draws the gains. Confirming sends m_shownPicks, so what is fed is what was previewed. From then
 * until finishStep or a failed reply, m_finishing blocks new picks and confirms while the page
 * holds the view lock.
 */
#include "Pages/Cards/CCBPageCardsItemUpgrade.h"

#include <algorithm>

#include "Data/PNAllHeroData.h"
#include "Data/PNEquipData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "List/PNHeroUpshot.h"
#include "Pages/Cards/CCBPageCardsItemFeed.h"
#include "Pages/Cards/EquipRows.h"
#include "engine/Actions.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsLook.h"
#include "engine/ActionsMotion.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Display.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/PNCCBLoader.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr engine::Color3B kLabelColour{252, 62, 4};
constexpr engine::Color3B kGainColour{192, 254, 32};
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr float kGainSize = 24.f;
constexpr const char* kFont = "Arial";
constexpr int kWeapon = 1;
constexpr int kArmour = 2;

/// The main figure of a piece by its kind: attack of a weapon, defence of armour, life of a belt,
/// and the first figure a treasure has.
std::pair<const char*, int> mainFigure(const PNEquipInfo* piece, int type) {
    // The piece is read without a null check, so callers must have one; resetLabels tests it
    // before calling.
    if (type == kWeapon) return {"攻击", piece->attack};
    if (type == kArmour) return {"防御", piece->defense};
    if (type == CCBPageCardsItemUpgrade::kTreasureType) {
        // The first figure that is not zero wins, in the order attack, defence, life: 0, 35 and
        // 200 give 35. The result is 0 only when all three are zero, which resetLabels uses to
        // leave the row blank.
        const int first = piece->attack != 0 ? piece->attack : piece->defense != 0 ? piece->defense : piece->hp;
        return {"生命", first};
    }
    return {"生命", piece->hp};
}

}  // namespace

CCBPageCardsItemUpgrade::CCBPageCardsItemUpgrade() : PageBase(kPageId) { engine::logInfo("CCBPageCardsItemUpgrade()"); }

CCBPageCardsItemUpgrade::~CCBPageCardsItemUpgrade() { engine::logInfo("~CCBPageCardsItemUpgrade()"); }

PNEquipInfo* CCBPageCardsItemUpgrade::getPiece() const {
    // An id of 0 stands for no piece, so the store is not asked. The pointer is fetched anew on
    // each call rather than kept in a member.
    return m_eId > 0 ? PNEquipData::getInstance()->getEquipInfoByID(m_eId) : nullptr;
}

std::string CCBPageCardsItemUpgrade::helpKey() const {
    return Lang::format("%d%s", kPageId, m_type == kTreasureType ? "_2" : "_1");
}

void CCBPageCardsItemUpgrade::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("group", m_group);
    bind("costLabel", m_costLabel);
    bind("expLabel", m_expLabel);
    bind("pickCardBtn", m_pickCardBtn);
    bind("confirmBtn", m_confirmBtn);
}

void CCBPageCardsItemUpgrade::onCCBLoaded() {
    // On a tall screen the panel rises under the title bar and grows down to the value rows, which
    // keep to the menu bar with the buttons.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    // m_type is still 0 here, so this key ends in "_1"; initWithEquipInfo sets the title again
    // once the kind is known.
    configPageTitle(m_title.get(), kPageId, helpKey());
    if (CCBUnitUpgradeGroup* group = m_group.get()) {
        CCBUnitHeroInfo* info = group->getInfo();
        if (engine::Label* level = info ? info->getLevelLabel() : nullptr) level->setColor(kBlack);
    }
    if (auto* b = m_pickCardBtn.get()) b->config("选卡", this, &CCBPageCardsItemUpgrade::pickBtnSelector);
    if (auto* b = m_confirmBtn.get()) b->config("确定", this, &CCBPageCardsItemUpgrade::confirmBtnSelector);
    // The rows carry the tags 11 to 14. A row missing from the layout leaves an empty pointer,
    // which is why every later use tests it.
    for (int i = 0; i < kValueRows; ++i) m_rows[i] = getChildByTag<CCBUnitHeroValue>(kFirstValueRow + i);
    m_pageActionBtn = m_confirmBtn.get();
}

void CCBPageCardsItemUpgrade::initWithEquipInfo(PNEquipInfo* equip) {
    // The id must be set before resetLabels runs, since that looks the piece up through getPiece.
    m_eId = equip ? equip->eId : 0;
    m_type = EquipRows::typeOf(equip);
    // The help key follows the kind of piece.
    configPageTitle(m_title.get(), kPageId, helpKey());
    if (auto* group = m_group.get()) group->initWithEquipInfo(equip);
    if (auto* slots = m_group.get())
        slots->addSlotButtons(CCNode_Selector::Selector(this, &CCBPageCardsItemUpgrade::pickBtnSelector));
    resetLabels();
}

void CCBPageCardsItemUpgrade::resetLabels() {
    // Puts the page back to the state without a preview. It runs for a new piece, for an emptied
    // selection and after a feeding.
    if (auto* group = m_group.get()) group->resetUpgrade();
    const PNEquipInfo* piece = getPiece();
    if (CCBUnitHeroValue* main = m_rows[0].get()) {
        const auto [title, value] = piece ? mainFigure(piece, m_type) : std::pair<const char*, int>{"", 0};
        main->setTitle(title);
        // A treasure without any figure shows none.
        main->setValue(piece && (m_type != kTreasureType || value != 0) ? Lang::format("%d", value) : std::string());
    }
    if (CCBUnitHeroValue* power = m_rows[1].get()) {
        power->setTitle("战力");
        power->setValue(piece ? Lang::format("%d", piece->fightPower) : std::string());
        power->setVisible(true);
    }
    // Only the main figure and the fight power are shown; the third and fourth rows of the layout
    // stay hidden.
    for (int i = 2; i < kValueRows; ++i) {
        if (CCBUnitHeroValue* row = m_rows[i].get()) row->setVisible(false);
    }
    for (engine::Label* label : {m_costLabel.get(), m_expLabel.get()}) {
        if (label) label->setColor(kLabelColour);
    }
    if (auto* cost = m_costLabel.get()) cost->setString(Lang::format("消耗铜钱:%d", 0));
    if (auto* exp = m_expLabel.get()) exp->setString(Lang::format("增加经验:%d", 0));
    // All gain figures hang on one overlay node, so removing it by tag clears them together.
    removeChildByTag(kPreviewTag);
}

// --- picking -------------------------------------------------------------------------------------

void CCBPageCardsItemUpgrade::pickBtnSelector(engine::Node*) {
    PNEquipInfo* piece = getPiece();
    // No new picks while a feeding runs, because finishStep clears the picks at its end and would
    // throw them away.
    if (!piece || m_finishing) return;
    auto* feed = dynamic_cast<CCBPageCardsItemFeed*>(PNCCBLoader::loadPage(kFeedPage));
    if (!feed) return;
    feed->setSelector(this, &CCBPageCardsItemUpgrade::feedHandler);
    // The current picks are passed along, so the feed page knows what was chosen before.
    feed->initEquipInfo(piece, m_picks);
    View::toPage(feed);
}

void CCBPageCardsItemUpgrade::feedHandler(engine::Node* sender) {
    auto* feed = dynamic_cast<CCBPageCardsItemFeed*>(sender);
    if (!feed) return;
    // The picks are copied before the feed page is left, so nothing here depends on how long that
    // page lives.
    takePicks(feed->getPicks());
    View::back();
}

void CCBPageCardsItemUpgrade::takePicks(const std::vector<int>& picks) {
    m_picks = picks;
    // With picks present the slots stay unchanged until the server answers. An empty selection
    // needs no request and is cleared on the spot.
    if (!m_picks.empty()) return sendPreview();
    m_shownPicks.clear();
    m_cost = 0;
    if (auto* group = m_group.get()) group->removeAllArray();
    resetLabels();
}

std::vector<PNEquipInfo*> CCBPageCardsItemUpgrade::pickedPieces() const {
    std::vector<PNEquipInfo*> pieces;
    // An id for which the store returns no piece is skipped, so the result can be shorter than
    // m_shownPicks.
    for (int eId : m_shownPicks) {
        if (PNEquipInfo* piece = PNEquipData::getInstance()->getEquipInfoByID(eId)) pieces.push_back(piece);
    }
    return pieces;
}

std::string CCBPageCardsItemUpgrade::joined(const std::vector<int>& ids) {
    std::string text;
    // Ids 5 and 9 give "5,9", and an empty list gives an empty string.
    for (int id : ids) text += (text.empty() ? "" : ",") + Lang::format("%d", id);
    return text;
}

void CCBPageCardsItemUpgrade::sendPreview() {
    Server::request("Equipment", "inheritBefore", {{"fromEids", joined(m_picks)}, {"toEid", Lang::format("%d", m_eId)}},
                    this, &CCBPageCardsItemUpgrade::Equipment_inheritBeforeHandler);
}

// --- the preview ---------------------------------------------------------------------------------

void CCBPageCardsItemUpgrade::Equipment_inheritBeforeHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) {
        // The picks go back to those the slots show.
        m_picks = m_shownPicks;
        return View::error(code);
    }
    // showPreview reads the target without testing it, so the reply is dropped here when there is
    // none.
    if (!getPiece()) return;
    // The server's figures go into a separate object, so the target's own values stay unchanged
    // and can be compared with it. The RefPtr keeps that object alive until the handler returns.
    engine::RefPtr<PNEquipInfo> preview(PNEquipInfo::create());
    PNEquipData::parseEquipByJson(preview.get(), reply["equipmentInfo"]);
    m_cost = reply["cash"].asInt();
    // The picks count as shown only now that the preview has succeeded. This has to come before
    // addHeroArray, because pickedPieces reads m_shownPicks.
    m_shownPicks = m_picks;
    showPreview(preview.get(), reply["inheritExp"].asInt());
    if (auto* group = m_group.get()) {
        group->addHeroArray(pickedPieces());
        group->changeCardInformation(getPiece());
    }
}

void CCBPageCardsItemUpgrade::showPreview(const PNEquipInfo* preview, int exp) {
    const PNEquipInfo* piece = getPiece();
    // The overlay of an earlier preview goes first, or old and new gains would lie on top of each
    // other.
    removeChildByTag(kPreviewTag);
    engine::Node* overlay = engine::Node::create();
    addChild(overlay, 1, kPreviewTag);
    if (auto* cost = m_costLabel.get()) cost->setString(Lang::format("消耗铜钱:%d", m_cost));
    if (auto* label = m_expLabel.get()) label->setString(Lang::format("增加经验:%d", exp));
    int main = 0;
    // The first positive difference is shown, in the order defence, attack, life: differences of
    // 0, 12 and 40 show 12. If none is positive, the gain passed on is 0.
    for (int gain : {preview->defense - piece->defense, preview->attack - piece->attack, preview->hp - piece->hp}) {
        if (gain > 0) {
            main = gain;
            break;
        }
    }
    if (const CCBUnitHeroValue* row = m_rows[0].get()) row->addGainBeside(overlay, main, kGainSize, kGainColour);
    if (const CCBUnitHeroValue* row = m_rows[1].get())
        row->addGainBeside(overlay, preview->fightPower - piece->fightPower, kGainSize, kGainColour);
}

// --- feeding -------------------------------------------------------------------------------------

void CCBPageCardsItemUpgrade::confirmBtnSelector(engine::Node*) {
    if (m_finishing || !getPiece()) return;
    // This tests the previewed picks, so while a first preview is still on its way nothing counts
    // as selected.
    if (m_shownPicks.empty()) return View::prompt(getLang("alert_noSelect"));
    // The price is that of the last good preview. Having exactly that much is enough.
    if (PNUserData::getInstance()->getcash() < m_cost) {
        MessageBox::open("no_cash_title", "no_cash_text", {MessageBox::toPage("no_cash_page", kCoinsPage)});
        return;
    }
    // The flag and the lock are both set before the request goes out, so a second press cannot
    // start another feeding.
    m_finishing = true;
    View::lock();
    m_holdsLock = true;
    Server::request("Equipment", "inherit", {{"fromEids", joined(m_shownPicks)}, {"toEid", Lang::format("%d", m_eId)}},
                    this, &CCBPageCardsItemUpgrade::Equipment_inheritHandler);
}

void CCBPageCardsItemUpgrade::releaseLock() {
    // m_holdsLock pairs each unlock with this page's own lock, so calling this twice does not
    // unlock twice.
    if (!m_holdsLock) return;
    m_holdsLock = false;
    View::unlock();
}

void CCBPageCardsItemUpgrade::Equipment_inheritHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) {
        // After a failure the shown picks and the preview remain, so the same feeding can be
        // confirmed again.
        m_finishing = false;
        releaseLock();
        return View::error(code);
    }
    PNEquipData* store = PNEquipData::getInstance();
    // The store is brought up to date before the finish step is scheduled, because finishStep
    // draws the target from it.
    store->updateEquipDataByJson(reply["equipmentInfo"]);
    store->deleteEquipArray(reply["delEquipment"]);
    PNUserData* user = PNUserData::getInstance();
    user->addCash(reply["userInfo"]["cash"].asDouble());
    if (auto* group = m_group.get()) group->playUpgrade();
    // The finish waits 0.6 seconds while the slots' animation plays; m_finishing and the lock stay
    // in force until then.
    scheduleOnce(&CCBPageCardsItemUpgrade::finishStep, kFinishDelay);
}

void CCBPageCardsItemUpgrade::finishStep(float) {
    // onExit may call this directly while the timer is pending. Without the cancel the step could
    // run a second time.
    unschedule(&CCBPageCardsItemUpgrade::finishStep);
    PNEquipInfo* piece = getPiece();
    if (CCBUnitUpgradeGroup* group = m_group.get()) {
        group->removeAllArray();
        CCBUnitHeroInfo* info = group->getInfo();
        if (info && piece) info->changeEquipInfo(piece);
        if (CCBUnitCard* card = info ? info->getCard() : nullptr) {
            PNHeroUpshot* burst = PNHeroUpshot::create();
            // The burst becomes a child of the info panel, the same node the card's position is
            // taken to be relative to.
            burst->setPosition(card->getPosition());
            info->addChild(burst, kBurstZ);
        }
        group->pulseCard();
    }
    // Everything about the finished feeding is dropped before the labels are reset, so the next
    // confirm needs a new preview.
    m_picks.clear();
    m_shownPicks.clear();
    m_cost = 0;
    resetLabels();
    m_finishing = false;
    releaseLock();
}

// Both flags are set as soon as a feeding is confirmed, so leaving before the server has answered
// also runs the finish step here and gives the lock back.
void CCBPageCardsItemUpgrade::onExit() {
    // Leaving before the finish step ends it now, so the touches come back.
    if (m_finishing && m_holdsLock) finishStep(0);
    PageBase::onExit();
}

PageBase* CCBPageCardsItemUpgrade::gallerySample() {
    HeroList team = PNAllHeroData::getInstance()->getEmbattleHeros();
    PNEquipData* store = PNEquipData::getInstance();
    // With an empty team the weapon is null, and initWithEquipInfo then stores id 0.
    PNEquipInfo* weapon = team.empty() ? nullptr : store->getEquipInfoByID(team.front()->weapon);
    auto* page = dynamic_cast<CCBPageCardsItemUpgrade*>(PNCCBLoader::loadPage(kPageId));
    if (!page) return nullptr;
    page->initWithEquipInfo(weapon);
    View::toPage(page);
    std::vector<int> picks;
    for (const auto& piece : store->getEquipByCondition(0, PNEquipData::kListUnused, 5, 2, 0, 0)) {
        // Only the first two pieces are taken; a store with fewer gives a shorter list, and none
        // at all leads takePicks to clear the slots.
        if (picks.size() < 2) picks.push_back(piece->eId);
    }
    // This is the path the feed page's picks take, so the sample also gets its figures from a
    // server preview.
    page->takePicks(picks);
    return page;
}
