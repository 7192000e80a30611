/*
 * Builds actions out of other actions: one after another, side by side, or over and over. Each
 * composite turns its own progress into local progress for its parts and starts and stops them
 * itself. A part's update can run code that stops the composite, which clears m_target, so the
 * target is looked at again before a part is stopped or restarted. Clones and reversals get new
 * copies of the parts, because a part carries the state of its own run.
 */
#include <cmath>

#include "engine/Actions.h"
#include "engine/Node.h"

namespace engine {

namespace {
// Null entries are dropped here, so the loops over the parts need no null checks. The RefPtrs hold
// the parts for as long as the composite lives.
std::vector<RefPtr<ActionInterval>> keepParts(const std::vector<ActionInterval*>& actions) {
    std::vector<RefPtr<ActionInterval>> parts;
    for (ActionInterval* a : actions)
        if (a) parts.emplace_back(a);
    return parts;
}

std::vector<ActionInterval*> raw(const std::vector<RefPtr<ActionInterval>>& parts, bool reversed) {
    std::vector<ActionInterval*> out;
    out.reserve(parts.size());
    for (const auto& p : parts) out.push_back(reversed ? p->reverse() : p->clone());
    // Reversing A, B takes both steps: each part runs backwards, and B comes before A.
    if (reversed) std::reverse(out.begin(), out.end());
    return out;
}
}  // namespace

// --- Sequence ---------------------------------------------------------------------------------

Sequence::Sequence(const std::vector<ActionInterval*>& actions) : ActionInterval(0), m_parts(keepParts(actions)) {
    // m_starts holds the time at which each part begins: durations 1, 2 and 0.5 give starts 0, 1
    // and 3 and a total of 3.5.
    float total = 0;
    for (const auto& p : m_parts) {
        m_starts.push_back(total);
        total += p->getDuration();
    }
    m_duration = total;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    // Just the part in progress is stopped; earlier parts were stopped when they finished, and
    // later ones never started.
    if (m_currentStarted && m_current < m_parts.size()) m_parts[m_current]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const float now = t * m_duration;
    // One call may finish several parts after a long frame. With parts of 1 and 2 seconds, t = 0.5
    // means 1.5 seconds: the first part is finished and stopped, then the second starts and gets
    // 0.25.
    while (m_target && m_current < m_parts.size()) {
        ActionInterval* part = m_parts[m_current].get();
        if (!m_currentStarted) {
            // A part starts when its turn comes, not with the sequence, so a relative action such
            // as ScaleBy reads the node as the earlier parts left it.
            part->startWithTarget(m_target);
            m_currentStarted = true;
        }
        const float d = part->getDuration();
        const float end = m_starts[m_current] + d;
        // At t = 1 every remaining part is finished, even if rounding leaves now just short of an
        // end.
        if (t < 1 && now < end) {
            part->update(d > 0 ? (now - m_starts[m_current]) / d : 1.f);
            return;
        }
        part->update(1);
        if (!m_target) return;  // the part stopped the sequence (or removed the node with clean-up)
        part->stop();
        m_currentStarted = false;
        ++m_current;
    }
}

Sequence* Sequence::clone() const { return create(raw(m_parts, false)); }

Sequence* Sequence::reverse() const { return create(raw(m_parts, true)); }

// --- Spawn ------------------------------------------------------------------------------------

Spawn::Spawn(const std::vector<ActionInterval*>& actions) : ActionInterval(0), m_parts(keepParts(actions)) {
    for (const auto& p : m_parts) m_duration = std::max(m_duration, p->getDuration());
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // This also sets the size of m_finished, which stop checks because it can be called before a
    // first start.
    m_finished.assign(m_parts.size(), false);
    for (auto& p : m_parts) p->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < m_parts.size() && i < m_finished.size(); ++i)
        if (!m_finished[i]) {
            // Marked before the call, so a stop that comes back into this spawn does not stop the
            // part twice.
            m_finished[i] = true;
            m_parts[i]->stop();
        }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const float now = t * m_duration;
    for (std::size_t i = 0; i < m_parts.size() && m_target; ++i) {
        if (m_finished[i]) continue;
        const float d = m_parts[i]->getDuration();
        // Shorter parts end early: beside a 4 second part, a 1 second part is at 1 when t = 0.5,
        // while the long one is at 0.5.
        const float local = (t >= 1 || d <= 0) ? 1.f : std::min(1.f, now / d);
        m_parts[i]->update(local);
        if (!m_target) return;
        if (local >= 1) {
            m_finished[i] = true;
            m_parts[i]->stop();
        }
    }
}

