/*
 * Plays back a recorded battle on screen and then shows its result. prepare takes the battle model
 * from the page data, sends the fighters in from outside the screen and starts the entrance.
 * endIntro then hands over to the replay, where playCurrentStep runs the model's current step and
 * nextStep advances the model until it has no more. Both ways to the end, the last step and the
 * skip button, meet in showResult, which picks the win or loss view by the model. Those views hang
 * on the shared top layer and not on the page, so the tap handlers and onExit have to remove them
 * explicitly.
 */
#include "Battle/CCBPageBattleField.h"

#include <fmt/format.h>

#include "Battle/BattleController.h"
#include "Battle/BattleEntrance.h"
#include "Battle/BattleHeroView.h"
#include "Battle/BattleLossView.h"
#include "Battle/SampleFightTakenBack.h"
#include "Conf/PNMissionConfList.h"
#include "Data/PNMissionData.h"
#include "Data/PNUserData.h"
#include "Tutorial/Guider.h"
#include "Units/CCBUnitButton.h"
#include "engine/Actions.h"
#include "engine/LayerColor.h"
#include "engine/MemberBinder.h"
#include "engine/Texture.h"
#include "frame/Display.h"
#include "frame/FileUtil.h"
#include "frame/JsonUtil.h"
#include "frame/LocalData.h"
#include "frame/PNCCBUtil.h"
#include "frame/QxAudioManager.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"
#include "platform/PelnoKqBridge.h"

using namespace engine;

namespace {
// The skip button lies at 100 and the cover that reveals it at 99, so the button stays reachable
// above the cover. The veil at 5 lies over the hero layer at 0.
constexpr int kSkipZ = 100;
constexpr int kDimmerZ = 5;
constexpr int kTipZ = 800;
constexpr float kTipBlink = 0.7f;
constexpr int kVipForSkip = 2;
constexpr int kDevilBoss = 2;
constexpr int kDevilPage = 999;
constexpr int kDevilFailPage = 997;
constexpr int kVictoryPage = 703;
constexpr int kHeroPage = 200;
constexpr int kMarketPage = 500;
// Both teams are numbered and sent in by this order, which puts slot 1 last.
constexpr int kSlotOrder[] = {2, 3, 4, 5, 6, 1};
constexpr const char* kWinTitle = "p31_battle/fight_win_title.png";
constexpr const char* kWinStar = "p31_battle/fight_star.png";
constexpr const char* kPointMask = "p31_battle/fullmask.png";
constexpr const char* kCallCard = "p31_battle/callcard.png";
constexpr const char* kShowcaseFile = "CONF/battle_showcase.json";
}  // namespace

CCBPageBattleField::CCBPageBattleField() : PageBase(kPageId) {
    m_withInfoPanel = false;
    m_withMenuPanel = false;
    m_toStack = false;
    m_centerInScene = false;
}

void CCBPageBattleField::onAssignCCBMemberVariable(MemberBinder& bind) {
    bind("nodeOwn", m_nodeOwn);
    bind("nodeFoe", m_nodeFoe);
    bind("nodeBoss", m_nodeBoss);
    bind("roundLabel", m_roundLabel);
    bind("speedBtn", m_speedBtn);
    bind("skipBtn", m_skipBtn);
    bind("battleTipLabel", m_tipLabel);
    bind("tipbar", m_tipbar);
    bind("kingbar", m_kingbar);
}

