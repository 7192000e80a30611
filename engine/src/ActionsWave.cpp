#include <numbers>

#include "engine/Log.h"
#include "engine/WaveAction.h"

namespace engine {

namespace {
constexpr float kCycle = 2 * std::numbers::pi_v<float>;
}

void Wave::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A repeated wave keeps its one effect (and its render target) from round to round.
    if (!m_effect && m_makeEffect) m_effect = m_makeEffect();
    if (!m_effect) {
        logError("Wave: no effect to drive");
        return;
    }
    m_effect->setAmplitude(m_amplitude);
    m_effect->setPhase(0);
    if (target->getSubtreeEffect() != m_effect.get()) target->setSubtreeEffect(m_effect);
}

void Wave::stop() {
    // Another effect set on the node meanwhile is left alone.
    if (m_target && m_effect && m_target->getSubtreeEffect() == m_effect.get()) m_target->setSubtreeEffect(nullptr);
    ActionInterval::stop();
}

void Wave::update(float t) {
    if (!m_target || !m_effect) return;
    m_effect->setPhase(kCycle * static_cast<float>(m_waves) * std::min(t, 1.f));
    m_target->markDirty();
}

}  // namespace engine
