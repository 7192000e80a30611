#pragma once
/// One gate of the experience tower as its page last received it.

#include <vector>

#include "engine/Ref.h"
#include "frame/JsonView.h"

class ExpTowerConfig : public engine::Ref {
public:
    static ExpTowerConfig* create() { return engine::makeWith<ExpTowerConfig>(); }
    /// Each member only when present; null changes nothing.
    void parseExpTower(JsonView json);

    int confId = 0, power = 0, userLevel = 0, nowNumber = 0, maxNumber = 0, exp = 0, cash = 0;
    bool isCanEnter = false;
    /// Item ids of the reward.
    std::vector<int> rewardItems;
};
