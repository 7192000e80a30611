#pragma once
/// Actions that arrange other actions in time: one after another, together, repeated, forever;
/// a pause; and a progress call-back for motion of one's own. A large frame step runs every
/// part that it passes, in order, each part ending on its exact end value.

#include <type_traits>
#include <vector>

#include "engine/Action.h"
#include "engine/Callback.h"

namespace engine {

/// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration) { return makeWith<DelayTime>(duration); }
    explicit DelayTime(float duration) : ActionInterval(duration) {}
    void update(float) override {}
    [[nodiscard]] DelayTime* clone() const override { return create(m_duration); }
};

/// Runs its actions one after another; a call-back in it runs once, when its turn comes. A
/// part that stops the sequence or removes the node ends the run there.
class Sequence : public ActionInterval {
public:
    template <class... A>
    requires(sizeof...(A) > 0 && (std::is_base_of_v<ActionInterval, A> && ...)) static Sequence* create(A*... actions) {
        return create(std::vector<ActionInterval*>{actions...});
    }
    /// Null entries are left out.
    static Sequence* create(const std::vector<ActionInterval*>& actions) { return makeWith<Sequence>(actions); }
    explicit Sequence(const std::vector<ActionInterval*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] Sequence* clone() const override;
    /// The reverse of each part, last first.
    [[nodiscard]] Sequence* reverse() const override;
    [[nodiscard]] std::size_t size() const { return m_parts.size(); }

private:
    std::vector<RefPtr<ActionInterval>> m_parts;
    std::vector<float> m_starts;  // start time of each part
    std::size_t m_current = 0;    // the part now running, or the next to start
    bool m_currentStarted = false;
};

/// Runs its actions together; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    template <class... A>
    requires(sizeof...(A) > 0 && (std::is_base_of_v<ActionInterval, A> && ...)) static Spawn* create(A*... actions) {
        return create(std::vector<ActionInterval*>{actions...});
    }
    static Spawn* create(const std::vector<ActionInterval*>& actions) { return makeWith<Spawn>(actions); }
    explicit Spawn(const std::vector<ActionInterval*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] Spawn* clone() const override;
    [[nodiscard]] Spawn* reverse() const override;

private:
    std::vector<RefPtr<ActionInterval>> m_parts;
    std::vector<bool> m_finished;
};

/// Runs an action a number of times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(ActionInterval* action, int times) { return makeWith<Repeat>(action, times); }
    Repeat(ActionInterval* action, int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] Repeat* clone() const override;
    [[nodiscard]] Repeat* reverse() const override;
    [[nodiscard]] int times() const { return m_times; }

private:
    RefPtr<ActionInterval> m_inner;
    int m_times;
    int m_done = 0;
    bool m_innerRunning = false;
};

/// Runs an action again and again until it is stopped; it is never done.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action) { return makeWith<RepeatForever>(action); }
    explicit RepeatForever(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    [[nodiscard]] bool isDone() const override { return false; }
    [[nodiscard]] RepeatForever* clone() const override;
    [[nodiscard]] RepeatForever* reverse() const override;
    [[nodiscard]] ActionInterval* inner() const { return m_inner.get(); }

    /// Rounds run in one frame at most; a longer step drops the rest, so a huge pause does
    /// not replay thousands of rounds.
    static constexpr int kMaxRoundsPerStep = 64;

private:
    void restartInner();
    RefPtr<ActionInterval> m_inner;
    float m_elapsed = 0;
    bool m_firstTick = true;
};

/// Calls a function with a value that goes from `from` to `to` over the duration (by default
/// the progress, 0 to 1): motion or counting of one's own. To keep state, derive from
/// ActionInterval instead and implement update and clone.
class ActionTween : public ActionInterval {
public:
    static ActionTween* create(float duration, Callback<float> onValue) {
        return makeWith<ActionTween>(duration, 0.f, 1.f, std::move(onValue));
    }
    static ActionTween* create(float duration, float from, float to, Callback<float> onValue) {
        return makeWith<ActionTween>(duration, from, to, std::move(onValue));
    }
    ActionTween(float duration, float from, float to, Callback<float> onValue)
        : ActionInterval(duration), m_from(from), m_to(to), m_onValue(std::move(onValue)) {}
    void update(float t) override;
    [[nodiscard]] ActionTween* clone() const override { return create(m_duration, m_from, m_to, m_onValue); }
    [[nodiscard]] ActionTween* reverse() const override { return create(m_duration, m_to, m_from, m_onValue); }

private:
    float m_from, m_to;
    Callback<float> m_onValue;
};

}  // namespace engine
