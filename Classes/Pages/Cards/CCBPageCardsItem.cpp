/*
 * Shows what one hero wears in four slots and routes taps on them to the pick, detail and upgrade
 * pages. The team strip sets the hero id through changeWithTypeAndHero; from then on refresh looks
 * the hero up again and redraws, both on a change of hero and on the store's two hero events. A
 * tap on a filled slot records the piece id and type, which the detail card's events later use for
 * taking off, changing or upgrading. Taking off goes through the server, whose reply updates the
 * store rather than the page.
 */
#include "Pages/Cards/CCBPageCardsItem.h"

#include <algorithm>
#include <span>

#include "Conf/EquipConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNEquipData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/CCBPageCardsItemDetail.h"
#include "Pages/Cards/CCBPageCardsItemPick.h"
#include "Pages/Cards/CCBPageCardsItemUpgrade.h"
#include "Panels/CCBTeamPanel.h"
#include "engine/Actions.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsLook.h"
#include "engine/MemberBinder.h"
#include "frame/CCActionUtil.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/PNCCBLoader.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

// Both arrays are indexed by type - 1, so their order must match pieceInSlot: index 1 is type 2,
// which reads hero->clothes.
constexpr const char* kSlotNames[] = {"武器", "防具", "腰带", "法宝"};
constexpr const char* kSlotMembers[] = {"weapon", "armor", "belt", "treasure"};

}  // namespace

// The listeners let the page follow hero changes made elsewhere; refresh copes with events that
// arrive before a hero is chosen.
CCBPageCardsItem::CCBPageCardsItem() : PageBase(kPageId) {
    m_withTeamPanel = true;
    PNAllHeroData* store = PNAllHeroData::getInstance();
    store->addEventListener(PNAllHeroData::kUnBattleHeroEvent, this, &CCBPageCardsItem::refresh);
    store->addEventListener(PNAllHeroData::kBattleHeroEvent, this, &CCBPageCardsItem::refresh);
}

// Must mirror the constructor's registrations: one left behind could have the store call refresh
// on a destroyed page.
CCBPageCardsItem::~CCBPageCardsItem() {
    PNAllHeroData* store = PNAllHeroData::getInstance();
    store->removeEventListener(PNAllHeroData::kUnBattleHeroEvent, this, &CCBPageCardsItem::refresh);
    store->removeEventListener(PNAllHeroData::kBattleHeroEvent, this, &CCBPageCardsItem::refresh);
}

void CCBPageCardsItem::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    for (int i = 0; i < kSlots; ++i) bind(kSlotMembers[i], m_heads[i]);
    bind("info", m_info);
    bind("fightPower", m_fightPower);
    bind("hp", m_hp);
    bind("defense", m_defense);
    bind("attack", m_attack);
    bind("equipmentBtn", m_equipmentBtn);
    bind("treasureBtn", m_treasureBtn);
    bind("clickLbl", m_clickLbl);
}

void CCBPageCardsItem::onCCBLoaded() {
    CCBPage_ScrollList::spreadOverTallScreen(this);
    // Index 2 is the head of type 3, the belt.
    m_pageActionBtn = m_heads[2].get();
    if (auto* b = m_equipmentBtn.get()) b->config("装备", this, &CCBPageCardsItem::equipmentBtnSelector);
    if (auto* b = m_treasureBtn.get()) b->config("法宝", this, &CCBPageCardsItem::treasureBtnSelector);
    // Types run from 1 while m_heads starts at 0: type 3 uses m_heads[2], head tag 103 and mark
    // tag 53. The mark is hidden before the head is checked, so a layout lacking a head still
    // starts with its mark off, the state showSlot needs to start the blinking.
    for (int type = 1; type <= kSlots; ++type) {
        if (engine::Node* mark = getChildByTag(kMarkTagBase + type)) mark->setVisible(false);
        CCBUnitHead* head = m_heads[type - 1].get();
        if (!head) continue;
        head->setTag(kSlotTagBase + type);
        head->setSelector(this, &CCBPageCardsItem::slotSelector);
        head->setEnabled(true);
    }
}

// Null until a hero is chosen, and also when the store no longer knows the id, so callers must
// check each time.
PNHeroDescInfo* CCBPageCardsItem::getHero() const {
    return m_hId > 0 ? PNAllHeroData::getInstance()->getHeroInfobyID(m_hId) : nullptr;
}

CCBUnitHead* CCBPageCardsItem::getSlot(int type) const {
    return type >= 1 && type <= kSlots ? m_heads[type - 1].get() : nullptr;
}

// A null hero or a type outside 1 to 4 gives 0 and so reads as an empty slot.
int CCBPageCardsItem::pieceInSlot(const PNHeroDescInfo* hero, int type) {
    if (!hero) return 0;
    switch (type) {
        case 1:
            return hero->weapon;
        case 2:
            return hero->clothes;
        case 3:
            return hero->belt;
        case 4:
            return hero->treasure;
        default:
            return 0;
    }
}

