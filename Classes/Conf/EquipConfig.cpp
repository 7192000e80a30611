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
    // Equipment tags (111 to 542) are also page identifiers, whose bundles hold page texts: the
    // texts of a piece live under a bundle of their own.
    bundle = "equip_" + bundle;
    type = getInt("type");
    attribute = getInt("attribute");
}
