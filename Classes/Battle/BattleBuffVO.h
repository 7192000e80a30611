#pragma once
/// A buff put on or taken off a fighter: whose job decides its look, and which buff.

#include "frame/VOBase.h"

class BattleBuffVO : public VOBase {
public:
    static BattleBuffVO* create(const Json::Value& entry);
    /// [source, target, buff id]; false when an element is missing.
    bool initWithValue(const Json::Value& entry) override;

    int source = 0;
    int target = 0;
    /// A treasure id when the step says its buffs are treasures.
    int buffId = 0;
};
