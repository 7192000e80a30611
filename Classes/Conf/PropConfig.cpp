/*
 * Holds one table of prop records, constructed on the first lookup or version query, and builds a
 * record from a JSON object; readMembers fills the five fields that PropConfig adds to
 * ObjectConfig.
 */
#include "Conf/PropConfig.h"

namespace {
ConfigTable<PropConfig>& table() {
    static ConfigTable<PropConfig> t(PropConfig::kFile);
    return t;
}
}  // namespace

PropConfig* PropConfig::getByTag(int tag) { return table().find(tag); }
int PropConfig::version() { return table().version(); }

PropConfig* PropConfig::createRecord(const Json::Value& value) {
    auto* record = engine::makeWith<PropConfig>();
    record->initWithValue(value);
    return record;
}

void PropConfig::readMembers() {
    request = getInt("request");
    requestNum = getInt("requestNum");
    price = getInt("price");
    type = getInt("type");
    bind = getInt("bind");
}
