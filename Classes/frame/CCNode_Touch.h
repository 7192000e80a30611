#pragma once
/// Touch handling of a node: registration with the dispatcher at a priority, the hit test in
/// the coordinates of a hit node, the pressed state, and the release of a press when the node
/// moves under the finger (its list scrolled). A tap is a touch that ends while pressed.

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Touch.h"

class CCNode_Touch : public engine::TargetedTouchDelegate {
public:
    /// The priority of pages and their buttons.
    static constexpr int kDefaultPriority = -128;
    /// How far (in points) the node may move under a resting finger before the press is let go.
    static constexpr float kScrollSlack = 1.0f;

    ~CCNode_Touch() override;

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

    [[nodiscard]] virtual int getTouchPriority() const { return m_touchPriority; }
    virtual void setTouchPriority(int priority);
    [[nodiscard]] virtual bool getEndTouchWhenScroll() const { return m_endTouchWhenScroll; }
    virtual void setEndTouchWhenScroll(bool on) { m_endTouchWhenScroll = on; }
    [[nodiscard]] virtual engine::Rect getHitRect() const { return m_hitRect; }
    virtual void setHitRect(const engine::Rect& rect) { m_hitRect = rect; }
    [[nodiscard]] virtual engine::Node* getHitNode() const { return m_hitNode.get(); }
    virtual void setHitNode(engine::Node* node) { m_hitNode = node; }
    virtual void configTouchTest(engine::Node* node, const engine::Rect& rect);
    virtual void configTouchTest(engine::Node* node);
    /// The hit rectangle becomes the hit node's content rectangle.
    virtual void configTouchRect();

    /// Called by the owning node when it enters and leaves the scene.
    virtual void startDelegateTouch();
    virtual void stopDelegateTouch();
    [[nodiscard]] bool isTouching() const { return m_touching; }

    [[nodiscard]] virtual bool checkThisTouchable() { return true; }
    [[nodiscard]] virtual bool checkParentTouchable(engine::Node* ancestor) { return ancestor->isVisible(); }
    [[nodiscard]] virtual bool checkTouched(engine::Touch* touch);
    virtual void applyTouchState(bool touching);
    virtual void renderTouchState() {}
    /// The tap; the owning unit performs its action.
    virtual void activateTouch() {}

private:
    [[nodiscard]] engine::Node* ownNode();
    [[nodiscard]] bool ancestorsTouchable();
    [[nodiscard]] engine::Vec2 worldOrigin();

    bool m_delegateActive = false;
    bool m_touching = false;
    engine::Vec2 m_touchStartOrigin;
    int m_touchPriority = kDefaultPriority;
    bool m_endTouchWhenScroll = false;
    engine::Rect m_hitRect;
    engine::WeakPtr<engine::Node> m_hitNode;
};
