#pragma once
/// Makes a node (a menu button, a tab) shake every 2 s while its badge counts something: it
/// lives on the badge and follows the badge's count.

#include "Units/CCBUnitCountIcon.h"
#include "engine/Node.h"

class CountShakeNotifier : public engine::Node {
public:
    static constexpr int kShakeActionTag = 0x5ac3;
    static constexpr float kPause = 2.f;
    static constexpr float kTurn = 0.07f;
    static constexpr float kRise = 5.f;
    static constexpr float kFall = 0.05f;

    static CountShakeNotifier* create(CCBUnitCountIcon* badge, engine::Node* node) {
        return engine::make<CountShakeNotifier>(badge, node);
    }
    static CountShakeNotifier* create(CCBUnitCountIcon* badge) { return create(badge, badge); }
    bool init(CCBUnitCountIcon* badge, engine::Node* node);

    [[nodiscard]] virtual int getCount() const;
    virtual void setCount(int n);
    void startShake();
    void stopShake();
    [[nodiscard]] bool isShaking() const;

private:
    engine::WeakPtr<CCBUnitCountIcon> m_badge;
    engine::WeakPtr<engine::Node> m_node;
    /// Where the node stands between shakes; a stopped shake puts it back there.
    engine::Vec2 m_restPlace;
};
