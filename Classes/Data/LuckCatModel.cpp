/*
 * Replaces the message lines with those of a reply; a missing list keeps the old ones.
 */
#include "Data/LuckCatModel.h"

#include "Data/ProcessModel.h"

LuckCatModel* LuckCatModel::getInstance() { return processModel<LuckCatModel>(); }

void LuckCatModel::parseMessage(JsonView list) {
    if (!list) return;
    messages.clear();
    for (const JsonView& e : list.elements()) messages.push_back(e.asString());
}
