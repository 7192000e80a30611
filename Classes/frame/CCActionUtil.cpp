/*
 * Builds ready-made action sequences and runs them on a node, doing nothing when the node is null.
 * The looping motions run until the node's actions are stopped, and only `fastIn` comes to an end
 * by itself. `blinkAction` returns its action without running it, so it can also be combined or
 * run elsewhere.
 */
#include "frame/CCActionUtil.h"

#include <climits>

#include "engine/Actions.h"
#include "engine/Time.h"
#include "frame/View.h"

namespace {
constexpr float kTurnTime = 1.5f;
constexpr float kFullTurn = 360;
constexpr float kHopTime = 0.1f;
constexpr float kPressTime = 0.4f;
constexpr float kReleaseTime = 0.5f;
constexpr float kPressed = 1.1f;
constexpr float kRested = 0.5f;

using namespace engine;

/// Hide, go to `p` while shrinking, show, press.
std::vector<ActionInterval*> tapAt(Vec2 p) {
    return {Hide::create(), Spawn::create(ScaleTo::create(kHopTime, kRested), MoveTo::create(kHopTime, p)),
            Show::create(), ScaleTo::create(kPressTime, kPressed)};
}
}  // namespace

void CCActionUtil::upAndDown(Node* node, float duration, float dy) {
    if (!node) return;
    // The two relative moves cancel out, so each round ends where it began, wherever the node
    // stood at the start.
    node->runAction(
        RepeatForever::create(Sequence::create(MoveBy::create(duration, {0, dy}), MoveBy::create(duration, {0, -dy}))));
}

void CCActionUtil::fastIn(Node* node, float duration) {
    if (!node) return;
    const float side = Random::between(0, INT_MAX) % 2 == 0 ? 1.0f : -1.0f;
    const float offset = side * View::designWidth();
    // The node jumps aside at once and the eased move brings it back by the same amount: with a
    // design width of 640, x 100 becomes 740 or -540 and ends at 100 again.
    node->setPositionX(node->getPositionX() + offset);
    node->runAction(Ease::elasticOut(MoveBy::create(duration, {-offset, 0}), kFastInPeriod));
}

void CCActionUtil::pointAction(Node* node, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    if (!node) return;
    // The first tap is written out without shrinking, because from the second round on the node
    // arrives here already at scale 0.5. The first round starts where the node stands, so the
    // caller places it at p0 beforehand.
    std::vector<ActionInterval*> loop = {RotateBy::create(kTurnTime, kFullTurn),
                                         RotateBy::create(kTurnTime, kFullTurn),
                                         Hide::create(),
                                         MoveTo::create(kHopTime, p1),
                                         Show::create(),
                                         ScaleTo::create(kPressTime, kPressed)};
    for (Vec2 p : {p2, p3}) {
        auto part = tapAt(p);
        loop.insert(loop.end(), part.begin(), part.end());
    }
    loop.push_back(ScaleTo::create(kReleaseTime, kRested));
    loop.push_back(Hide::create());
    loop.push_back(Spawn::create(ScaleTo::create(kHopTime, kRested), MoveTo::create(kHopTime, p0)));
    loop.push_back(Show::create());
    // One round takes 5.1 seconds: 3.0 for the turns, 0.5 for each of the three taps, 0.5 for the
    // release and 0.1 for the way back.
    node->runAction(RepeatForever::create(Sequence::create(loop)));
}

engine::Action* CCActionUtil::blinkAction(float period) {
    // Opacity ends each round at 255, whatever it was before; with a period of 0.5 a full blink
    // takes one second.
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(period, 0), engine::FadeTo::create(period, 255)));
}

void CCActionUtil::blink(engine::Node* node, float period) {
    if (node) node->runAction(blinkAction(period));
}
