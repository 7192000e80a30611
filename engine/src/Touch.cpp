/*
 * Routes touches and the back key to registered delegates. A touch lives in the active list from
 * touchBegan until it ends or is cancelled, and dispatch() offers it to the handlers in priority
 * order. Targeted delegates must claim a touch at its start to hear more of it, and may swallow
 * it; standard delegates hear whatever was not swallowed before their turn. Handlers may add or
 * remove delegates or cancel touches during a call, so the code copies what it needs and looks
 * things up again afterwards.
 */
#include "engine/Touch.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

// --- Touch ------------------------------------------------------------------------------------

void Touch::setTouchInfo(int id, Vec2 location) {
    m_id = id;
    // Must run before the location is overwritten, or the movement since the last event would
    // always be zero.
    m_previous = m_location;
    m_location = location;
}

void Touch::begin(int id, Vec2 location) {
    m_id = id;
    m_location = m_previous = m_start = location;
}

// --- delegates unregister themselves, so a dead one is never called ------------------------------

TargetedTouchDelegate::~TargetedTouchDelegate() { TouchDispatcher::get().removeDelegate(this); }

StandardTouchDelegate::~StandardTouchDelegate() { TouchDispatcher::get().removeDelegate(this); }

KeypadDelegate::~KeypadDelegate() { KeypadDispatcher::get().removeDelegate(this); }

// --- TouchDispatcher ------------------------------------------------------------------------------

TouchDispatcher& TouchDispatcher::get() {
    // Never destroyed: delegates that die at exit still unregister from a live dispatcher.
    static auto* instance = new TouchDispatcher();
    return *instance;
}

void TouchDispatcher::addHandler(Handler h) {
    // Adding a known delegate only updates its settings. It keeps its order number, and with it
    // the touches it has claimed.
    if (Handler* old = find(h.key())) {
        old->priority = h.priority;
        old->swallows = h.swallows;
    } else {
        // This number is the handler's identity as well as its tie-break. Claims store it rather
        // than the address, so a new delegate allocated where an old one died does not inherit its
        // touches.
        h.order = ++m_order;
        m_handlers.push_back(h);
    }
    m_sorted = false;
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* d, int priority, bool swallows) {
    if (d) addHandler({.targeted = d, .priority = priority, .swallows = swallows});
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* d, int priority) {
    if (d) addHandler({.standard = d, .priority = priority});
}

void TouchDispatcher::removeDelegate(const void* d) {
    auto it = std::find_if(m_handlers.begin(), m_handlers.end(), [d](const Handler& h) { return h.key() == d; });
    if (it == m_handlers.end()) return;
    // Read before the erase, which invalidates the iterator.
    const unsigned order = it->order;
    m_handlers.erase(it);
    // Claims go with the handler: a delegate removed and added again in mid-touch hears nothing
    // more of that touch as a targeted one.
    for (Active& a : m_active) std::erase(a.claimedBy, order);
}

void TouchDispatcher::removeAllDelegates() {
    m_handlers.clear();
    for (Active& a : m_active) a.claimedBy.clear();
}

void TouchDispatcher::setPriority(int priority, const void* d) {
    if (Handler* h = find(d); h && h->priority != priority) {
        h->priority = priority;
        m_sorted = false;
    }
}

bool TouchDispatcher::hasDelegate(const void* d) const { return find(d) != nullptr; }

int TouchDispatcher::priorityOf(const void* d) const {
    const Handler* h = find(d);
    // 0 is also a valid priority; hasDelegate() tells the two cases apart.
    return h ? h->priority : 0;
}

TouchDispatcher::Handler* TouchDispatcher::find(const void* key) {
    if (!key) return nullptr;
    for (Handler& h : m_handlers)
        if (h.key() == key) return &h;
    return nullptr;
}

const TouchDispatcher::Handler* TouchDispatcher::find(const void* key) const {
    return const_cast<TouchDispatcher*>(this)->find(key);
}

