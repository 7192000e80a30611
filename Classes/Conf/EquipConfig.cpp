#include "Conf/EquipConfig.h"

namespace {
ConfigTable<EquipConfig>& table() {
    static ConfigTable<EquipConfig> t(EquipConfig::kFile);
    return t;
}
}  // namespace

EquipConfig* EquipConfig::getByTag(int tag) { return table().find(tag); }
int EquipConfig::version() { return table().version(); }

EquipConfig* EquipConfig::createRecord(const Json::Value& value) {
    auto* record = engine::makeWith<EquipConfig>();
    record->initWithValue(value);
    return record;
}

void EquipConfig::readMembers() {
    type = getInt("type");
    attribute = getInt("attribute");
}
