/*
 * Lets the player arrange the team by dragging hero cards between six slots. prepare settles where
 * the heroes come from, either this page or a source given by another, and changeForamtion lays
 * out one card for each hero it can place. A card's index is its position in the team: dropping a
 * card changes indices, and the places on screen and the list sent to the server are both derived
 * from them. After a drop the indices are compared with the saved positions, and a difference
 * sends the whole team to be saved and its fight power to be worked out anew. During the guide,
 * arrows show where to move a hero until one reaches the middle row.
 */
#include "Battle/CCBPageBattleTeam.h"

#include <fmt/format.h>

#include "Battle/BattleController.h"
#include "Conf/HeroConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "Tutorial/Guider.h"
#include "Tutorial/GuiderFree.h"
#include "Tutorial/TutorialManager.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

/// In the layout, the title and the leadership bar stand over the board, the hint and the fight
/// button under it.
constexpr float kBoardTop = 594.f;
constexpr float kBoardFoot = 170.f;

// These numbers also choose the picture that setAdditionEffect shows for a row.
constexpr int kFrontRowEffect = 1;
constexpr int kMiddleRowEffect = 2;
constexpr int kBackRowEffect = 3;
constexpr float kEffectScaleX = 1.5f;
constexpr float kEffectScaleY = 1.4f;
constexpr float kEffectGrow = 0.1f;
constexpr float kEffectHold = 0.2f;
constexpr float kEffectFade = 0.3f;
constexpr float kArrowMove = 1.0f;
constexpr float kArrowWait = 0.5f;
const engine::Vec2 kArrowOffset{20.f, -20.f};
/// Guided heroes are sent to these positions.
constexpr int kGuideFirstTarget = 5;
constexpr int kGuideSecondTarget = 6;

// getSlot relies on this check before it turns a position into an index of m_slots.
bool isSlotPosition(int position) {
    return position >= CCBPageBattleTeam::kFirstPosition && position <= CCBPageBattleTeam::kLastPosition;
}

}  // namespace

// Slots 2 to 4 form the front row, 5 and 6 the middle one. Everything else counts as the back row,
// which among the slots means position 1.
int getPropertyAddition(int position) {
    switch (position) {
        case 2:
        case 3:
        case 4:
            return kFrontRowEffect;
        case 5:
        case 6:
            return kMiddleRowEffect;
        default:
            return kBackRowEffect;
    }
}

CCBPageBattleTeam::CCBPageBattleTeam() : PageBase(kPageId) { m_toStack = false; }

CCBPageBattleTeam::~CCBPageBattleTeam() = default;

std::vector<engine::RefPtr<PNHeroDescInfo>> CCBPageBattleTeam::getBattleHeros() {
    return PNAllHeroData::getInstance()->getEmbattleHeros();
}

void CCBPageBattleTeam::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("teamInfo", m_teamInfo);
    bind("enterBtn", m_enterBtn);
    bind("rowLabel1", m_rowLabel1);
    bind("rowLabel2", m_rowLabel2);
    bind("rowLabel3", m_rowLabel3);
    bind("tipLabel", m_tipLabel);
}

// On a screen taller than the page the title and the leadership bar stay under the information bar,
// as on every other page, the hint and the fight button stand over the menu bar as under a list,
// and the board keeps the middle of the room between them.
void CCBPageBattleTeam::spreadOverTallScreen() {
    // The spare height is split at the page's origin. With a page 800 high at y 80 on a design
    // height of 960, both parts are 80: a title at 700 rises to 780, a button at 100 sinks to 20,
    // and what lies from 170 to 594 stays.
    const float below = View::pageOrigin().y;
    const float above = View::designHeight() - below - getContentSize().height;
    if (above <= 0 && below <= 0) return;
    for (engine::Node* child : getChildren()) {
        const float y = child->getPosition().y;
        if (y > kBoardTop) {
            child->setPosition(child->getPosition().x, y + above);
        } else if (y < kBoardFoot) {
            child->setPosition(child->getPosition().x, y - below);
        }
    }
}

