/*
 * Finds treasure records by tag in a table constructed on first use and builds them from JSON,
 * where skillType is the one field read here.
 */
#include "Conf/TreasureConfig.h"

namespace {
ConfigTable<TreasureConfig>& table() {
    static ConfigTable<TreasureConfig> t(TreasureConfig::kFile);
    return t;
}
}  // namespace

TreasureConfig* TreasureConfig::getByTag(int tag) { return table().find(tag); }
int TreasureConfig::version() { return table().version(); }

TreasureConfig* TreasureConfig::createRecord(const Json::Value& value) {
    auto* record = engine::makeWith<TreasureConfig>();
    record->initWithValue(value);
    return record;
}

void TreasureConfig::readMembers() { skillType = getInt("skillType"); }
