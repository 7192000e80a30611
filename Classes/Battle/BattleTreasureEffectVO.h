#pragma once
/// A treasure showing its effect over a fighter with a number.

#include "frame/VOBase.h"

class BattleTreasureEffectVO : public VOBase {
public:
    static BattleTreasureEffectVO* create(const Json::Value& entry);
    /// [treasure id, unused, hId, number]; false when the treasure id or the hId is missing.
    bool initWithValue(const Json::Value& entry) override;

    int treasureId = 0;
    /// Carried by the server, shown by nothing.
    int second = 0;
    int hId = 0;
    int number = 0;
};
