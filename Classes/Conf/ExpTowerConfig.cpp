/*
 * Copies the fields present in a JSON object over the gate's current values, so a partial answer
 * leaves the other members as they were.
 */
#include "Conf/ExpTowerConfig.h"

void ExpTowerConfig::parseExpTower(JsonView json) {
    if (!json) return;
    auto read = [&](const char* key, int& into) {
        if (json[key]) into = json[key].asInt();
    };
    read("confId", confId);
    read("power", power);
    read("userLevel", userLevel);
    read("maxNumber", maxNumber);
    read("nowNumber", nowNumber);
    // Read as a number: above 0 opens the gate, 0 or less closes it.
    if (json["isCanEnter"]) isCanEnter = json["isCanEnter"].asDouble() > 0;
    const JsonView reward = json["reward"];
    if (reward["exp"]) exp = reward["exp"].asInt();
    if (reward["cash"]) cash = reward["cash"].asInt();
    if (const JsonView items = reward["change"]) {
        // The new list replaces the old one, so parsing twice does not double the items.
        rewardItems.clear();
        for (const JsonView& id : items.elements()) rewardItems.push_back(id.asInt());
    }
}
