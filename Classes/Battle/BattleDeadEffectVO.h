#pragma once
/// A special death: the fighter blasts, or comes back with some hit points.

#include "frame/VOBase.h"

class BattleDeadEffectVO : public VOBase {
public:
    static constexpr int kBlast = 1;
    static constexpr int kRelive = 2;

    static BattleDeadEffectVO* create(const Json::Value& entry);
    /// [hId, kind, hit points after reliving]; false when hId or kind is missing.
    bool initWithValue(const Json::Value& entry) override;

    int hId = 0;
    int kind = 0;
    int hp = 0;
};
