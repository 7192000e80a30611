/*
 * Refills three parallel lists by array position, so the rule for star 3 has to be the third
 * element.
 */
#include "Data/TreasureUpgradeModel.h"

#include "Data/ProcessModel.h"

TreasureUpgradeModel* TreasureUpgradeModel::getInstance() { return processModel<TreasureUpgradeModel>(); }

void TreasureUpgradeModel::parseTreasurConfig(JsonView list) {
    // A view that tests false keeps the earlier rules.
    if (!list) return;
    style.clear();
    confId.clear();
    number.clear();
    for (const JsonView& e : list.elements()) {
        style.push_back(e["style"].asInt());
        confId.push_back(e["confId"].asInt());
        number.push_back(e["number"].asInt());
    }
}
