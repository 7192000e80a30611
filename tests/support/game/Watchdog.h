#pragma once
/// Ends the process with the case it was playing when the frame loop stops coming back: a frame that
/// never ends is a hang, and a hang would otherwise only show as the test's time running out.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// The frame loop came back; `playing` names what runs now.
    void beat();
    void playing(std::string what);

private:
    void watch();

    std::chrono::seconds m_limit;
    std::atomic<std::int64_t> m_lastBeat;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopping = false;
    std::string m_playing;
    std::thread m_thread;
};
