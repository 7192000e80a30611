/*
 * Lets the player fill five material slots for a chosen target hero and trade them for that hero.
 * The getDetail reply supplies the targets and their materials, and restoreSlots then refills the
 * slots from the marks on the reserve heroes. Tapping a slot opens the picker, whose choice comes
 * back to pickSelector; that changes the slot and the marks at once, sends the request, and leaves
 * undoPlacement to put things back if it fails. m_busy keeps placements and compounding from
 * overlapping. Drawing goes through showTarget, which reads the current target, materials and
 * slots.
 */
#include "Pages/Cards/CCBPageCardsHeroSoaring.h"

#include <algorithm>

#include "Conf/HeroConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/CCBPageCardsHeroSoaringList.h"
#include "Pages/Cards/SoaringRules.h"
#include "Popup/CCBPagePopupHero.h"
#include "Units/CCBUnitSelectorItem.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsLook.h"
#include "engine/ActionsMotion.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/CCActionUtil.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/PNCCBLoader.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr const char* kModule = "Hero_HeroSoaring";
constexpr float kFloatSeconds = 0.75f;
constexpr float kFloatDrop = 5.f;
constexpr float kCardDrop = 6.f;
constexpr float kStagger = 0.15f;
constexpr float kGlowSeconds = 0.6f;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kItemIconSize = 60;
constexpr int kCoverZ = 20;

// The two moves cancel out, so a node ends each round where it began and does not drift when this
// is repeated forever.
engine::ActionInterval* dropAndBack(float seconds, float dy) {
    return engine::Sequence::create(engine::MoveBy::create(seconds, {0, -dy}),
                                    engine::MoveBy::create(seconds, {0, dy}));
}

}  // namespace

CCBPageCardsHeroSoaring::CCBPageCardsHeroSoaring() : PageBase(kPageId) {}

void CCBPageCardsHeroSoaring::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("naviBar", m_naviBar);
    bind("actionBtn", m_actionBtn);
    bind("heroInfo", m_heroInfo);
    // The layout names count from 1 while slots count from 0, so heroBtn_1 is slot 0.
    for (int s = 0; s < kSlots; ++s) bind(fmt::format("heroBtn_{}", s + 1), m_slotBtns[s]);
    bind("soaringHero", m_soaringHero);
    bind("alert_label", m_alertLabel);
}

void CCBPageCardsHeroSoaring::onCCBLoaded() {
    // On a tall screen the targets rise under the title bar, the material cards and the button keep
    // to the menu bar and the panel grows round the chosen target, which keeps its place.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    if (auto* bar = m_naviBar.get()) bar->setSelector(this, &CCBPageCardsHeroSoaring::targetSelector);
    if (auto* b = m_heroInfo.get())
        b->config(CCNode_Selector::Selector(this, &CCBPageCardsHeroSoaring::heroInfoSelector));
    if (auto* b = m_actionBtn.get()) b->config(getLang("btn"), this, &CCBPageCardsHeroSoaring::actionBtnSelector);
    if (auto* l = m_alertLabel.get()) l->setString(getLang("alert"));
    for (int s = 0; s < kSlots; ++s) {
        if (auto* b = m_slotBtns[s].get()) {
            // slotBtnSelector gets the slot back by subtracting the same base from the tag.
            b->setTag(kFirstSlotBtnTag + s);
            b->config(CCNode_Selector::Selector(this, &CCBPageCardsHeroSoaring::slotBtnSelector));
        }
    }
    // Runs before the offer arrives and shows all the cards; showSlot later hides those without a
    // material.
    decorate();
    Server::request(kModule, "getDetail", {}, this, &CCBPageCardsHeroSoaring::Hero_HeroSoaring_getDetailHandler);
}

