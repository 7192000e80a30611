#pragma once
/// Plays one step of the battle record on the battlefield: picks the presentation from the step's
/// action, lets the fighters animate, applies the step's results once, and after the step's length
/// hands over to the page. The hand-over runs on the page's hero layer, so a page that leaves
/// cancels it and frees the step.

#include "Battle/BattleHeroVO.h"
#include "Battle/BattleStepVO.h"
#include "engine/Node.h"
#include "engine/Ref.h"

class CCBPageBattleField;
class BattleHeroView;
class JobConfig;

class BattleStep : public engine::Ref {
public:
    static constexpr float kInitialLength = 0.1f;
    static constexpr float kTreasureLength = 1.5f;
    static constexpr float kLockedLength = 0.5f;
    static constexpr float kHitLength = 1.2f;
    static constexpr int kHandOverTag = 7401;

    static BattleStep* create() { return engine::make<BattleStep>(); }
    bool init() { return true; }
    void start(BattleStepVO* step, CCBPageBattleField* page);
    /// Cancels the scheduled hand-over (the skip button).
    void stopStep();
    /// Applies the step's results; the second and later calls do nothing.
    void applyResult();

    [[nodiscard]] float getRatio() const { return m_ratio; }
    [[nodiscard]] int getJobId() const { return m_jobId; }
    [[nodiscard]] BattleStepVO* getStep() const { return m_step.get(); }
    [[nodiscard]] CCBPageBattleField* getPage() const { return m_page.get(); }
    [[nodiscard]] BattleHeroView* hero(int hId) const;

    /// The job whose skill a fighter shows: its configured job, replaced for bosses.
    [[nodiscard]] static int skillJobOf(const BattleHeroVO& vo);

private:
    void startPlay();
    void playTreasure();
    void playLocked();
    void playHit();
    void playSkill();
    void playCallCards();
    void scheduleNext();
    void handOver();
    void removeBuffsBefore();

    engine::RefPtr<BattleStepVO> m_step;
    engine::WeakPtr<CCBPageBattleField> m_page;
    float m_ratio = 1.f;
    float m_length = kInitialLength;
    int m_jobId = 0;
    bool m_handedOver = false;
};
