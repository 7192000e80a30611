#pragma once
/// One fighter of a battle record as the fight began: who it is, where it stands, its hit points,
/// its boss kind and its skills.

#include <vector>

#include "frame/VOBase.h"

class BattleHeroVO : public VOBase {
public:
    /// Boss kinds; any kind but none makes the fighter a boss.
    static constexpr int kBossNone = 0;
    static constexpr int kBossDevil = 2;
    static constexpr int kBossElite = 3;
    static constexpr int kBossNamed = 4;
    /// Positions 1 to 6 are slots; from this one on, the fighter is called in later.
    static constexpr int kFirstLaterPosition = 7;

    static BattleHeroVO* create(const Json::Value& entry, bool isFoe);
    bool initWithValue(const Json::Value& entry, bool isFoe);
    bool initWithValue(const Json::Value& entry) override { return initWithValue(entry, false); }

    /// The replacement of the configured job for a boss kind and hero; the job itself otherwise.
    static int bossSkillJob(int bossKind, int confId, int job);

    bool isFoe = false;
    int hId = 0;
    int confId = 0;
    bool isBoss = false;
    int bossKind = kBossNone;
    int level = 0;
    int position = 0;
    int hpMax = 0;
    int hp = 0;
    int lastHp = 0;
    /// The item this foe drops; 0 none.
    int reward = 0;
    int star = 0;
    std::vector<int> skills;
};
