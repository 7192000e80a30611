#pragma once
/// The base of every action, and the manager that runs them. Concrete actions (move, fade,
/// sequence, eases and the rest) live in Actions.h.

#include <vector>

#include "engine/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    /// Starts on `target`; called by the manager when the action is run.
    virtual void startWithTarget(Node* target);
    virtual void stop();
    /// Advances by dt seconds of this action's own time.
    virtual void step(float dt) = 0;
    [[nodiscard]] virtual bool isDone() const = 0;
    /// A fresh copy that can run on another node.
    [[nodiscard]] virtual Action* clone() const = 0;
    /// The action that undoes this one, where that has a meaning; else a clone.
    [[nodiscard]] virtual Action* reverse() const { return clone(); }

    [[nodiscard]] Node* getTarget() const { return m_target; }
    [[nodiscard]] int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Node* m_target = nullptr;  // the node that runs it; it outlives its actions
    int m_tag = -1;
};

/// An action with a duration: step() accumulates time and calls update(t) with t in [0, 1].
class ActionInterval : public Action {
public:
    [[nodiscard]] float getDuration() const { return m_duration; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    [[nodiscard]] bool isDone() const override { return m_elapsed >= m_duration; }
    /// Sets the progress, t from 0 to 1.
    virtual void update(float t) = 0;
    [[nodiscard]] ActionInterval* clone() const override = 0;
    [[nodiscard]] ActionInterval* reverse() const override { return clone(); }

protected:
    explicit ActionInterval(float duration) : m_duration(duration < 0 ? 0 : duration) {}
    float m_duration;
    float m_elapsed = 0;
    bool m_firstTick = true;
};

/// An action that happens at once: fire() runs exactly once per start, however often a
/// composite around it calls update.
class ActionInstant : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) final;

protected:
    ActionInstant() : ActionInterval(0) {}
    /// What the action does; m_target is set.
    virtual void fire() = 0;

private:
    bool m_fired = false;
};

/// Runs the actions of every node; a node off the scene has its actions paused.
class ActionManager {
public:
    static ActionManager& get();
    void add(Action* action, Node* target, bool paused);
    void remove(Action* action);
    void removeAllFrom(Node* target);
    void removeByTag(int tag, Node* target);
    [[nodiscard]] Action* getByTag(int tag, const Node* target) const;
    [[nodiscard]] std::size_t countFor(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    [[nodiscard]] std::size_t runningCount() const;
    void update(float dt);

private:
    struct Entry {
        Action* action;  // retained
        Node* target;
        bool paused;
        bool dead;
    };
    std::vector<Entry> m_entries;
    bool m_updating = false;
};

}  // namespace engine