void CCBPageCardsHeroSoaring::decorate() {
    if (engine::Node* mark = getChildByTag(kFloatTag))
        mark->runAction(engine::RepeatForever::create(dropAndBack(kFloatSeconds, kFloatDrop)));
    for (int i = 0; i < kSlots; ++i) {
        engine::Node* card = getChildByTag(kFirstCardTag + i);
        if (!card) continue;
        card->setVisible(true);
        // The delay is inside the loop and so comes back each round: card 0 takes 1.5 s a round,
        // card 4 takes 0.6 s more, and the cards keep shifting against each other.
        card->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::DelayTime::create(i * kStagger), dropAndBack(kFloatSeconds, kCardDrop))));
    }
    for (int i = 1; i <= kGlows; ++i) {
        engine::Node* glow = getChildByTag(kFirstGlowTag + i - 1);
        if (!glow) continue;
        glow->setVisible(true);
        // Starts dark, so the glow is invisible during its first delay; each round also ends at 0,
        // which keeps later delays dark.
        glow->setOpacity(0);
        glow->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::DelayTime::create(i * kStagger), engine::FadeTo::create(kGlowSeconds, 255),
                                     engine::FadeTo::create(kGlowSeconds, 0))));
    }
}

// Returns 0 when there is no valid target, as before the offer arrives or when it is empty. The
// other methods take 0 as the sign to do nothing.
int CCBPageCardsHeroSoaring::targetConf() const {
    return m_target >= 0 && m_target < static_cast<int>(m_targets.size()) ? m_targets[m_target] : 0;
}

int CCBPageCardsHeroSoaring::material(int s) const {
    if (s < 0 || s >= kSlots) return 0;
    const auto k = static_cast<std::size_t>(slotIndex(s));
    // A slot out of range or beyond the loaded list reads as 0, which means no material is asked
    // for.
    return k < m_materials.size() ? m_materials[k] : 0;
}

int CCBPageCardsHeroSoaring::slotHero(int s) const {
    // Without a target there is no group of slots to read, so the answer is 0, the same as for an
    // empty slot.
    if (s < 0 || s >= kSlots || targetConf() == 0) return 0;
    return m_slotMap[static_cast<std::size_t>(slotIndex(s))];
}

std::string CCBPageCardsHeroSoaring::compoundIds() const {
    return Lang::format("%d,%d,%d,%d,%d", slotHero(0), slotHero(1), slotHero(2), slotHero(3), slotHero(4));
}

void CCBPageCardsHeroSoaring::setMark(int hId, int mark) {
    // The mark is the confId of the target that holds the hero, or 0 for a free one. This touches
    // the local record alone; the server learns of it through the requests in pickSelector.
    if (PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(hId)) hero->heroSoaring = mark;
}

// --- the offer ----------------------------------------------------------------------------------

void CCBPageCardsHeroSoaring::Hero_HeroSoaring_getDetailHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    m_targets.clear();
    m_materials.clear();
    std::vector<CCBUnitRadioButton*> items;
    CCBUnitSelectorH* bar = m_naviBar.get();
    for (const JsonView& entry : reply["confInfo"].elements()) {
        // Targets past kMaxTargets are dropped. Entries skipped below do not count towards the
        // limit, because m_targets grows only with known heroes.
        if (static_cast<int>(m_targets.size()) == kMaxTargets) break;
        const int confId = entry["confId"].asInt();
        const HeroConfig* config = HeroConfig::getByTag(confId);
        if (!config) {
            engine::logMissing(fmt::format("[soaring] unknown target {}", confId));
            continue;
        }
        // Taken from the targets kept so far, not from the place in the reply, so the selector
        // item's tag matches its index in m_targets even after a skipped entry.
        const int index = static_cast<int>(m_targets.size());
        m_targets.push_back(confId);
        // Only the five slots a target has are read; a short list leaves the rest empty.
        for (int s = 0; s < kSlots; ++s) m_materials.push_back(entry["soarConf"][s].asInt());
        if (bar) {
            items.push_back(CCBUnitSelectorItem::createWithSize(bar->getItemSize(), index, config->star,
                                                                FileUtil::heroIcon(confId, false), false, " ", nullptr,
                                                                true, static_cast<int>(kItemIconSize)));
        }
    }
    if (bar) bar->config(items, getPageTouchPriority(), 0);
    // Holds for an empty offer too: targetConf then gives 0 and showTarget hides the card.
    m_target = 0;
    restoreSlots();
    showTarget();
}

