#include "Tutorial/TutorialManager.h"

#include "engine/Log.h"
#include "platform/PelnoKqBridge.h"

namespace {
constexpr int kKindSpan = 100;
constexpr int kPlayerSteps = 36;
constexpr int kUpgradeSteps = 7;
constexpr int kOpenBoxSteps = 4;
/// The formation page shows its arrows while the position is this close to the guide's start.
constexpr int kAheadSteps = 7;
}  // namespace

TutorialManager* TutorialManager::getInstance() {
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
    if (kind < m_position / kKindSpan) return true;
    return m_position - kind * kKindSpan >= stepCount(kind) - 1;
}

bool TutorialManager::isCompleteAhead(int kind) const { return m_position - kind * kKindSpan < kAheadSteps; }

int TutorialManager::getCurrentStepIndex(int kind) {
    const int reached = m_position / kKindSpan;
    if (reached == kind) m_currentStep = m_position - reached * kKindSpan;
    if (reached > kind) m_currentStep = stepCount(reached);
    return reached < kind ? 0 : m_currentStep;
}

void TutorialManager::activate(int kind) {
    if (m_position / kKindSpan != kind) return;
    // The platform's floating button would cover the guide's pointer.
    hideFloatBtn();
    m_currentStep = m_position - kind * kKindSpan;
    engine::logInfo("guide {} starts at step {}", kind, m_currentStep);
}

void TutorialManager::reset() {
    m_position = 0;
    m_currentStep = 0;
}