void CCBPageBattleTeam::onCCBLoaded() {
    // Runs while the page holds nothing but its layout. Cards added later take their places from
    // the slots and must not be shifted again.
    spreadOverTallScreen();
    m_pageActionBtn = m_enterBtn.get();
    configPageTitle(m_title.get(), kPageId, "");
    if (CCBUnitButton* enter = m_enterBtn.get()) {
        enter->config(getLang("btn_fight"), this, &CCBPageBattleTeam::enterBtnSelector);
        enter->setTouchPriority(getPageTouchPriority());
    }
    // Fills m_slots, which getSlot indexes without checking its size, so this has to be done
    // before prepare places the first card.
    for (int position = kFirstPosition; position <= kLastPosition; ++position) {
        engine::Node* slot = getChildByTag(position + kSlotTagBase);
        if (!slot) engine::logMissing(fmt::format("page 701: no slot {}", position + kSlotTagBase));
        // A missing slot is still stored, as an empty reference. Skipping it would shift the later
        // ones, and position 5 would then find slot 6.
        m_slots.emplace_back(slot);
    }
    const std::pair<engine::WeakPtr<engine::Label>*, const char*> texts[] = {
        {&m_rowLabel1, "row_1"}, {&m_rowLabel2, "row_2"}, {&m_rowLabel3, "row_3"}, {&m_tipLabel, "tip"}};
    for (const auto& [label, key] : texts)
        if (engine::Label* shown = label->get()) shown->setString(getLang(key));
    if (CCBUnitTeamPointInfo* info = m_teamInfo.get()) info->render();
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    if (Guider::getInstance()->getActive() || GuiderFree::getInstance()->getActive()) Event::post(kHideButtonsEvent);
}

// Returns this page when no source was given and null when the given one no longer exists, so
// callers have to check before they load or save.
BattleTeamDataSource* CCBPageBattleTeam::getDataSource() {
    if (!m_sourceGiven) return this;
    BattleTeamDataSource* source = m_source.get();
    // Falling back to the player's own team would save another list into it.
    if (!source) engine::logMissing("page 701: the page that gave the heroes has gone; nothing is saved");
    return source;
}

void CCBPageBattleTeam::prepare(const PageData& data) {
    PageBase::prepare(data);
    const BattleTeamSourceRef* given = data.get<BattleTeamSourceRef>();
    m_source = given ? *given : BattleTeamSourceRef();
    // Remembered separately because the reference can become empty later. The flag tells a source
    // that has gone from one that was never there.
    m_sourceGiven = m_source.get() != nullptr;
    changeForamtion(nullptr);
    // Comes after the cards are laid out, as the arrows are made by walking through them.
    if (TutorialManager::getInstance()->isCompleteAhead(TutorialManager::kPlayerGuide)) addPositionGuider();
}

void CCBPageBattleTeam::changeForamtion(QxEvent*) {
    BattleTeamDataSource* source = getDataSource();
    if (!source) return;
    for (const auto& hero : source->getBattleHeros()) {
        if (!hero) continue;
        engine::logInfo("111info->m_position = {}", hero->position);
        addHero(hero.get(), hero->position);
    }
    // Done once the cards stand, so the remembered positions match them entry by entry. The
    // request below asks for the power of this team and saves nothing.
    rememberSaved();
    Server::request("Hero", "getFightPower", Server::requestData("changeList", changeList()), this,
                    &CCBPageBattleTeam::Hero_getFightPowerHandler);
}