const TouchDispatcher::Handler* TouchDispatcher::findByOrder(unsigned order) const {
    for (const Handler& h : m_handlers)
        if (h.order == order) return &h;
    return nullptr;
}

TouchDispatcher::Active* TouchDispatcher::findActive(int id) {
    for (Active& a : m_active)
        if (a.id == id) return &a;
    return nullptr;
}

const TouchDispatcher::Active* TouchDispatcher::findActive(int id) const {
    return const_cast<TouchDispatcher*>(this)->findActive(id);
}

void TouchDispatcher::sortHandlers() {
    if (m_sorted) return;
    // Lower priority values come first, and equal ones in order of registration. Handlers given as
    // (priority, order) 0/2, -5/3 and 0/1 end up as -5/3, 0/1, 0/2. Order numbers differ, so the
    // result does not depend on a stable sort.
    std::sort(m_handlers.begin(), m_handlers.end(), [](const Handler& a, const Handler& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });
    m_sorted = true;
}

const TargetedTouchDelegate* TouchDispatcher::claimant(int id) const {
    const Active* a = findActive(id);
    if (!a) return nullptr;
    // Sorting first makes the answer the claimant that is served first. Only targeted handlers
    // ever enter claimedBy, so the returned pointer is theirs.
    const_cast<TouchDispatcher*>(this)->sortHandlers();
    for (const Handler& h : m_handlers)
        if (std::ranges::find(a->claimedBy, h.order) != a->claimedBy.end()) return h.targeted;
    return nullptr;
}

std::vector<const TargetedTouchDelegate*> TouchDispatcher::claimants(int id) const {
    std::vector<const TargetedTouchDelegate*> out;
    const Active* a = findActive(id);
    if (!a) return out;
    const_cast<TouchDispatcher*>(this)->sortHandlers();
    for (const Handler& h : m_handlers)
        if (std::ranges::find(a->claimedBy, h.order) != a->claimedBy.end()) out.push_back(h.targeted);
    return out;
}

void TouchDispatcher::touchBegan(int id, Vec2 location) {
    if (!m_enabled) return;
    // A second start for an id still in use closes the earlier touch first, so that its claimants
    // are not left waiting for an end.
    if (const Active* old = findActive(id)) dispatch(Phase::Cancelled, id, old->touch->getLocation());
    RefPtr<Touch> touch = makeWith<Touch>();
    touch->begin(id, location);
    m_active.push_back({.id = id, .touch = touch, .claimedBy = {}});
    dispatch(Phase::Began, id, location);
}

void TouchDispatcher::touchMoved(int id, Vec2 location) {
    if (findActive(id)) dispatch(Phase::Moved, id, location);
}

void TouchDispatcher::touchEnded(int id, Vec2 location) {
    if (findActive(id)) dispatch(Phase::Ended, id, location);
}

void TouchDispatcher::cancelAll() {
    // Ids and positions are copied because dispatch() erases from m_active. The id is checked
    // again below, as a handler may already have ended that touch.
    std::vector<std::pair<int, Vec2>> touches;
    for (const Active& a : m_active) touches.emplace_back(a.id, a.touch->getLocation());
    for (auto [id, location] : touches)
        if (findActive(id)) dispatch(Phase::Cancelled, id, location);
}