// --- the team strip ---------------------------------------------------------------------------------

void CCBPageCardsItem::onTeamPanelShown() {
    // With no strip, or no hero selected in it, the page keeps the hero it had.
    CCBTeamPanel* strip = View::teamPanel();
    if (const PNHeroDescInfo* hero = strip ? strip->getSelectedHero() : nullptr) changeWithTypeAndHero(hero->hId);
}

void CCBPageCardsItem::onTeamPanelSelectedHero(PNHeroDescInfo* hero) {
    if (hero) changeWithTypeAndHero(hero->hId);
}

// An unknown id leaves the previous hero in place. m_hId must be set before refresh, which finds
// the hero through it.
void CCBPageCardsItem::changeWithTypeAndHero(int hId) {
    const PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(hId);
    if (!hero) return;
    m_hId = hId;
    m_position = hero->position;
    if (auto* info = m_info.get()) info->initWithTypeAndHero(hId);
    refresh(nullptr);
}

// --- showing the hero -------------------------------------------------------------------------------

void CCBPageCardsItem::refresh(QxEvent*) {
    // The event is never read, so changeWithTypeAndHero can pass null.
    PNHeroDescInfo* hero = getHero();
    if (!hero) return;
    if (auto* info = m_info.get()) info->changeHeroInfo(hero, true);
    const std::pair<CCBUnitHeroValue*, std::pair<const char*, int>> rows[] = {
        {m_hp.get(), {"生命：", hero->hp}},
        {m_attack.get(), {"攻击：", hero->attack}},
        {m_defense.get(), {"防御：", hero->defense}}};
    for (const auto& [row, text] : rows) {
        if (!row) continue;
        row->setTitle(text.first);
        row->setValue(Lang::format("%d", text.second));
    }
    if (auto* power = m_fightPower.get()) {
        power->setTitle(Lang::format("战力：%d", hero->fightPower));
        // The title already holds label and number, so the value is blanked.
        power->setValue("");
    }
    for (int type = 1; type <= kSlots; ++type) showSlot(type, hero);
}

// Draws one slot as filled or empty. Both the head and the mark may be missing from the layout, so
// each is checked before use.
void CCBPageCardsItem::showSlot(int type, const PNHeroDescInfo* hero) {
    CCBUnitHead* head = getSlot(type);
    engine::Node* mark = getChildByTag(kMarkTagBase + type);
    const int eId = pieceInSlot(hero, type);
    // A slot whose piece the store does not hold shows empty.
    const PNEquipInfo* piece = eId != 0 ? PNEquipData::getInstance()->getEquipInfoByID(eId) : nullptr;
    const EquipConfig* config = piece ? EquipConfig::getByTag(piece->confId) : nullptr;
    if (piece) {
        if (mark) {
            // Ends the blinking along with the mark; hidden, it meets the condition below for
            // starting afresh once the slot is empty again.
            mark->stopAllActions();
            mark->setVisible(false);
        }
        // A piece without its table row is still worn: the head shows it as a plain head.
        if (head) {
            if (config)
                head->addIcon(config->getIcon(), config->star, true, CCBUnitHead::kIconSize, nullptr);
            else
                head->addIcon(std::string(CCBUnitHead::kNonePicture));
            head->addLevel(piece->level);
        }
        return;
    }
    if (head) head->resetToEmpty(kSlotNames[type - 1]);
    // refresh can run many times while a slot stays empty; starting just from the hidden state
    // keeps blink actions from piling up on the mark.
    if (mark && !mark->isVisible()) {
        mark->setVisible(true);
        // A blink stopped midway may have left the mark partly faded.
        mark->setOpacity(255);
        CCActionUtil::blink(mark);
    }
}

// --- the slots --------------------------------------------------------------------------------------

