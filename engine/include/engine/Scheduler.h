#pragma once
/// Timers: per frame, at an interval, or once; for nodes and for plain engine objects.
/// A timer whose target has died is dropped. Timers of a paused target do not advance.

#include <cstddef>
#include <vector>

#include "engine/Callback.h"

namespace engine {

class Scheduler {
public:
    static Scheduler& get();

    /// interval 0 runs every frame; repeat counts runs after the first (-1: forever).
    /// Scheduling the same target and member again keeps one timer with the new interval.
    void schedule(Callback<float> cb, float interval, int repeat = -1, float delay = 0, bool paused = false);
    void unschedule(const Callback<float>& cb);
    void unscheduleAllFor(const void* target);
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    [[nodiscard]] bool isScheduled(const Callback<float>& cb) const;
    [[nodiscard]] std::size_t timerCount() const;

    /// Advances every timer by dt; called once a frame by the director.
    void update(float dt);
    /// Seconds until the next timer fires; 0 when some timer runs every frame, a large value when none.
    [[nodiscard]] float nextDeadline() const;

private:
    struct Timer {
        Callback<float> cb;
        const void* target = nullptr;
        float interval = 0;
        int repeat = -1;
        float delay = 0;
        float elapsed = 0;
        int runs = 0;
        bool paused = false;
        bool dead = false;
    };
    std::vector<Timer> m_timers;
    std::vector<Timer> m_added;
    bool m_updating = false;
};

}  // namespace engine
