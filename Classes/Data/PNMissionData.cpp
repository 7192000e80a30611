/*
 * Builds a closed record for each configured map and stage the first time the store is asked for,
 * then opens and fills those records from replies. Records are updated in place, so what a reply
 * leaves out keeps its last values. Listeners hear one change event after a whole reply is read.
 */
#include "Data/PNMissionData.h"

#include <string>

#include "Conf/PNMissionConfList.h"
#include "Data/StoreInstance.h"
#include "engine/Log.h"

PNMissionData* PNMissionData::getInstance() {
    // Must be asked before get(), which brings the store into being; otherwise initData would not
    // run and the store would hold no maps.
    const bool fresh = !StoreInstance<PNMissionData>::exists();
    PNMissionData* store = StoreInstance<PNMissionData>::get();
    if (fresh) store->initData();
    return store;
}

void PNMissionData::reload() {
    if (StoreInstance<PNMissionData>::exists()) StoreInstance<PNMissionData>::get()->removeAllEventListener();
    StoreInstance<PNMissionData>::drop();
}

void PNMissionData::initData() {
    for (const auto& conf : PNMissionConfList::getInstance()->getAll()) {
        auto* mission = PNMissionInfo::create();
        mission->confId = conf->ID;
        for (int copyId : conf->COPIES) {
            auto* copy = PNCopyInfo::create();
            copy->confId = copyId;
            mission->copies.emplace_back(copy);
        }
        m_items.put(mission->confId, mission);
    }
}

void PNMissionData::getMissionDatabyJson(JsonView maps) {
    const int count = static_cast<int>(m_items.size());
    for (int i = 1; i <= count; ++i) {
        const JsonView map = maps[std::to_string(i)];
        if (!map) continue;
        // The reply's key, not the confId, becomes the current map, and ascending i leaves the
        // highest key present.
        m_current = i;
        PNMissionInfo* mission = m_items.find(map["confId"].asInt());
        if (!mission) continue;
        mission->open = 1;
        mission->achieve = map["achieve"].asInt();
        mission->lastTime = map["lastTime"].asInt();
        mission->taxes = map["taxes"].asInt();
        mission->starAward = map["starAward"].asInt();
        mission->cash = map["cash"].asInt();
        // Stars arrive doubled against what is kept here: 6 becomes 3, and an odd 7 also gives 3.
        mission->currStar = map["currStar"].asInt() / 2;
        mission->maxStar = map["maxStar"].asInt() / 2;
        const JsonView gate = map["gate"];
        for (auto& copy : mission->copies) {
            const JsonView g = gate[std::to_string(copy->confId)];
            // Stages are read in configuration order up to the first one absent from the reply;
            // later ones are left as they were.
            if (!g) break;
            copy->star = g["star"].asInt();
            copy->enter = g["enter"].asInt();
            copy->vipEnter = g["vipEnter"].asInt();
            copy->open = 1;
        }
    }
    dispatchEvent(kMissionChangeEvent);
}

PNMissionInfo* PNMissionData::getMissionInfoByConfID(int id) const {
    PNMissionInfo* mission = m_items.find(id);
    if (!mission) engine::logMissing(fmt::format("不可能: no map {} ({}:{} {})", id, __FILE__, __LINE__, __func__));
    return mission;
}