void CCBPageCardsItem::slotSelector(engine::Node* sender) {
    PNHeroDescInfo* hero = getHero();
    if (!sender || !hero) return;
    // Undoes the tag set in onCCBLoaded: tag 104 gives type 4, the treasure. Tags that give a type
    // outside 1 to 4 are ignored.
    const int type = sender->getTag() - kSlotTagBase;
    if (type < 1 || type > kSlots) return;
    const int eId = pieceInSlot(hero, type);
    PNEquipInfo* piece = eId != 0 ? PNEquipData::getInstance()->getEquipInfoByID(eId) : nullptr;
    // A piece id the store does not hold counts as empty here too, matching what showSlot draws.
    if (!piece) {
        auto* pick = dynamic_cast<CCBPageCardsItemPick*>(PNCCBLoader::loadPage(kPickPage));
        if (!pick) return;
        pick->initWithHeroAndType(hero, type);
        View::toPage(pick);
        return;
    }
    // The card's events arrive after this method has returned, so the piece and its slot are
    // remembered for their handlers.
    m_tappedEId = eId;
    m_tappedType = type;
    auto* card = dynamic_cast<CCBPageCardsItemDetail*>(View::popup(kDetailPopup));
    if (!card) return;
    card->initWithEquipInfo(piece);
    card->addEventListener(CCBPageCardsItemDetail::kUpgradeEvent, this, &CCBPageCardsItem::upgradeEvent);
    card->addEventListener(CCBPageCardsItemDetail::kChangeEvent, this, &CCBPageCardsItem::changeEvent);
    card->addEventListener(CCBPageCardsItemDetail::kTakeOffEvent, this, &CCBPageCardsItem::takeOffEvent);
}

// Nothing is sent without both a tapped piece and a hero. The slot stays as drawn until the reply
// comes.
void CCBPageCardsItem::takeOffEvent(QxEvent*) {
    if (m_tappedEId == 0 || m_hId == 0) return;
    Server::request("Hero", "takeOffBelong",
                    {{"eId", Lang::format("%d", m_tappedEId)}, {"hId", Lang::format("%d", m_hId)}}, this,
                    &CCBPageCardsItem::Hero_takeOffBelongHandler);
}

// A refusal shows the error and leaves the store alone. On success the page does not redraw itself
// here; that happens when the store raises one of the events the constructor listens for.
void CCBPageCardsItem::Hero_takeOffBelongHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    PNAllHeroData::getInstance()->updateHerosByJson(reply["heroInfo"]);
}

// Hero and piece are looked up again by id, since the store may have changed while the card was
// open; if either is gone, nothing opens.
void CCBPageCardsItem::changeEvent(QxEvent*) {
    PNHeroDescInfo* hero = getHero();
    const PNEquipInfo* piece = m_tappedEId ? PNEquipData::getInstance()->getEquipInfoByID(m_tappedEId) : nullptr;
    const EquipConfig* config = piece ? EquipConfig::getByTag(piece->confId) : nullptr;
    if (!hero || !piece) return;
    auto* pick = dynamic_cast<CCBPageCardsItemPick*>(PNCCBLoader::loadPage(kPickPage));
    if (!pick) return;
    // Without its table row the piece's kind is the slot it was tapped in.
    pick->initWithHeroAndType(hero, config ? config->type : m_tappedType);
    View::toPage(pick);
}

// Needs just the piece, so unlike changeEvent it does not look for the hero. The page is given its
// piece before it is shown.
void CCBPageCardsItem::upgradeEvent(QxEvent*) {
    PNEquipInfo* piece = m_tappedEId ? PNEquipData::getInstance()->getEquipInfoByID(m_tappedEId) : nullptr;
    if (!piece) return;
    auto* upgrade = dynamic_cast<CCBPageCardsItemUpgrade*>(PNCCBLoader::loadPage(kUpgradePage));
    if (!upgrade) return;
    upgrade->initWithEquipInfo(piece);
    View::toPage(upgrade);
}

// --- the list buttons -------------------------------------------------------------------------------

bool CCBPageCardsItem::ownsAny(bool treasures) {
    static constexpr int kEquipmentTypes[] = {1, 2, 3};
    static constexpr int kTreasureTypes[] = {kTreasureType};
    const PNEquipData* store = PNEquipData::getInstance();
    // Naming the span in one branch converts the other as well and keeps each array's length, 3 or
    // 1. The search stops at the first type with a piece, so one belt is enough for equipment.
    const std::span<const int> types = treasures ? std::span<const int>(kTreasureTypes) : kEquipmentTypes;
    return std::any_of(types.begin(), types.end(), [store](int type) {
        return !store->getEquipByCondition(type, PNEquipData::kListAll, 0, 0, 0, 0).empty();
    });
}

// The list opens when at least one piece of type 1, 2 or 3 is owned; otherwise a message offers
// the way to the campaign map.
void CCBPageCardsItem::equipmentBtnSelector(engine::Node*) {
    if (ownsAny(false)) {
        View::toPage(kEquipListPage);
        return;
    }
    MessageBox::open("no_equip_title", "no_equip_text", {MessageBox::toPage("no_equip_pve", kCampaignMap)});
}

// Tests type 4 alone, so a player with weapons but no treasure still gets the message.
void CCBPageCardsItem::treasureBtnSelector(engine::Node*) {
    if (ownsAny(true)) {
        View::toPage(kTreasureListPage);
        return;
    }
    MessageBox::open("no_treasure_title", "no_treasure_text", {MessageBox::toPage("no_treasure_pve", kCampaignMap)});
}
