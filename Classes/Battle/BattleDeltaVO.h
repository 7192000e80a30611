#pragma once
/// One value change of a step: hit points, maximum hit points or attack of one fighter.

#include "frame/VOBase.h"

class BattleDeltaVO : public VOBase {
public:
    static constexpr int kHp = 1;
    static constexpr int kHpMax = 2;
    static constexpr int kAttack = 4;
    /// Styles: any style above plain suppresses the knock-back.
    static constexpr int kStylePlain = 0;
    static constexpr int kStyleLarger = 1;
    static constexpr int kStyleDelayed = 3;

    static BattleDeltaVO* create(const Json::Value& entry);
    /// [kind, target, value, critical, style]; false when kind, target or value is missing.
    bool initWithValue(const Json::Value& entry) override;

    int kind = 0;
    int target = 0;
    int value = 0;
    bool critical = false;
    int style = kStylePlain;
};
