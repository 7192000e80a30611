#include "Data/DevilRankModel.h"

#include "Data/ProcessModel.h"

DevilRankModel* DevilRankModel::getInstance() { return processModel<DevilRankModel>(); }

void DevilRankModel::parseRank(JsonView list, DevilRanking& into) {
    // An empty list is a ranking too (nobody has fought yet); only a missing one keeps the last.
    if (!list.isArray()) return;
    into = DevilRanking();
    for (const JsonView& e : list.elements()) {
        if (!e.isObject()) continue;
        into.rankId.push_back(e["rankId"].asInt());
        into.name.push_back(e["name"].asString());
        into.killHp.push_back(e["killHp"].asInt());
    }
}