void CCBPageBattleField::onCCBLoaded() {
    // A stored speed counts only when it is above 1 and within what the player's level allows:
    // with a highest speed of 2, a stored 3 is ignored.
    m_speed = BattleSpeed(BattleSpeed::highestFor(PNUserData::getInstance()->getLv()));
    int saved = LocalData::getBattleSpeed();
    if (saved > 1 && saved <= m_speed.highest()) changeSpeed(saved);
    if (auto* btn = dynamic_cast<CCBUnitButton*>(m_speedBtn.get()))
        btn->setSelector(this, &CCBPageBattleField::speedBtnSelector);
    // Two marker nodes in the layout give the card widths by their size. Without them the defaults
    // of 90 and 130 from the class stand.
    if (Node* w = getChildByTag(kCardWidthTag)) m_cardWidth = PNCCBUtil::getRect(w).size.width;
    if (Node* w = getChildByTag(kBossWidthTag)) m_bossWidth = PNCCBUtil::getRect(w).size.width;
    const Vec2 origin = View::pageOrigin();
    // The layout is drawn for 480 by 800, so the label moves by whatever the design size has
    // beyond that: at 480 by 960 it goes up 160 and not sideways.
    Display::moveXBy(m_roundLabel.get(), View::designWidth() - 480.f);
    Display::moveYBy(m_roundLabel.get(), View::designHeight() - 800.f);
    if (m_kingbar) {
        // The bar stands behind the round counter, so it follows it to the top of tall screens.
        Display::moveBy(m_kingbar.get(), origin.x, View::designHeight() - 800.f);
        // Stretches the bar over the full design width, for example by 1.5 when it is 320 wide on
        // a width of 480. A bar without width is left alone, as the division would fail.
        float w = m_kingbar->getContentSize().width;
        if (w > 0) m_kingbar->setScaleX(View::designWidth() / w);
    }
    // The speed button keeps its place beside the field's right edge, as the skip button its left.
    Display::moveXBy(m_speedBtn.get(), origin.x);
    if (m_skipBtn) {
        Display::moveXBy(m_skipBtn.get(), origin.x);
        reorderChild(m_skipBtn.get(), kSkipZ);
        if (auto* btn = dynamic_cast<CCBUnitButton*>(m_skipBtn.get()))
            btn->setSelector(this, &CCBPageBattleField::stopCurrentStep);
    }
    // The field keeps to the middle of the screen, whatever its height.
    for (Node* formation : {m_nodeOwn.get(), m_nodeFoe.get(), m_nodeBoss.get()})
        if (formation) formation->setPosition(formation->getPosition() + origin);
    // The member is a weak reference, so it is the page's child list that keeps the layer alive.
    // Fighters and effects go in here, and addFighter gives nothing until it exists, which is why
    // prepare has to run after this method.
    auto* layer = Node::create();
    m_heroLayer = layer;
    addChild(layer, 0);
    hideFloatBtn();
}

// A campaign fight takes the tag from the viewed mission, and falls back to 8 when that mission
// has no configuration. Battle types not listed here get 8 as well.
int CCBPageBattleField::backgroundFor(int battleType) {
    switch (battleType) {
        case BattleTypes::kCampaign: {
            PNMissionConf* map =
                PNMissionConfList::getInstance()->getMissionConfByID(PNMissionData::getInstance()->getViewedMission());
            return map ? map->PAGETAG : 8;
        }
        case BattleTypes::kSkeleton:
            return 7;
        case BattleTypes::kArena:
        case BattleTypes::kFriendDuel:
            return 10;
        default:
            return 8;
    }
}

// Without a model in the page data the method leaves early and m_model stays null. Methods that
// can be called later, such as endIntro and nextStep, therefore test it first.
void CCBPageBattleField::prepare(const PageData& data) {
    PageBase::prepare(data);
    const RefPtr<BattleModel>* model = data.get<RefPtr<BattleModel>>();
    if (!model || !*model) return;
    m_model = *model;
    QxAudioManager::playBGMusic(m_model->getHasBoss() ? "sound/music_bossfight.mp3" : "sound/music_fightbg.mp3");
    m_bgTag = backgroundFor(m_model->getBattleType());
    const bool boss = m_model->getHasBoss();
    // The formations are visible during the entrance only; endIntro hides them again. A boss
    // battle uses a foe formation of its own.
    if (Node* foes = boss ? m_nodeBoss.get() : m_nodeFoe.get()) foes->setVisible(true);
    if (m_nodeOwn) m_nodeOwn->setVisible(true);
    // Numbers the own heroes by their turn to enter: with heroes on slots 1, 2 and 5, slot 2 gets
    // 1, slot 5 gets 2 and slot 1 gets 3. This loop must finish before the first enterSlot,
    // because every entrance is also given the total.
    for (int slot : kSlotOrder)
        if (m_model->ownHeroAt(slot)) m_ownOrder[slot] = ++m_ownCount;
    // The veil is built hidden and waits for showDimmer. Its position undoes the page's own
    // offset: on a page standing at (0, 80) it lies at (0, -80) and so begins at the screen's
    // corner.
    if (boss) {
        auto* dimmer = LayerColor::create({0, 0, 0, SceneCover::kOpacity}, View::designWidth(), View::designHeight());
        dimmer->setPosition(screenOrigin());
        dimmer->setVisible(false);
        addChild(dimmer, kDimmerZ);
        m_dimmer = dimmer;
    }
    for (int slot : kSlotOrder) {
        enterSlot(false, slot);
        enterSlot(true, slot);
    }
    BattleEntrance::playVs(*this, m_ownCount, boss);
}

