#pragma once
/// The scene-graph node: place, order, colour, children, actions and timers. Every visible
/// thing of the game is a Node or derives from one.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Touch.h"

namespace engine {

class Action;
class Renderer;
class Scene;
class SubtreeEffect;

inline constexpr int kInvalidTag = -1;

class Node : public Ref {
public:
    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- identity ---------------------------------------------------------------------------
    [[nodiscard]] int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    [[nodiscard]] const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    // --- placement --------------------------------------------------------------------------
    [[nodiscard]] Vec2 getPosition() const { return m_position; }
    virtual void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    [[nodiscard]] float getPositionX() const { return m_position.x; }
    [[nodiscard]] float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }

    [[nodiscard]] Vec2 getAnchorPoint() const { return m_anchor; }
    virtual void setAnchorPoint(Vec2 a);
    /// Layers and scenes place their lower-left corner at the position, whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);

    [[nodiscard]] const Size& getContentSize() const { return m_contentSize; }
    virtual void setContentSize(const Size& s);

    [[nodiscard]] float getScale() const { return m_scaleX; }
    [[nodiscard]] float getScaleX() const { return m_scaleX; }
    [[nodiscard]] float getScaleY() const { return m_scaleY; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float s) { setScale(s, m_scaleY); }
    void setScaleY(float s) { setScale(m_scaleX, s); }

    /// Degrees, clockwise; any value (beyond 360 too).
    [[nodiscard]] float getRotation() const { return m_rotation; }
    void setRotation(float degrees);
    /// Turn about the vertical axis in degrees: 90 shows the node edge-on, 180 its back (mirrored).
    [[nodiscard]] float getYaw() const { return m_yaw; }
    void setYaw(float degrees);

    [[nodiscard]] bool isVisible() const { return m_visible; }
    virtual void setVisible(bool v);

    // --- colour and opacity (cascade to children by default) ---------------------------------
    [[nodiscard]] Color3B getColor() const { return m_color; }
    virtual void setColor(Color3B c);
    [[nodiscard]] std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t o);
    [[nodiscard]] Color3B getDisplayedColor() const { return m_displayedColor; }
    [[nodiscard]] std::uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    void setCascadeColorEnabled(bool on);
    void setCascadeOpacityEnabled(bool on);

    // --- tree ---------------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// With cleanup the child's actions and timers stop for good; without, it can be added
    /// elsewhere alive, its actions resuming there.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int z);
    [[nodiscard]] Node* getChildByTag(int tag) const;
    [[nodiscard]] Node* getChildByName(const std::string& name) const;
    /// Children in drawing order (z, then order of insertion).
    [[nodiscard]] const std::vector<Node*>& getChildren();
    [[nodiscard]] std::size_t getChildrenCount() const { return m_children.size(); }
    [[nodiscard]] Node* getParent() const { return m_parent; }
    [[nodiscard]] int getLocalZOrder() const { return m_z; }
    /// Typed lookup: null when missing or of another class.
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    // --- life on the scene --------------------------------------------------------------------
    [[nodiscard]] bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onExit();
    /// Stops actions and timers of this node and its subtree for good.
    virtual void cleanup();
    [[nodiscard]] Scene* getScene() const;

    // --- actions ------------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    [[nodiscard]] Action* getActionByTag(int tag) const;
    [[nodiscard]] std::size_t getNumberOfRunningActions() const;

    // --- timers (paused while off the scene) ---------------------------------------------------
    /// Every frame when interval is 0. Scheduling the same member again keeps one timer and
    /// only changes its interval. repeat counts runs after the first; -1 is forever.
    template <class T>
    void schedule(void (T::*fn)(float), float interval = 0, int repeat = -1, float delay = 0) {
        schedule(Callback<float>(static_cast<T*>(this), fn), interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*fn)(float), float delay) {
        schedule(Callback<float>(static_cast<T*>(this), fn), 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*fn)(float)) {
        unschedule(Callback<float>(static_cast<T*>(this), fn));
    }
    void schedule(Callback<float> cb, float interval, int repeat, float delay);
    void unschedule(const Callback<float>& cb);
    void unscheduleAllSelectors();
    /// Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // --- coordinates --------------------------------------------------------------------------
    [[nodiscard]] Affine nodeToParentTransform() const;
    [[nodiscard]] Affine nodeToWorldTransform() const;
    [[nodiscard]] Affine worldToNodeTransform() const;
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 world) const;
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 local) const;
    /// Relative to the anchor point instead of the lower-left corner.
    [[nodiscard]] Vec2 convertToNodeSpaceAR(Vec2 world) const;
    [[nodiscard]] Vec2 convertToWorldSpaceAR(Vec2 local) const;
    /// The content rectangle in the parent's coordinates.
    [[nodiscard]] Rect getBoundingBox() const;
    /// True when the node and all its ancestors are visible and it is on the running scene.
    [[nodiscard]] bool isShownOnScreen() const;

    // --- drawing ------------------------------------------------------------------------------
    /// Draws the subtree: children with negative z first, then this node, then the others.
    virtual void visit(Renderer& r, const Affine& parentToWorld, bool parentDirty);
    /// Draws this node alone; the default draws nothing.
    virtual void draw(Renderer& r, const Affine& toWorld);
    /// A post effect (the battle's wave) that draws the subtree through a render target.
    void setSubtreeEffect(std::shared_ptr<SubtreeEffect> effect);
    [[nodiscard]] SubtreeEffect* getSubtreeEffect() const { return m_effect.get(); }
    /// For rows of a list, whose box holds all they draw: a child with a size whose box lies
    /// wholly outside the current clip is skipped with its subtree.
    void setCullsChildren(bool on) { m_cullsChildren = on; }

    /// Something this node shows changed: the next frame must be drawn. A change under a hidden
    /// node (itself or a parent) shows nothing and draws no frame; showing the node again does.
    void markDirty() const;

