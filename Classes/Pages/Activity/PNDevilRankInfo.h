#pragma once
/// One player of the devil king's last ranking as its award list shows it: place, who, damage and
/// the rewards of that place.

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/JsonView.h"

class PNDevilRankInfo : public engine::Ref {
public:
    /// Null when the element is no record.
    static PNDevilRankInfo* create(JsonView record) { return engine::make<PNDevilRankInfo>(record); }
    bool init(JsonView record);

    int rankId = 0;
    std::string userId;
    int level = 0;
    std::string name;
    std::string pic;
    int killHp = 0;
    std::vector<int> rewardIds;
    std::vector<int> rewardNumbers;
};