void CCBPageCardsHeroSoaring::restoreSlots() {
    // Slots are worked out from nothing each time, as the marks on the heroes are the lasting
    // record of who is placed where.
    m_slotMap.fill(0);
    std::vector<int> used;
    const HeroList reserve = PNAllHeroData::getInstance()->getHerosByCondition(
        PNAllHeroData::kListReserve, PNAllHeroData::kSortByStar, PNAllHeroData::kDescending, 0);
    for (std::size_t k = 0; k < m_slotMap.size() && k < m_materials.size(); ++k) {
        // Materials lie five to a target, so k = 7 belongs to target 1, slot 2. Each target kept
        // adds exactly five, which keeps this index in range.
        const int target = m_targets[k / kSlots];
        for (const auto& hero : reserve) {
            const bool taken = std::find(used.begin(), used.end(), hero->hId) != used.end();
            // One hero fills one slot; a locked hero is never a material.
            if (taken || hero->lock || hero->confId != m_materials[k] || hero->heroSoaring != target) continue;
            // The search goes on after a match, so of several fitting heroes the last in the list
            // takes the slot. The others remain for a later slot that asks for the same material.
            m_slotMap[k] = hero->hId;
        }
        if (m_slotMap[k]) used.push_back(m_slotMap[k]);
    }
}

void CCBPageCardsHeroSoaring::targetSelector(engine::Node* sender) {
    const int index = sender ? sender->getTag() : -1;
    // A null sender gives -1 and is turned away here along with tags beyond the list.
    if (index < 0 || index >= static_cast<int>(m_targets.size())) return;
    m_target = index;
    showTarget();
}

// --- drawing ------------------------------------------------------------------------------------

void CCBPageCardsHeroSoaring::showTarget() {
    if (auto* card = m_soaringHero.get()) {
        card->setVisible(targetConf() != 0);
        if (targetConf()) {
            card->addHero(targetConf(), true, true);
            card->addLevel(1);
        }
    }
    for (int s = 0; s < kSlots; ++s) showSlot(s);
}

void CCBPageCardsHeroSoaring::showSlot(int s) {
    auto* card = getChildByTag<CCBUnitCard>(kFirstCardTag + s);
    engine::Node* plus = getChildByTag(kFirstPlusTag + s);
    const int m = material(s);
    if (plus) {
        // The blink from an earlier draw would otherwise keep running on a plus that should now be
        // hidden.
        plus->stopAllActions();
        plus->setVisible(false);
    }
    if (!card) return;
    // Removed on each draw, so covers do not pile up and a newly filled slot loses its old one.
    card->removeChildByTag(kCoverTag);
    card->setVisible(m != 0);
    if (m == 0) return;
    card->addHero(m, true, true);
    card->addRim2(false);
    // This is the level the rules ask of the material, not the level of the hero placed in the
    // slot.
    card->addLevel(SoaringRules::requiredLevel(m));
    const bool canFill = SoaringRules::anyOpensPicker(m);
    const bool filled = slotHero(s) != 0;
    if (plus && canFill && !filled) {
        plus->setVisible(true);
        CCActionUtil::blink(plus, kBlinkSeconds);
    }
    // There are three looks: a filled slot shows the bare card, an empty one that can be filled
    // has the cover and a blinking plus, and one that no hero can fill has the cover alone.
    if (!(canFill && filled)) {
        engine::Sprite* cover = engine::Sprite::create(kCover);
        cover->setTag(kCoverTag);
        card->addChild(cover, kCoverZ);
    }
}

// --- slots --------------------------------------------------------------------------------------