// Adds the slot marker's position to that of its formation: a formation at (0, 100) with a marker
// at (80, 200) gives (80, 300). A missing marker gives the formation's own position, a missing
// formation the middle of the screen.
Vec2 CCBPageBattleField::slotPosition(bool foe, int slot) const {
    Node* formation =
        foe ? (m_model->getHasBoss() && m_nodeBoss ? m_nodeBoss.get() : m_nodeFoe.get()) : m_nodeOwn.get();
    if (!formation) return View::designCenter();
    Node* marker = formation->getChildByTag(slot);
    return formation->getPosition() + (marker ? marker->getPosition() : Vec2());
}

// The slot's mark blinks even when nobody stands there; the rest happens only for a slot with a
// fighter.
void CCBPageBattleField::enterSlot(bool foe, int slot) {
    const bool boss = m_model->getHasBoss();
    Node* formation = foe ? (boss ? m_nodeBoss.get() : m_nodeFoe.get()) : m_nodeOwn.get();
    BattleEntrance::blinkMark(formation ? formation->getChildByTag(slot) : nullptr, boss);
    BattleHeroVO* vo = m_model->heroAt(slot, foe);
    BattleHeroView* view = addFighter(vo, slotPosition(foe, slot));
    if (!view) return;
    view->showHpBar(false);
    const float w = view->cardSize().width;
    // addFighter has placed the card on its slot and stored that as its home. Here the card itself
    // moves two widths off the screen, so a card 90 wide starts at -180 for the own team and at
    // the design height plus 180 for a foe, and the entrance can bring it home.
    view->setPosition(View::designCenter().x, foe ? View::designHeight() + 2.f * w : -2.f * w);
    if (foe) return BattleEntrance::enterFoe(*this, *view, m_ownCount, boss);
    BattleEntrance::enterOwn(*this, *view, m_ownOrder[slot], m_ownCount, boss, m_speed.ratio());
}

// Does nothing outside boss battles, as prepare builds the veil just for those.
void CCBPageBattleField::showDimmer(bool shown) {
    if (m_dimmer) m_dimmer->setVisible(shown);
}

// Creates a card, stores its home and puts it there. It returns null for an empty slot, so callers
// have to check the result.
BattleHeroView* CCBPageBattleField::addFighter(BattleHeroVO* vo, Vec2 home) {
    if (!vo || !m_heroLayer) return nullptr;
    BattleHeroView* view = BattleHeroView::create(vo, vo->isBoss ? m_bossWidth : m_cardWidth);
    if (!view) return nullptr;
    view->setViewPosition(home);
    view->setPosition(home);
    // The hero id serves as the tag by which heroByTag finds the view again. Ids must therefore
    // differ across both teams, not just within one.
    m_heroLayer->addChild(view, 1, vo->hId);
    return view;
}

// The flag lets the replay start once, even if this is called again.
void CCBPageBattleField::endIntro() {
    if (m_introEnded || !m_model) return;
    m_introEnded = true;
    for (Node* n : {m_nodeOwn.get(), m_nodeFoe.get(), m_nodeBoss.get()})
        if (n) n->setVisible(false);
    if (m_speedBtn) m_speedBtn->setVisible(true);
    if (m_roundLabel) m_roundLabel->setVisible(true);
    if (m_tipLabel) m_tipLabel->setVisible(false);
    const int type = m_model->getBattleType();
    // Skipping is open to battles the model marks as a replay, to the devil and stored replay
    // types, and to players from VIP level 2.
    if (m_model->getReplay() || type == BattleTypes::kDevil || type == BattleTypes::kStoredReplay ||
        PNUserData::getInstance()->getVipLevel() >= kVipForSkip) {
        // Skipping takes two taps. The first lands on this transparent cover over the whole
        // screen, whose handler hides it and reveals the skip button; the second, on the button,
        // ends the replay.
        if (!m_skipCover) {
            SceneCover* cover = SceneCover::create(getPageTouchPriority() + 1);
            cover->setOpacity(0);
            cover->setPosition(screenOrigin());
            cover->setSelector(this, &CCBPageBattleField::skipCoverSelector);
            addChild(cover, kSkipZ - 1);
            m_skipCover = cover;
        }
        m_skipCover->setVisible(true);
        static_cast<SceneCover*>(m_skipCover.get())->setActive(true);
    }
    drawRound();
    playCurrentStep();
}

