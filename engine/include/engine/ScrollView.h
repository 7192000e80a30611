#pragma once
/// A window onto a larger container node that the player drags: one direction or both, with
/// inertia after release and a bounce back to the edge. It clips its children to the window.

#include <vector>

#include "engine/Node.h"

namespace engine {

class ScrollView;

enum class ScrollDirection { Horizontal, Vertical, Both };

/// Hears every change of a scroll view's offset (drags, inertia, bounce and code).
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
};

/// The scrolling window. Its own content size is the view size; getContentSize and
/// setContentSize through a ScrollView are the container's. A row (a child of the container)
/// with a size is skipped whole while its box lies outside the window, so its box should hold
/// what it draws.
class ScrollView : public Layer {
public:
    /// Movement under this distance (design units) keeps the touch a tap for the rows.
    static constexpr float kDragThreshold = 8.f;
    /// Inertia keeps this share of its speed each 1/60 s.
    static constexpr float kDecelerationRate = 0.95f;
    /// Inertia stops below this speed (design units per 1/60 s).
    static constexpr float kStopSpeed = 1.f;
    /// How far inertia may carry the content past an edge, as a share of the view.
    static constexpr float kBounceMargin = 0.2f;
    static constexpr float kBounceSeconds = 0.15f;
    /// A finger that rests this long before lifting leaves no inertia.
    static constexpr float kHoldSeconds = 0.1f;

    /// A null container gives an empty layer.
    static ScrollView* create(Size viewSize, Node* container = nullptr) {
        return make<ScrollView>(viewSize, container);
    }
    bool init() override;
    bool init(Size viewSize, Node* container);

    // --- content ------------------------------------------------------------------------------
    [[nodiscard]] Node* getContainer() const { return m_container; }
    /// Replaces the container (the old one is removed with clean-up); null is ignored.
    void setContainer(Node* container);
    [[nodiscard]] const Size& getContentSize() const;
    void setContentSize(const Size& size) override;
    [[nodiscard]] Size getViewSize() const { return m_viewSize; }
    void setViewSize(Size size);

    // --- offset -------------------------------------------------------------------------------
    /// The container's position. An offset set here is kept even beyond the content: only the
    /// player's next drag brings it back.
    [[nodiscard]] Vec2 getContentOffset() const;
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    /// The offset that shows the content's far (upper or right) end; the near end is maxContainerOffset.
    [[nodiscard]] Vec2 minContainerOffset() const;
    [[nodiscard]] Vec2 maxContainerOffset() const { return {0, 0}; }

    // --- behaviour ----------------------------------------------------------------------------
    [[nodiscard]] ScrollDirection getDirection() const { return m_direction; }
    void setDirection(ScrollDirection d) { m_direction = d; }
    [[nodiscard]] bool isBounceable() const { return m_bounceable; }
    /// Bounceable content can be dragged past its edges and springs back on release.
    void setBounceable(bool on) { m_bounceable = on; }
    [[nodiscard]] bool isClippingToBounds() const { return m_clipping; }
    void setClippingToBounds(bool on);
    /// Not owned. A delegate that is an engine object is skipped once it has died.
    void setDelegate(ScrollViewDelegate* delegate);
    [[nodiscard]] ScrollViewDelegate* getDelegate() const;
    /// A touch is on the view and may drag it.
    [[nodiscard]] bool isDragging() const { return m_dragging; }
    /// The touch has moved past the drag threshold: it is a drag, not a tap.
    [[nodiscard]] bool isTouchMoved() const { return m_touchMoved; }
    /// Inertia, a bounce or an animated offset is under way.
    [[nodiscard]] bool isScrolling() const { return m_decelerating || m_animating; }

    // --- the window ---------------------------------------------------------------------------
    /// The view rectangle in world coordinates (axis-aligned bounds when rotated).
    [[nodiscard]] Rect getViewRectInWorld() const;
    /// Whether a world point falls inside the window; rows outside it take no tap.
    [[nodiscard]] bool isWorldPointInView(Vec2 world) const;

    /// The mouse wheel at a world point: the scroll view under it that would get a touch there
    /// first moves its content by `delta`, kept within the content. False when none is there.
    static bool scrollWheel(Vec2 world, Vec2 delta);

    // --- touches (subclasses may replace them) -------------------------------------------------
    bool ccTouchBegan(Touch* touch) override;
    void ccTouchMoved(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void ccTouchCancelled(Touch* touch) override;

    void visit(Renderer& r, const Affine& parentToWorld, bool parentDirty) override;

protected:
    /// Targeted at the view's priority, not swallowing: the rows inside hear the touch too.
    void registerWithTouchDispatcher() override;
    void unregisterWithTouchDispatcher() override;
    /// Whether a touch that begins may drag this view; by default, when it is inside the window.
    [[nodiscard]] virtual bool touchHitsView(const Touch* touch) const;
    /// Starts tracking a touch (a drag with one finger, none with two).
    void takeTouch(Touch* touch);
    /// One step of inertia after the finger has left; ends by bringing the content back in.
    virtual void deaccelerateScrolling(float dt);
    /// Brings the content back inside its edges.
    virtual void relocateContainer(bool animated);
    void startDeceleration();
    void stopDeceleration();
    /// The offset clamped to the edges, on the axes this view scrolls.
    [[nodiscard]] Vec2 clampedOffset(Vec2 offset, Vec2 margin) const;
    /// A touch in the view's own coordinates.
    [[nodiscard]] Vec2 touchPoint(const Touch* touch) const;
    [[nodiscard]] bool holds(const Touch* touch) const;
    void forgetTouch(const Touch* touch);
    void notifyScrolled();

    Node* m_container = nullptr;  // a child
    Size m_viewSize;
    ScrollDirection m_direction = ScrollDirection::Both;
    bool m_bounceable = true;
    bool m_clipping = true;

    std::vector<RefPtr<Touch>> m_touches;
    /// Where the dragging touch was last, in the view's coordinates.
    Vec2 m_touchPoint;
    /// The content's last step, which inertia carries on (design units per 1/60 s).
    Vec2 m_scrollDistance;
    /// Seconds since the dragging touch last moved.
    float m_sinceMove = 0;
    /// Distance of two touches when the second came down.
    float m_touchLength = 0;
    bool m_dragging = false;
    bool m_touchMoved = false;

private:
    void dragTo(Vec2 point);
    /// Moves the container and tells the delegate.
    void applyOffset(Vec2 offset);
    [[nodiscard]] Vec2 alongAxes(Vec2 v) const;
    void watchDrag(float dt);
    void animateOffset(float dt);
    void stopAnimation();

    ScrollViewDelegate* m_delegate = nullptr;
    WeakPtr<Ref> m_delegateLife;
    bool m_delegateIsRef = false;

    bool m_decelerating = false;
    bool m_animating = false;
    Vec2 m_animFrom, m_animTo;
    float m_animElapsed = 0, m_animDuration = 0;
};

}  // namespace engine
