#pragma once
/// The battlefield (page 702): both teams on a field of two times six slots, replayed step by
/// step from the battle record at the chosen speed, with the result at the end.

#include <set>
#include <string>

#include "Battle/BattleModel.h"
#include "Battle/BattleSpeed.h"
#include "Battle/BattleStep.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class BattleHeroView;

class CCBPageBattleField : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 702;
    static constexpr int kCentreMarkerTag = 3;
    static constexpr int kCardWidthTag = 1001;
    static constexpr int kBossWidthTag = 1002;
    static constexpr float kResultDelay = 0.5f;
    static constexpr int kRoundsShown = 20;

    CCBPageBattleField();
    static CCBPageBattleField* create() { return engine::make<CCBPageBattleField>(); }
    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void prepare(const PageData& data) override;
    void onExit() override;

    [[nodiscard]] BattleHeroView* heroByTag(int hId) const;
    [[nodiscard]] float getSpeedRatio() const { return m_speed.ratio(); }
    [[nodiscard]] BattleSpeed& speed() { return m_speed; }
    void changeSpeed(int level);
    void nextStep();
    void playCurrentStep();
    void stopCurrentStep(engine::Node* = nullptr);
    [[nodiscard]] engine::Vec2 teamCenter(bool foeSide) const;
    void cacheFrame(const std::string& plist);
    void addEffect(engine::Node* node, int z);
    /// Brings a later foe onto a foe slot, as a slot entrance does.
    void callFoe(int hId, int slot, float ratio);
    /// The node whose actions time the hand-overs; it goes with the page.
    [[nodiscard]] engine::Node* replayClock() const { return m_heroLayer.get(); }
    [[nodiscard]] BattleModel* getModel() const { return m_model.get(); }
    [[nodiscard]] BattleStep* currentStep() const { return m_step.get(); }
    [[nodiscard]] bool resultShown() const { return m_resultShown; }

private:
    void placeTeams();
    void addFighter(BattleHeroVO* vo, engine::Vec2 home);
    void drawRound();
    void showResult(float = 0);
    [[nodiscard]] engine::Vec2 slotPosition(bool foe, int slot) const;

    engine::RefPtr<BattleModel> m_model;
    engine::RefPtr<BattleStep> m_step;
    engine::WeakPtr<engine::Node> m_heroLayer;
    engine::WeakPtr<engine::Node> m_nodeOwn, m_nodeFoe, m_nodeBoss;
    engine::WeakPtr<engine::Label> m_roundLabel;
    engine::WeakPtr<engine::Node> m_speedBtn, m_skipBtn;
    float m_cardWidth = 90, m_bossWidth = 130;
    BattleSpeed m_speed{BattleSpeed::kSlowest};
    std::set<std::string> m_sheets;
    bool m_resultShown = false;
};

using CCBPageBattleFieldLoader = PNNodeLoader<CCBPageBattleField>;
