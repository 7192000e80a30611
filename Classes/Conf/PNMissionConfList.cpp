/*
 * Reads the mission table into records filed by their ID, once, when the instance is first asked
 * for.
 */
#include "Conf/PNMissionConfList.h"

#include "frame/JsonUtil.h"
#include "frame/JsonView.h"

PNMissionConfList* PNMissionConfList::getInstance() {
    // The initialiser of a static local runs a single time, so the list is already loaded when the
    // first caller receives it.
    static auto* instance = [] {
        auto* list = new PNMissionConfList;  // lives as long as the process
        list->load();
        return list;
    }();
    return instance;
}

void PNMissionConfList::load() {
    auto json = JsonUtil::readFile(kFile);
    // Without a readable file the instance still exists, with no missions in it.
    if (!json) return;
    for (const JsonView& m : JsonView(*json)["MISSION"].elements()) {
        auto* conf = PNMissionConf::create();
        conf->ID = m["ID"].asInt();
        conf->NAME = m["NAME"].asString();
        conf->PIC = m["PIC"].asString();
        conf->PAGE = m["PAGE"].asInt();
        conf->INDEX = m["INDEX"].asInt();
        conf->PAGETAG = m["PAGETAG"].asInt();
        for (const JsonView& c : m["COPIES"].elements()) conf->COPIES.push_back(c.asInt());
        m_missions.put(conf->ID, conf);
    }
}
