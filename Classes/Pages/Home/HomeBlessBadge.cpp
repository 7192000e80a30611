/*
 * Keeps the blessing count and drives the number label and the repeating shake from it. setCount
 * is the entry point: it updates the badge, then starts or stops the shake. Both nodes are held
 * weakly, so the code checks them before use.
 */
#include "Pages/Home/HomeBlessBadge.h"

#include <string>

#include "engine/ActionsFlow.h"
#include "engine/ActionsLook.h"
#include "engine/ActionsMotion.h"

namespace {
/// The seven turns of one shake, in degrees.
constexpr float kTurns[] = {-10, 20, -20, 20, -20, 20, -10};
constexpr int kTurnCount = sizeof(kTurns) / sizeof(kTurns[0]);
}  // namespace

HomeBlessBadge* HomeBlessBadge::create(engine::Node* badge, engine::Node* shaken) {
    return engine::makeWith<HomeBlessBadge>(badge, shaken ? shaken : badge);
}

void HomeBlessBadge::setCount(int count) {
    const int before = m_count;
    m_count = count;
    if (engine::Node* badge = m_badge.get()) {
        badge->setVisible(count > 0);
        if (auto* label = badge->getChildByTag<engine::Label>(kLabelTag)) label->setString(std::to_string(count));
    }
    // A rise from 0 to 3 starts the shake; going from 3 to 4 leaves a running one alone, but
    // restarts it if the action has been removed from the node.
    if (count > 0 && (before <= 0 || !isShaking())) startShake();
    if (count <= 0) stopShake();
}

bool HomeBlessBadge::isShaking() const {
    engine::Node* shaken = m_shaken.get();
    return shaken && shaken->getActionByTag(kShakeTag);
}

void HomeBlessBadge::startShake() {
    engine::Node* shaken = m_shaken.get();
    if (!shaken || isShaking()) return;
    // The rest pose must be read before the action runs, because stopShake puts the node back to
    // it.
    m_restRotation = shaken->getRotation();
    m_restPosition = shaken->getPosition();
    std::vector<engine::ActionInterval*> turns;
    for (float angle : kTurns) turns.push_back(engine::RotateBy::create(kTurn, angle));
    // The seven turns add up to 0 degrees and last 0.07 * 7 = 0.49 s, while the node rises 5 and
    // then drops back in 0.05 s, so a full cycle ends where it began.
    auto* shake = engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kPause),
        engine::Spawn::create(engine::Sequence::create(turns), engine::MoveBy::create(kTurn * kTurnCount, {0, kRise})),
        engine::MoveBy::create(kFall, {0, -kRise})));
    shake->setTag(kShakeTag);
    shaken->runAction(shake);
}

void HomeBlessBadge::stopShake() {
    engine::Node* shaken = m_shaken.get();
    if (!shaken || !isShaking()) return;
    shaken->stopActionByTag(kShakeTag);
    shaken->setRotation(m_restRotation);
    shaken->setPosition(m_restPosition);
}
