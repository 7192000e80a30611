/*
 * Keeps the scene tree: parents hold a reference on each child, and position, colour, opacity,
 * running state and drawing all flow from parent to child. Setters record a value, then mark the
 * cached transform or push displayed colours down, and ask the Director for a redraw. Being on
 * stage is tracked by onEnter and onExit, which resume and pause the node's timers and actions.
 * visit() draws a subtree in z order, with negative z behind the node itself.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {
// Shared by all nodes; a later number draws later among siblings of equal z.
unsigned g_arrival = 0;

// The void address of a Node may differ from that of its Ref base, so timer lookups go through Ref
// to use one address.
const void* timerKey(const Node* n) { return static_cast<const void*>(static_cast<const Ref*>(n)); }

// 255 leaves the other factor unchanged; 128 times 128 gives 16384 / 255 = 64.
std::uint8_t mul(std::uint8_t a, std::uint8_t b) { return std::uint8_t(unsigned(a) * unsigned(b) / 255u); }
}  // namespace

Node::Node() = default;

Node::~Node() {
    for (Node* c : m_children) {
        // A child someone else still holds must not point at a dead parent.
        c->m_parent = nullptr;
        c->release();
    }
    ActionManager::get().removeAllFrom(this);
    Scheduler::get().unscheduleAllFor(timerKey(this));
}

// A hidden node or ancestor means nothing on screen changed, so no redraw is asked for.
void Node::markDirty() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_visible) return;
    Director::get().setNeedsRedraw();
}

void Node::transformChanged() {
    m_transformDirty = true;
    markDirty();
}

void Node::setPosition(Vec2 p) {
    if (p == m_position) return;
    m_position = p;
    transformChanged();
}

void Node::setAnchorPoint(Vec2 a) {
    if (a == m_anchor) return;
    m_anchor = a;
    transformChanged();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchor = ignore;
    transformChanged();
}

void Node::setContentSize(const Size& s) {
    if (s == m_contentSize) return;
    m_contentSize = s;
    transformChanged();
}

void Node::setScale(float sx, float sy) {
    m_scaleX = sx;
    m_scaleY = sy;
    transformChanged();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    transformChanged();
}

void Node::setYaw(float degrees) {
    m_yaw = degrees;
    transformChanged();
}

// This node's own markDirty would return at once after hiding, as m_visible is already false, so
// the parent is asked.
void Node::setVisible(bool v) {
    if (v == m_visible) return;
    m_visible = v;
    // Showing or hiding the node changes what its parent shows.
    if (m_parent)
        m_parent->markDirty();
    else
        Director::get().setNeedsRedraw();
}

void Node::setColor(Color3B c) {
    m_color = c;
    updateDisplayedColor(m_parent && m_parent->m_cascadeColor ? m_parent->m_displayedColor : Color3B::white());
}

void Node::setOpacity(std::uint8_t o) {
    m_opacity = o;
    updateDisplayedOpacity(m_parent && m_parent->m_cascadeOpacity ? m_parent->m_displayedOpacity : 255);
}

void Node::setCascadeColorEnabled(bool on) {
    m_cascadeColor = on;
    // Turning it off hands the children white, which undoes the tint they had.
    for (Node* c : m_children) c->updateDisplayedColor(on ? m_displayedColor : Color3B::white());
}

void Node::setCascadeOpacityEnabled(bool on) {
    m_cascadeOpacity = on;
    for (Node* c : m_children) c->updateDisplayedOpacity(on ? m_displayedOpacity : 255);
}

void Node::updateDisplayedColor(Color3B parent) {
    m_displayedColor = {mul(m_color.r, parent.r), mul(m_color.g, parent.g), mul(m_color.b, parent.b)};
    onDisplayedColorChanged();
    markDirty();
    if (m_cascadeColor)
        for (Node* c : m_children) c->updateDisplayedColor(m_displayedColor);
}

void Node::updateDisplayedOpacity(std::uint8_t parent) {
    m_displayedOpacity = mul(m_opacity, parent);
    onDisplayedColorChanged();
    markDirty();
    if (m_cascadeOpacity)
        for (Node* c : m_children) c->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::addChild(Node* child) { addChild(child, child ? child->m_z : 0, child ? child->m_tag : kInvalidTag); }

void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->m_tag : kInvalidTag); }

void Node::addChild(Node* child, int z, int tag) {
    if (!child) {
        logError("addChild: null child");
        return;
    }
    if (child->m_parent) {
        logError("addChild: the child already has a parent");
        return;
    }
    // Loops that climb m_parent would never end if the tree held a cycle.
    for (const Node* n = this; n; n = n->m_parent) {
        if (n == child) {
            logError("addChild: a node cannot become its own descendant");
            return;
        }
    }
    child->retain();
    child->m_z = z;
    child->m_tag = tag;
    child->m_arrival = ++g_arrival;
    child->m_parent = this;
    m_children.push_back(child);
    m_childrenSorted = false;
    child->updateDisplayedColor(m_cascadeColor ? m_displayedColor : Color3B::white());
    child->updateDisplayedOpacity(m_cascadeOpacity ? m_displayedOpacity : 255);
    // Comes after the link and the colours are in place, so onEnter sees a complete node.
    if (m_running) child->onEnter();
    markDirty();
}

// Without cleanup, timers and actions stay paused, and go on when the child is added to a running
// parent again.
void Node::detachChild(Node* child, bool cleanup) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    // onExit and cleanup may drop other references, so this one keeps the child alive to the end.
    RefPtr<Node> keep(child);
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    // onExit may have removed the child already.
    it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    m_children.erase(it);
    child->m_parent = nullptr;
    // A removed node lives until the frame ends, so a handler may remove its own node.
    child->autorelease();
    markDirty();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->m_parent == this) detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Detaching erases from m_children, so the loop needs its own copy.
    auto copy = m_children;
    for (Node* c : copy) removeChild(c, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->m_parent != this) return;
    child->m_z = z;
    // A fresh arrival number puts the child in front of siblings with the same z, even if z did
    // not change.
    child->m_arrival = ++g_arrival;
    m_childrenSorted = false;
    markDirty();
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : m_children)
        if (c->m_tag == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : m_children)
        if (c->m_name == name) return c;
    return nullptr;
}

void Node::sortChildren() {
    if (m_childrenSorted) return;
    // With (z, arrival) of (0, 1), (-1, 2) and (0, 3) the order becomes (-1, 2), (0, 1), (0, 3).
    std::stable_sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
        return a->m_z != b->m_z ? a->m_z < b->m_z : a->m_arrival < b->m_arrival;
    });
    m_childrenSorted = true;
}

const std::vector<Node*>& Node::getChildren() {
    sortChildren();
    return m_children;
}

void Node::onEnter() {
    m_running = true;
    Scheduler::get().resumeTarget(timerKey(this));
    ActionManager::get().resumeTarget(this);
    // A handler may add or remove children. The copy keeps the loop valid, the parent test skips
    // removed ones, and the running test skips those addChild has already entered.
    auto copy = m_children;
    for (Node* c : copy)
        if (c->m_parent == this && !c->m_running) c->onEnter();
}

void Node::onExit() {
    m_running = false;
    Scheduler::get().pauseTarget(timerKey(this));
    ActionManager::get().pauseTarget(this);
    auto copy = m_children;
    for (Node* c : copy)
        if (c->m_parent == this && c->m_running) c->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (Node* c : m_children) c->cleanup();
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->m_parent) n = n->m_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

Action* Node::runAction(Action* action) {
    // The flag tells the manager that the node is off stage; onEnter resumes it later.
    ActionManager::get().add(action, this, !m_running);
    return action;
}

void Node::stopAllActions() { ActionManager::get().removeAllFrom(this); }

void Node::stopAction(Action* action) { ActionManager::get().remove(action); }

void Node::stopActionByTag(int tag) { ActionManager::get().removeByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return ActionManager::get().getByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const { return ActionManager::get().countFor(this); }

void Node::schedule(Callback<float> cb, float interval, int repeat, float delay) {
    Scheduler::get().schedule(std::move(cb), interval, repeat, delay, !m_running);
}

void Node::unschedule(const Callback<float>& cb) { Scheduler::get().unschedule(cb); }

void Node::unscheduleAllSelectors() {
    Scheduler::get().unscheduleAllFor(timerKey(this));
    m_updateScheduled = false;
}

void Node::scheduleUpdate() {
    m_updateScheduled = true;
    schedule(Callback<float>(this, &Node::update), 0, -1, 0);
}

void Node::unscheduleUpdate() {
    m_updateScheduled = false;
    unschedule(Callback<float>(this, &Node::update));
}

void Node::update(float) {}

// Applies scale, then rotation, then translation, and caches the result until transformChanged().
Affine Node::nodeToParentTransform() const {
    if (!m_transformDirty) return m_toParent;
    // Positive rotation is clockwise with y up: at 90 degrees c is 0 and s is -1, so (1, 0) maps
    // to (0, -1).
    const float rad = -m_rotation * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(rad), s = std::sin(rad);
    // Yaw is shown as a flat squeeze of the width: 60 degrees halves it, and past 90 the image is
    // mirrored.
    const float sx = m_scaleX * std::cos(m_yaw * std::numbers::pi_v<float> / 180.f), sy = m_scaleY;
    Affine t{c * sx, s * sx, -s * sy, c * sy, m_position.x, m_position.y};
    if (!m_ignoreAnchor) {
        const Vec2 ap{m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
        // Shifts the origin so that the anchor, not the lower left corner, lands on m_position.
        t.tx -= t.a * ap.x + t.c * ap.y;
        t.ty -= t.b * ap.x + t.d * ap.y;
    }
    m_toParent = t;
    m_transformDirty = false;
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each parent goes on the left, so the child's transform applies first.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform().concat(t);
    return t;
}

Affine Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

// Measured from the anchor: for a 100 by 50 node anchored at its centre, node point (50, 25)
// becomes (0, 0).
Vec2 Node::convertToNodeSpaceAR(Vec2 world) const {
    return convertToNodeSpace(world) - Vec2{m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
}

Vec2 Node::convertToWorldSpaceAR(Vec2 local) const {
    return convertToWorldSpace(local + Vec2{m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height});
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyRect({0, 0, m_contentSize.width, m_contentSize.height});
}

bool Node::isShownOnScreen() const {
    if (!m_running) return false;
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_visible) return false;
    return getScene() != nullptr && getScene() == Director::get().getRunningScene();
}

void Node::visitChildren(Renderer& r, const Affine& toWorld, bool dirty, bool negative) {
    const Rect clip = m_cullsChildren ? r.currentClip() : Rect();
    for (Node* c : m_children) {
        if ((c->m_z < 0) != negative) continue;
        // A child with no size may still draw or hold children, so it cannot be culled by its box.
        if (m_cullsChildren && c->m_contentSize.width > 0 && c->m_contentSize.height > 0) {
            const Rect box = toWorld.concat(c->nodeToParentTransform()).applyRect({{0, 0}, c->m_contentSize});
            if (!box.intersects(clip)) continue;
        }
        c->visit(r, toWorld, dirty);
    }
}

void Node::visit(Renderer& r, const Affine& parentToWorld, bool parentDirty) {
    if (!m_visible) return;
    // While the flag is set a nested visit takes the plain path below, so an effect can visit this
    // node without endless recursion.
    if (m_effect && !m_effectRunning) {
        m_effectRunning = true;
        auto effect = m_effect;  // the effect may be replaced while it draws
        effect->render(r, *this, parentToWorld);
        m_effectRunning = false;
        return;
    }
    // visitChildren reads m_children directly and relies on this order.
    sortChildren();
    const Affine toWorld = parentToWorld.concat(nodeToParentTransform());
    // Drawing may remove this node from its parent; the reference keeps it alive until the last
    // line.
    RefPtr<Node> keep(this);
    visitChildren(r, toWorld, parentDirty, true);
    draw(r, toWorld);
    visitChildren(r, toWorld, parentDirty, false);
}

void Node::draw(Renderer&, const Affine&) {}

void Node::setSubtreeEffect(std::shared_ptr<SubtreeEffect> effect) {
    m_effect = std::move(effect);
    markDirty();
}

// With the anchor ignored, position refers to the lower left corner. The size is taken once, here,
// from the Director.
bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::get().getDesignSize());
    return true;
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::get().getDesignSize());
    return true;
}

}  // namespace engine
