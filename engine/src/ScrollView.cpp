/*
 * Scrolls a container inside a fixed window by moving the container, whose position is the content
 * offset. Drags, wheel steps, eased moves and inertia all reach applyOffset, which moves the
 * container and tells the delegate. A touch goes through takeTouch and dragTo, and lifting it
 * after a drag starts the deceleration, which ends by easing the content back inside its limits.
 * The eased move and the deceleration are scheduled callbacks, each with a flag that keeps it from
 * being scheduled twice.
 */
#include "engine/ScrollView.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace engine {

namespace {
constexpr float kFramesPerSecond = 60.f;

// The upper bound wins when the bounds cross, as they can when the content is smaller than the
// window: lo 200 and hi 0 give 0 for any v. std::clamp does not allow crossed bounds.
float clampAxis(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
}  // namespace

bool ScrollView::init() { return init(Director::get().getDesignSize(), nullptr); }

bool ScrollView::init(Size viewSize, Node* container) {
    if (!Layer::init()) return false;
    // From here on setContentSize reaches the container, so the window's own size has to go
    // through setViewSize.
    setContainer(container ? container : Layer::create());
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

// --- content ----------------------------------------------------------------------------------

void ScrollView::setContainer(Node* container) {
    if (!container || container == m_container) return;
    // Leaving the old parent may drop the last reference, so this one holds the container until it
    // is added here.
    RefPtr<Node> keep(container);
    if (container->getParent()) container->removeFromParent(false);
    if (m_container) removeChild(m_container, true);
    m_container = container;
    // With the anchor at the origin corner, the container's position can serve directly as the
    // offset.
    container->setIgnoreAnchorPointForPosition(false);
    container->setAnchorPoint({0, 0});
    // Rows outside the window cost nothing to draw.
    container->setCullsChildren(true);
    addChild(container);
}

// Reports the size of the content and not of the window, which is m_viewSize.
const Size& ScrollView::getContentSize() const {
    return m_container ? m_container->getContentSize() : Node::getContentSize();
}

void ScrollView::setContentSize(const Size& size) {
    if (m_container)
        m_container->setContentSize(size);
    else
        Node::setContentSize(size);  // during the layer's own set-up
}

void ScrollView::setViewSize(Size size) {
    m_viewSize = size;
    // Names the base version on purpose, since the override would resize the container.
    Node::setContentSize(size);
}

// --- offset -------------------------------------------------------------------------------------

Vec2 ScrollView::getContentOffset() const { return m_container ? m_container->getPosition() : Vec2{}; }

// The offset at which the content's far edges meet the window's. Content 1000 high in a window of
// 300 gives -700; content 100 high gives 200, a positive value.
Vec2 ScrollView::minContainerOffset() const {
    const Size content = getContentSize();
    const float sx = m_container ? m_container->getScaleX() : 1.f;
    const float sy = m_container ? m_container->getScaleY() : 1.f;
    return {m_viewSize.width - content.width * sx, m_viewSize.height - content.height * sy};
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) return setContentOffsetInDuration(offset, kBounceSeconds);
    stopAnimation();
    applyOffset(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    // Handles a zero duration before animateOffset could divide by it. Passing false keeps the two
    // functions from calling each other without end.
    if (seconds <= 0) return setContentOffset(offset, false);
    stopDeceleration();
    // Starting from the present offset lets a move that is still running be redirected without a
    // jump.
    m_animFrom = getContentOffset();
    m_animTo = offset;
    m_animElapsed = 0;
    m_animDuration = seconds;
    if (!m_animating) schedule(&ScrollView::animateOffset);
    m_animating = true;
}

void ScrollView::animateOffset(float dt) {
    m_animElapsed += dt;
    const float t = std::min(1.f, m_animElapsed / m_animDuration);
    // Fast at first and slow at the end: halfway through the time, 0.875 of the way is done.
    const float eased = 1.f - std::pow(1.f - t, 3.f);
    applyOffset(Vec2::lerp(m_animFrom, m_animTo, eased));
    if (t >= 1.f) stopAnimation();
}

void ScrollView::stopAnimation() {
    if (!m_animating) return;
    m_animating = false;
    unschedule(&ScrollView::animateOffset);
}

void ScrollView::applyOffset(Vec2 offset) {
    if (!m_container) return;
    m_container->setPosition(offset);
    notifyScrolled();
}

Vec2 ScrollView::alongAxes(Vec2 v) const {
    if (m_direction == ScrollDirection::Horizontal) v.y = 0;
    if (m_direction == ScrollDirection::Vertical) v.x = 0;
    return v;
}

// Limits the offset along the axes that may scroll and leaves a locked axis as it is. The margin
// widens the range on both sides.
Vec2 ScrollView::clampedOffset(Vec2 offset, Vec2 margin) const {
    const Vec2 lo = minContainerOffset() - margin, hi = maxContainerOffset() + margin;
    if (m_direction != ScrollDirection::Vertical) offset.x = clampAxis(offset.x, lo.x, hi.x);
    if (m_direction != ScrollDirection::Horizontal) offset.y = clampAxis(offset.y, lo.y, hi.y);
    return offset;
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 current = getContentOffset();
    const Vec2 inside = clampedOffset(current, {});
    // An offset already inside causes no move, and so no call to the delegate.
    if (inside != current) setContentOffset(inside, animated);
}

// --- inertia --------------------------------------------------------------------------------------

void ScrollView::startDeceleration() {
    if (!m_decelerating) schedule(&ScrollView::deaccelerateScrolling);
    m_decelerating = true;
}

void ScrollView::stopDeceleration() {
    if (!m_decelerating) return;
    m_decelerating = false;
    unschedule(&ScrollView::deaccelerateScrolling);
}

void ScrollView::deaccelerateScrolling(float dt) {
    if (m_dragging) return stopDeceleration();
    // m_scrollDistance is a step per sixtieth of a second. A dt of 1/30 counts as two frames, so
    // the step is doubled and the decay rate squared, which keeps the motion similar at other
    // frame rates.
    const float frames = dt * kFramesPerSecond;
    const Vec2 margin = m_bounceable ? Vec2{m_viewSize.width, m_viewSize.height} * kBounceMargin : Vec2{};
    const Vec2 wanted = getContentOffset() + m_scrollDistance * frames;
    const Vec2 next = clampedOffset(wanted, margin);
    applyOffset(next);
    m_scrollDistance = m_scrollDistance * std::pow(kDecelerationRate, frames);
    const bool slow = std::abs(m_scrollDistance.x) <= kStopSpeed && std::abs(m_scrollDistance.y) <= kStopSpeed;
    const bool pastEdge = clampedOffset(next, {}) != next;
    // Inertia ends when it gets slow, passes an edge or is cut short by the margin.
    // relocateContainer then eases back whatever lies outside.
    if (slow || pastEdge || next != wanted) {
        stopDeceleration();
        relocateContainer(true);
    }
}

// Measures the time since the last drag step. dragTo resets it, and ccTouchEnded uses it to tell a
// fling from a finger that had come to rest.
void ScrollView::watchDrag(float dt) { m_sinceMove += dt; }

// --- the window -----------------------------------------------------------------------------------

Rect ScrollView::getViewRectInWorld() const {
    return nodeToWorldTransform().applyRect({0, 0, m_viewSize.width, m_viewSize.height});
}

bool ScrollView::isWorldPointInView(Vec2 world) const {
    // The test is made in the view's own coordinates, so it follows the view's transform.
    return Rect(0, 0, m_viewSize.width, m_viewSize.height).contains(convertToNodeSpace(world));
}

void ScrollView::setClippingToBounds(bool on) {
    m_clipping = on;
    markDirty();
}

void ScrollView::visit(Renderer& r, const Affine& parentToWorld, bool parentDirty) {
    if (!isVisible() || !m_clipping) return Layer::visit(r, parentToWorld, parentDirty);
    const Affine toWorld = parentToWorld.concat(nodeToParentTransform());
    // The clip is given in world coordinates, hence the transform worked out above. It must be
    // pushed before the children are drawn and popped after them, or it would affect later nodes.
    r.pushClip(toWorld.applyRect({0, 0, m_viewSize.width, m_viewSize.height}));
    Layer::visit(r, parentToWorld, parentDirty);
    r.popClip();
}

// --- delegate -------------------------------------------------------------------------------------

void ScrollView::setDelegate(ScrollViewDelegate* delegate) {
    m_delegate = delegate;
    // A delegate that is also a Ref is watched weakly and reads as null once it has died. One that
    // is not must be cleared with setDelegate(nullptr) before it goes away.
    auto* life = dynamic_cast<Ref*>(delegate);
    m_delegateIsRef = life != nullptr;
    m_delegateLife = life;
}

ScrollViewDelegate* ScrollView::getDelegate() const {
    // The flag tells a delegate that has died from one that was never a Ref, as the weak reference
    // holds no object in either case.
    if (m_delegateIsRef && m_delegateLife.expired()) return nullptr;
    return m_delegate;
}

void ScrollView::notifyScrolled() {
    if (auto* d = getDelegate()) d->scrollViewDidScroll(this);
}

// --- touches --------------------------------------------------------------------------------------

namespace {
/// Scroll views that take touches now, in the order they began to.
std::vector<ScrollView*>& listening() {
    static std::vector<ScrollView*> views;
    return views;
}
}  // namespace

void ScrollView::registerWithTouchDispatcher() {
    TouchDispatcher::get().addTargetedDelegate(this, getTouchPriority(), false);
    // The list holds plain pointers, so a view must be unregistered before it is destroyed.
    listening().push_back(this);
}

bool ScrollView::scrollWheel(Vec2 world, Vec2 delta) {
    ScrollView* best = nullptr;
    for (ScrollView* view : listening()) {
        if (!view->isShownOnScreen() || !view->isWorldPointInView(world)) continue;
        // Lower priorities hear touches first; among equals the newest one is on top.
        if (!best || view->getTouchPriority() <= best->getTouchPriority()) best = view;
    }
    if (!best) return false;
    Vec2 step = delta;
    if (best->m_direction == ScrollDirection::Horizontal) step.y = 0;
    if (best->m_direction == ScrollDirection::Vertical) step.x = 0;
    const Vec2 lo = best->minContainerOffset(), hi = best->maxContainerOffset();
    const Vec2 now = best->getContentOffset();
    // The bounds are sorted first because they cross when the content is smaller than the window,
    // and std::clamp needs them in order.
    const Vec2 to{std::clamp(now.x + step.x, std::min(lo.x, hi.x), std::max(lo.x, hi.x)),
                  std::clamp(now.y + step.y, std::min(lo.y, hi.y), std::max(lo.y, hi.y))};
    // The view claims the wheel even when it is already at its limit and does not move.
    if (to == now) return true;
    // An immediate setContentOffset stops only the eased move, so inertia has to be stopped
    // separately or it would carry on from the new place.
    best->stopDeceleration();
    best->setContentOffset(to, false);
    return true;
}

void ScrollView::unregisterWithTouchDispatcher() {
    std::erase(listening(), this);
    Layer::unregisterWithTouchDispatcher();
    // Touches held now will never end here.
    while (!m_touches.empty()) forgetTouch(m_touches.back());
}

Vec2 ScrollView::touchPoint(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

bool ScrollView::holds(const Touch* touch) const {
    return std::ranges::any_of(m_touches, [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
}

void ScrollView::forgetTouch(const Touch* touch) {
    std::erase_if(m_touches, [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
    // The state is reset only when the last touch is gone. After two fingers, the one that remains
    // does not drag, because m_dragging stays false until then.
    if (!m_touches.empty()) return;
    m_dragging = false;
    m_touchMoved = false;
    unschedule(&ScrollView::watchDrag);
}

bool ScrollView::ccTouchBegan(Touch* touch) {
    // A third finger is refused, and so is a second one once a drag has begun, so that the drag is
    // not broken off.
    if (!isShownOnScreen() || m_touches.size() >= 2 || m_touchMoved) return false;
    if (!touchHitsView(touch)) return false;
    takeTouch(touch);
    return true;
}

bool ScrollView::touchHitsView(const Touch* touch) const { return isWorldPointInView(touch->getLocation()); }

void ScrollView::takeTouch(Touch* touch) {
    m_touches.emplace_back(touch);
    if (m_touches.size() == 1) {
        m_touchPoint = touchPoint(touch);
        m_touchMoved = false;
        m_dragging = true;
        m_scrollDistance = {};
        m_sinceMove = 0;
        stopDeceleration();  // a finger stops the content where it is
        schedule(&ScrollView::watchDrag);
    } else {
        // Two fingers: no drag (the view does not zoom).
        const Vec2 a = touchPoint(m_touches[0]), b = touchPoint(m_touches[1]);
        m_touchPoint = Vec2::lerp(a, b, 0.5f);
        m_touchLength = a.distance(b);
        m_dragging = false;
    }
}

void ScrollView::dragTo(Vec2 point) {
    Vec2 move = alongAxes(point - m_touchPoint);
    if (!m_touchMoved) {
        // Below the threshold m_touchPoint stays put, so small steps add up from where the finger
        // landed. With a threshold of 10, a first move of 15 would shift the content by 5.
        const float length = move.length();
        if (length < kDragThreshold) return;
        // The content follows from the threshold on, without a jump.
        move = move * ((length - kDragThreshold) / length);
        m_touchMoved = true;
        // Otherwise animateOffset would overwrite the dragged offset on the next update.
        stopAnimation();
    }
    m_touchPoint = point;
    const Vec2 from = getContentOffset();
    Vec2 to = from + move;
    // Clamping before the step is measured means that pulling against an edge leaves no speed for
    // the inertia.
    if (!m_bounceable) to = clampedOffset(to, {});
    m_scrollDistance = to - from;
    m_sinceMove = 0;
    applyOffset(to);
}

void ScrollView::ccTouchMoved(Touch* touch) {
    if (holds(touch) && m_touches.size() == 1 && m_dragging) dragTo(touchPoint(touch));
}

void ScrollView::ccTouchEnded(Touch* touch) {
    if (!holds(touch)) return;
    // Read before forgetTouch, which clears both values along with the last touch.
    const bool flung = m_touches.size() == 1 && m_touchMoved;
    forgetTouch(touch);
    if (!flung) return;
    if (m_sinceMove > kHoldSeconds) m_scrollDistance = {};  // the finger rested before it lifted
    // This runs even with no speed left: the first step then counts as slow and eases content left
    // past an edge back in.
    startDeceleration();
}

void ScrollView::ccTouchCancelled(Touch* touch) {
    if (!holds(touch)) return;
    const bool moved = m_touches.size() == 1 && m_touchMoved;
    forgetTouch(touch);
    // A cancelled drag gets no inertia, only the return to the permitted range.
    if (moved) relocateContainer(true);
}

}  // namespace engine