void CCBPageCardsHeroSoaring::slotBtnSelector(engine::Node* sender) {
    const int s = sender ? sender->getTag() - kFirstSlotBtnTag : -1;
    const int m = material(s);
    // A null sender ends here too: it gives slot -1, for which material returns 0.
    if (m == 0 || m_busy) return;
    // pickSelector reads this when the picker reports back, since its sender is the picker and not
    // the slot button.
    m_slot = s;
    if (SoaringRules::anyOpensPicker(m)) {
        auto* picker = dynamic_cast<CCBPageCardsHeroSoaringList*>(PNCCBLoader::loadPage(kPickerPage));
        if (!picker) return;
        View::toPage(picker);
        picker->setSelector(this, &CCBPageCardsHeroSoaring::pickSelector);
        // Tells the picker who is in the slot now, with 0 for an empty one.
        picker->setHeroHId(slotHero(s));
        picker->initHeroInfo(m);
        return;
    }
    // With no hero able to fill the slot, the player is offered the campaign and recruit pages
    // instead of the picker.
    MessageBox::open(
        "no_heroCard_title", "no_heroCard_soaring",
        {MessageBox::toPage("no_heroCard_pve", kCampaignPage), MessageBox::toPage("no_heroCard_Market", kRecruitPage)});
}

void CCBPageCardsHeroSoaring::pickSelector(engine::Node* sender) {
    auto* picker = dynamic_cast<CCBPageCardsHeroSoaringList*>(sender);
    if (!picker || m_busy || targetConf() == 0 || material(m_slot) == 0) return;
    const int picked = picker->getHeroHId();
    const auto k = static_cast<std::size_t>(slotIndex(m_slot));
    const int current = m_slotMap[k];
    // Choosing the hero already placed, or nothing for an empty slot, sends no request.
    if (picked == current) return;
    PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(picked);
    // A pick of 0 means the slot is to be emptied and skips these tests. Any other hero must
    // exist, fit the material and be free, so one already placed for a target cannot be used
    // twice.
    if (picked != 0 && (!hero || !SoaringRules::isMaterial(hero, material(m_slot)) || hero->heroSoaring != 0)) return;
    PNHeroDescInfo* previous = PNAllHeroData::getInstance()->getHeroInfobyID(current);
    // Both old marks are saved before setMark changes them. The index is the position in
    // m_slotMap, not the slot on screen, so an undo finds the right place even if another target
    // has been selected in the meantime.
    m_undo = Undo{static_cast<int>(k),          current, picked,
                  hero ? hero->heroSoaring : 0, current, previous ? previous->heroSoaring : 0};
    if (current) setMark(current, 0);
    m_slotMap[k] = picked;
    m_busy = true;
    // Emptying a slot sends moveHero with the hero that leaves. Filling it sends selectedHero with
    // the new one, also in a swap: replacing 12 by 30 clears the mark of 12 here and sends just
    // 30.
    if (picked == 0) {
        Server::request(kModule, "moveHero", {{"confId", targetConf()}, {"hId", current}}, this,
                        &CCBPageCardsHeroSoaring::Hero_HeroSoaring_moveHeroHandler);
    } else {
        setMark(picked, targetConf());
        Server::request(kModule, "selectedHero", {{"confId", targetConf()}, {"hId", picked}}, this,
                        &CCBPageCardsHeroSoaring::Hero_HeroSoaring_selectedHeroHandler);
    }
    // Draws the new placement without waiting for the reply.
    showTarget();
}

void CCBPageCardsHeroSoaring::undoPlacement() {
    if (m_undo.index < 0 || m_undo.index >= static_cast<int>(m_slotMap.size())) return;
    // Puts back the former occupant, which is 0 if the slot was empty, and then the marks of both
    // heroes involved.
    m_slotMap[static_cast<std::size_t>(m_undo.index)] = m_undo.slotHero;
    if (m_undo.placedHero) setMark(m_undo.placedHero, m_undo.placedMark);
    if (m_undo.removedHero) setMark(m_undo.removedHero, m_undo.removedMark);
    // Forgets the saved step, so it cannot be applied a second time to a slot that has since
    // changed.
    m_undo = Undo{};
}

