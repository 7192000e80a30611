#pragma once
/// The new-player guide's position as the game server keeps it (guide kind × 100 + the index of
/// the last step finished; 200 once the player guide has run to its end), and whether a guide is
/// finished. The guides' steps and their runners build on this.

#include "engine/Ref.h"

class GuideBase;
class GuideStepBase;

class TutorialManager : public engine::Ref {
public:
    static constexpr int kPlayerGuide = 1;
    static constexpr int kUpgradeGuide = 2;
    static constexpr int kOpenBoxGuide = 3;

    static TutorialManager* getInstance();

    /// The position that came with the login reply.
    void initialize(int position) { m_position = position; }
    [[nodiscard]] virtual int getTotalStepIndex() const { return m_position; }
    virtual void setTotalStepIndex(int position) { m_position = position; }
    [[nodiscard]] virtual int getHeroPostion() const { return m_heroPosition; }
    virtual void setHeroPostion(int position) { m_heroPosition = position; }

    /// A later kind is reached, or the position stands on this kind's last step or beyond it.
    [[nodiscard]] bool isComplete(int kind) const;
    /// Whether the new player's guide is over (the question most pages ask).
    [[nodiscard]] static bool playerGuideComplete() { return getInstance()->isComplete(kPlayerGuide); }
    [[nodiscard]] bool isCompleteAhead(int kind) const;
    /// The step within guide `kind`: 0 before it, its step count after it.
    int getCurrentStepIndex(int kind);
    /// Starts the guide of `kind` at the saved step, when the position belongs to that guide.
    void activate(int kind);
    /// Creates the runner and step list of `kind` (1 to 3); other kinds do nothing.
    void initStep(int kind);
    /// Forgets the position and ends the running guide (logout).
    void reset();

    /// The running guide's runner, or null.
    [[nodiscard]] GuideStepBase* getRunner() const { return m_runner.get(); }

    /// Number of steps of each guide kind; 0 for an unknown kind.
    [[nodiscard]] static int stepCount(int kind);

private:
    int m_position = 0;
    int m_heroPosition = 0;
    int m_currentStep = 0;
    engine::RefPtr<GuideStepBase> m_runner;
    GuideBase* m_steps = nullptr;
};
