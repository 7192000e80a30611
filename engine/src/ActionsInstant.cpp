/*
 * Each action makes its one change in fire, which ActionInstant::update calls once per start, with
 * the target set.
 */
#include "engine/Actions.h"
#include "engine/Node.h"

namespace engine {

ActionInstant* Show::reverse() const { return Hide::create(); }

void Show::fire() { m_target->setVisible(true); }

void Hide::fire() { m_target->setVisible(false); }

void ToggleVisibility::fire() { m_target->setVisible(!m_target->isVisible()); }

void RemoveSelf::fire() { m_target->removeFromParent(m_cleanup); }

}  // namespace engine
