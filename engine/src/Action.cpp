#include "engine/Action.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

void Action::startWithTarget(Node* target) { m_target = target; }

void Action::stop() { m_target = nullptr; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_firstTick = true;
}

void ActionInterval::step(float dt) {
    if (m_firstTick) {
        m_firstTick = false;
        m_elapsed = 0;
    } else {
        m_elapsed += dt;
    }
    const float t = m_duration > 0 ? std::clamp(m_elapsed / m_duration, 0.f, 1.f) : 1.f;
    update(t);
    if (m_duration <= 0) m_elapsed = 1;  // an instant is done after its one update
}

void ActionInstant::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_fired = false;
}

void ActionInstant::update(float) {
    if (m_fired || !m_target) return;
    m_fired = true;
    fire();
}

ActionManager& ActionManager::get() {
    // Never destroyed, like the scene whose nodes its running actions hold: at exit the
    // actions still running stay reachable instead of being dropped half-owned.
    static auto* m = new ActionManager();
    return *m;
}

void ActionManager::add(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    action->retain();
    m_entries.push_back({action, target, paused, false});
    action->startWithTarget(target);
}

void ActionManager::remove(Action* action) {
    for (auto& e : m_entries)
        if (e.action == action && !e.dead) {
            e.dead = true;
            action->stop();
        }
    if (!m_updating)
        std::erase_if(m_entries, [](const Entry& e) {
            if (e.dead) e.action->release();
            return e.dead;
        });
}

void ActionManager::removeAllFrom(Node* target) {
    for (auto& e : m_entries)
        if (e.target == target && !e.dead) {
            e.dead = true;
            e.action->stop();
        }
    if (!m_updating)
        std::erase_if(m_entries, [](const Entry& e) {
            if (e.dead) e.action->release();
            return e.dead;
        });
}

void ActionManager::removeByTag(int tag, Node* target) {
    for (auto& e : m_entries)
        if (e.target == target && !e.dead && e.action->getTag() == tag) {
            remove(e.action);
            return;
        }
}

Action* ActionManager::getByTag(int tag, const Node* target) const {
    for (auto& e : m_entries)
        if (e.target == target && !e.dead && e.action->getTag() == tag) return e.action;
    return nullptr;
}

std::size_t ActionManager::countFor(const Node* target) const {
    return std::count_if(m_entries.begin(), m_entries.end(),
                         [&](const Entry& e) { return e.target == target && !e.dead; });
}

void ActionManager::pauseTarget(Node* target) {
    for (auto& e : m_entries)
        if (e.target == target) e.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    for (auto& e : m_entries)
        if (e.target == target) e.paused = false;
}

std::size_t ActionManager::runningCount() const {
    return std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.dead && !e.paused; });
}

void ActionManager::update(float dt) {
    m_updating = true;
    // Entries added during the walk start next frame; indexes stay valid because nothing is erased here.
    // An action changes its node through the node's setters, which ask for a frame when the change
    // shows: a step that changes nothing a player sees (a delay, a hidden node) draws none.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_entries[i].dead || m_entries[i].paused) continue;
        RefPtr<Action> a(m_entries[i].action);   // a call-back may stop the action
        RefPtr<Node> keep(m_entries[i].target);  // or remove the node
        a->step(dt);
        if (!m_entries[i].dead && a->isDone()) {
            m_entries[i].dead = true;
            a->stop();
        }
    }
    m_updating = false;
    std::erase_if(m_entries, [](const Entry& e) {
        if (e.dead) e.action->release();
        return e.dead;
    });
}

}  // namespace engine
