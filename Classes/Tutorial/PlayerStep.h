#pragma once
/// Runs the player guide: each step points at a menu button, a page's button, a list row or a
/// text, and some wait for a page to be ready or for the event that a page posts when the
/// player has done what the step asks. A login part-way restarts at the step's checkpoint.

#include "Tutorial/GuideStepBase.h"

class CCBUnitButton;

class PlayerStep : public GuideStepBase {
public:
    static constexpr const char* kBundle = "tutorial";
    static constexpr const char* kBattleComplete = "tutorialBa\u0192ttleComplete";

    static PlayerStep* create() { return engine::make<PlayerStep>(); }
    bool init() { return true; }
    using GuideStepBase::init;

    GuideBase* initGuider(int kind) override;
    void resume() override;
    void stepRun() override;
    void stepDoneSelector(engine::Node* sender) override;
    void doEventPageReady(engine::Node* sender) override;

protected:
    void onFinished() override;

private:
    /// The step at `index` for a saved step: its checkpoint, or past the end for the last.
    [[nodiscard]] static const char* checkpointOf(int savedStep);
    void runStep(const std::string& name);
    bool runBattleStep(const std::string& name);
    bool runHomeStep(const std::string& name);
    bool runMarketStep(const std::string& name);
    bool runHeroStep(const std::string& name);
    bool runFeedStep(const std::string& name);
    [[nodiscard]] std::string text() const;
    void point(CCBUnitButton* button);
    void pointAtMenu(int pageId);
    void pointAtChild(int tag);
    void pointAtRow(int pageId, int row);
    void pointAtText();
    /// Nothing shown: saved now, and the step ends on the awaited event or at once.
    void saveAndWait(const char* event);
    void pointAtFirstStage();
    void pointAtWeakHero();
    void selectTwoStarHeroes();

    int m_awaitedPage = 0;
};
