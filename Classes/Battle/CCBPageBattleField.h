#pragma once
/// The battlefield (page 702): both teams on a field of two times six slots, replayed step by
/// step from the battle record at the chosen speed, with the result at the end.

#include <map>
#include <set>
#include <string>
#include <vector>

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
    /// Where the screen's lower left corner lies in the page: what covers the whole screen starts there.
    [[nodiscard]] engine::Vec2 screenOrigin() const { return -getPosition(); }
    /// Brings a later foe onto a foe slot, as a slot entrance does.
    void callFoe(int hId, int slot, float ratio);
    /// The node whose actions time the hand-overs; it goes with the page.
    [[nodiscard]] engine::Node* replayClock() const { return m_heroLayer.get(); }
    [[nodiscard]] BattleModel* getModel() const { return m_model.get(); }
    [[nodiscard]] BattleStep* currentStep() const { return m_step.get(); }
    [[nodiscard]] bool resultShown() const { return m_resultShown; }
    [[nodiscard]] bool introEnded() const { return m_introEnded; }
    /// Adds a later foe's view on a foe slot, entering as the slots' fighters did.
    BattleHeroView* addNewFoeSlot(int slot, int position);
    [[nodiscard]] int getNewFoeSlotPosition(int hId) const;
    void setHeroPosition(BattleHeroView* fighter, int slot);
    /// The black veil of boss battles.
    void showDimmer(bool shown);
    /// The intro has run: the replay starts.
    void endIntro();
    void speedBtnSelector(engine::Node*);
    void skipCoverSelector(engine::Node*);
    void showWinView();
    void showLossView();
    void winTapSelector(engine::Node*);
    void lossTapSelector(engine::Node*);
    void lossUpgradeSelector(engine::Node*);
    void lossRecruitSelector(engine::Node*);
    void lossReplaySelector(engine::Node*);
    [[nodiscard]] engine::Node* skipButton() const { return m_skipBtn.get(); }
    [[nodiscard]] engine::Node* skipCover() const { return m_skipCover.get(); }
    /// The background of a battle: the viewed map's for campaign fights.
    [[nodiscard]] static int backgroundFor(int battleType);
    /// A page of the showcase fight, for the gallery.
    static PageBase* gallerySample();
    /// Seconds into the showcase fight worth a picture: the entrance, the boss, a treasure, a pet,
    /// a critical hit, skills, a called foe, deaths and the win.
    static std::vector<float> galleryMoments() {
        return {1.0f, 6.f, 9.4f, 11.2f, 14.7f, 15.8f, 16.4f, 19.f, 21.5f, 24.f, 33.f};
    }
    static constexpr int kTopTag = 1024;
    static constexpr int kPointMaskTag = 2112;
    static constexpr int kPointLabelTag = 2113;

private:
    BattleHeroView* addFighter(BattleHeroVO* vo, engine::Vec2 home);
    void enterSlot(bool foe, int slot);
    /// The blinking tap hint, standing on `overlay` (the win or loss view over the field) when given.
    void blinkTip(engine::Node* overlay);
    void showPoints(float after);
    void clearTopLayer();
    void removeOverlay();
    void drawRound();
    void showResult(float = 0);
    [[nodiscard]] engine::Vec2 slotPosition(bool foe, int slot) const;

    engine::RefPtr<BattleModel> m_model;
    engine::RefPtr<BattleStep> m_step;
    engine::WeakPtr<engine::Node> m_heroLayer;
    engine::WeakPtr<engine::Node> m_nodeOwn, m_nodeFoe, m_nodeBoss;
    engine::WeakPtr<engine::Label> m_roundLabel;
    engine::WeakPtr<engine::Node> m_speedBtn, m_skipBtn, m_tipLabel, m_tipbar, m_kingbar;
    engine::RefPtr<engine::Node> m_dimmer;
    engine::RefPtr<engine::Node> m_skipCover;
    std::map<int, int> m_ownOrder;
    int m_ownCount = 0;
    bool m_introEnded = false;
    float m_cardWidth = 90, m_bossWidth = 130;
    BattleSpeed m_speed{BattleSpeed::kSlowest};
    std::set<std::string> m_sheets;
    bool m_resultShown = false;
};

using CCBPageBattleFieldLoader = PNNodeLoader<CCBPageBattleField>;