void TouchDispatcher::dispatch(Phase phase, int id, Vec2 location) {
    // The id must be active; callers check this first. The pointer is used only for the next line,
    // because handlers can change m_active and move its elements.
    Active* active = findActive(id);
    RefPtr<Touch> touch = active->touch;  // handlers may end every touch while this one is delivered
    if (phase != Phase::Began) touch->setTouchInfo(id, location);
    sortHandlers();
    // Handlers are visited as they stood when the touch arrived; each is looked up again before
    // it is called, so one removed meanwhile is skipped and one added meanwhile waits for the next.
    std::vector<unsigned> order;
    order.reserve(m_handlers.size());
    for (const Handler& h : m_handlers) order.push_back(h.order);
    // Compares the touch object and not the id, since a handler may start a new touch under the
    // same id.
    auto stillActive = [&] {
        return std::ranges::any_of(m_active, [&](const Active& a) { return a.touch.get() == touch.get(); });
    };
    for (unsigned o : order) {
        if (!stillActive()) break;  // a handler cancelled every touch
        const Handler* found = findByOrder(o);
        if (!found) continue;
        const Handler h = *found;  // the call may change the handler list
        if (h.targeted) {
            // A swallowing handler ends the round. If A at priority -1 claims and swallows, B at 0
            // never hears of the touch; if A declines, B is offered it next.
            if (deliverTargeted(h, phase, id, touch)) break;
        } else {
            deliverStandard(h, phase, touch);
        }
    }
    if (phase == Phase::Ended || phase == Phase::Cancelled)
        std::erase_if(m_active, [&](const Active& a) { return a.touch.get() == touch.get(); });
}

bool TouchDispatcher::deliverTargeted(const Handler& h, Phase phase, int id, Touch* touch) {
    auto holds = [&]() -> Active* {
        Active* a = findActive(id);
        return a && a->touch.get() == touch ? a : nullptr;
    };
    if (phase == Phase::Began) {
        const bool claimed = h.targeted->ccTouchBegan(touch);
        if (!claimed) return false;
        // ccTouchBegan may have removed this delegate or cancelled the touch, so the claim is
        // recorded only if both are still there.
        if (Active* a = holds(); a && findByOrder(h.order)) a->claimedBy.push_back(h.order);
        return h.swallows;
    }
    Active* a = holds();
    if (!a || std::ranges::find(a->claimedBy, h.order) == a->claimedBy.end()) return false;
    // The claim is dropped before the call. If the handler then cancels all touches, the nested
    // round finds no claim here and does not notify it a second time.
    if (phase != Phase::Moved) std::erase(a->claimedBy, h.order);
    switch (phase) {
        case Phase::Moved:
            h.targeted->ccTouchMoved(touch);
            break;
        case Phase::Ended:
            h.targeted->ccTouchEnded(touch);
            break;
        default:
            h.targeted->ccTouchCancelled(touch);
            break;
    }
    return h.swallows;
}

// Standard delegates claim nothing and cannot swallow; each call carries a list of exactly one
// touch.
void TouchDispatcher::deliverStandard(const Handler& h, Phase phase, Touch* touch) {
    const std::vector<Touch*> touches{touch};
    switch (phase) {
        case Phase::Began:
            h.standard->ccTouchesBegan(touches);
            break;
        case Phase::Moved:
            h.standard->ccTouchesMoved(touches);
            break;
        case Phase::Ended:
            h.standard->ccTouchesEnded(touches);
            break;
        case Phase::Cancelled:
            h.standard->ccTouchesCancelled(touches);
            break;
    }
}

// --- KeypadDispatcher -----------------------------------------------------------------------------

KeypadDispatcher& KeypadDispatcher::get() {
    static auto* instance = new KeypadDispatcher();
    return *instance;
}

void KeypadDispatcher::addDelegate(KeypadDelegate* d) {
    if (!d) return;
    // Adding a delegate again moves it to the end, which is asked first.
    std::erase(m_delegates, d);
    m_delegates.push_back(d);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* d) { std::erase(m_delegates, d); }

bool KeypadDispatcher::hasDelegate(const KeypadDelegate* d) const {
    return std::ranges::find(m_delegates, d) != m_delegates.end();
}

bool KeypadDispatcher::dispatchBack() {
    const auto snapshot = m_delegates;  // handlers may open or close layers
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        // The snapshot can hold a delegate that an earlier one has just destroyed, so membership
        // is checked before the pointer is used.
        if (!hasDelegate(*it)) continue;
        const auto* node = dynamic_cast<const Node*>(*it);
        // Nodes that are not on screen are passed over; delegates that are not nodes are asked
        // regardless.
        if (node && !node->isShownOnScreen()) continue;
        if ((*it)->keyBackClicked()) return true;
    }
    return false;
}

}  // namespace engine
