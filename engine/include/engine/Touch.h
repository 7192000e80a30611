#pragma once
/// Touches and the back key. Targeted handlers are asked in priority order (lower first;
/// ties in registration order); one that claims a touch and swallows keeps it from the rest.
/// Handlers may be added, removed or re-prioritised while a touch is being dispatched.

#include <cstddef>
#include <cstdint>
#include <type_traits>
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

/// A delegate is known by its delegate base; the templates below find that base in any class
/// that derives from one or both, so `removeDelegate(this)` is right whatever the class looks like.
class TouchDispatcher {
public:
    static TouchDispatcher& get();

    /// A delegate already registered keeps its place among equals and takes the new values.
    void addTargetedDelegate(TargetedTouchDelegate* d, int priority, bool swallows);
    void addStandardDelegate(StandardTouchDelegate* d, int priority);
    /// Safe during dispatch; a removed delegate hears nothing more.
    void removeDelegate(const void* d);
    void removeAllDelegates();
    /// Takes effect from the next touch; the delegate keeps its place among equals.
    void setPriority(int priority, const void* d);
    [[nodiscard]] bool hasDelegate(const void* d) const;
    /// The delegate's priority, 0 when it is not registered.
    [[nodiscard]] int priorityOf(const void* d) const;

    template <class T>
    void removeDelegate(T* d) {
        removeDelegate(targetedKey(d));
        removeDelegate(standardKey(d));
    }
    template <class T>
    void setPriority(int priority, T* d) {
        setPriority(priority, targetedKey(d));
        setPriority(priority, standardKey(d));
    }
    template <class T>
    [[nodiscard]] bool hasDelegate(T* d) const {
        return hasDelegate(targetedKey(d)) || hasDelegate(standardKey(d));
    }
    template <class T>
    [[nodiscard]] int priorityOf(T* d) const {
        return hasDelegate(targetedKey(d)) ? priorityOf(targetedKey(d)) : priorityOf(standardKey(d));
    }

    void setEnabled(bool on) { m_enabled = on; }
    /// While disabled no new touch begins; touches in progress still move and end.
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

    /// Fed by the host (or a test driver) in design coordinates. A began for an id still in
    /// progress cancels the old touch first; moves and ends of unknown ids are ignored.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    /// Cancels every touch in progress (window lost focus, the game went to the background).
    void cancelAll();

    /// Which targeted delegate holds touch `id` now (the first in priority order), or null.
    [[nodiscard]] const TargetedTouchDelegate* claimant(int id) const;
    /// Every targeted delegate holding touch `id`, in priority order (those that do not swallow
    /// it come before the one that does).
    [[nodiscard]] std::vector<const TargetedTouchDelegate*> claimants(int id) const;
    /// Touches in progress.
    [[nodiscard]] std::size_t activeTouchCount() const { return m_active.size(); }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler {
        TargetedTouchDelegate* targeted = nullptr;
        StandardTouchDelegate* standard = nullptr;
        int priority = 0;
        bool swallows = false;
        unsigned order = 0;  // registration number: ties are broken by it, and dispatch finds handlers by it
        [[nodiscard]] const void* key() const {
            return targeted ? static_cast<const void*>(targeted) : static_cast<const void*>(standard);
        }
    };
    struct Active {
        int id = 0;
        RefPtr<Touch> touch;
        std::vector<unsigned> claimedBy;  // registration numbers of the claimants
    };

    template <class T>
    static const void* targetedKey(T* d) {
        if constexpr (std::is_base_of_v<TargetedTouchDelegate, std::remove_cv_t<T>>)
            return static_cast<const TargetedTouchDelegate*>(d);
        else
            return nullptr;
    }
    template <class T>
    static const void* standardKey(T* d) {
        if constexpr (std::is_base_of_v<StandardTouchDelegate, std::remove_cv_t<T>>)
            return static_cast<const StandardTouchDelegate*>(d);
        else
            return nullptr;
    }

    void dispatch(Phase phase, int id, Vec2 location);
    /// Returns true when the handler swallowed the touch.
    bool deliverTargeted(const Handler& h, Phase phase, int id, Touch* touch);
    static void deliverStandard(const Handler& h, Phase phase, Touch* touch);
    void sortHandlers();
    Handler* find(const void* key);
    [[nodiscard]] const Handler* find(const void* key) const;
    [[nodiscard]] const Handler* findByOrder(unsigned order) const;
    Active* findActive(int id);
    [[nodiscard]] const Active* findActive(int id) const;
    void addHandler(Handler h);

    std::vector<Handler> m_handlers;
    std::vector<Active> m_active;
    unsigned m_order = 0;
    bool m_enabled = true;
    bool m_sorted = true;
};

/// The back key. Each layer that wants it registers; it is offered to the most recently
/// registered first, skipping those whose node is not on screen, until one uses it.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate();
    /// Returns true when the key was used.
    virtual bool keyBackClicked() = 0;
};

class KeypadDispatcher {
public:
    static KeypadDispatcher& get();
    /// Adding a registered delegate again makes it the newest.
    void addDelegate(KeypadDelegate* d);
    /// Safe while the key is being offered.
    void removeDelegate(KeypadDelegate* d);
    [[nodiscard]] bool hasDelegate(const KeypadDelegate* d) const;
    /// Offers the back key to delegates, newest first, until one uses it.
    bool dispatchBack();

private:
    std::vector<KeypadDelegate*> m_delegates;
};

}  // namespace engine