void CCBPageBattleTeam::addHero(PNHeroDescInfo* hero, int position) {
    if (!hero) return;
    if (!isSlotPosition(position)) {
        engine::logMissing(
            fmt::format("page 701: hero {} stands at position {}, outside the slots", hero->hId, position));
        return;
    }
    if (cardAt(position)) {
        // A second hero on a taken position keeps its place in the team on the first free slot, so the
        // next save still names the whole team.
        const int free = firstFreePosition();
        // Two heroes on position 2 with position 1 free put the second one on 1. A later hero
        // whose own position is 1 then finds it taken and moves on in the same way.
        engine::logMissing(fmt::format("page 701: hero {} shares position {}; shown on {}", hero->hId, position, free));
        // With no free slot left the hero gets no card, and so is missing from the list that
        // changeList builds.
        if (!free) return;
        position = free;
    }
    CCBUnitCard* card = CCBUnitCard::loadFromCCB();
    if (!card) return;
    card->addHero(hero, false, true, true, true);
    // The name goes on the card's own plate, over the one its picture carries, in letters large
    // enough to read on a card drawn at under half size.
    if (HeroConfig* config = HeroConfig::getByTag(hero->confId)) card->addLargeName(config->getName(), kNameScale);
    enlargeCorners(card);
    // The id and the index are the two values changeList sends for a card, so both must be set
    // before the card counts as part of the team.
    card->setID(hero->hId);
    card->setIndex(position);
    card->setScale(kCardScale);
    card->setPosition(cardPlace(position));
    // Cards are appended here and never reordered, not even by a swap, which changes their indices
    // alone. savedPosition depends on that when it matches cards and remembered positions by
    // number.
    m_cards.emplace_back(card);
    addChild(card, kCardZ);
}

// Multiplies the scales the card already has, so it must run once per card; a second call would
// enlarge the corners again.
void CCBPageBattleTeam::enlargeCorners(CCBUnitCard* card) {
    // The level and the type sit in the card's top corners; drawn at under half size they would be
    // too small to read, so they grow a little over the corners.
    for (engine::Node* badge :
         {static_cast<engine::Node*>(card->getLevelPlate()), static_cast<engine::Node*>(card->getTypeIcon())})
        if (badge) badge->setScale(badge->getScale() * kBadgeScale);
    if (engine::Label* level = card->getLevelLabel()) level->setScale(level->getScale() * kLevelDigitScale);
}

engine::Node* CCBPageBattleTeam::getSlot(int position) const {
    if (!isSlotPosition(position)) return nullptr;
    return m_slots[position - kFirstPosition].get();
}

// Searches upwards and returns 0 when every slot is taken, which addHero reads as no place.
int CCBPageBattleTeam::firstFreePosition() const {
    for (int position = kFirstPosition; position < kFirstPosition + static_cast<int>(m_slots.size()); ++position)
        if (!cardAt(position)) return position;
    return 0;
}

CCBUnitCard* CCBPageBattleTeam::cardAt(int position) const {
    for (const auto& card : m_cards)
        if (card->getIndex() == position) return card.get();
    return nullptr;
}

engine::Vec2 CCBPageBattleTeam::cardPlace(int position) const {
    engine::Node* slot = getSlot(position);
    // The card sits a fixed lift above its slot's position. Without a slot the result is the
    // page's origin.
    return slot ? slot->getPosition() + engine::Vec2{0.f, kCardLift} : engine::Vec2{};
}

// Joins hero id and position for the whole team in card order: hero 12 on position 2 and hero 15
// on position 5 give "12:2,15:5". A team without cards gives an empty string.
std::string CCBPageBattleTeam::changeList() const {
    std::string list;
    for (const auto& card : m_cards) {
        if (!list.empty()) list += ",";
        list += fmt::format("{}:{}", card->getID(), card->getIndex());
    }
    return list;
}

// --- touches ----------------------------------------------------------------------------------

