/*
 * Steps a percentage up frame by frame, starting again from zero for each level gained, until it
 * rests on the target.
 */
#include "Battle/VictoryBarRun.h"

#include <algorithm>

#include "Units/UnitPercent.h"

int VictoryBarRun::percentOf(std::int64_t exp, std::int64_t nextExp) {
    if (nextExp < 1) return kFull;
    return static_cast<int>(UnitPercent::of(exp, nextExp));
}

VictoryBarRun::VictoryBarRun(int startPercent, int levelsGained)
    : m_percent(std::clamp(startPercent, 0, kFull)), m_levelsLeft(std::max(0, levelsGained)) {}

VictoryBarRun::Tick VictoryBarRun::tick(int targetPercent) {
    if (m_stopped) return Tick::Stopped;
    m_percent += kStep;
    if (m_levelsLeft == 0) {
        const int target = std::clamp(targetPercent, 0, kFull);
        if (m_percent < target) return Tick::Running;
        m_percent = target;
        m_stopped = true;
        return Tick::Stopped;
    }
    // From 96 the bar shows 99 and runs on; the next step, 102, passes the level and the surplus
    // is dropped.
    if (m_percent <= kLevelPassed) return Tick::Running;
    m_percent = 0;
    --m_levelsLeft;
    return Tick::LevelUp;
}
