/*
 * Serves stage records by tag from a table constructed on the first call to getByTag or version.
 * createRecord makes a record from one JSON object, and initWithValue copies its values into plain
 * fields.
 */
#include "Conf/PVEConfig.h"

#include "frame/JsonView.h"
#include "frame/Lang.h"

namespace {
ConfigTable<PVEConfig>& table() {
    static ConfigTable<PVEConfig> t(PVEConfig::kFile);
    return t;
}
}  // namespace

PVEConfig* PVEConfig::getByTag(int tag) { return table().find(tag); }
int PVEConfig::version() { return table().version(); }

PVEConfig* PVEConfig::createRecord(const Json::Value& value) {
    auto* record = engine::makeWith<PVEConfig>();
    record->initWithValue(value);
    return record;
}

bool PVEConfig::initWithValue(const Json::Value& value) {
    // Comes before the reads: nothing else here hands value on to getInt or m_value.
    VOBase::initWithValue(value);
    tag = getInt("tag");
    exp = getInt("exp");
    cash = getInt("cash");
    times = getInt("times");
    rebirth = getInt("rebirth");
    // Cleared first, so a second init replaces the rewards instead of appending to them.
    reward.clear();
    for (const JsonView& e : JsonView(m_value)["reward"].elements()) reward.push_back(e.asInt());
    return true;
}

std::string PVEConfig::getName() const { return Lang::getStringWithBundleFormat("name", "pve%d", tag); }
