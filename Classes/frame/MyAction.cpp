/*
 * Records the node's position and its distance from the centre on start; each update then computes
 * the place from that record, so steps never accumulate.
 */
#include "frame/MyAction.h"

#include <cmath>

#include "engine/Node.h"

void MyAction::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
    m_radius = m_start.distance(m_centre);
}

void MyAction::update(float t) {
    if (!m_target) return;
    m_target->setPosition(m_start + engine::Vec2(m_radius * std::sin(kTurn * t), m_radius * std::cos(kTurn * t)));
}
