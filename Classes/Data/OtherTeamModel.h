#pragma once
/// Another player's team, and whether that player is a friend and was sent a request.

#include "Data/PNAllHeroData.h"
#include "engine/Ref.h"
#include "frame/JsonView.h"

class OtherTeamModel : public engine::Ref {
public:
    static OtherTeamModel* getInstance();
    void parseotherTeamInfo(JsonView list);
    /// Presence of "isFriend" and "isSend" counts, not their values.
    void parseFriendAndSend(JsonView json);

    HeroList heroes;
    bool isFriend = false;
    bool isSent = false;
};
