/*
 * Replaces the shown team's cards from a JSON list and reads two flags by key presence.
 */
#include "Data/OtherTeamModel.h"

#include "Data/ProcessModel.h"

OtherTeamModel* OtherTeamModel::getInstance() { return processModel<OtherTeamModel>(); }

void OtherTeamModel::parseotherTeamInfo(JsonView list) {
    // An absent list leaves the previous team in place.
    if (!list) return;
    heroes.clear();
    for (const JsonView& e : list.elements()) heroes.emplace_back(PNHeroDescInfo::create(e.value()));
}

void OtherTeamModel::parseFriendAndSend(JsonView json) {
    if (!json) return;
    isFriend = json.has("isFriend");
    isSent = json.has("isSend");
}
