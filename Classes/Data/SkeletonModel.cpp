/*
 * Turns arrays of the reply into hero cards for two growing lists, and into a pair of god lists
 * that is replaced as a whole.
 */
#include "Data/SkeletonModel.h"

#include "Data/ProcessModel.h"

SkeletonModel* SkeletonModel::getInstance() { return processModel<SkeletonModel>(); }

void SkeletonModel::parseHeroInfo(JsonView list) {
    for (const JsonView& e : list.elements()) heroes.emplace_back(PNHeroDescInfo::create(e.value()));
}

void SkeletonModel::parseGodInfo(JsonView list) {
    for (const JsonView& e : list.elements()) gods.emplace_back(PNHeroDescInfo::create(e.value()));
}

void SkeletonModel::parseGodList(JsonView list) {
    // A view that tests false leaves the earlier ids and stages in place.
    if (!list) return;
    godConfIds.clear();
    godSkills.clear();
    for (const JsonView& e : list.elements()) {
        godConfIds.push_back(e["confId"].asInt());
        godSkills.push_back(e["skill"].asInt());
    }
}