void CCBPageBattleField::skipCoverSelector(Node*) {
    if (auto* cover = dynamic_cast<SceneCover*>(m_skipCover.get())) {
        cover->setActive(false);
        cover->setVisible(false);
    }
    // The result hides the skip button, so a late tap on the cover must not bring it back.
    if (m_skipBtn && !m_resultShown) m_skipBtn->setVisible(true);
}

BattleHeroView* CCBPageBattleField::heroByTag(int hId) const {
    return m_heroLayer ? m_heroLayer->getChildByTag<BattleHeroView>(hId) : nullptr;
}

// The button's pictures carry the tags 10 plus their level: going from 1 to 3 hides 11 and shows
// 13. When the speed object refuses the level, the button keeps its picture.
void CCBPageBattleField::changeSpeed(int level) {
    int old = m_speed.level();
    if (!m_speed.change(level)) return;
    if (m_speedBtn) {
        if (Node* n = m_speedBtn->getChildByTag(10 + old)) n->setVisible(false);
        if (Node* n = m_speedBtn->getChildByTag(10 + level)) n->setVisible(true);
    }
}

// With one speed available, a press just tells which player level opens the second. At the highest
// speed a press returns to the slowest, and if that highest is 2 it also tells when the third
// opens.
void CCBPageBattleField::speedBtnSelector(Node*) {
    const int highest = m_speed.highest();
    if (highest == BattleSpeed::kSlowest)
        return View::prompt(getLangWithFormat("speed_tip", BattleSpeed::kLevelForSpeed2, 2));
    if (m_speed.level() == highest) {
        changeSpeed(BattleSpeed::kSlowest);
        if (highest == 2) View::prompt(getLangWithFormat("speed_tip", BattleSpeed::kLevelForSpeed3, 3));
        return;
    }
    changeSpeed(m_speed.next());
}

void CCBPageBattleField::drawRound() {
    if (m_roundLabel && m_model) {
        // The model counts rounds from 0 and the player from 1, so index 0 is shown as round 1.
        // The total of 20 is display text and limits nothing here.
        m_roundLabel->setString(getLangWithFormat("rounds_format", m_model->getRoundIndex() + 1, kRoundsShown));
    }
}

void CCBPageBattleField::playCurrentStep() {
    if (!m_model || m_resultShown) return;
    BattleStepVO* vo = m_model->currentStep();
    if (!vo) return showResult();
    // The step is stored before it starts, so that currentStep() already returns it for anything
    // start() sets off. The reference also keeps it alive while it plays.
    m_step = BattleStep::create();
    m_step->start(vo, this);
}

void CCBPageBattleField::nextStep() {
    if (!m_model || m_resultShown) return;
    // Asked before the model advances, because afterwards the answer would concern the next step.
    // It decides whether the round label has to be redrawn.
    bool newRound = m_model->getIsLastStep();
    if (!m_model->nextStep()) {
        m_step = nullptr;
        // The result waits half a second after the last step. stopCurrentStep and onExit both
        // cancel this timer.
        scheduleOnce(&CCBPageBattleField::showResult, kResultDelay);
        return;
    }
    if (newRound) drawRound();
    playCurrentStep();
}

// Serves the skip button. A result already waiting on its timer is cancelled and shown at once
// instead, so it cannot arrive a second time.
void CCBPageBattleField::stopCurrentStep(Node*) {
    if (m_resultShown) return;
    unschedule(&CCBPageBattleField::showResult);
    if (m_step) m_step->stopStep();
    m_step = nullptr;
    showResult();
}

void CCBPageBattleField::showResult(float) {
    if (m_resultShown || !m_model) return;
    // Set before a view is built. From here on playCurrentStep, nextStep, stopCurrentStep and a
    // second showResult return without effect.
    m_resultShown = true;
    // The cover that skips the replay goes with it: the result takes the taps from here on.
    if (auto* cover = dynamic_cast<SceneCover*>(m_skipCover.get())) {
        cover->setActive(false);
        cover->setVisible(false);
    }
    if (m_model->getIsWin()) return showWinView();
    showLossView();
}

