#pragma once
/// A word of letter pictures that ripples once: each letter hops up, grows and settles, a
/// little after the one before it.

#include "engine/Sprite.h"

class PNLabelRun : public engine::Sprite {
public:
    static constexpr const char* kGround = "p01_common/onePoint.png";
    static constexpr float kLetterDelay = 0.05f;
    static constexpr float kHopScale = 1.45f;

    /// Letters "<prefix><number, 2 digits>.png" for `count` numbers from `first`.
    static PNLabelRun* create(const char* prefix, int first, int count, float jump) {
        return engine::make<PNLabelRun>(prefix, first, count, jump);
    }
    using Sprite::init;
    bool init(const char* prefix, int first, int count, float jump);

    void statRunAction();
    [[nodiscard]] engine::Node* row() const { return m_row; }

private:
    engine::Node* m_row = nullptr;
    float m_jump = 0;
};