bool CCBPageBattleTeam::ccTouchBegan(engine::Touch* touch) {
    m_touchStart = convertToNodeSpace(touch->getLocation());
    m_selected = nullptr;
    for (const auto& card : m_cards) {
        engine::Node* slot = getSlot(card->getIndex());
        // The slot's box is tested and not the card's, so a touch anywhere on an occupied slot
        // picks up its card.
        if (slot && slot->getBoundingBox().contains(m_touchStart)) {
            m_selected = card.get();
            // Lifted above the others so that it is not hidden while it passes over them. Both the
            // drop and a cancelled touch put it back to the normal order.
            reorderChild(card.get(), kDraggedZ);
            break;
        }
    }
    // Only a touch on a card is kept, so the bars around the page still hear the others.
    return m_selected.get() != nullptr;
}

void CCBPageBattleTeam::ccTouchMoved(engine::Touch* touch) {
    // Moving by the finger's step, not to the finger's place, keeps the card held at the point
    // where it was touched.
    if (m_selected) setMoveSpriteLocation(touch->getLocation() - touch->getPreviousLocation());
}

void CCBPageBattleTeam::ccTouchEnded(engine::Touch* touch) {
    if (!m_selected) return;
    // The indices have to be settled first, because the next call compares them with the saved
    // positions. The selection is cleared last, since the drop still needs it.
    calculateMoveSpriteReallyLocation(touch->getLocation());
    changeZhanliAndLeader();
    m_selected = nullptr;
}

// No index has changed during the drag, so laying the cards out again returns this one to its
// slot, and nothing is sent.
void CCBPageBattleTeam::ccTouchCancelled(engine::Touch*) {
    if (CCBUnitCard* card = m_selected.get()) reorderChild(card, kCardZ);
    m_selected = nullptr;
    resetheroPosition();
}

void CCBPageBattleTeam::setMoveSpriteLocation(engine::Vec2 delta) {
    if (CCBUnitCard* card = m_selected.get()) card->setPosition(card->getPosition() + delta);
}

// The centre of decision is the dragged card's own position, not the finger's, so the argument
// stays unused. A card dropped outside every slot keeps its index and returns to where it was.
void CCBPageBattleTeam::calculateMoveSpriteReallyLocation(engine::Vec2) {
    CCBUnitCard* dragged = m_selected.get();
    if (!dragged) return;
    reorderChild(dragged, kCardZ);
    for (int position = kFirstPosition; position <= kLastPosition; ++position) {
        engine::Node* slot = getSlot(position);
        if (!slot || !slot->getBoundingBox().contains(dragged->getPosition())) continue;
        if (CCBUnitCard* found = cardAt(position)) {
            // Hands over the dragged card's old index, so it must happen before that index is
            // overwritten below. Dragging from 2 onto 5 gives the card found there 2 and the
            // dragged one 5. On its own slot the card finds itself and keeps its index.
            found->setIndex(dragged->getIndex());
            setAdditionEffect(found);
        }
        dragged->setIndex(position);
        break;
    }
    setAdditionEffect(dragged);
    resetheroPosition();
}

// Plays the row's picture on the slot the card now has, so the index must be set before the call.
// The picture grows from its lower edge, holds and fades in 0.6 seconds altogether, then removes
// itself.
void CCBPageBattleTeam::setAdditionEffect(CCBUnitCard* card) {
    engine::Node* slot = card ? getSlot(card->getIndex()) : nullptr;
    if (!slot) return;
    const int effect = getPropertyAddition(card->getIndex());
    auto* sprite = engine::Sprite::create(Lang::format(kEffectPicture, effect));
    sprite->setAnchorPoint({0.5f, 0.f});
    sprite->setPosition(slot->getPosition() + engine::Vec2{0.f, effect == kFrontRowEffect ? 0.f : kCardLift});
    addChild(sprite, kEffectZ);
    sprite->runAction(engine::Sequence::create(engine::ScaleTo::create(kEffectGrow, kEffectScaleX, kEffectScaleY),
                                               engine::DelayTime::create(kEffectHold),
                                               engine::FadeOut::create(kEffectFade), engine::RemoveSelf::create()));
}

