#pragma once
/// The home page's count of received blessings: a badge that shows the number and hides at 0,
/// and the blessing button shaking every 2 s while there is something to collect.

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Ref.h"

class HomeBlessBadge : public engine::Ref {
public:
    static constexpr int kShakeTag = 0x5A4B;
    static constexpr int kLabelTag = 1;
    static constexpr float kPause = 2.0f;
    static constexpr float kTurn = 0.07f;
    static constexpr float kRise = 5.0f;
    static constexpr float kFall = 0.05f;

    /// `badge` carries the number in its child label (tag 1); `shaken` is the node that shakes.
    static HomeBlessBadge* create(engine::Node* badge, engine::Node* shaken);

    void setCount(int count);
    [[nodiscard]] int getCount() const { return m_count; }
    [[nodiscard]] bool isShaking() const;

    HomeBlessBadge(engine::Node* badge, engine::Node* shaken) : m_badge(badge), m_shaken(shaken) {}

private:
    void startShake();
    void stopShake();

    engine::WeakPtr<engine::Node> m_badge;
    engine::WeakPtr<engine::Node> m_shaken;
    int m_count = 0;
    float m_restRotation = 0;
    engine::Vec2 m_restPosition;
};
