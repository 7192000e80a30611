/*
 * Follows one touch from press to release for a node registered with the touch dispatcher. A touch
 * is accepted only if the node, its ancestors and the hit test allow it; after that the pressed
 * flag decides everything. Leaving the hit area or scrolling clears the flag, and only a touch
 * that ends with it still set calls activateTouch.
 */
#include "frame/CCNode_Touch.h"

#include <cmath>

CCNode_Touch::~CCNode_Touch() { stopDelegateTouch(); }

void CCNode_Touch::setTouchPriority(int priority) {
    if (priority == m_touchPriority) return;
    m_touchPriority = priority;
    if (!m_delegateActive) return;
    auto& dispatcher = engine::TouchDispatcher::get();
    // An active object that the dispatcher no longer lists is registered again at the new
    // priority.
    if (dispatcher.hasDelegate(this)) {
        dispatcher.setPriority(priority, this);
    } else {
        dispatcher.addTargetedDelegate(this, priority, true);
    }
}

void CCNode_Touch::configTouchTest(engine::Node* node, const engine::Rect& rect) {
    m_hitNode = node;
    m_hitRect = rect;
}

void CCNode_Touch::configTouchTest(engine::Node* node) {
    m_hitNode = node;
    configTouchRect();
}

void CCNode_Touch::configTouchRect() {
    engine::Node* node = m_hitNode.get();
    m_hitRect = node ? engine::Rect({0, 0}, node->getContentSize()) : engine::Rect();
}

void CCNode_Touch::startDelegateTouch() {
    if (m_delegateActive) return;
    engine::TouchDispatcher::get().addTargetedDelegate(this, m_touchPriority, true);
    m_delegateActive = true;
}

void CCNode_Touch::stopDelegateTouch() {
    if (!m_delegateActive) return;
    engine::TouchDispatcher::get().removeDelegate(this);
    m_delegateActive = false;
    // Dropped without renderTouchState or activateTouch, so a press cut short here performs no
    // action.
    m_touching = false;
}

bool CCNode_Touch::checkTouched(engine::Touch* touch) {
    engine::Node* node = m_hitNode.get();
    if (!node) return false;
    return m_hitRect.contains(node->convertToNodeSpace(touch->getLocation()));
}

void CCNode_Touch::applyTouchState(bool touching) {
    if (touching == m_touching) return;
    m_touching = touching;
    renderTouchState();
}

bool CCNode_Touch::ccTouchBegan(engine::Touch* touch) {
    if (!checkThisTouchable() || !ancestorsTouchable() || !checkTouched(touch)) return false;
    applyTouchState(true);
    if (m_endTouchWhenScroll) m_touchStartOrigin = worldOrigin();
    return true;
}

void CCNode_Touch::ccTouchMoved(engine::Touch* touch) {
    // A press once let go is not taken up again, even if the finger returns to the node.
    if (!m_touching) return;
    if (!checkTouched(touch)) {
        applyTouchState(false);
        return;
    }
    if (!m_endTouchWhenScroll) return;
    const engine::Vec2 moved = worldOrigin() - m_touchStartOrigin;
    // World coordinates make the scrolling of any ancestor count: a shift of (1, 1) is about 1.41
    // long and releases the press, while (0.6, 0.6) is about 0.85 and keeps it.
    if (std::hypot(moved.x, moved.y) > kScrollSlack) applyTouchState(false);
}

void CCNode_Touch::ccTouchEnded(engine::Touch*) {
    if (!m_touching) return;
    // The pressed look is removed before the action runs.
    applyTouchState(false);
    activateTouch();
}

void CCNode_Touch::ccTouchCancelled(engine::Touch*) { applyTouchState(false); }

engine::Node* CCNode_Touch::ownNode() { return dynamic_cast<engine::Node*>(this); }

// Tests the ancestors only; the node itself is left to checkThisTouchable.
bool CCNode_Touch::ancestorsTouchable() {
    engine::Node* node = ownNode();
    for (engine::Node* up = node ? node->getParent() : nullptr; up; up = up->getParent()) {
        if (!checkParentTouchable(up)) return false;
    }
    return true;
}

engine::Vec2 CCNode_Touch::worldOrigin() {
    engine::Node* node = ownNode();
    return node ? node->convertToWorldSpace({0, 0}) : engine::Vec2();
}
