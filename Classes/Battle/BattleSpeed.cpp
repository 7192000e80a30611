/*
 * Maps a speed level to a duration ratio, limits levels by the player's level and saves an
 * accepted change.
 */
#include "Battle/BattleSpeed.h"

#include "frame/LocalData.h"

namespace {
constexpr float kRatioBase = 0.1f;
constexpr float kFastestExtra = 0.1f;
}  // namespace

float BattleSpeed::ratioOf(int level) {
    // Keeps the division below from meeting zero or a negative level.
    if (level < kSlowest) level = kSlowest;
    // Levels 1, 2 and 3 give 1.1, 0.6 and about 0.53.
    float ratio = 1.0f / static_cast<float>(level) + kRatioBase;
    return level >= kFastest ? ratio + kFastestExtra : ratio;
}

int BattleSpeed::highestFor(int playerLevel) {
    if (playerLevel < kLevelForSpeed2) return kSlowest;
    return playerLevel < kLevelForSpeed3 ? 2 : kFastest;
}

bool BattleSpeed::change(int level) {
    if (level == m_level || level < kSlowest || level > m_highest) return false;
    m_level = level;
    m_ratio = ratioOf(level);
    LocalData::setBattleSpeed(level);
    return true;
}