protected:
    virtual void updateDisplayedColor(Color3B parentColor);
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    /// Kinds whose drawing depends on colour hear of a change here.
    virtual void onDisplayedColorChanged() {}
    void visitChildren(Renderer& r, const Affine& toWorld, bool dirty, bool negative);

private:
    void sortChildren();
    void detachChild(Node* child, bool cleanup);
    void setParent(Node* p) { m_parent = p; }
    void transformChanged();

    int m_tag = kInvalidTag;
    std::string m_name;
    Vec2 m_position;
    Vec2 m_anchor;
    bool m_ignoreAnchor = false;
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    float m_yaw = 0;
    bool m_visible = true;
    Color3B m_color, m_displayedColor;
    std::uint8_t m_opacity = 255, m_displayedOpacity = 255;
    bool m_cascadeColor = true, m_cascadeOpacity = true;

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    bool m_childrenSorted = true;
    int m_z = 0;
    unsigned m_arrival = 0;
    bool m_running = false;

    mutable Affine m_toParent;
    mutable bool m_transformDirty = true;
    std::shared_ptr<SubtreeEffect> m_effect;
    bool m_updateScheduled = false;
    bool m_effectRunning = false;
    bool m_cullsChildren = false;
};

/// A drawing pass over a whole subtree, e.g. a wave distortion (see SubtreeEffect.h).
class SubtreeEffect {
public:
    virtual ~SubtreeEffect() = default;
    /// Draws `node`'s subtree (through node->visit) in some altered way.
    virtual void render(Renderer& r, Node& node, const Affine& parentToWorld) = 0;
};

/// The root of what is drawn. There is one running scene at a time.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
    bool init() override;
};

/// How a layer hears touches: one at a time and claimed, or every touch without claiming.
enum class TouchMode { OneByOne, AllAtOnce };

/// A full-screen node that places its corner at its position. It can hear touches (while on
/// the scene and enabled, at its priority) and the back key; kinds override the handlers.
class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate, public KeypadDelegate {
public:
    static Layer* create() { return make<Layer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setTouchEnabled(bool on);
    [[nodiscard]] bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchMode(TouchMode mode);
    void setTouchPriority(int priority);
    [[nodiscard]] int getTouchPriority() const { return m_touchPriority; }
    /// Whether a touch this layer claims is kept from handlers behind it (true by default).
    void setSwallowsTouches(bool on);
    void setKeypadEnabled(bool on);

    /// A plain layer claims nothing and leaves the back key to others.
    bool ccTouchBegan(Touch*) override { return false; }
    bool keyBackClicked() override { return false; }

protected:
    /// Registers this layer with the touch dispatcher; kinds that register otherwise override it.
    virtual void registerWithTouchDispatcher();
    /// The dispatcher forgets this layer: touches it held will not end here.
    virtual void unregisterWithTouchDispatcher();

private:
    void refreshTouchRegistration();
    void refreshKeypadRegistration();

    bool m_touchEnabled = false;
    TouchMode m_touchMode = TouchMode::OneByOne;
    int m_touchPriority = 0;
    bool m_swallowsTouches = true;
    bool m_keypadEnabled = false;
    bool m_touchRegistered = false;
};

}  // namespace engine
