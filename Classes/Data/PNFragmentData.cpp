/*
 * Rebuilds a two-level map from JSON, treasures by confId and their scraps by confId, and
 * announces each replacement once the new data is in place.
 */
#include "Data/PNFragmentData.h"

#include "Data/StoreInstance.h"

PNFragmentData* PNFragmentData::getInstance() { return StoreInstance<PNFragmentData>::get(); }

void PNFragmentData::restore(InsertionMap<PNFragmentInfo> items) {
    m_items = std::move(items);
    dispatchEvent(kTreasureEvent);
}

void PNFragmentData::getTreasureDataByJson(JsonView list) {
    m_items.clear();
    for (const JsonView& t : list.elements()) {
        auto* info = PNFragmentInfo::create();
        info->confId = t["confId"].asInt();
        for (const JsonView& s : t["scrap"].elements()) {
            auto* scrap = PNScrapInfo::create();
            scrap->confId = s["confId"].asInt();
            scrap->number = s["number"].asInt();
            // Scrap ids are keyed within their own treasure, so two treasures may list the same
            // id.
            info->scraps.put(scrap->confId, scrap);
        }
        m_items.put(info->confId, info);
    }
    dispatchEvent(kTreasureEvent);
}
