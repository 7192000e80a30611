#pragma once
/// The wave distortion of a subtree as an action: it sets a wave effect on the node that runs
/// it, moves the wave's phase through whole cycles, and takes the effect off again when it
/// ends or stops, so the node then draws as before.

#include <functional>
#include <memory>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

/// What the action drives: a subtree effect that draws a wave of some amplitude (design
/// units) at some phase (radians). The drawing class implements it.
class WaveDistortion : public SubtreeEffect {
public:
    virtual void setAmplitude(float designUnits) = 0;
    virtual void setPhase(float radians) = 0;
};

/// Makes a fresh effect for each node that runs the action.
using WaveEffectFactory = std::function<std::shared_ptr<WaveDistortion>()>;

/// A wave over the node's subtree: `waves` full cycles in the duration at a fixed amplitude.
/// Repeated forever it runs seamlessly, since each round ends on a whole cycle.
class Wave : public ActionInterval {
public:
    static Wave* create(float duration, int waves, float amplitude, WaveEffectFactory makeEffect) {
        return makeWith<Wave>(duration, waves, amplitude, std::move(makeEffect));
    }
    Wave(float duration, int waves, float amplitude, WaveEffectFactory makeEffect)
        : ActionInterval(duration), m_waves(waves), m_amplitude(amplitude), m_makeEffect(std::move(makeEffect)) {}
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] Wave* clone() const override { return create(m_duration, m_waves, m_amplitude, m_makeEffect); }
    /// The effect on the node while the action runs, else null.
    [[nodiscard]] WaveDistortion* effect() const { return m_effect.get(); }

private:
    int m_waves;
    float m_amplitude;
    WaveEffectFactory m_makeEffect;
    std::shared_ptr<WaveDistortion> m_effect;
};

}  // namespace engine
