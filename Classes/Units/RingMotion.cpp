/*
 * Starts endless actions on a node, turning it and fading it side by side; a null node is ignored.
 */
#include "Units/RingMotion.h"

#include "engine/Actions.h"
#include "engine/Node.h"

void RingMotion::fade(engine::Node* node, std::uint8_t first, std::uint8_t second) {
    if (!node) return;
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(kFadeSeconds, first), engine::FadeTo::create(kFadeSeconds, second))));
}

void RingMotion::turnAndFade(engine::Node* node, float degrees, std::uint8_t first, std::uint8_t second) {
    if (!node) return;
    // At kTurnDegrees, 180 degrees in 10 s, a full circle takes 20 s.
    node->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, degrees)));
    fade(node, first, second);
}