// An overlay must already hang in the top layer when it is passed in, since the conversion to its
// coordinates depends on where it stands. With a null overlay the tip stays on the page and is
// merely raised.
void CCBPageBattleField::blinkTip(Node* overlay) {
    if (!m_tipLabel) return;
    Node* tip = m_tipLabel.get();
    if (overlay && tip->getParent()) {
        // The tip goes onto the overlay that dims the field, where it reads at full strength.
        const Vec2 world = tip->getParent()->convertToWorldSpace(tip->getPosition());
        // m_tipLabel is a weak reference and the parent may be the label's last owner. Without
        // this strong one, taking it off its parent could destroy it before it reaches the
        // overlay.
        RefPtr<Node> keep(tip);
        tip->removeFromParent(false);
        tip->setPosition(overlay->convertToNodeSpace(world));
        overlay->addChild(tip, kTipZ);
    } else {
        reorderChild(tip, kTipZ);
    }
    m_tipLabel->setVisible(true);
    m_tipLabel->runAction(
        RepeatForever::create(Sequence::create(FadeOut::create(kTipBlink), FadeIn::create(kTipBlink))));
}

// Shows the points after an arena fight. Both nodes start at scale 0, stay unseen for the given
// seconds and then grow within half a second. They stand above the overlay, at 1 and 2 against its
// 0, and have their own tags, so removing the overlay leaves them for clearTopLayer.
void CCBPageBattleField::showPoints(float after) {
    if (m_model->getBattleType() != BattleTypes::kArena) return;
    const float y = m_tipbar ? m_tipbar->getPositionY() : View::designCenter().y;
    Node* top = QxTopLayer::getInstance();
    auto* mask = Sprite::create(kPointMask);
    auto* label =
        Label::create(getLangWithFormat("point_tip", BattleController::getInstance()->getPoint()), "Arial", 35);
    for (Node* n : {static_cast<Node*>(mask), static_cast<Node*>(label)}) {
        n->setPosition(View::designCenter().x, y);
        n->setScale(0);
        n->runAction(Sequence::create(DelayTime::create(after), ScaleTo::create(0.5f, 1.f)));
    }
    top->addChild(mask, 1, kPointMaskTag);
    top->addChild(label, 2, kPointLabelTag);
}

void CCBPageBattleField::showWinView() {
    if (m_skipBtn) m_skipBtn->setVisible(false);
    QxAudioManager::playBGMusic("sound/music_win.mp3", false);
    auto* title = Sprite::create(kWinTitle);
    // The callback holds the title weakly: it neither prolongs the title's life nor touches one
    // that has gone.
    WeakPtr<Node> titleRef(title);
    ReceiveMovie* movie = ReceiveMovie::createWithBtnSelector(
        title, "确定", CCNode_Selector::Selector(), CCNode_Selector::Selector::function([titleRef](Node*) {
            if (!titleRef) return;
            auto* star = Sprite::create(kWinStar);
            star->setScale(0.5f);
            const Vec2 at = titleRef->getPosition();
            star->setPosition(at + Vec2(-120, -40));
            // The last point (120, 40) mirrors the star's start offset of (-120, -40). The flight
            // takes 0.5 seconds, and with the pause and the two scalings the whole sequence lasts
            // 1.1.
            BezierPath path{{-40, 120}, {200, 140}, {120, 40}};
            star->runAction(Sequence::create(Spawn::create(BezierBy::create(0.5f, path), RotateTo::create(0.5f, 270)),
                                             DelayTime::create(0.3f), ScaleTo::create(0.25f, 1.f),
                                             ScaleTo::create(0.05f, 0.5f)));
            if (titleRef->getParent()) titleRef->getParent()->addChild(star, 3);
        }));
    if (!movie) return;
    // The button is hidden and the movie's cover takes its place, so a tap on the cover leads on.
    if (CCBUnitButton* btn = movie->getBtn()) btn->setVisible(false);
    if (SceneCover* cover = movie->getSceneCover()) cover->setSelector(this, &CCBPageBattleField::winTapSelector);
    // Comes before blinkTip, which converts the tip's position into the movie's coordinates.
    QxTopLayer::getInstance()->addChild(movie, 0, kTopTag);
    blinkTip(movie);
    showPoints(1.f);
}

