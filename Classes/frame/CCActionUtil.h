#pragma once
/// Canned motions: a float up and down, a slide in from either side, and the pointing loop.

#include "engine/Geometry.h"

namespace engine {
class Action;
class Node;
}  // namespace engine

class CCActionUtil {
public:
    static constexpr float kFastInPeriod = 1.0f;

    static constexpr float kBlinkPeriod = 0.5f;

    /// Forever: out in `period`, and in again; the blink of a hint or of a figure still to come.
    static engine::Action* blinkAction(float period = kBlinkPeriod);
    static void blink(engine::Node* node, float period = kBlinkPeriod);
    /// Forever: up by dy in `duration`, and back.
    static void upAndDown(engine::Node* node, float duration, float dy);
    /// From one design width to the right or the left (a coin toss) back to its place.
    static void fastIn(engine::Node* node, float duration);
    /// Forever: two turns at p0, then a tap at p1, p2 and p3, and back to p0.
    static void pointAction(engine::Node* node, engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3);
};
