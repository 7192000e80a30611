#pragma once
/// The replay speed of the battlefield: the level the player chose, the duration ratio it gives,
/// the highest level the player's level allows and the saved choice.

class BattleSpeed {
public:
    static constexpr int kSlowest = 1;
    static constexpr int kFastest = 3;
    /// Player levels from which speeds 2 and 3 may be chosen.
    static constexpr int kLevelForSpeed2 = 10;
    static constexpr int kLevelForSpeed3 = 20;
    /// The ratio before any change: the page starts a little quicker than speed 1.
    static constexpr float kStartRatio = 1.0f;

    /// 1/level + 0.1, and another 0.1 at level 3.
    [[nodiscard]] static float ratioOf(int level);
    [[nodiscard]] static int highestFor(int playerLevel);

    explicit BattleSpeed(int highest) : m_highest(highest) {}
    [[nodiscard]] int level() const { return m_level; }
    [[nodiscard]] int highest() const { return m_highest; }
    [[nodiscard]] float ratio() const { return m_ratio; }
    /// False when the level is unchanged or outside 1 … highest; else takes it and saves it.
    bool change(int level);
    /// The level the speed button leads to: the next one, or back to 1 after the highest.
    [[nodiscard]] int next() const { return m_level >= m_highest ? kSlowest : m_level + 1; }

private:
    int m_highest;
    int m_level = kSlowest;
    float m_ratio = kStartRatio;
};
