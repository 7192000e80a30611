/*
 * Reads one ranked player from JSON, refusing an element that is not an object.
 */
#include "Pages/Activity/PNDevilRankInfo.h"

bool PNDevilRankInfo::init(JsonView record) {
    if (!record.isObject()) return false;
    rankId = record["rankId"].asInt();
    userId = record["userId"].asString();
    level = record["level"].asInt();
    name = record["name"].asString();
    pic = record["uerPic"].asString();
    killHp = record["killHp"].asInt();
    for (const JsonView& reward : record["reward"].elements()) {
        // An entry is skipped whole, so both vectors stay equally long and RankItemRenderer can
        // read them with one index.
        if (!reward.isObject()) continue;
        rewardIds.push_back(reward["confId"].asInt());
        rewardNumbers.push_back(reward["number"].asInt());
    }
    return true;
}
