/*
 * Runs callbacks after delays and at intervals, driven by update. While update runs, new timers
 * wait in m_added and removed ones are only marked dead, so m_timers neither grows nor shrinks
 * under the loop. Once the loop ends, dead timers are erased and the waiting ones join. Lookups,
 * pausing and removal therefore go through both lists.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <limits>

namespace engine {

Scheduler& Scheduler::get() {
    static Scheduler s;
    return s;
}

void Scheduler::schedule(Callback<float> cb, float interval, int repeat, float delay, bool paused) {
    if (!cb.valid()) return;
    auto same = [&](Timer& t) { return !t.dead && t.cb.sameAs(cb); };
    for (auto* list : {&m_timers, &m_added}) {
        auto it = std::find_if(list->begin(), list->end(), same);
        if (it != list->end()) {
            // Scheduling a callback that is already present changes only its interval. Its repeat
            // count, delay, paused state and elapsed time stay as they were.
            it->interval = std::max(0.f, interval);
            return;
        }
    }
    Timer t;
    t.target = cb.rawTarget();
    t.cb = std::move(cb);
    t.interval = std::max(0.f, interval);
    t.repeat = repeat;
    t.delay = std::max(0.f, delay);
    t.paused = paused;
    (m_updating ? m_added : m_timers).push_back(std::move(t));
}

void Scheduler::unschedule(const Callback<float>& cb) {
    for (auto* list : {&m_timers, &m_added})
        for (auto& t : *list)
            if (!t.dead && t.cb.sameAs(cb)) t.dead = true;
    if (!m_updating) std::erase_if(m_timers, [](const Timer& t) { return t.dead; });
}

void Scheduler::unscheduleAllFor(const void* target) {
    // Without this, a null argument would remove every timer whose raw target is null.
    if (!target) return;
    for (auto* list : {&m_timers, &m_added})
        for (auto& t : *list)
            if (t.target == target) t.dead = true;
    if (!m_updating) std::erase_if(m_timers, [](const Timer& t) { return t.dead; });
}

void Scheduler::pauseTarget(const void* target) {
    for (auto* list : {&m_timers, &m_added})
        for (auto& t : *list)
            if (t.target == target) t.paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    for (auto* list : {&m_timers, &m_added})
        for (auto& t : *list)
            if (t.target == target) t.paused = false;
}

bool Scheduler::isScheduled(const Callback<float>& cb) const {
    for (auto* list : {&m_timers, &m_added})
        for (auto& t : *list)
            if (!t.dead && t.cb.sameAs(cb)) return true;
    return false;
}

std::size_t Scheduler::timerCount() const {
    std::size_t n = 0;
    for (auto* list : {&m_timers, &m_added})
        for (auto& t : *list) n += t.dead ? 0 : 1;
    return n;
}

void Scheduler::update(float dt) {
    m_updating = true;
    const std::size_t count = m_timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer& t = m_timers[i];
        if (t.dead || t.paused) continue;
        if (!t.cb.valid()) {
            t.dead = true;
            continue;
        }
        t.elapsed += dt;
        // The first run waits for the delay alone if there is one, otherwise for one interval.
        // Delay 5 with interval 2 is due at 5, 7 and 9 seconds.
        const float due = t.runs == 0 ? t.delay + (t.delay > 0 ? 0 : t.interval) : t.interval;
        if (t.elapsed < due) continue;
        const float passed = t.elapsed;
        // Keep the overshoot, so a timer of one second fires sixty times a minute; a frame
        // slower than the interval fires it once and starts afresh.
        t.elapsed = t.interval > 0 ? std::max(0.f, t.elapsed - due) : 0.f;
        // With interval 1, firing at 1.02 carries 0.02 over. Firing at 2.5 would leave 1.5, a
        // whole interval or more, so the count restarts at 0.
        if (t.elapsed >= t.interval) t.elapsed = 0;
        ++t.runs;
        // repeat counts the runs after the first: 0 fires once, 2 fires three times, and a
        // negative value never ends. Marking the timer dead before the call lets the callback
        // schedule itself again as a new timer.
        if (t.repeat >= 0 && t.runs > t.repeat) t.dead = true;
        auto cb = t.cb;  // the call may unschedule this timer
        cb(passed);
    }
    m_updating = false;
    std::erase_if(m_timers, [](const Timer& t) { return t.dead; });
    for (auto& t : m_added)
        if (!t.dead) m_timers.push_back(std::move(t));
    m_added.clear();
}

float Scheduler::nextDeadline() const {
    // With no active timer the result stays at the largest float, meaning that nothing is due.
    float best = std::numeric_limits<float>::max();
    for (auto& t : m_timers) {
        if (t.dead || t.paused) continue;
        const float due = t.runs == 0 ? t.delay + (t.delay > 0 ? 0 : t.interval) : t.interval;
        best = std::min(best, std::max(0.f, due - t.elapsed));
    }
    // Waiting timers are not examined one by one; their presence alone makes the deadline
    // immediate.
    if (!m_added.empty()) best = 0;
    return best;
}

}  // namespace engine