void CCBPageBattleTeam::resetheroPosition() {
    // Places follow from the indices alone, so this one pass completes a swap and also undoes a
    // drag that changed nothing.
    for (const auto& card : m_cards) card->setPosition(cardPlace(card->getIndex()));
}

// --- saving -----------------------------------------------------------------------------------

void CCBPageBattleTeam::rememberSaved() {
    // Keeps one entry per card, in the order of m_cards.
    m_savedPositions.clear();
    for (const auto& card : m_cards) m_savedPositions.push_back(card->getIndex());
}

int CCBPageBattleTeam::savedPosition(std::size_t i, const CCBUnitCard* card) const {
    // The challenge's heroes are not updated by its save reply: compare with what was last sent.
    if (BattleController::getInstance()->getBattleType() == kSkeletonBattle)
        return i < m_savedPositions.size() ? m_savedPositions[i] : 0;
    // Outside the challenge the comparison is with the stored heroes, which are refreshed by the
    // save's reply. After a failed save they still differ from the cards, so the next drop sends
    // the team again. An unknown hero gives 0, which matches no slot and counts as a change.
    PNHeroDescInfo* stored = PNAllHeroData::getInstance()->getHeroInfobyID(card->getID());
    return stored ? stored->position : 0;
}

bool CCBPageBattleTeam::guideWantsPositions() const {
    TutorialManager* tutorial = TutorialManager::getInstance();
    return !tutorial->isComplete(TutorialManager::kPlayerGuide) ||
           tutorial->isCompleteAhead(TutorialManager::kPlayerGuide);
}

// Goes through all cards before sending anything, so a swap that moves two heroes still leads to a
// single save.
void CCBPageBattleTeam::changeZhanliAndLeader() {
    bool changed = false;
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        CCBUnitCard* card = m_cards[i].get();
        const int saved = savedPosition(i, card);
        const int index = card->getIndex();
        if (saved == index) continue;
        changed = true;
        // The guide waits for a hero moved to the middle row; one already standing there is no move.
        if ((index == kGuideFirstTarget || index == kGuideSecondTarget) && guideWantsPositions()) {
            // The position the hero came from is handed over before the event is posted, so that
            // listeners find it already set.
            TutorialManager::getInstance()->setHeroPostion(saved);
            Event::post(kTeamChangeEvent);
            removeArrows();
        }
    }
    if (!changed) return;
    BattleTeamDataSource* source = getDataSource();
    if (!source) return;
    const RequestParams params = Server::requestData("changeList", changeList());
    // Both requests carry the complete team, not just the cards that moved. The save goes to the
    // call named by the source, so another page can keep its team elsewhere.
    Server::request("Hero", "getFightPower", params, this, &CCBPageBattleTeam::Hero_getFightPowerHandler);
    Server::request(source->getSaveBattleTeamAPIMode(), source->getSaveBattleTeamAPIName(), params, this,
                    &CCBPageBattleTeam::Hero_replaceHandler);
    // Records what was sent, without waiting for the reply. In the challenge this is what the next
    // drop is compared with.
    rememberSaved();
}

void CCBPageBattleTeam::Hero_getFightPowerHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // A reply without a number leaves the power on screen as it was.
    if (!reply["fightPower"].isNumber()) return engine::logMissing("page 701: a fight power reply without its power");
    if (CCBUnitTeamPointInfo* info = m_teamInfo.get()) info->renderFight(reply["fightPower"].asInt());
}

