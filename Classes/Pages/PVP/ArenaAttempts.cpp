/*
 * Keeps the regain clock of the attempts, with the seconds counted down locally between server
 * replies.
 */
#include "Pages/PVP/ArenaAttempts.h"

#include "frame/CalculateTime.h"
#include "frame/Lang.h"

void ArenaAttempts::take(JsonView info) {
    m_info = info.value();
    m_left = info["leftTime"].asInt();
    m_interval = info["intervalTime"].asInt();
    m_count = info["countNumber"].asInt();
}

bool ArenaAttempts::tick() {
    --m_left;
    refresh();
    return m_count < kRegainCap;
}

// Adds at most one attempt per call: with 4 held and 0 seconds left the count becomes 5, and
// tick() then returns false.
void ArenaAttempts::refresh() {
    if (m_left > 0 || m_count >= kRegainCap) return;
    ++m_count;
    m_left = m_interval;
}

std::string ArenaAttempts::text() const {
    if (m_count == kRegainCap) return "MAX";
    if (m_count > kRegainCap) return Lang::format("+%d", m_count - kRegainCap);
    return calculateTime(m_left);
}