void CCBPageBattleField::showLossView() {
    if (m_skipBtn) m_skipBtn->setVisible(false);
    QxAudioManager::playBGMusic("sound/music_lost.mp3", false);
    BattleLossView* view = BattleLossView::create(
        this, {this, &CCBPageBattleField::lossUpgradeSelector}, {this, &CCBPageBattleField::lossRecruitSelector},
        {this, &CCBPageBattleField::lossReplaySelector}, {this, &CCBPageBattleField::lossTapSelector});
    if (view) {
        view->setPosition(Vec2());  // the top layer spans the screen
        QxTopLayer::getInstance()->addChild(view, 0, kTopTag);
    }
    // If the view could not be made, this passes null and the tip blinks on the page itself.
    blinkTip(view);
    showPoints(2.f);
}

void CCBPageBattleField::removeOverlay() { QxTopLayer::getInstance()->removeChildByTag(kTopTag); }

// Goes further than removeOverlay, as it also takes the arena points away. Calling it with nothing
// there is harmless, which lets onExit repeat it.
void CCBPageBattleField::clearTopLayer() {
    Node* top = QxTopLayer::getInstance();
    top->removeChildByTag(kPointMaskTag);
    top->removeChildByTag(kPointLabelTag);
    top->removeChildByTag(kTopTag);
}

namespace {
// Recognised by the foe on slot 1 and its boss kind, so an empty slot 1 means no.
bool devilBossOn(BattleModel& model) {
    BattleHeroVO* first = model.foeHeroAt(1);
    return model.getHasBoss() && first && first->bossKind == kDevilBoss;
}
}  // namespace

void CCBPageBattleField::winTapSelector(Node*) {
    // Leaving the page may drop its last outside reference while this method still runs. The two
    // local references keep page and model alive to the end, and the model is also handed to the
    // victory page.
    RefPtr<CCBPageBattleField> keep(this);
    RefPtr<BattleModel> model = m_model;
    removeOverlay();
    if (!model) return;
    const int type = model->getBattleType();
    // A won devil fight has no victory page. It goes back one page, and once more if that lands on
    // page 999.
    if (type == BattleTypes::kCampaign && devilBossOn(*model)) {
        View::back();
        if (View::currentPageTag() == kDevilPage) View::back();
    } else if (type == BattleTypes::kCampaign || type == BattleTypes::kSkeleton) {
        View::toPage(kVictoryPage, PageData(model));
    } else {
        View::back();
    }
    clearTopLayer();
}

void CCBPageBattleField::lossTapSelector(Node*) {
    RefPtr<CCBPageBattleField> keep(this);
    removeOverlay();
    if (m_model && devilBossOn(*m_model)) {
        View::toPage(kDevilFailPage);
        return;
    }
    View::back();
    clearTopLayer();
}

void CCBPageBattleField::lossUpgradeSelector(Node*) {
    removeOverlay();
    View::toPage(kHeroPage);
    clearTopLayer();
}

void CCBPageBattleField::lossRecruitSelector(Node*) {
    removeOverlay();
    View::toPage(kMarketPage);
    clearTopLayer();
}

void CCBPageBattleField::lossReplaySelector(Node*) {
    RefPtr<CCBPageBattleField> keep(this);
    removeOverlay();
    if (!m_model) return;
    // The model is changed before the reload, so whatever the reload reads from it is already set
    // for another run.
    m_model->replay();
    View::reload();
    clearTopLayer();
}

Vec2 CCBPageBattleField::teamCenter(bool foeSide) const {
    Node* formation = foeSide ? m_nodeFoe.get() : m_nodeOwn.get();
    if (!formation) return View::designCenter();
    // The centre marker's tag is 3, the same as slot 3, so the centre of a team is the place of
    // that slot.
    Node* centre = formation->getChildByTag(kCentreMarkerTag);
    return formation->getPosition() + (centre ? centre->getPosition() : Vec2());
}

// The set loads a sheet once however often effects ask for it, and tells onExit which sheets to
// drop.
void CCBPageBattleField::cacheFrame(const std::string& plist) {
    if (m_sheets.count(plist)) return;
    m_sheets.insert(plist);
    SpriteFrameCache::get().addSpriteFramesWithFile(plist);
}