Spawn* Spawn::clone() const { return create(raw(m_parts, false)); }

Spawn* Spawn::reverse() const {
    std::vector<ActionInterval*> parts;
    for (const auto& p : m_parts) parts.push_back(p->reverse());
    return create(parts);
}

// --- Repeat -----------------------------------------------------------------------------------

Repeat::Repeat(ActionInterval* action, int times)
    : ActionInterval(action ? action->getDuration() * static_cast<float>(std::max(times, 0)) : 0),
      m_inner(action),
      m_times(std::max(times, 0)) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_done = 0;
    m_innerRunning = false;
}

void Repeat::stop() {
    // The flag is set only after m_inner has been started, so it also stands in for a null check.
    if (m_innerRunning) m_inner->stop();
    m_innerRunning = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (!m_inner) return;
    // Counts rounds with a fraction: 3 times at t = 0.5 gives 1.5, so one round is completed and
    // the next is set to 0.5. At the end m_times is used directly, so rounding cannot lose the
    // last round.
    const float rounds = t >= 1 ? static_cast<float>(m_times) : t * static_cast<float>(m_times);
    while (m_target && m_done < m_times) {
        if (!m_innerRunning) {
            m_inner->startWithTarget(m_target);
            m_innerRunning = true;
        }
        if (rounds < static_cast<float>(m_done + 1)) {
            m_inner->update(rounds - static_cast<float>(m_done));
            return;
        }
        m_inner->update(1);
        if (!m_target) return;
        m_inner->stop();
        m_innerRunning = false;
        ++m_done;
    }
}

Repeat* Repeat::clone() const { return create(m_inner ? m_inner->clone() : nullptr, m_times); }

Repeat* Repeat::reverse() const { return create(m_inner ? m_inner->reverse() : nullptr, m_times); }

// --- RepeatForever ----------------------------------------------------------------------------

RepeatForever::RepeatForever(ActionInterval* action) : m_inner(action) {}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_firstTick = true;
    if (m_inner) m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    // Without a target the inner action is not running, so a second stop does not reach it.
    if (m_inner && m_target) m_inner->stop();
    Action::stop();
}

// A new start lets the inner action read the node afresh, so relative changes add up from round to
// round. Both m_inner and m_target must be set.
void RepeatForever::restartInner() {
    m_inner->stop();
    m_inner->startWithTarget(m_target);
}

void RepeatForever::step(float dt) {
    if (!m_inner || !m_target) return;
    if (m_firstTick) {
        // The first step adds no time, so the inner action is first shown at progress 0.
        m_firstTick = false;
    } else {
        m_elapsed += dt;
    }
    const float d = m_inner->getDuration();
    if (d <= 0) {  // an instant inner action runs once a frame
        m_inner->update(1);
        if (m_target) restartInner();
        return;
    }
    // Finishes each round that fits into the elapsed time and keeps the rest: with d = 0.5 and 1.2
    // elapsed, two rounds end and the third is set to 0.4.
    for (int round = 0; m_elapsed >= d; ++round) {
        if (round == kMaxRoundsPerStep) {
            // After a very long frame, or with a tiny duration, the remaining whole rounds are
            // dropped and just the position within a round is kept.
            m_elapsed = std::fmod(m_elapsed, d);
            break;
        }
        m_inner->update(1);
        if (!m_target) return;
        restartInner();
        m_elapsed -= d;
    }
    m_inner->update(m_elapsed / d);
}

RepeatForever* RepeatForever::clone() const { return create(m_inner ? m_inner->clone() : nullptr); }

RepeatForever* RepeatForever::reverse() const { return create(m_inner ? m_inner->reverse() : nullptr); }

// --- ActionTween ------------------------------------------------------------------------------

void ActionTween::update(float t) {
    // The end value is passed as it is, since from + (to - from) can differ from it by rounding.
    if (m_target) m_onValue(t >= 1 ? m_to : m_from + (m_to - m_from) * t);
}

}  // namespace engine