void CCBPageBattleTeam::Hero_replaceHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // A reply without the team or the power leaves the stored ones as they were.
    BattleTeamDataSource* source = getDataSource();
    // The stored team changes only if the source asks for it, which keeps a borrowed team out of
    // the player's own.
    if (source && source->getSaveBattleHeros()) {
        // A team is never empty: an empty list would wipe the stored one.
        if (reply["fightHeroInfo"].isArray() && reply["fightHeroInfo"].size() > 0)
            PNAllHeroData::getInstance()->getBattleHeroDatabyJson(reply["fightHeroInfo"], false);
        else
            engine::logMissing("page 701: a team change reply without its team");
    }
    // Checked after the team has been taken over, so a reply lacking just the power still updates
    // the heroes.
    if (!reply["fightPower"].isNumber()) return engine::logMissing("page 701: a team change reply without its power");
    // The challenge's power is shown on the page but does not replace the player's total.
    if (BattleController::getInstance()->getBattleType() != kSkeletonBattle)
        PNUserData::getInstance()->setTotalFightPower(reply["fightPower"].asInt());
    if (CCBUnitTeamPointInfo* info = m_teamInfo.get()) info->renderFight(reply["fightPower"].asInt());
}

// --- fight ------------------------------------------------------------------------------------

void CCBPageBattleTeam::enterBtnSelector(engine::Node*) {
    engine::logInfo("[CCBPageBattleTeam::enterBtnSelector]");
    complete();
}

void CCBPageBattleTeam::complete() { invokeSelector(nullptr); }

// --- the guide's arrows -----------------------------------------------------------------------

void CCBPageBattleTeam::addPositionGuider() {
    // Goes by the stored positions of the heroes, not by the cards' indices. Heroes that are not
    // stored or stand outside the slots get no arrow.
    for (const auto& card : m_cards) {
        PNHeroDescInfo* stored = PNAllHeroData::getInstance()->getHeroInfobyID(card->getID());
        if (!stored || !isSlotPosition(stored->position)) continue;
        auto* arrow = engine::Sprite::create(kArrowPicture);
        arrow->setPosition(arrowPlace(stored->position));
        // The tag keeps the slot the arrow starts from; setArrowPosSelector reads it back for each
        // new run.
        m_arrowTag = stored->position + kArrowTagBase;
        addChild(arrow, kArrowZ, m_arrowTag);
        // Must come before arrowAction, which animates the last arrow in the list.
        m_arrows.emplace_back(arrow);
        // Arrows point to position 5, except for a hero already standing there, who is sent to 6.
        const int target = stored->position == kGuideFirstTarget ? kGuideSecondTarget : kGuideFirstTarget;
        arrowAction(target + kSlotTagBase);
    }
}

engine::Vec2 CCBPageBattleTeam::arrowPlace(int position) const {
    engine::Node* slot = getSlot(position);
    return slot ? slot->getPosition() + kArrowOffset : engine::Vec2{};
}

void CCBPageBattleTeam::arrowAction(int slotTag) {
    engine::Node* arrow = m_arrows.empty() ? nullptr : m_arrows.back().get();
    if (!arrow) return;
    // One run takes a second to move and half a second to wait, then the arrow jumps back to its
    // start. Without that jump the target, being a fixed place, would already be reached and the
    // arrow would stand still from the second run on.
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(kArrowMove, arrowPlace(slotTag - kSlotTagBase)), engine::DelayTime::create(kArrowWait),
        engine::CallFuncN::create(engine::Callback<engine::Node*>(this, &CCBPageBattleTeam::setArrowPosSelector)))));
}

void CCBPageBattleTeam::setArrowPosSelector(engine::Node* arrow) {
    // An arrow that starts at position 3 carries 3 plus the tag base, so taking the base away
    // gives the slot to return to.
    if (arrow) arrow->setPosition(arrowPlace(arrow->getTag() - kArrowTagBase));
}

void CCBPageBattleTeam::removeArrows() {
    // Arrows that no longer exist are passed over, and the list is emptied, so a repeated call
    // does nothing.
    for (const auto& arrow : m_arrows)
        if (engine::Sprite* shown = arrow.get()) shown->removeFromParent();
    m_arrows.clear();
}

int CCBPageBattleTeam::arrowCount() const {
    int count = 0;
    // Counts just the arrows still attached to a parent, not every entry in the list.
    for (const auto& arrow : m_arrows)
        if (arrow && arrow->getParent()) ++count;
    return count;
}
