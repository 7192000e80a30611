#pragma once
/// Touches and the back key. Targeted handlers are asked in priority order (lower first;
/// ties in registration order); one that claims a touch and swallows keeps it from the rest.
/// Handlers may be added, removed or re-prioritised while a touch is being dispatched.

#include <cstdint>
#include <vector>

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    [[nodiscard]] int getId() const { return m_id; }
    /// Design coordinates, origin lower left.
    [[nodiscard]] Vec2 getLocation() const { return m_location; }
    [[nodiscard]] Vec2 getPreviousLocation() const { return m_previous; }
    [[nodiscard]] Vec2 getStartLocation() const { return m_start; }
    [[nodiscard]] Vec2 getDelta() const { return m_location - m_previous; }
    void setTouchInfo(int id, Vec2 location);
    void begin(int id, Vec2 location);

private:
    int m_id = 0;
    Vec2 m_location, m_previous, m_start;
};

/// One touch at a time, claimed in began.
class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate();
    virtual bool ccTouchBegan(Touch* touch) = 0;
    virtual void ccTouchMoved(Touch*) {}
    virtual void ccTouchEnded(Touch*) {}
    virtual void ccTouchCancelled(Touch* touch) { ccTouchEnded(touch); }
};

/// Every touch of an event at once, never claimed (the battle's formation drag).
class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate();
    virtual void ccTouchesBegan(const std::vector<Touch*>&) {}
    virtual void ccTouchesMoved(const std::vector<Touch*>&) {}
    virtual void ccTouchesEnded(const std::vector<Touch*>&) {}
    virtual void ccTouchesCancelled(const std::vector<Touch*>& t) { ccTouchesEnded(t); }
};

class TouchDispatcher {
public:
    static TouchDispatcher& get();

    void addTargetedDelegate(TargetedTouchDelegate* d, int priority, bool swallows);
    void addStandardDelegate(StandardTouchDelegate* d, int priority);
    /// Safe during dispatch; a removed delegate hears nothing more.
    void removeDelegate(const void* d);
    void removeAllDelegates();
    void setPriority(int priority, const void* d);
    [[nodiscard]] bool hasDelegate(const void* d) const;
    [[nodiscard]] int priorityOf(const void* d) const;
    void setEnabled(bool on) { m_enabled = on; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

    /// Fed by the host (or a test driver) in design coordinates.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    /// Cancels every touch in progress (window lost focus, the game went to the background).
    void cancelAll();

    /// Which targeted delegate holds touch `id` now (for tests).
    [[nodiscard]] const void* claimant(int id) const;

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler {
        TargetedTouchDelegate* targeted = nullptr;
        StandardTouchDelegate* standard = nullptr;
        int priority = 0;
        bool swallows = false;
        unsigned order = 0;
        bool removed = false;
        [[nodiscard]] const void* key() const {
            return targeted ? static_cast<const void*>(targeted) : static_cast<const void*>(standard);
        }
    };
    struct Active {
        RefPtr<Touch> touch;
        std::vector<const void*> claimedBy;
    };
    void dispatch(Phase phase, int id, Vec2 location);
    void sortHandlers();
    Handler* find(const void* key);

    std::vector<Handler> m_handlers;
    std::vector<std::pair<int, Active>> m_active;
    unsigned m_order = 0;
    bool m_enabled = true;
    bool m_sorted = true;
};

/// The back key. Each layer that wants it registers; only the most recently registered one
/// whose node is on screen (or that has no node) hears it.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate();
    /// Returns true when the key was used.
    virtual bool keyBackClicked() = 0;
};

class KeypadDispatcher {
public:
    static KeypadDispatcher& get();
    void addDelegate(KeypadDelegate* d);
    void removeDelegate(KeypadDelegate* d);
    /// Offers the back key to delegates, newest first, until one uses it.
    bool dispatchBack();

private:
    std::vector<KeypadDelegate*> m_delegates;
};

}  // namespace engine