void CCBPageBattleField::addEffect(Node* node, int z) {
    // Fighters lie at 1 in this layer, so an effect with a higher order is drawn over the cards
    // and one with a lower order beneath them.
    if (m_heroLayer) m_heroLayer->addChild(node, z);
}

int CCBPageBattleField::getNewFoeSlotPosition(int hId) const { return m_model ? m_model->getNewFoeAtPosition(hId) : 0; }

// The position picks the hero among the model's later foes, while the slot, 1 to 6, says where it
// stands. A foe already on the field is returned as it is, without a second entrance.
BattleHeroView* CCBPageBattleField::addNewFoeSlot(int slot, int position) {
    if (!m_model || slot < 1 || slot > 6) return nullptr;
    BattleHeroVO* vo = m_model->heroNewFoeAt(position);
    if (!vo) return nullptr;
    if (BattleHeroView* already = heroByTag(vo->hId)) return already;
    BattleHeroView* view = addFighter(vo, slotPosition(true, slot));
    if (view) BattleEntrance::enterCalled(*view, m_speed.ratio());
    return view;
}

void CCBPageBattleField::setHeroPosition(BattleHeroView* fighter, int slot) {
    if (!fighter) return;
    // Changes the stored home alone; the card does not move by this call.
    fighter->setViewPosition(slotPosition(true, slot));
}

void CCBPageBattleField::callFoe(int hId, int slot, float ratio) {
    BattleHeroView* view = addNewFoeSlot(slot, getNewFoeSlotPosition(hId));
    if (!view) return;
    Node* card = view->getCard();
    if (card) card->setVisible(false);
    auto* paper = Sprite::create(kCallCard);
    paper->setScale(0.01f);
    paper->setPosition(card ? card->getPosition() : Vec2());
    view->addChild(paper, 5);
    // The paper is enlarged and faded out within about a thousandth of a second, so that its
    // fade-in starts from nothing. At ratio 1 paper and card then appear together over 1.5
    // seconds, and the paper stays another half second, whatever the ratio, before it removes
    // itself.
    paper->runAction(Sequence::create(
        CallFunc::create(Callback<>::function([] { QxAudioManager::playEffect("sound/callcard.wav"); })),
        Spawn::create(ScaleTo::create(ratio * 0.001f, 0.8f), FadeOut::create(ratio * 0.001f)),
        FadeIn::create(ratio * 1.5f), DelayTime::create(0.5f), RemoveSelf::create()));
    setHeroPosition(view, slot);
    if (card) {
        card->setVisible(true);
        // Made fully transparent first, so the card fades in along with the paper.
        card->setOpacity(0);
        card->runAction(FadeIn::create(ratio * 1.5f));
    }
}

PageBase* CCBPageBattleField::gallerySample() {
    std::optional<Json::Value> reply = JsonUtil::readFile(kShowcaseFile);
    if (!reply) return nullptr;
    // Taken before the model and the page are made, so it comes ahead of anything the sample fight
    // changes. If the page opens, the object becomes its child and stays with it; otherwise
    // takeBack() is called here directly.
    RefPtr<SampleFightTakenBack> before = SampleFightTakenBack::before();
    RefPtr<BattleModel> model = BattleModel::createWithValue(BattleTypes::kCampaign, *reply);
    PageBase* page = model ? View::toPage(kPageId, PageData(model)) : nullptr;
    if (page)
        page->addChild(before.get());
    else
        before->takeBack();
    return page;
}

void CCBPageBattleField::onExit() {
    // The step stops before its sheets leave the cache, and the pending result is cancelled so
    // that it cannot open a view for a page that has gone.
    if (m_step) m_step->stopStep();
    m_step = nullptr;
    unschedule(&CCBPageBattleField::showResult);
    for (const std::string& sheet : m_sheets) SpriteFrameCache::get().removeSpriteFramesFromFile(sheet);
    m_sheets.clear();
    if (m_dimmer) m_dimmer->removeFromParent();
    if (auto* cover = dynamic_cast<SceneCover*>(m_skipCover.get())) cover->setActive(false);
    clearTopLayer();  // an overlay goes with its page, whatever closed it
    // The counterpart to hideFloatBtn in onCCBLoaded, but the button returns only when the guide's
    // animation is complete.
    if (Guider::getInstance()->getAnimationComplete()) showFloatBtn();
    QxAudioManager::playBGMusic("sound/music_bg.mp3", true);
    PageBase::onExit();
}
