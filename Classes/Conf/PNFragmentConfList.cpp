/*
 * Loads the scrap ids of the treasures once, when the instance is first needed, and answers
 * lookups by treasure id from memory.
 */
#include "Conf/PNFragmentConfList.h"

#include "engine/Log.h"
#include "frame/JsonUtil.h"
#include "frame/JsonView.h"

PNFragmentConfList* PNFragmentConfList::getInstance() {
    static auto* instance = [] {
        auto* list = new PNFragmentConfList;  // lives as long as the process
        list->load();
        return list;
    }();
    return instance;
}

PNFragmentConf* PNFragmentConfList::getTreasureConfByID(int id) {
    PNFragmentConf* conf = getInstance()->m_treasures.find(id);
    // An unknown id is logged and null is returned, so callers have to check the result.
    if (!conf) engine::logMissing(fmt::format("没这个人: treasure scraps of {} ({})", id, __func__));
    return conf;
}

void PNFragmentConfList::load() {
    auto json = JsonUtil::readFile(kFile);
    // A failed read leaves the list empty for the rest of the process, because load() runs only
    // when the instance is made.
    if (!json) return;
    for (const JsonView& t : JsonView(*json)["TREASURE"].elements()) {
        auto* conf = PNFragmentConf::create();
        conf->ID = t["ID"].asInt();
        for (const JsonView& s : t["SCRAP"].elements()) conf->SCRAP.push_back(s.asInt());
        m_treasures.put(conf->ID, conf);
    }
}
