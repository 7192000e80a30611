#pragma once
/// What raising a treasure's star costs: entry k applies to treasures of star k + 1.

#include <vector>

#include "engine/Ref.h"
#include "frame/JsonView.h"
#include "frame/QxEventDispatcher.h"

class TreasureUpgradeModel : public engine::Ref, public QxEventDispatcher {
public:
    static TreasureUpgradeModel* getInstance();
    void parseTreasurConfig(JsonView list);
    std::vector<int> style, confId, number;
};
