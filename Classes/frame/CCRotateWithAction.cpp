/*
 * Lets the inner action move the node, then derives the rotation from the step it made. Both
 * actions share one target and are started and stopped together.
 */
#include "frame/CCRotateWithAction.h"

#include <cmath>

#include "engine/Node.h"

namespace {
constexpr float kDegreesPerRadian = 180 / 3.14159f;
constexpr float kQuarterTurn = 90;
}  // namespace

CCRotateWithAction::CCRotateWithAction(engine::ActionInterval* inner)
    : ActionInterval(inner->getDuration()), m_inner(inner) {}

void CCRotateWithAction::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void CCRotateWithAction::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void CCRotateWithAction::update(float t) {
    if (!m_target) return;
    // Must be read before the inner update, since the heading comes from the difference.
    const engine::Vec2 before = m_target->getPosition();
    m_inner->update(t);
    const engine::Vec2 delta = m_target->getPosition() - before;
    // A step of (1, 1) gives -45 degrees, in line with -90 for straight up.
    if (delta.x != 0)
        m_target->setRotation(std::atan(-delta.y / delta.x) * kDegreesPerRadian);
    else if (delta.y != 0)  // straight up or down, without dividing by zero
        m_target->setRotation(delta.y > 0 ? -kQuarterTurn : kQuarterTurn);
    // A step of no length keeps the heading it has.
}

// The inner action is cloned too, so the copies share no running state.
CCRotateWithAction* CCRotateWithAction::clone() const { return create(m_inner->clone()); }
