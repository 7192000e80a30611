/*
 * Holds the player's place in all guides as one number, with a hundred positions for each kind,
 * and owns the runner of the guide in progress. activate starts a runner when the position lies in
 * the kind asked for; initStep picks the runner and has it build its list. The queries work out
 * from the same number which guides are done.
 */
#include "Tutorial/TutorialManager.h"

#include "Tutorial/GuideStepBase.h"
#include "Tutorial/OpenBoxListStep.h"
#include "Tutorial/PlayerStep.h"
#include "Tutorial/UpgradeListStep.h"
#include "engine/Log.h"
#include "frame/Event.h"
#include "platform/PelnoKqBridge.h"

namespace {
constexpr int kKindSpan = 100;
// Has to equal the number of names in PlayerGuider, since isComplete takes this count less one as
// the last step.
constexpr int kPlayerSteps = 36;
constexpr int kUpgradeSteps = 7;
constexpr int kOpenBoxSteps = 4;
/// The formation page shows its arrows while the position is this close to the guide's start.
constexpr int kAheadSteps = 7;
}  // namespace

TutorialManager* TutorialManager::getInstance() {
    // The reference is never destroyed, so the manager stays valid while other objects are torn
    // down at exit.
    static auto& instance = *new engine::RefPtr<TutorialManager>(engine::makeWith<TutorialManager>());
    return instance.get();
}

int TutorialManager::stepCount(int kind) {
    switch (kind) {
        case kPlayerGuide:
            return kPlayerSteps;
        case kUpgradeGuide:
            return kUpgradeSteps;
        case kOpenBoxGuide:
            return kOpenBoxSteps;
        default:
            return 0;
    }
}

bool TutorialManager::isComplete(int kind) const {
    // Position 205 is step 5 of kind 2, so every lower kind counts as done. Within its own kind, a
    // guide of 36 steps is done from step 35.
    if (kind < m_position / kKindSpan) return true;
    return m_position - kind * kKindSpan >= stepCount(kind) - 1;
}

// Step 6 still gives true and step 7 false. A guide not yet reached gives a negative difference
// and so true.
bool TutorialManager::isCompleteAhead(int kind) const { return m_position - kind * kKindSpan < kAheadSteps; }

int TutorialManager::getCurrentStepIndex(int kind) {
    const int reached = m_position / kKindSpan;
    if (reached == kind) m_currentStep = m_position - reached * kKindSpan;
    if (reached > kind) m_currentStep = stepCount(reached);
    return reached < kind ? 0 : m_currentStep;
}

void TutorialManager::activate(int kind) {
    // Guides already passed or not yet reached are left alone, and the floating button with them.
    if (m_position / kKindSpan != kind) return;
    // The platform's floating button would cover the guide's pointer.
    hideFloatBtn();
    initStep(kind);
    if (GuideStepBase* runner = m_runner.get()) runner->init(m_position - kind * kKindSpan);
}

void TutorialManager::initStep(int kind) {
    engine::RefPtr<GuideStepBase> runner;
    switch (kind) {
        case kPlayerGuide:
            runner = PlayerStep::create();
            break;
        case kUpgradeGuide:
            runner = UpgradeListStep::create();
            break;
        case kOpenBoxGuide:
            runner = OpenBoxListStep::create();
            break;
        default:
            return;
    }
    // The old runner may still be registered for an event, which would then move on a guide that
    // has been replaced.
    if (m_runner) Event::remove(m_runner.get());
    m_runner = runner;
    // The list belongs to the runner, so this pointer is valid as long as m_runner holds it; reset
    // clears both.
    m_steps = runner ? runner->initGuider(kind) : nullptr;
}

void TutorialManager::reset() {
    m_position = 0;
    m_currentStep = 0;
    // Moved out first, so that anything called during the clean-up finds no runner, while the
    // local reference keeps it alive until its events are removed.
    if (engine::RefPtr<GuideStepBase> runner = std::move(m_runner)) {
        m_runner = nullptr;
        runner->resetGuider();
        Event::remove(runner.get());
    }
    m_steps = nullptr;
}
