#pragma once
/// The slow motions of a catalogue's decorations: a ring that turns while it breathes, and a
/// glow that only breathes. Each runs for as long as its node lives.

#include <cstdint>

namespace engine {
class Node;
}

class RingMotion {
public:
    /// One turn of `degrees` lasts this long; one fade, from either end to the other, this long.
    static constexpr float kTurnSeconds = 10.f;
    static constexpr float kFadeSeconds = 1.f;
    static constexpr float kTurnDegrees = 180.f;
    static constexpr std::uint8_t kFaded = 100;
    static constexpr std::uint8_t kFull = 255;

    /// Turns the node by `degrees` every turn, and fades it to `first`, then to `second`, again
    /// and again.
    static void turnAndFade(engine::Node* node, float degrees, std::uint8_t first, std::uint8_t second);
    /// Fades the node to `first`, then to `second`, again and again.
    static void fade(engine::Node* node, std::uint8_t first, std::uint8_t second);
};
