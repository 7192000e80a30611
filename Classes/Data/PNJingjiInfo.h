#pragma once
/// One arena player as the arena lists show it: an opponent, a friend to duel, or the player.
/// Flags count by their presence in the reply, whatever their value.

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/JsonView.h"

class PNJingjiInfo : public engine::Ref {
public:
    static PNJingjiInfo* create(JsonView json) { return engine::makeWith<PNJingjiInfo>(json); }
    explicit PNJingjiInfo(JsonView json);

    std::string userId;
    int level = 0;
    std::string name;
    std::string pic;
    int rankId = 0;
    bool isFriend = false;
    bool isSend = false;
    int point = 0;
    int fightPower = 0;
    /// This player beat the viewer, so the viewer may take revenge.
    bool squelch = false;
    bool isSelf = false;
    /// Hero configuration ids of the line-up.
    std::vector<int> hero;
};
