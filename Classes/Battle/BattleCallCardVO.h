#pragma once
/// A fighter called onto a foe slot during the fight.

#include "frame/VOBase.h"

class BattleCallCardVO : public VOBase {
public:
    static BattleCallCardVO* create(const Json::Value& entry);
    /// [hId, slot]; false when an element is missing.
    bool initWithValue(const Json::Value& entry) override;

    /// A later foe (position 7 and above).
    int hId = 0;
    /// The foe slot 1 to 6 it takes.
    int slot = 0;
};
