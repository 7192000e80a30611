/*
 * Looks up fate records by tag in a table constructed on first use and fills each from JSON: three
 * bonuses as doubles and a list of integers.
 */
#include "Conf/YuanConfig.h"

#include "frame/JsonView.h"

namespace {
ConfigTable<YuanConfig>& table() {
    static ConfigTable<YuanConfig> t(YuanConfig::kFile);
    return t;
}
}  // namespace

YuanConfig* YuanConfig::getByTag(int tag) { return table().find(tag); }
int YuanConfig::version() { return table().version(); }

YuanConfig* YuanConfig::createRecord(const Json::Value& value) {
    auto* record = engine::makeWith<YuanConfig>();
    record->initWithValue(value);
    return record;
}

void YuanConfig::readMembers() {
    attack = getDouble("attack");
    defense = getDouble("defense");
    hp = getDouble("hp");
    // Without this, reading the same record again would double the list.
    fate.clear();
    for (const JsonView& e : JsonView(m_value)["fate"].elements()) fate.push_back(e.asInt());
}
