#pragma once
/// The run of the victory page's experience bar: it climbs a few percent a frame from the
/// experience before the fight, empties once for every level gained, and stops on the player's
/// present experience. A player at the level cap (no next level) reads as a full bar, and only
/// a level really gained starts a level-up.

#include <cstdint>

class VictoryBarRun {
public:
    static constexpr int kStep = 3;
    static constexpr int kFull = 100;
    /// Above this the bar has passed a level.
    static constexpr int kLevelPassed = 99;

    enum class Tick { Running, LevelUp, Stopped };

    /// The bar's percent of `exp` toward `nextExp`, whole numbers from 0 to 100; 100 when there
    /// is no next level to reach (`nextExp` below 1).
    [[nodiscard]] static int percentOf(std::int64_t exp, std::int64_t nextExp);

    VictoryBarRun() = default;
    VictoryBarRun(int startPercent, int levelsGained);

    /// One frame: climbs, then either passes a level (empties and counts one level down), stops
    /// on `targetPercent` once no level remains, or goes on.
    Tick tick(int targetPercent);

    [[nodiscard]] int percent() const { return m_percent; }
    [[nodiscard]] int levelsLeft() const { return m_levelsLeft; }
    [[nodiscard]] bool stopped() const { return m_stopped; }

private:
    int m_percent = 0;
    int m_levelsLeft = 0;
    bool m_stopped = false;
};