void CCBPageCardsHeroSoaring::Hero_HeroSoaring_selectedHeroHandler(int code, JsonView) {
    m_busy = false;
    if (!Server::succeeded(code)) {
        // An error does not return here, because the placement still has to be undone and the
        // slots redrawn.
        View::error(code);
        undoPlacement();
    }
    m_undo = Undo{};
    showTarget();
}

void CCBPageCardsHeroSoaring::Hero_HeroSoaring_moveHeroHandler(int code, JsonView reply) {
    // Emptying a slot ends in the same way as filling one: accept the change or undo it.
    Hero_HeroSoaring_selectedHeroHandler(code, reply);
}

// --- compound -----------------------------------------------------------------------------------

void CCBPageCardsHeroSoaring::actionBtnSelector(engine::Node*) {
    if (m_busy || targetConf() == 0) return;
    for (int s = 0; s < kSlots; ++s) {
        // Every slot needs both a material and a hero, so a target whose material list came up
        // short gets this prompt and sends nothing.
        if (slotHero(s) == 0 || material(s) == 0) return View::prompt(getLang("alert_deletion"));
    }
    m_busy = true;
    Server::request(kModule, "compound", {{"hIds", compoundIds()}, {"confId", targetConf()}}, this,
                    &CCBPageCardsHeroSoaring::Hero_HeroSoaring_compoundHandler);
}

void CCBPageCardsHeroSoaring::Hero_HeroSoaring_compoundHandler(int code, JsonView reply) {
    // Released before the error exit; otherwise a refused compound would leave the slots and the
    // button dead.
    m_busy = false;
    if (!Server::succeeded(code)) return View::error(code);
    PNAllHeroData* store = PNAllHeroData::getInstance();
    for (int s = 0; s < kSlots; ++s) {
        // The hero id is read before the slot is zeroed on the next line; in the other order there
        // would be no id left to delete.
        store->deleteUnBattleHero(slotHero(s));
        m_slotMap[static_cast<std::size_t>(slotIndex(s))] = 0;
    }
    store->addOneHeroByJson(reply["heroInfo"]);
    showTarget();
    PNUserData* user = PNUserData::getInstance();
    // The reply's figure is added to the gold already held and does not replace it.
    user->addGold(reply["delta"]["mcash"].asDouble());
    const HeroConfig* config = HeroConfig::getByTag(targetConf());
    CCBUnitCard* card = CCBUnitCard::loadHeroFromCCB(targetConf(), true, true);
    if (card) card->addLevel(1);
    // A target without a config still gets its movie, with an empty name.
    ReceiveMovie* movie = ReceiveMovie::createWithLabel(card, config ? config->getName() : std::string(),
                                                        Lang::btnConfirm(), CCNode_Selector::Selector());
    if (movie) QxTopLayer::getInstance()->addChild(movie);
}

// --- the target's card --------------------------------------------------------------------------

void CCBPageCardsHeroSoaring::heroInfoSelector(engine::Node*) {
    if (targetConf() == 0) return;
    Server::request("Hero", "getRoleInfo", {{"confId", targetConf()}}, this,
                    &CCBPageCardsHeroSoaring::Hero_getRoleInfoHandler);
}

void CCBPageCardsHeroSoaring::Hero_getRoleInfoHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // The record is built from the reply for this card and is not put into PNAllHeroData, since
    // the target shown need not be a hero the player owns.
    engine::RefPtr<PNHeroDescInfo> hero(PNHeroDescInfo::create(reply["heroInfo"].value()));
    if (auto* card = dynamic_cast<CCBPagePopupHero*>(PopupManager::getInstance()->open(kHeroCard)))
        card->showInfo(hero.get(), false, true);
}

PageBase* CCBPageCardsHeroSoaring::gallerySample() { return View::toPage(kPageId); }
