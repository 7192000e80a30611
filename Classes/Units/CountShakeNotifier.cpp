/*
 * Ties a repeating shake of one node to the count on a badge. init and setCount show the badge and
 * start the shake when the count is above zero, and setCount hides and stops them when it falls
 * back. The running action's tag is the only record that a shake is on.
 */
#include "Units/CountShakeNotifier.h"

#include <array>

#include "engine/ActionsFlow.h"
#include "engine/ActionsLook.h"
#include "engine/ActionsMotion.h"

namespace {
/// The turns of one shake, in degrees, one every kTurn seconds.
constexpr std::array<float, 7> kTurns{-10, 20, -20, 20, -20, 20, -10};
}  // namespace

bool CountShakeNotifier::init(CCBUnitCountIcon* badge, engine::Node* node) {
    if (!badge || !engine::Node::init()) return false;
    m_badge = badge;
    m_node = node ? node : badge;
    badge->addChild(this);
    if (badge->getCount() < 1) {
        badge->setVisible(false);
    } else {
        badge->setVisible(true);
        startShake();
    }
    return true;
}

int CountShakeNotifier::getCount() const {
    const CCBUnitCountIcon* badge = m_badge.get();
    return badge ? badge->getCount() : 0;
}

void CountShakeNotifier::setCount(int n) {
    CCBUnitCountIcon* badge = m_badge.get();
    if (!badge || n == badge->getCount()) return;
    // Only crossing zero matters: 0 to 2 starts the shake, 2 to 5 leaves it running undisturbed,
    // and 5 to 0 stops it.
    const bool was = badge->getCount() > 0;
    badge->setCount(n);
    const bool now = badge->getCount() > 0;
    if (!was && now) {
        badge->setVisible(true);
        startShake();
    } else if (was && !now) {
        badge->setVisible(false);
        stopShake();
    }
}

bool CountShakeNotifier::isShaking() const {
    const engine::Node* node = m_node.get();
    return node && node->getActionByTag(kShakeActionTag);
}

void CountShakeNotifier::startShake() {
    engine::Node* node = m_node.get();
    if (!node) return;
    // A shake already running is ended (and its node put back) before a new one starts.
    stopShake();
    std::vector<engine::ActionInterval*> turns;
    turns.reserve(kTurns.size());
    // The turns add up to 0, swinging between -10 and 10 degrees, so the angle does not drift over
    // repeats.
    for (float degrees : kTurns) turns.push_back(engine::RotateBy::create(kTurn, degrees));
    // The rise lasts as long as the seven turns, 0.49 s; with the pause and the fall one round
    // takes 2.54 s.
    const float shakeTime = kTurn * static_cast<float>(kTurns.size());
    auto* shake = engine::Spawn::create(engine::Sequence::create(turns), engine::MoveBy::create(shakeTime, {0, kRise}));
    auto* once =
        engine::Sequence::create(engine::DelayTime::create(kPause), shake, engine::MoveBy::create(kFall, {0, -kRise}));
    auto* forever = engine::RepeatForever::create(once);
    forever->setTag(kShakeActionTag);
    // Saved only after stopShake, or a half-risen place would become the rest place.
    m_restPlace = node->getPosition();
    node->runAction(forever);
}

void CountShakeNotifier::stopShake() {
    engine::Node* node = m_node.get();
    // Without a running shake the saved place may be unset or out of date, so the node is not
    // moved.
    if (!node || !node->getActionByTag(kShakeActionTag)) return;
    node->stopActionByTag(kShakeActionTag);
    node->setRotation(0);
    node->setPosition(m_restPlace);
}
