/*
 * Runs a thread that aborts the process once no beat has come for the given limit. The frame
 * loop's side stores the time in beat() and the name in playing(), and watch() looks at both about
 * once a second until the destructor stops it.
 */
#include "Watchdog.h"

#include <cstdlib>
#include <iostream>

namespace {

// The steady clock keeps a change of the system's time from looking like a hang.
std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// The thread may enter watch() at once, so m_thread has to remain the last member: the others are
// then already built.
Watchdog::Watchdog(std::chrono::seconds limit) : m_limit(limit), m_lastBeat(nowMs()), m_thread([this] { watch(); }) {}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex, so that the watcher cannot miss it between testing the flag and
        // falling asleep.
        m_stopping = true;
    }
    m_stop.notify_all();
    m_thread.join();
}

void Watchdog::beat() { m_lastBeat = nowMs(); }

void Watchdog::playing(std::string what) {
    // The lock guards the text, which watch() reads from its own thread; the beat is atomic and
    // needs none.
    std::lock_guard lock(m_mutex);
    m_playing = std::move(what);
    beat();
}

void Watchdog::watch() {
    std::unique_lock lock(m_mutex);
    const auto limitMs = std::chrono::duration_cast<std::chrono::milliseconds>(m_limit).count();
    // Waiting releases the mutex, which lets playing() in. With a limit of 60 s the abort comes at
    // about 60 to 61 s after the last beat.
    while (!m_stop.wait_for(lock, std::chrono::seconds(1), [this] { return m_stopping; })) {
        if (nowMs() - m_lastBeat.load() < limitMs) continue;
        std::cerr << "HANG: no frame came back for " << m_limit.count() << " s while playing " << m_playing
                  << std::endl;
        std::abort();
    }
}
