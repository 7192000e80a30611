/*
 * Gives access by tag to skill records in a single table, constructed when first asked for;
 * createRecord builds one from JSON, and readMembers supplies the four fields special to skills.
 */
#include "Conf/SkillConfig.h"

namespace {
ConfigTable<SkillConfig>& table() {
    static ConfigTable<SkillConfig> t(SkillConfig::kFile);
    return t;
}
}  // namespace

SkillConfig* SkillConfig::getByTag(int tag) { return table().find(tag); }
int SkillConfig::version() { return table().version(); }

SkillConfig* SkillConfig::createRecord(const Json::Value& value) {
    auto* record = engine::makeWith<SkillConfig>();
    record->initWithValue(value);
    return record;
}

void SkillConfig::readMembers() {
    type = getInt("type");
    effectValue = getInt("effectValue");
    position = getInt("position");
    turn = getInt("turn");
}
