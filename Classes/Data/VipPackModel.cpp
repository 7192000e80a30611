/*
 * Rebuilds the viewed pack's five lists together, one value in each per entry, so an index means
 * the same item in all of them.
 */
#include "Data/VipPackModel.h"

#include "Data/ProcessModel.h"

VipPackModel* VipPackModel::getInstance() { return processModel<VipPackModel>(); }

void VipPackModel::parseVipPack(JsonView list) {
    if (!list) return;
    confId.clear();
    number.clear();
    price.clear();
    start.clear();
    kind.clear();
    for (const JsonView& e : list.elements()) {
        confId.push_back(e["confId"].asInt());
        number.push_back(e["number"].asInt());
        price.push_back(e["price"].asInt());
        start.push_back(e["start"].asInt());
        // An entry with a confId keeps kind 0 whatever flags it carries; without one, isHero wins
        // over isTreasure, and that over isStuff.
        const bool noConf = !e.has("confId");
        int k = 0;
        if (noConf && e.has("isHero")) {
            k = kHero;
        } else if (noConf && e.has("isTreasure")) {
            k = kTreasure;
        } else if (noConf && e.has("isStuff")) {
            k = kStuff;
        }
        kind.push_back(k);
    }
}
