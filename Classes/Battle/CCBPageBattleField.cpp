#include "Battle/CCBPageBattleField.h"

#include <fmt/format.h>

#include "Battle/BattleHeroView.h"
#include "Data/PNUserData.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/MemberBinder.h"
#include "engine/Texture.h"
#include "frame/LocalData.h"
#include "frame/PNCCBUtil.h"
#include "frame/QxAudioManager.h"
#include "frame/View.h"

using namespace engine;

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
}

void CCBPageBattleField::onCCBLoaded() {
    m_speed = BattleSpeed(BattleSpeed::highestFor(PNUserData::getInstance()->getLv()));
    int saved = LocalData::getBattleSpeed();
    if (saved > 1 && saved <= m_speed.highest()) changeSpeed(saved);
    if (Node* w = getChildByTag(kCardWidthTag)) m_cardWidth = PNCCBUtil::getRect(w).size.width;
    if (Node* w = getChildByTag(kBossWidthTag)) m_bossWidth = PNCCBUtil::getRect(w).size.width;
    auto* layer = Node::create();
    m_heroLayer = layer;
    addChild(layer, 0);
}

void CCBPageBattleField::prepare(const PageData& data) {
    PageBase::prepare(data);
    const RefPtr<BattleModel>* model = data.get<RefPtr<BattleModel>>();
    if (!model || !*model) return;
    m_model = *model;
    QxAudioManager::playBGMusic(m_model->getHasBoss() ? "sound/music_bossfight.mp3" : "sound/music_fightbg.mp3");
    placeTeams();
    drawRound();
    if (!m_model->currentStep()) return showResult();
    playCurrentStep();
}

Vec2 CCBPageBattleField::slotPosition(bool foe, int slot) const {
    Node* formation =
        foe ? (m_model->getHasBoss() && m_nodeBoss ? m_nodeBoss.get() : m_nodeFoe.get()) : m_nodeOwn.get();
    if (!formation) return View::designCenter();
    Node* marker = formation->getChildByTag(slot);
    return formation->getPosition() + (marker ? marker->getPosition() : Vec2());
}

void CCBPageBattleField::placeTeams() {
    for (int slot : m_model->getOwnSlots()) addFighter(m_model->ownHeroAt(slot), slotPosition(false, slot));
    for (int slot : m_model->getFoeSlots()) addFighter(m_model->foeHeroAt(slot), slotPosition(true, slot));
}

void CCBPageBattleField::addFighter(BattleHeroVO* vo, Vec2 home) {
    if (!vo || !m_heroLayer) return;
    BattleHeroView* view = BattleHeroView::create(vo, vo->isBoss ? m_bossWidth : m_cardWidth);
    if (!view) return;
    view->setViewPosition(home);
    view->setPosition(home);
    m_heroLayer->addChild(view, 1, vo->hId);
}

BattleHeroView* CCBPageBattleField::heroByTag(int hId) const {
    return m_heroLayer ? m_heroLayer->getChildByTag<BattleHeroView>(hId) : nullptr;
}

void CCBPageBattleField::changeSpeed(int level) {
    int old = m_speed.level();
    if (!m_speed.change(level)) return;
    if (m_speedBtn) {
        if (Node* n = m_speedBtn->getChildByTag(10 + old)) n->setVisible(false);
        if (Node* n = m_speedBtn->getChildByTag(10 + level)) n->setVisible(true);
    }
}

void CCBPageBattleField::drawRound() {
    if (m_roundLabel && m_model) {
        m_roundLabel->setString(getLangWithFormat("rounds_format", m_model->getRoundIndex() + 1, kRoundsShown));
    }
}

void CCBPageBattleField::playCurrentStep() {
    if (!m_model) return;
    BattleStepVO* vo = m_model->currentStep();
    if (!vo) return showResult();
    m_step = BattleStep::create();
    m_step->start(vo, this);
}

void CCBPageBattleField::nextStep() {
    if (!m_model || m_resultShown) return;
    bool newRound = m_model->getIsLastStep();
    if (!m_model->nextStep()) {
        m_step = nullptr;
        scheduleOnce(&CCBPageBattleField::showResult, kResultDelay);
        return;
    }
    if (newRound) drawRound();
    playCurrentStep();
}

void CCBPageBattleField::stopCurrentStep(Node*) {
    unschedule(&CCBPageBattleField::showResult);
    if (m_step) m_step->stopStep();
    showResult();
}

void CCBPageBattleField::showResult(float) { m_resultShown = true; }

Vec2 CCBPageBattleField::teamCenter(bool foeSide) const {
    Node* formation = foeSide ? m_nodeFoe.get() : m_nodeOwn.get();
    if (!formation) return View::designCenter();
    Node* centre = formation->getChildByTag(kCentreMarkerTag);
    return formation->getPosition() + (centre ? centre->getPosition() : Vec2());
}

void CCBPageBattleField::cacheFrame(const std::string& plist) {
    if (m_sheets.count(plist)) return;
    m_sheets.insert(plist);
    SpriteFrameCache::get().addSpriteFramesWithFile(plist);
}

void CCBPageBattleField::addEffect(Node* node, int z) {
    if (m_heroLayer) m_heroLayer->addChild(node, z);
}

void CCBPageBattleField::callFoe(int hId, int slot, float ratio) {
    if (!m_model || heroByTag(hId)) return;
    BattleHeroVO* vo = m_model->heroNewFoeAt(m_model->getNewFoeAtPosition(hId));
    if (!vo || slot < 1 || slot > 6) return;
    addFighter(vo, slotPosition(true, slot));
    if (BattleHeroView* view = heroByTag(hId)) {
        view->setOpacity(0);
        view->runAction(FadeIn::create(ratio * 1.5f));
    }
}

void CCBPageBattleField::onExit() {
    if (m_step) m_step->stopStep();
    m_step = nullptr;
    for (const std::string& sheet : m_sheets) SpriteFrameCache::get().removeSpriteFramesFromFile(sheet);
    m_sheets.clear();
    QxAudioManager::playBGMusicGame();
    PageBase::onExit();
}
