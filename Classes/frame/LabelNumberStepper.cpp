#include "frame/LabelNumberStepper.h"

#include "frame/Lang.h"

bool LabelNumberStepper::init(engine::Label* label, int from, int delta, float delay, int steps,
                              const std::string& format) {
    if (!label) return false;
    m_label = label;
    m_value = from;
    m_target = from + delta;
    m_format = format;
    // No steps divide nothing: the whole change is then one step.
    const int quotient = steps > 0 ? delta / steps : delta;
    m_step = delta > 0 ? std::max(1, quotient) : std::min(-1, quotient);
    label->setString(std::to_string(from));
    if (engine::Node* parent = label->getParent()) parent->addChild(this);
    if (delay > 0)
        scheduleOnce(&LabelNumberStepper::start, delay);
    else
        start(0);
    return true;
}

void LabelNumberStepper::start(float) { schedule(&LabelNumberStepper::tick); }

void LabelNumberStepper::tick(float) {
    engine::Label* label = m_label.get();
    if (!label) return finish();
    const bool up = m_step > 0;
    m_value += m_step;
    if (up ? m_value > m_target : m_value < m_target) m_value = m_target;
    label->setString(Lang::format(m_format, m_value));
    if (m_value == m_target) finish();
}

void LabelNumberStepper::finish() {
    unscheduleAllSelectors();
    removeFromParent(true);
}
